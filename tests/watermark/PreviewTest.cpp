// The edit window's preview, as snapshots written by the dialog host and
// checked by probes and bounding boxes (never byte for byte). The preview
// view is 240 x 300 points; the paper 120 x 150 (portrait) or 220 x 150
// (landscape), centred, with a one-point black border.

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "WatermarkHost.h"

using namespace wmtest;

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool ReadPNG(const std::string& path, Picture* out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->rgba.assign(PNG_IMAGE_SIZE(image), 0);
  return png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr) != 0;
}

// Bounding box in points (origin bottom left) of the pixels a predicate
// picks; scale pixels per point.
struct Box {
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  bool empty() const { return maxX < minX; }
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
  double cx() const { return (minX + maxX) / 2; }
  double cy() const { return (minY + maxY) / 2; }
};

template <class F>
Box BoxOf(const Picture& p, double scale, F pick) {
  Box b;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (pick(p.at(x, y))) {
        const double px = x / scale, py = (p.height - 1 - y) / scale;
        b.minX = std::min(b.minX, px);
        b.maxX = std::max(b.maxX, px + 1 / scale);
        b.minY = std::min(b.minY, py);
        b.maxY = std::max(b.maxY, py + 1 / scale);
      }
  return b;
}

bool Black(const uint8_t* c) { return c[0] < 40 && c[1] < 40 && c[2] < 40; }
bool Reddish(const uint8_t* c) { return c[0] > 100 && c[1] < c[0] - 40 && c[2] < c[0] - 40; }
bool PureRed(const uint8_t* c) { return c[0] > 250 && c[1] < 5 && c[2] < 5; }
bool Bluish(const uint8_t* c) { return c[2] > 200 && c[0] < 60 && c[1] < 60; }

// Opens New, applies steps, writes the preview and cancels.
Picture Preview(Host& host, const std::vector<std::string>& steps, const std::string& args = "", double scale = 4) {
  const std::string png = host.root() + "/preview.png";
  std::remove(png.c_str());
  std::string script = "-e 'modal \"Edit Watermark\"'";
  for (const auto& s : steps) script += " -e " + Quote(s);
  script += " -e " + Quote("snapshot 1033 " + png + " " + std::to_string(scale)) + " -e 'click 1031' -e end";
  const std::string out = host.run("w15", "wm-default01.ppd", args + " " + script + " -e 'click 1006'");
  Picture p;
  EXPECT_TRUE(ReadPNG(png, &p)) << out;
  return p;
}

// A red text of the fixture font at a given angle and density.
std::vector<std::string> RedText(const std::string& text, int angle = 0, int density = 100) {
  return {"clear 1002", "type 1002 " + text, "color 1003 1 0 0", "clear 1010", "type 1010 " + std::to_string(angle),
          "clear 1014", "type 1014 " + std::to_string(density)};
}

}  // namespace

TEST(Preview, PaperIsCentredAndBorderedPerOrientation) {
  Host host;
  struct Case {
    const char* orientation;
    double width;
  } cases[] = {{"1", 120}, {"2", 220}, {"3", 120}, {"4", 220}};
  for (const auto& c : cases) {
    const Picture p = Preview(host, {"clear 1002"}, std::string("--paper 595 842 --orientation ") + c.orientation);
    const Box paper = BoxOf(p, 4, Black);
    EXPECT_NEAR(paper.width(), c.width, 0.3) << c.orientation;
    EXPECT_NEAR(paper.height(), 150, 0.3);
    EXPECT_NEAR(paper.minX, (240 - c.width) / 2 + 1, 0.3);
    EXPECT_NEAR(paper.minY, (300 - 150) / 2 + 1, 0.3);
    // One point of border, white inside: an empty text leaves only white.
    const uint8_t* inside = p.at(static_cast<int>((paper.cx()) * 4), p.height / 2);
    EXPECT_GT(inside[0] + inside[1] + inside[2], 3 * 250);
    const uint8_t* border = p.at(static_cast<int>(paper.minX * 4 + 2), p.height / 2);
    EXPECT_TRUE(Black(border));
  }
}

TEST(Preview, TextIsPlacedTurnedAndFaded) {
  Host host;
  const std::string a4 = "--paper 595 842";
  const Box centred = BoxOf(Preview(host, RedText("HHHH"), a4), 4, Reddish);
  ASSERT_FALSE(centred.empty());
  EXPECT_NEAR(centred.cx(), 120, 1.5);  // the view's centre
  EXPECT_NEAR(centred.cy(), 150, 6);    // the line box's centre
  // 1.0 inch right and 2.0 up: A4's ranges are +-41 and +-58 tenths, so the
  // steps are 60/41 and 75/58 points a tenth.
  std::vector<std::string> moved = RedText("HHHH");
  for (const char* s : {"check 1027 on", "clear 1022", "type 1022 1.0", "clear 1025", "type 1025 2.0"})
    moved.push_back(s);
  const Box shifted = BoxOf(Preview(host, moved, a4), 4, Reddish);
  EXPECT_NEAR(shifted.cx() - centred.cx(), 10 * 60.0f / 41, 0.5);
  EXPECT_NEAR(shifted.cy() - centred.cy(), 20 * 75.0f / 58, 0.5);
  // Letter: +-43 tenths, so the same inch moves less.
  const Box letter = BoxOf(Preview(host, moved, "--paper 612 792"), 4, Reddish);
  const Box letterCentred = BoxOf(Preview(host, RedText("HHHH"), "--paper 612 792"), 4, Reddish);
  EXPECT_NEAR(letter.cx() - letterCentred.cx(), 10 * 60.0f / 43, 0.5);
  // Angle 90: counter-clockwise about the text's centre; the sides swap.
  const Box turned = BoxOf(Preview(host, RedText("HHHH", 90), a4), 4, Reddish);
  EXPECT_NEAR(turned.width(), centred.height(), 1.5);
  EXPECT_NEAR(turned.height(), centred.width(), 1.5);
  EXPECT_NEAR(turned.cx(), 120, 6);
  // Density: 100 is the colour itself, 0 leaves only white in the paper.
  EXPECT_FALSE(BoxOf(Preview(host, RedText("HHHH"), a4), 4, PureRed).empty());
  EXPECT_TRUE(BoxOf(Preview(host, RedText("HHHH", 0, 0), a4), 4, Reddish).empty());
  const Picture half = Preview(host, RedText("HHHH", 0, 50), a4);
  EXPECT_TRUE(BoxOf(half, 4, PureRed).empty());
  EXPECT_FALSE(BoxOf(half, 4, Reddish).empty());
}

TEST(Preview, TextSizeFollowsThePaper) {
  Host host;
  // The same text is smaller on a larger paper (ratio 4 on A4, 7 on the
  // clamped large sheet); a 100-point paper counts as ratio 1 and draws.
  const double a4 = BoxOf(Preview(host, RedText("HHHH"), "--paper 595 842"), 4, Reddish).width();
  const double large = BoxOf(Preview(host, RedText("HHHH"), "--paper 2000 2000"), 4, Reddish).width();
  const Box tiny = BoxOf(Preview(host, RedText("HHHH"), "--paper 100 100"), 4, Reddish);
  EXPECT_LT(large, a4 * 0.75);
  EXPECT_GT(tiny.width(), a4);
  // Never above the watermark's own size: 7 points on a tiny paper.
  std::vector<std::string> small = RedText("HHHH");
  small.push_back("clear 1204");
  small.push_back("type 1204 7");
  const Box seven = BoxOf(Preview(host, small, "--paper 100 100"), 4, Reddish);
  EXPECT_LE(seven.width(), 4 * 7 * 1233.0 / 2048 + 1);
}

TEST(Preview, PictureIsOpaqueAndScaledFromItsSize) {
  Host host;
  // A blue 40 x 20 picture at 72 dpi: 40 x 20 points at scale 500.
  const std::string path = host.root() + "/blue.bmp";
  {
    const int w = 40, h = 20, row = w * 3;
    std::vector<uint8_t> d(54 + row * h, 0);
    auto dw = [&](size_t at, uint32_t v) {
      for (int i = 0; i < 4; ++i) d[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    dw(2, static_cast<uint32_t>(d.size()));
    dw(10, 54);
    dw(14, 40);
    dw(18, w);
    dw(22, h);
    d[26] = 1;
    d[28] = 24;
    dw(38, 2835);
    dw(42, 2835);
    for (int i = 0; i < w * h; ++i) d[54 + i * 3] = 255;  // blue, stored B G R
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), d.size());
  }
  struct Case {
    const char* scale;
    double width, height;
  } cases[] = {{"500", 40, 20}, {"100", 8, 4}};
  for (const auto& c : cases) {
    const Box blue = BoxOf(Preview(host, {"check 1005 on", "open ok " + path, "click 1007", "clear 1018",
                                          std::string("type 1018 ") + c.scale, "clear 1014", "type 1014 0"},
                                   "--paper 595 842"),
                           4, Bluish);
    EXPECT_NEAR(blue.width(), c.width, 0.6) << c.scale;
    EXPECT_NEAR(blue.height(), c.height, 0.6) << c.scale;
    // Centred on the view (the paper sits one point up and right of it).
    EXPECT_NEAR(blue.cx(), 120, 0.6);
    EXPECT_NEAR(blue.cy(), 150, 0.6);
  }
}
