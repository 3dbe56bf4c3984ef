// Views as the dialog shows them, checked by pixel facts in the fixture
// font: a ticked box has its mark, a chosen radio its dot, a disabled label
// is grey, a pop-up draws its chosen item, a password field its bullets, a
// hidden view nothing; a window's content takes the window's size and a
// panel stands under the dialog's page selector.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/graphics/Graphics.h"
#include "platform/views/Views.h"

using namespace zor;
using graphics::Color;
using graphics::Image;

namespace {

// The darkest grey (0 black, 1 white) among the pixels of a region (points
// from the bottom left at scale 1), and how many are not near white.
struct Ink {
  double darkest = 1;
  int count = 0;
};

Ink InkIn(const Image& image, double x, double y, double w, double h,
          const std::function<bool(const Color&)>& pick = nullptr) {
  Ink ink;
  for (int py = 0; py < image.height(); ++py)
    for (int px = 0; px < image.width(); ++px) {
      const double ux = px + 0.5, uy = image.height() - py - 0.5;
      if (ux < x || ux > x + w || uy < y || uy > y + h) continue;
      const Color c = image.pixel(px, py);
      if (pick ? !pick(c) : (c.red > 0.9 && c.green > 0.9 && c.blue > 0.9)) continue;
      ++ink.count;
      ink.darkest = std::min(ink.darkest, (c.red + c.green + c.blue) / 3);
    }
  return ink;
}

bool Accent(const Color& c) { return c.blue > 0.7 && c.red < 0.4 && c.green < 0.6; }

std::unique_ptr<Image> Render(const std::shared_ptr<ui::View>& view, double width, double height) {
  auto root = std::make_shared<ui::View>();
  root->setFrame({0, 0, width, height});
  root->addSubview(view);
  return graphics::RenderView(*root, 1);
}

}  // namespace

TEST(ViewDrawing, CheckBoxesAndRadiosShowTheirState) {
  for (const auto type : {ui::ButtonType::Switch, ui::ButtonType::Radio}) {
    for (const int state : {0, 1}) {
      auto b = std::make_shared<ui::Button>(type);
      b->setFrame({0, 0, 120, 20});
      b->setTitle("Staple");
      b->setState(state);
      auto image = Render(b, 120, 20);
      ASSERT_TRUE(image);
      // The mark's square (2..16 across, 3..17 up): filled with the accent
      // colour when on, white inside a grey outline when off.
      const Ink mark = InkIn(*image, 5, 6, 8, 8, Accent);
      if (state) EXPECT_GT(mark.count, 20) << static_cast<int>(type);
      else EXPECT_EQ(mark.count, 0) << static_cast<int>(type);
      // The title stands beside it either way.
      EXPECT_LT(InkIn(*image, 22, 0, 98, 20).darkest, 0.3);
    }
  }
}

TEST(ViewDrawing, ADisabledLabelIsGreyAndAHiddenViewLeavesNoPixels) {
  for (const bool enabled : {true, false}) {
    auto label = std::make_shared<ui::StaticText>();
    label->setFrame({0, 0, 120, 20});
    label->setTitle("Output Tray");
    label->setEnabled(enabled);
    auto image = Render(label, 120, 20);
    ASSERT_TRUE(image);
    const Ink ink = InkIn(*image, 0, 0, 120, 20);
    ASSERT_GT(ink.count, 30);
    if (enabled) EXPECT_LT(ink.darkest, 0.25);
    else EXPECT_GT(ink.darkest, 0.45);
  }
  auto hidden = std::make_shared<ui::PopUpButton>();
  hidden->setFrame({0, 0, 120, 24});
  hidden->addItemWithTitle("Plain");
  hidden->setHidden(true);
  auto image = Render(hidden, 120, 24);
  ASSERT_TRUE(image);
  EXPECT_EQ(InkIn(*image, 0, 0, 120, 24).count, 0);
}

TEST(ViewDrawing, APopUpDrawsItsChosenItem) {
  // A short and a long title: the ink of the text part follows the choice.
  int widths[2] = {};
  for (const int index : {0, 1}) {
    auto p = std::make_shared<ui::PopUpButton>();
    p->setFrame({0, 0, 200, 24});
    p->addItemsWithTitles({"I", "Wide Wide Wide"});
    p->selectItemAtIndex(index);
    auto image = Render(p, 200, 24);
    ASSERT_TRUE(image);
    // Text pixels: dark, left of the arrows.
    int maxX = 0;
    for (int x = 0; x < 170; ++x)
      for (int y = 0; y < image->height(); ++y) {
        const Color c = image->pixel(x, y);
        if (c.red < 0.3 && c.green < 0.3 && c.blue < 0.3) maxX = std::max(maxX, x);
      }
    widths[index] = maxX;
  }
  EXPECT_GT(widths[1], widths[0] + 50);
}

// A tab view draws its tabs along the top, the chosen one in the accent
// colour, and the chosen item's view below; a table its header cells and
// rows.
TEST(ViewDrawing, TabsWithTheChosenOneMarkedAndATablesHeaderAndRows) {
  for (const int chosen : {0, 1}) {
    auto tabs = std::make_shared<ui::TabView>();
    tabs->setFrame({0, 0, 240, 100});
    auto check = std::make_shared<ui::Button>(ui::ButtonType::Switch);
    check->setFrame({10, 20, 100, 20});
    check->setState(1);
    auto general = std::make_shared<ui::View>();
    general->addSubview(check);
    tabs->addTabViewItem("general", "General", general);
    tabs->addTabViewItem("advanced", "Advanced Options", nullptr);
    tabs->selectTabViewItemAtIndex(chosen);
    auto image = Render(tabs, 240, 100);
    ASSERT_TRUE(image);
    // The tabs sit in the top 24 points, centred: the first left of the
    // middle, the second right of it.
    const int left = InkIn(*image, 0, 78, 90, 22, Accent).count;
    const int right = InkIn(*image, 130, 78, 110, 22, Accent).count;
    EXPECT_GT(chosen == 0 ? left : right, 100) << chosen;
    EXPECT_EQ(chosen == 0 ? right : left, 0) << chosen;
    // The first item's ticked box only while its tab is chosen.
    EXPECT_EQ(InkIn(*image, 12, 22, 16, 16, Accent).count > 20, chosen == 0) << chosen;
  }
  auto table = std::make_shared<ui::TableView>();
  table->setFrame({0, 0, 200, 60});
  table->addTableColumn({"name", "Name", 120});
  table->addTableColumn({"size", "Size", 80});
  table->setRows({{"Report", "2"}});
  auto image = Render(table, 200, 60);
  ASSERT_TRUE(image);
  EXPECT_LT(InkIn(*image, 2, 44, 60, 15).darkest, 0.3);     // "Name" in the header
  EXPECT_LT(InkIn(*image, 124, 44, 60, 15).darkest, 0.3);   // "Size"
  EXPECT_LT(InkIn(*image, 2, 27, 60, 15).darkest, 0.3);     // "Report" in the first row
  EXPECT_EQ(InkIn(*image, 2, 4, 110, 18).darkest > 0.5, true);  // no second row
}

TEST(ViewDrawing, APasswordFieldShowsBulletsNotItsText) {
  auto field = [](const std::string& text, bool secure) {
    auto f = std::make_shared<ui::TextField>();
    f->setFrame({0, 0, 120, 22});
    f->setStringValue(text);
    f->setSecure(secure);
    return Render(f, 120, 22);
  };
  auto same = [](const Image& a, const Image& b) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const Color p = a.pixel(x, y), q = b.pixel(x, y);
        if (std::abs(p.red - q.red) > 0.02 || std::abs(p.green - q.green) > 0.02) return false;
      }
    return true;
  };
  auto secretA = field("abcd", true), secretB = field("wxyz", true), plain = field("abcd", false);
  ASSERT_TRUE(secretA && secretB && plain);
  EXPECT_TRUE(same(*secretA, *secretB));
  EXPECT_FALSE(same(*secretA, *plain));
  EXPECT_LT(InkIn(*secretA, 3, 0, 60, 22).darkest, 0.3);
}

TEST(ViewDrawing, AWindowsContentTakesItsSizeAndAPanelStandsUnderThePageSelector) {
  ui::Window window;
  window.setFrame({0, 0, 90, 40});
  auto image = graphics::RenderView(*window.contentView(), 1);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 90);
  EXPECT_EQ(image->height(), 40);

  auto panel = std::make_shared<ui::View>();
  panel->setFrame({0, 0, 300, 100});
  auto framed = graphics::RenderPanel(*panel, "Finishing", 1);
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->height(), 136);
  // The selector's pop-up in the strip above; the panel below it is white.
  EXPECT_GT(InkIn(*framed, 0, 100, 300, 36, Accent).count, 10);
  EXPECT_LT(InkIn(*framed, 0, 100, 300, 36).darkest, 0.3);
  EXPECT_EQ(InkIn(*framed, 0, 0, 300, 98).count, 0);
}
