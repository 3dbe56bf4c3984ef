// Drawing into pictures: transforms, fills and clips, pictures with an
// opacity, text in a fixture face, and views rendered to a PNG. Pictures are
// checked by probes and bounding boxes, never byte for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/fonts/Fonts.h"
#include "platform/graphics/Graphics.h"
#include "platform/views/Views.h"

using namespace zor::graphics;

namespace {

// Bounding box (pixels, row 0 at the top) of the pixels that differ from
// white by more than a little.
struct Box {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool empty() const { return maxX < 0; }
  int width() const { return maxX - minX + 1; }
  int height() const { return maxY - minY + 1; }
};

Box InkBox(const Image& image) {
  Box b;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Color c = image.pixel(x, y);
      if (c.alpha > 0.1 && (c.red < 0.9 || c.green < 0.9 || c.blue < 0.9)) {
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
      }
    }
  return b;
}

void White(Context& c, double w, double h) {
  c.setFillColor({1, 1, 1, 1});
  c.fillRect({0, 0, w, h});
}

}  // namespace

TEST(AffineTransform, ComposesInDrawingOrder) {
  AffineTransform t;
  t.translate(10, 20).rotate(M_PI / 2).scale(2, 3);
  // Scale first, then rotate, then translate.
  const Point p = t.apply(Point{1, 1});
  EXPECT_NEAR(p.x, 10 - 3, 1e-9);
  EXPECT_NEAR(p.y, 20 + 2, 1e-9);
  AffineTransform s;
  s.shear(1, 0);
  EXPECT_NEAR(s.apply(Point{0, 2}).x, 2, 1e-9);
  const Rect r = AffineTransform().rotate(M_PI / 2).apply(Rect{0, 0, 4, 2});
  EXPECT_NEAR(r.width, 2, 1e-9);
  EXPECT_NEAR(r.height, 4, 1e-9);
  EXPECT_EQ(t.reset().apply(Point{5, 6}).x, 5);
}

TEST(Context, FillsInPointsFromTheBottomLeftAndClips) {
  Image image(40, 20);  // 20 x 10 points at scale 2
  Context c(image, 2);
  White(c, 20, 10);
  c.saveGState();
  c.clipToRect({0, 0, 5, 10});
  c.setFillColor({1, 0, 0, 1});
  c.fillRect({0, 0, 10, 5});  // only x < 5 survives the clip
  c.restoreGState();
  const Box red = InkBox(image);
  EXPECT_EQ(red.minX, 0);
  EXPECT_EQ(red.maxX, 9);
  EXPECT_EQ(red.minY, 10);  // bottom half of the image
  EXPECT_EQ(red.maxY, 19);
  const Color inside = image.pixel(2, 15);
  EXPECT_NEAR(inside.red, 1, 0.01);
  EXPECT_NEAR(inside.green, 0, 0.01);
  // The transform the caller sees excludes the image mapping.
  c.translate(3, 4);
  EXPECT_NEAR(c.currentTransform().tx, 3, 1e-9);
  EXPECT_NEAR(c.currentTransform().ty, 4, 1e-9);
  EXPECT_FALSE(Image(0, 5).isValid());
}

TEST(Context, BitmapsAtAnOpacityAndTextInAFixtureFace) {
  Image image(100, 50);
  Context c(image);
  White(c, 100, 50);
  Bitmap blue{2, 2, std::vector<uint8_t>(16, 0)};
  for (int i = 0; i < 4; ++i) blue.rgba[i * 4 + 2] = blue.rgba[i * 4 + 3] = 255;
  c.drawBitmap({0, 0, 20, 20}, blue, 0.5);
  const Color half = image.pixel(10, 40);
  EXPECT_NEAR(half.red, 0.5, 0.02);
  EXPECT_NEAR(half.blue, 1.0, 0.02);

  auto face = zor::fonts::OpenFont("Courier", 20);
  ASSERT_TRUE(face);
  Image text(200, 60);
  Context t(text);
  White(t, 200, 60);
  t.drawText("HHHH", *face, Point{10, 20}, Color{0, 0, 0, 1});
  const Box ink = InkBox(text);
  ASSERT_FALSE(ink.empty());
  // Four H of the fixture font: close to four advances wide, standing on
  // the baseline (y = 20 points up, row 40 down).
  const double advance = zor::fonts::MeasureText(*face, "H").width;
  EXPECT_NEAR(ink.minX, 10 + (advance - 0.74 * advance) / 2, 3);
  EXPECT_NEAR(ink.width(), 3 * advance + 0.74 * advance, 4);
  EXPECT_NEAR(ink.maxY, 39, 1);
  Image none(20, 20);
  Context n(none);
  White(n, 20, 20);
  n.drawText("HHHH", *face, Point{2, 2}, Color{0, 0, 0, 1}, 0.0);
  EXPECT_TRUE(InkBox(none).empty()) << "opacity 0 leaves nothing";
}

namespace {
class Square : public zor::ui::View {
 public:
  void draw(Context& c) override {
    c.setFillColor({0, 0, 0, 1});
    c.fillRect({0, 0, frame().width, frame().height});
  }
};
}  // namespace

TEST(RenderView, DrawsSubviewsInTheirFramesAndWritesAPNG) {
  auto root = std::make_shared<zor::ui::View>();
  root->setFrame({0, 0, 50, 40});
  auto square = std::make_shared<Square>();
  square->setFrame({10, 5, 10, 10});
  auto hidden = std::make_shared<Square>();
  hidden->setFrame({30, 20, 10, 10});
  hidden->setHidden(true);
  root->addSubview(square);
  root->addSubview(hidden);
  auto image = RenderView(*root, 2);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 100);
  EXPECT_EQ(image->height(), 80);
  const Box ink = InkBox(*image);
  EXPECT_EQ(ink.minX, 20);
  EXPECT_EQ(ink.maxX, 39);
  EXPECT_EQ(ink.minY, 50);  // 80 - 2 * (5 + 10)
  EXPECT_EQ(ink.maxY, 69);
  const std::string path = testing::TempDir() + "render.png";
  ASSERT_TRUE(image->writePNG(path));
  std::ifstream png(path, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  std::remove(path.c_str());
  // A scale that gives no picture: refused while the size is still a
  // floating-point number (converting 1e300 to int is undefined).
  for (double scale : {0.0, -1.0, std::nan(""), HUGE_VAL, 1e300, 1e12, kMaxImageSide / 40.0 + 1})
    EXPECT_FALSE(RenderView(*root, scale)) << scale;
}
