// Which look a view gets, and the looks of containers: group boxes, images
// and the dialog's page selector.

#include "platform/graphics/ViewDrawing.h"

#include <algorithm>

namespace zor {
namespace graphics {

namespace {
constexpr double kBoxTitleHeight = 16;
}  // namespace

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
}

void DrawBox(ui::Box& box, Context& context, const Rect& bounds) {
  // A box a few points high with no title is a separator line.
  if (box.title().empty() && bounds.height <= 4) {
    context.setFillColor(look::kBoxBorder);
    context.fillRect(Rect{0, bounds.height / 2 - 0.5, bounds.width, 1});
    return;
  }
  const double top = box.title().empty() ? bounds.height : bounds.height - kBoxTitleHeight;
  const Rect frame{0.5, 0.5, bounds.width - 1, std::max(0.0, top - 1)};
  context.setFillColor(look::kBoxFill);
  context.fillRoundedRect(frame, 4);
  context.setFillColor(look::kBoxBorder);
  context.strokeRoundedRect(frame, 4, 1);
  if (!box.title().empty()) {
    ui::Font font;
    font.size = 11;
    font.bold = true;
    DrawTextIn(context, box.title(), font, Rect{4, top, bounds.width - 8, kBoxTitleHeight}, HAlign::Left,
               box.isEnabled() ? look::kText : look::kDisabledText);
  }
}

void DrawImageView(ui::ImageView& view, Context& context, const Rect& bounds) {
  // Views of their own (previews) draw themselves: only the plain kind
  // shows its picture here.
  if (view.className() != "ImageView" || view.image().empty()) return;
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
  context.fillRect(Rect{rect.x, rect.y, rect.width, 1});
  ui::Font font;
  const double width = std::min(rect.width - 16, std::max(160.0, TextWidth(panelName, font) + 48));
  DrawPopUpFace(context, Rect{rect.x + (rect.width - width) / 2, rect.y + 6, width, rect.height - 12}, panelName,
                font, true);
}

}  // namespace graphics
}  // namespace zor
