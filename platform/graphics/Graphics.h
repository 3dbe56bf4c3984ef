#pragma once
// Drawing into in-memory pictures, on cairo: an affine transform, an RGBA
// image, and a drawing context with the usual state (transform, clip, fill
// colour) that fills and strokes rectangles, draws pictures with an opacity
// and draws text with a face of platform/fonts, so text measures and draws
// with the same font.
//
// User space is in points with the origin at the bottom left and y growing
// upwards; a context maps it onto the image at a scale (pixels per point).
// No display is involved.
//
// Built as its own shared library (zorgraphics), loaded only by what draws;
// prefilters never load it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zor {
namespace fonts {
class Face;
}
namespace ui {
class View;
}
namespace graphics {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  double maxX() const { return x + width; }
  double maxY() const { return y + height; }
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static AffineTransform identity() { return {}; }
  // Each operation applies before the transform as it stands (the way a
  // drawing context's transform is built up), and answers *this.
  AffineTransform& translate(double x, double y);
  AffineTransform& rotate(double radians);  // counter-clockwise
  AffineTransform& scale(double sx, double sy);
  AffineTransform& shear(double shx, double shy);
  // this = other applied first, then this.
  AffineTransform& concat(const AffineTransform& other);
  AffineTransform& reset() { return *this = AffineTransform(); }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest rectangle holding the transformed corners.
  Rect apply(const Rect& r) const;
};

struct Color {
  double red = 0, green = 0, blue = 0, alpha = 1;
};

// An RGBA picture, 8 bits per component.
// The largest picture side, in pixels (a panel at 16 pixels per point).
constexpr int kMaxImageSide = 16384;

class Image {
 public:
  // Transparent black; empty (isValid false) for a size that is not
  // positive or above kMaxImageSide.
  Image(int width, int height);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  bool isValid() const { return surface_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The colour at a pixel (row 0 at the top), not premultiplied; transparent
  // outside the image.
  Color pixel(int x, int y) const;
  // Writes the picture as a PNG file; false when it cannot be written.
  bool writePNG(const std::string& path) const;

  void* nativeSurface() const { return surface_; }  // a cairo_surface_t

 private:
  int width_ = 0, height_ = 0;
  void* surface_ = nullptr;
};

// Picture data to draw: width x height pixels, RGBA rows top to bottom,
// not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

class Context {
 public:
  // Draws into image; one point is `scale` pixels.
  Context(Image& image, double scale = 1.0);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  bool isValid() const { return cr_ != nullptr; }
  double scale() const { return scale_; }

  void saveGState();
  void restoreGState();
  // The user-space transform (without the image mapping).
  AffineTransform currentTransform() const;
  void concatTransform(const AffineTransform& t);
  void translate(double x, double y) { concatTransform(AffineTransform().translate(x, y)); }
  void rotate(double radians) { concatTransform(AffineTransform().rotate(radians)); }
  void scaleBy(double sx, double sy) { concatTransform(AffineTransform().scale(sx, sy)); }

  void setFillColor(const Color& color);
  void fillRect(const Rect& rect);
  // The outline of rect, lineWidth wide, centred on its edges, in the fill
  // colour.
  void strokeRect(const Rect& rect, double lineWidth);
  // Intersects the clip with rect.
  void clipToRect(const Rect& rect);
  // Shapes in the fill colour: filled, or outlined lineWidth wide (centred
  // on the outline). A polygon closes itself; a polyline does not.
  void fillRoundedRect(const Rect& rect, double radius);
  void strokeRoundedRect(const Rect& rect, double radius, double lineWidth);
  void fillEllipse(const Rect& rect);
  void strokeEllipse(const Rect& rect, double lineWidth);
  void fillPolygon(const std::vector<Point>& points);
  void strokePolyline(const std::vector<Point>& points, double lineWidth);
  // Draws a PNG file scaled into rect, keeping its proportions and centred.
  // False when the file is not a PNG that can be read.
  bool drawPNGFile(const Rect& rect, const std::string& path);
  // Draws the bitmap scaled into rect at the opacity (0 to 1).
  void drawBitmap(const Rect& rect, const Bitmap& bitmap, double opacity = 1.0);
  // Draws UTF-8 text with its baseline origin at `at`, in the face's size,
  // in colour at the opacity. Bytes that are not UTF-8 are taken as Latin-1.
  void drawText(const std::string& utf8, const fonts::Face& face, Point at, const Color& color,
                double opacity = 1.0);

 private:
  void* cr_ = nullptr;  // a cairo_t
  double scale_ = 1.0;
  int height_ = 0;
  Color fill_;
};

// Draws a view and its shown subviews on white into a new image of the
// view's size at scale pixels per point: each view as the print dialog
// shows its kind (labels, boxes, pop-ups, buttons, fields, steppers,
// sliders, colour wells, images, time pickers; greyed when disabled), then
// its own draw step, in its frame and clipped to it. A window's content
// view without a size of its own takes the window's. nullptr for an empty
// view or an image too large.
std::unique_ptr<Image> RenderView(ui::View& view, double scale = 1.0);

// A panel as the print dialog shows it: the dialog's page selector (the
// pop-up naming the panel shown) above the panel's view.
std::unique_ptr<Image> RenderPanel(ui::View& view, const std::string& panelName, double scale = 1.0);

// The size RenderView draws a view at (points); 0 x 0 when it has none.
Rect DrawingBounds(const ui::View& view);

}  // namespace graphics
}  // namespace zor

// RenderView written to a PNG file, as a C entry point for a program that
// loads this library only when it draws (dlopen by kWriteViewPNGSymbol):
// false for an empty or too large view or a file that cannot be written.
extern "C" bool zor_graphics_write_view_png(zor::ui::View* view, double scale, const char* path);
// RenderPanel written to a PNG file, the same way.
extern "C" bool zor_graphics_write_panel_png(zor::ui::View* view, const char* panelName, double scale,
                                             const char* path);
namespace zor {
namespace graphics {
using WriteViewPNGFunction = bool (*)(ui::View*, double, const char*);
using WritePanelPNGFunction = bool (*)(ui::View*, const char*, double, const char*);
constexpr const char* kLibraryName = "libzorgraphics.so";
constexpr const char* kWriteViewPNGSymbol = "zor_graphics_write_view_png";
constexpr const char* kWritePanelPNGSymbol = "zor_graphics_write_panel_png";
}  // namespace graphics
}  // namespace zor
