// Text fields, labels and time pickers as the dialog shows them.

#include <algorithm>

#include "platform/graphics/ViewDrawing.h"

namespace zor {
namespace graphics {

namespace {

constexpr double kFieldInset = 3;

HAlign Align(ui::TextAlignment a) {
  switch (a) {
    case ui::TextAlignment::Right: return HAlign::Right;
    case ui::TextAlignment::Center: return HAlign::Center;
    default: return HAlign::Left;
  }
}

Color ToColor(const ui::Color& c) { return Color{c.red, c.green, c.blue, c.alpha}; }

// One bullet per character, as a password field shows its text.
std::string Masked(const std::string& text) {
  // The mask picks out UTF-8 continuation bytes, so bullets count characters and not bytes: "é" is
  // C3 A9, and only C3 adds a bullet. Empty text stays empty.
  std::string out;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) out += "\u2022";
  return out;
}

void FieldFrame(Context& context, const Rect& bounds, bool enabled) {
  context.setFillColor(enabled ? look::kField : look::kDisabledField);
  context.fillRect(bounds);
  context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
  // A stroke is centred on its path, so the half-point inset keeps the 1 point line inside bounds:
  // with x at 0 it covers 0 to 1.
  context.strokeRect(Rect{bounds.x + 0.5, bounds.y + 0.5, bounds.width - 1, bounds.height - 1}, 1);
}

}  // namespace

void DrawTextField(ui::TextField& field, Context& context, const Rect& bounds) {
  const bool enabled = field.isEnabled();
  const std::string text = field.isSecure() ? Masked(field.currentText()) : field.currentText();
  const Color color = enabled ? ToColor(field.textColor()) : look::kDisabledText;
  // An editable field without a border takes this branch too: it gets the inset and the alignment,
  // but no frame and no wrap argument.
  if (field.isBordered() || field.isEditable()) {
    if (field.isBordered()) FieldFrame(context, bounds, enabled);
    const Rect inner{bounds.x + kFieldInset, bounds.y, bounds.width - 2 * kFieldInset, bounds.height};
    DrawTextIn(context, text, field.font(), inner, Align(field.alignment()), color);
    return;
  }
  // A label: wrapped from the top when its frame has room for more lines.
  const double lineHeight = field.font().size * 1.25;
  // At size 13 a line is 16.25 high and the limit 29.25, so a label 22 high stays on one line and
  // one 34 high wraps. A line break in the text wraps at any height.
  const bool wrap = bounds.height >= 1.8 * lineHeight || text.find('\n') != std::string::npos;
  DrawTextIn(context, text, field.font(), Rect{bounds.x + 1, bounds.y, bounds.width - 2, bounds.height},
             Align(field.alignment()), color, wrap);
}

void DrawTimePicker(ui::TimePicker& picker, Context& context, const Rect& bounds) {
  const bool enabled = picker.isEnabled();
  FieldFrame(context, bounds, enabled);
  ui::Font font;
  // The text follows the height between 8 and 13: a picker 18 high gets size 10, one 30 high gets
  // 13.
  font.size = std::min(13.0, std::max(8.0, bounds.height - 8));
  DrawTextIn(context, picker.timeString(), font,
             Rect{bounds.x + kFieldInset, bounds.y, bounds.width - 2 * kFieldInset, bounds.height}, HAlign::Left,
             enabled ? look::kText : look::kDisabledText);
}

}  // namespace graphics
}  // namespace zor
