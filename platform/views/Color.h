#pragma once
// Colours of views (text colours, colour wells) and of bound model values.

namespace zor {
namespace ui {

// A calibrated RGB colour, components 0..1.
struct Color {
  double red = 0, green = 0, blue = 0, alpha = 1;
  static Color calibratedRGB(double r, double g, double b, double a = 1.0);
  // A grey: red = green = blue = white.
  static Color calibratedWhite(double white, double a = 1.0);
  static Color black() { return calibratedWhite(0.0); }
  static Color lightGray() { return calibratedWhite(2.0 / 3.0); }
  // The platform's standard blue.
  static Color standardBlue() { return calibratedRGB(0.0, 0.0, 1.0); }
  bool operator==(const Color& o) const {
    return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
  }
  bool operator!=(const Color& o) const { return !(*this == o); }
};

}  // namespace ui
}  // namespace zor
