#pragma once
// How the print dialog's views look, drawn by RenderView before each view's
// own draw step: a plain, flat look in which a person recognises every
// control and its state. Internal to the drawing library.
//
// Each kind draws inside its bounds (user space: points, origin bottom
// left). Disabled controls draw greyed; hidden ones are never asked.

#include <memory>
#include <string>

#include "platform/graphics/Graphics.h"
#include "platform/views/Views.h"

namespace zor {
namespace fonts {
class Face;
}
namespace graphics {

// Height of the page selector strip above a panel (points).
constexpr double kPageSelectorHeight = 36;

// The look of the view's kind (nothing for a plain view or a kind of
// another library).
void DrawStandardView(ui::View& view, Context& context);

// The print dialog's page selector: a pop-up naming the panel shown,
// centred in rect, over a line that parts it from the panel.
void DrawPageSelector(Context& context, const Rect& rect, const std::string& panelName);

// ---- Shared by the kinds ----

namespace look {
constexpr Color kText{0, 0, 0, 1};
constexpr Color kDisabledText{0.58, 0.58, 0.58, 1};
constexpr Color kBorder{0.55, 0.55, 0.55, 1};
constexpr Color kDisabledBorder{0.78, 0.78, 0.78, 1};
constexpr Color kControl{0.94, 0.94, 0.94, 1};
constexpr Color kField{1, 1, 1, 1};
constexpr Color kDisabledField{0.96, 0.96, 0.96, 1};
constexpr Color kAccent{0.16, 0.42, 0.85, 1};
constexpr Color kDisabledAccent{0.62, 0.72, 0.88, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBoxFill{0.965, 0.965, 0.965, 1};
constexpr Color kBoxBorder{0.75, 0.75, 0.75, 1};
}  // namespace look

// The face a view's font draws with (its bold face for a bold font): the
// nib's font name when fontconfig has it, else a common sans-serif face,
// else "Courier" (which stands in for any font, as everywhere). Faces are
// kept for the process. nullptr only when no font at all is present.
std::shared_ptr<fonts::Face> UIFace(const ui::Font& font);

enum class HAlign { Left, Center, Right };

// Draws text in rect: one line centred vertically, or, with wrap, words
// wrapped to the width from the top (lines that do not fit are cut).
void DrawTextIn(Context& context, const std::string& utf8, const ui::Font& font, const Rect& rect, HAlign align,
                const Color& color, bool wrap = false);
// The width of text in the font (points).
double TextWidth(const std::string& utf8, const ui::Font& font);

// The kinds' drawing, in ControlDrawing.cpp and FieldDrawing.cpp.
void DrawButton(ui::Button& button, Context& context, const Rect& bounds);
void DrawPopUp(ui::PopUpButton& popup, Context& context, const Rect& bounds);
void DrawPopUpFace(Context& context, const Rect& bounds, const std::string& title, const ui::Font& font,
                   bool enabled);
void DrawStepper(ui::Stepper& stepper, Context& context, const Rect& bounds);
void DrawSlider(ui::Slider& slider, Context& context, const Rect& bounds);
void DrawColorWell(ui::ColorWell& well, Context& context, const Rect& bounds);
void DrawTimePicker(ui::TimePicker& picker, Context& context, const Rect& bounds);
void DrawTextField(ui::TextField& field, Context& context, const Rect& bounds);
void DrawBox(ui::Box& box, Context& context, const Rect& bounds);
void DrawTabView(ui::TabView& tabs, Context& context, const Rect& bounds);
void DrawTableView(ui::TableView& table, Context& context, const Rect& bounds);
void DrawImageView(ui::ImageView& view, Context& context, const Rect& bounds);

}  // namespace graphics
}  // namespace zor
