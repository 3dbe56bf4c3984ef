// Which look a view gets, and the looks of containers: group boxes, tab
// views, tables, images and the dialog's page selector.

#include "platform/graphics/ViewDrawing.h"

#include <algorithm>
#include <vector>

namespace zor {
namespace graphics {

namespace {
constexpr double kBoxTitleHeight = 16;
constexpr double kTableRowHeight = 17;

// The framed area a box or a tab view holds its content in.
void DrawContentFrame(Context& context, const Rect& frame) {
  // The fill goes first so that the border lies over its edge. Callers pass a frame already inset
  // by half a point, which keeps the 1 point line inside the view.
  context.setFillColor(look::kBoxFill);
  context.fillRoundedRect(frame, 4);
  context.setFillColor(look::kBoxBorder);
  context.strokeRoundedRect(frame, 4, 1);
}
}  // namespace

// The first matching kind wins, so a class derived from another has to be tested before its base.
// A view that matches none gets nothing here and shows only what its own draw step paints. The
// bounds start at 0, 0 because DrawTree has already moved the origin to the view.
void DrawStandardView(ui::View& view, Context& context) {
  const ui::Rect f = view.frame();
  const Rect bounds{0, 0, f.width, f.height};
  if (bounds.width <= 0 || bounds.height <= 0) return;
  if (auto* p = dynamic_cast<ui::PopUpButton*>(&view)) DrawPopUp(*p, context, bounds);
  else if (auto* b = dynamic_cast<ui::Button*>(&view)) DrawButton(*b, context, bounds);
  else if (auto* t = dynamic_cast<ui::TextField*>(&view)) DrawTextField(*t, context, bounds);
  else if (auto* x = dynamic_cast<ui::Box*>(&view)) DrawBox(*x, context, bounds);
  else if (auto* s = dynamic_cast<ui::Stepper*>(&view)) DrawStepper(*s, context, bounds);
  else if (auto* l = dynamic_cast<ui::Slider*>(&view)) DrawSlider(*l, context, bounds);
  else if (auto* c = dynamic_cast<ui::ColorWell*>(&view)) DrawColorWell(*c, context, bounds);
  else if (auto* i = dynamic_cast<ui::ImageView*>(&view)) DrawImageView(*i, context, bounds);
  else if (auto* m = dynamic_cast<ui::TimePicker*>(&view)) DrawTimePicker(*m, context, bounds);
  else if (auto* tv = dynamic_cast<ui::TabView*>(&view)) DrawTabView(*tv, context, bounds);
  else if (auto* tb = dynamic_cast<ui::TableView*>(&view)) DrawTableView(*tb, context, bounds);
}

void DrawBox(ui::Box& box, Context& context, const Rect& bounds) {
  // A box a few points high with no title is a separator line.
  if (box.title().empty() && bounds.height <= 4) {
    context.setFillColor(look::kBoxBorder);
    // Centred in the height: a box 4 high gets its line from y = 1.5 to 2.5.
    context.fillRect(Rect{0, bounds.height / 2 - 0.5, bounds.width, 1});
    return;
  }
  // A titled box 100 high has top at 84: the frame runs from 0.5 to 83.5 and the title fills the
  // 16 points above. The max below keeps the frame from going negative in a box shorter than its
  // title.
  const double top = box.title().empty() ? bounds.height : bounds.height - kBoxTitleHeight;
  DrawContentFrame(context, Rect{0.5, 0.5, bounds.width - 1, std::max(0.0, top - 1)});
  if (!box.title().empty()) {
    ui::Font font;
    font.size = 11;
    font.bold = true;
    DrawTextIn(context, box.title(), font, Rect{4, top, bounds.width - 8, kBoxTitleHeight}, HAlign::Left,
               box.isEnabled() ? look::kText : look::kDisabledText);
  }
}

void DrawTabView(ui::TabView& tabs, Context& context, const Rect& bounds) {
  // The content frame reaches half-way up the row of tabs, which sit on its
  // top edge, centred, the selected one in the accent colour.
  const double tabHeight = std::min(ui::TabView::kTabHeight, bounds.height);
  // With tabs 20 high in a view 200 high, the frame's area ends at 190, the middle of the tab row.
  // It is drawn before the tabs so that they cover its top edge.
  const double content = bounds.height - tabHeight / 2;
  DrawContentFrame(context, Rect{0.5, 0.5, bounds.width - 1, std::max(0.0, content - 1)});
  ui::Font font;
  font.size = 11;
  std::vector<double> widths;
  double total = 0;
  // Each tab is its text plus 20 points of padding. The width is stored and summed in one step,
  // and the total is needed before the first tab can be centred.
  for (const auto& label : tabs.itemLabels()) total += widths.emplace_back(TextWidth(label, font) + 20);
  const bool enabled = tabs.isEnabled();
  // When the tabs are wider than the view the row starts at the left edge and runs over on the
  // right.
  double x = std::max(0.0, (bounds.width - total) / 2);
  const double y = bounds.height - tabHeight + 3;
  for (int i = 0; i < tabs.numberOfTabViewItems(); ++i) {
    // The index relies on itemLabels giving one label per tab item, in item order. The row leaves
    // 3 points free above and below each tab.
    const Rect tab{x, y, widths[static_cast<size_t>(i)], tabHeight - 6};
    const bool selected = i == tabs.indexOfSelectedTabViewItem();
    context.setFillColor(selected ? (enabled ? look::kAccent : look::kDisabledAccent) : look::kControl);
    context.fillRoundedRect(tab, 4);
    context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
    context.strokeRoundedRect(tab, 4, 1);
    DrawTextIn(context, tabs.tabViewItemAtIndex(i)->label, font, tab, HAlign::Center,
               selected ? look::kWhite : enabled ? look::kText : look::kDisabledText);
    x += tab.width;
  }
}

void DrawTableView(ui::TableView& table, Context& context, const Rect& bounds) {
  // Header cells on top, then one line per row, the columns parted by lines.
  const bool enabled = table.isEnabled();
  const Color text = enabled ? look::kText : look::kDisabledText;
  context.setFillColor(look::kField);
  context.fillRect(bounds);
  // In a table lower than one row the header takes the full height and no more.
  const double header = std::min(kTableRowHeight, bounds.height);
  context.setFillColor(look::kBoxFill);
  context.fillRect(Rect{0, bounds.height - header, bounds.width, header});
  ui::Font font;
  font.size = 11;
  double x = 0;
  for (int c = 0; c < static_cast<int>(table.tableColumns().size()); ++c) {
    const ui::TableColumn& column = table.tableColumns()[static_cast<size_t>(c)];
    // A column is cut at the table's right edge: at x = 150 in a table 200 wide, a column of 80
    // gets 50. One starting beyond the edge gets 0.
    const double width = std::max(0.0, std::min(column.width, bounds.width - x));
    DrawTextIn(context, column.headerTitle, font, Rect{x + 4, bounds.height - header, width - 8, header},
               HAlign::Left, text);
    for (int r = 0; r < table.numberOfRows(); ++r) {
      const double y = bounds.height - header - (r + 1) * kTableRowHeight;
      // Rows run downwards, so the first one wholly below the bottom edge ends the loop. In a
      // table 100 high, row 4 starts at y = -2 and is still drawn in part; row 5 starts at -19 and
      // stops it.
      if (y + kTableRowHeight <= 0) break;
      DrawTextIn(context, table.cellText(r, c), font, Rect{x + 4, y, width - 8, kTableRowHeight}, HAlign::Left,
                 text);
    }
    // Advances by the full column width, not the cut one, so the separator test below fails once a
    // column reaches the right edge.
    x += column.width;
    context.setFillColor(look::kBoxBorder);
    if (x < bounds.width) context.fillRect(Rect{x, 0, 1, bounds.height});
  }
  context.setFillColor(look::kBoxBorder);
  context.fillRect(Rect{0, bounds.height - header, bounds.width, 1});
  context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
  // The outline comes last, over the cell background and the ends of the separators.
  context.strokeRect(Rect{0.5, 0.5, bounds.width - 1, bounds.height - 1}, 1);
}

void DrawImageView(ui::ImageView& view, Context& context, const Rect& bounds) {
  // Views of their own (previews) draw themselves: only the plain kind
  // shows its picture here.
  if (view.className() != "ImageView" || view.image().empty()) return;
  // A false answer means nothing was drawn, so the cross below starts on an untouched area.
  if (context.drawPNGFile(bounds, view.image().path)) return;
  // A picture that cannot be read: its place, crossed.
  context.setFillColor(look::kDisabledBorder);
  context.strokeRect(Rect{0.5, 0.5, bounds.width - 1, bounds.height - 1}, 1);
  context.strokePolyline({{0, 0}, {bounds.width, bounds.height}}, 1);
  context.strokePolyline({{0, bounds.height}, {bounds.width, 0}}, 1);
}

void DrawPageSelector(Context& context, const Rect& rect, const std::string& panelName) {
  context.setFillColor(look::kBoxFill);
  context.fillRect(rect);
  context.setFillColor(look::kBoxBorder);
  // A line along the bottom of the strip parts the selector from the panel under it.
  context.fillRect(Rect{rect.x, rect.y, rect.width, 1});
  ui::Font font;
  // The pop-up is at least 160 wide and grows with the name, but keeps 8 points free on each side:
  // a name 200 wide asks for 248, and in a strip of 230 gets 214.
  const double width = std::min(rect.width - 16, std::max(160.0, TextWidth(panelName, font) + 48));
  DrawPopUpFace(context, Rect{rect.x + (rect.width - width) / 2, rect.y + 6, width, rect.height - 12}, panelName,
                font, true);
}

}  // namespace graphics
}  // namespace zor
