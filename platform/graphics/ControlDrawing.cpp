// Buttons (push, check box, radio), pop-ups, steppers, sliders and colour
// wells as the dialog shows them.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/graphics/ViewDrawing.h"

namespace zor {
namespace graphics {

namespace {

// The control font, smaller in a frame too low for 13 points.
ui::Font ControlFont(double height) {
  ui::Font f;
  // Five points of the height are left free around the text, and the size stays between 8 and 13:
  // a height of 16 gives 11, 18 or more gives 13, 13 or less gives 8.
  f.size = std::min(13.0, std::max(8.0, height - 5));
  return f;
}

// The colour set with setFillColor is the only one these functions set, for lines and outlines as
// well as areas, so it has to be set again before each part that differs.
void Mark(Context& context, const Rect& box, bool enabled) {
  // A tick in white on the accent colour.
  context.setFillColor(enabled ? look::kAccent : look::kDisabledAccent);
  context.fillRoundedRect(box, 3);
  context.setFillColor(look::kWhite);
  // The y axis points up, so the tick's low corner is the point with the smallest y. In a 14-point
  // box the corners are about (3.1, 7.3), (5.9, 3.9) and (10.9, 10.4), and the line is 1.96 wide;
  // small boxes keep at least 1.5.
  context.strokePolyline({{box.x + box.width * 0.22, box.y + box.height * 0.52},
                          {box.x + box.width * 0.42, box.y + box.height * 0.28},
                          {box.x + box.width * 0.78, box.y + box.height * 0.74}},
                         std::max(1.5, box.width * 0.14));
}

std::string Number(double v) {
  char text[32];
  // %g drops trailing zeros and keeps six significant digits, so 50.0 reads "50" and 0.25 stays
  // "0.25"; the longest result fits the buffer easily.
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

void DrawButton(ui::Button& button, Context& context, const Rect& bounds) {
  const bool enabled = button.isEnabled();
  const Color text = enabled ? look::kText : look::kDisabledText;
  if (button.buttonType() == ui::ButtonType::Push) {
    // The button whose key equivalent is Return counts as the default one: it gets the accent face
    // and a white title, which stays white when disabled because the face is then the disabled
    // accent.
    const bool isDefault = button.keyEquivalent() == "\r";
    const Rect face{bounds.x + 2, bounds.y + 2, bounds.width - 4, bounds.height - 4};
    context.setFillColor(isDefault ? (enabled ? look::kAccent : look::kDisabledAccent) : look::kControl);
    context.fillRoundedRect(face, 4);
    context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
    context.strokeRoundedRect(face, 4, 1);
    DrawTextIn(context, button.title(), ControlFont(face.height), face, HAlign::Center,
               isDefault ? look::kWhite : text);
    return;
  }
  // Check box or radio: the mark at the left, the title beside it.
  const double side = std::min(14.0, std::max(6.0, bounds.height - 2));
  // The mark is centred in the height and its side is kept between 6 and 14: a frame 18 high gives
  // a side of 14 with 2 points above and below.
  const Rect box{bounds.x + 2, bounds.y + (bounds.height - side) / 2, side, side};
  // Only state 1 draws as on; a button in another state looks the same as one that is off.
  const bool on = button.state() == 1;
  if (button.buttonType() == ui::ButtonType::Radio) {
    if (on) {
      context.setFillColor(enabled ? look::kAccent : look::kDisabledAccent);
      context.fillEllipse(box);
      context.setFillColor(look::kWhite);
      const double dot = side * 0.4;
      context.fillEllipse(Rect{box.x + (side - dot) / 2, box.y + (side - dot) / 2, dot, dot});
    } else {
      context.setFillColor(look::kField);
      context.fillEllipse(box);
      context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
      // The outline's rectangle is half a point in on each side, so a one-point line centred on it
      // ends at the edge of the filled shape.
      context.strokeEllipse(Rect{box.x + 0.5, box.y + 0.5, side - 1, side - 1}, 1);
    }
  } else if (on) {
    // Any type other than push or radio ends up here and is drawn as a check box.
    Mark(context, box, enabled);
  } else {
    context.setFillColor(look::kField);
    context.fillRoundedRect(box, 3);
    context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
    context.strokeRoundedRect(Rect{box.x + 0.5, box.y + 0.5, side - 1, side - 1}, 3, 1);
  }
  const double x = box.maxX() + 5;
  // The title takes what the box leaves: in a frame 100 wide the box ends at 16, the text starts
  // at 21 and has 79 points.
  DrawTextIn(context, button.title(), ControlFont(bounds.height), Rect{x, bounds.y, bounds.maxX() - x, bounds.height},
             HAlign::Left, text);
}

// Takes a plain title, font and enabled flag rather than a control, so the face can be drawn
// without a pop-up object; DrawPopUp passes in its own.
void DrawPopUpFace(Context& context, const Rect& bounds, const std::string& title, const ui::Font& font,
                   bool enabled) {
  const Rect face{bounds.x + 2, bounds.y + 2, bounds.width - 4, bounds.height - 4};
  context.setFillColor(look::kControl);
  context.fillRoundedRect(face, 4);
  context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
  context.strokeRoundedRect(face, 4, 1);
  // The arrows: a small box of the accent colour at the right end.
  const double arrowWidth = std::min(16.0, face.width / 3);
  // Painted after the outline, so the accent box covers the face's right end. It is 16 wide, or a
  // third of a face narrower than 48.
  const Rect arrows{face.maxX() - arrowWidth, face.y, arrowWidth, face.height};
  context.setFillColor(enabled ? look::kAccent : look::kDisabledAccent);
  context.fillRoundedRect(arrows, 4);
  context.setFillColor(look::kWhite);
  const double cx = arrows.x + arrows.width / 2, cy = arrows.y + arrows.height / 2;
  const double a = std::min(3.5, arrows.width / 4);
  context.fillPolygon({{cx - a, cy + 1.5}, {cx + a, cy + 1.5}, {cx, cy + 1.5 + a}});
  context.fillPolygon({{cx - a, cy - 1.5}, {cx + a, cy - 1.5}, {cx, cy - 1.5 - a}});
  // The text starts 7 points inside the face and stops 2 before the arrow box: on a face 92 wide
  // the arrows begin at 76 and the title runs from 7 to 74.
  DrawTextIn(context, title, font, Rect{face.x + 7, face.y, arrows.x - face.x - 9, face.height}, HAlign::Left,
             enabled ? look::kText : look::kDisabledText);
}

void DrawPopUp(ui::PopUpButton& popup, Context& context, const Rect& bounds) {
  // The 4 points taken off match the face's inset of 2 above and below, so the title gets the same
  // size as a push button's in an equal frame.
  DrawPopUpFace(context, bounds, popup.titleOfSelectedItem(), ControlFont(bounds.height - 4), popup.isEnabled());
}

void DrawStepper(ui::Stepper& stepper, Context& context, const Rect& bounds) {
  const bool enabled = stepper.isEnabled();
  const double width = std::min(bounds.width - 2, 15.0);
  const Rect face{bounds.x + (bounds.width - width) / 2, bounds.y + 1, width, bounds.height - 2};
  context.setFillColor(look::kControl);
  context.fillRoundedRect(face, 3);
  context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
  context.strokeRoundedRect(face, 3, 1);
  const double cy = face.y + face.height / 2, cx = face.x + face.width / 2;
  context.strokePolyline({{face.x + 1, cy}, {face.maxX() - 1, cy}}, 1);
  const double a = std::min(3.5, face.width / 3.5);
  context.setFillColor(enabled ? look::kText : look::kDisabledText);
  // Each arrow is centred a quarter of the height from the dividing line, in the middle of its
  // half: with a face 24 high and a of 3.5, the upper one spans 4.25 to 7.75 above the line.
  context.fillPolygon({{cx - a, cy + face.height / 4 - a / 2}, {cx + a, cy + face.height / 4 - a / 2},
                       {cx, cy + face.height / 4 + a / 2}});
  context.fillPolygon({{cx - a, cy - face.height / 4 + a / 2}, {cx + a, cy - face.height / 4 + a / 2},
                       {cx, cy - face.height / 4 - a / 2}});
}

void DrawSlider(ui::Slider& slider, Context& context, const Rect& bounds) {
  const bool enabled = slider.isEnabled();
  // A square frame counts as horizontal.
  const bool vertical = bounds.height > bounds.width;
  const double length = vertical ? bounds.height : bounds.width;
  const double across = vertical ? bounds.width : bounds.height;
  const double knob = std::min(14.0, std::max(6.0, across - 4));
  const int ticks = slider.numberOfTickMarks();
  // Room for the value labels at the ends under the ticks, when there is.
  const bool labels = !vertical && across >= knob + 6 + 11;
  // Along the slider: from the knob's half at each end.
  const double start = knob / 2 + 1, end = length - knob / 2 - 1;
  const double trackAt = vertical ? bounds.width / 2 : ticks > 0 || labels ? bounds.height - knob / 2 - 2
                                                                            : bounds.height / 2;
  auto at = [&](double along, double offset) {
    return vertical ? Point{trackAt + offset, bounds.y + along} : Point{bounds.x + along, trackAt + offset};
  };
  const double range = slider.maxValue() - slider.minValue();
  // An empty or reversed range puts the knob at the start instead of dividing by zero, and a value
  // outside the range stops at the nearer end.
  const double fraction = range > 0 ? std::clamp((slider.doubleValue() - slider.minValue()) / range, 0.0, 1.0) : 0;
  // With a length of 100 and a knob of 14 the travel runs from 8 to 92, so a quarter of the range
  // puts the knob at 29.
  const double knobAt = start + fraction * (end - start);
  // The track: filled up to the knob.
  context.setFillColor(enabled ? look::kDisabledBorder : look::kDisabledField);
  context.strokePolyline({at(start, 0), at(end, 0)}, 3);
  context.setFillColor(enabled ? look::kAccent : look::kDisabledAccent);
  // Drawn over the full-length line, so the order of the two strokes matters.
  context.strokePolyline({at(start, 0), at(knobAt, 0)}, 3);
  // Tick marks below (or beside) the track.
  context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
  for (int i = 0; i < ticks; ++i) {
    // The first and last ticks line up with the knob's end positions: five ticks over 8 to 92 fall
    // at 8, 29, 50, 71 and 92. A single tick goes in the middle, as the spacing would divide by
    // zero.
    const double along = ticks == 1 ? (start + end) / 2 : start + i * (end - start) / (ticks - 1);
    context.strokePolyline({at(along, -knob / 2 - 1), at(along, -knob / 2 - 5)}, 1);
  }
  if (labels) {
    // The labels depend on the room across the slider and not on tick marks; each has half the
    // width, the minimum at the left and the maximum at the right.
    ui::Font small;
    small.size = 9;
    const Color c = enabled ? look::kText : look::kDisabledText;
    const double y = bounds.y, h = std::max(10.0, trackAt - knob / 2 - 6 - bounds.y);
    DrawTextIn(context, Number(slider.minValue()), small, Rect{bounds.x, y, bounds.width / 2, h}, HAlign::Left, c);
    DrawTextIn(context, Number(slider.maxValue()), small, Rect{bounds.x + bounds.width / 2, y, bounds.width / 2, h},
               HAlign::Right, c);
  }
  // The knob.
  const Point k = at(knobAt, 0);
  // The knob comes last so that it covers the track where the filled and unfilled parts meet.
  const Rect knobRect{k.x - knob / 2, k.y - knob / 2, knob, knob};
  context.setFillColor(look::kWhite);
  context.fillEllipse(knobRect);
  context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
  context.strokeEllipse(Rect{knobRect.x + 0.5, knobRect.y + 0.5, knob - 1, knob - 1}, 1);
}

void DrawColorWell(ui::ColorWell& well, Context& context, const Rect& bounds) {
  const bool enabled = well.isEnabled();
  context.setFillColor(look::kControl);
  // The control colour goes under the whole well first, so it shows through a swatch that is not
  // opaque.
  context.fillRect(bounds);
  context.setFillColor(enabled ? look::kBorder : look::kDisabledBorder);
  context.strokeRect(Rect{bounds.x + 0.5, bounds.y + 0.5, bounds.width - 1, bounds.height - 1}, 1);
  const ui::Color& c = well.color();
  // A disabled well keeps its hue but fades: an alpha of 1 becomes 0.4, and 0.5 becomes 0.2.
  context.setFillColor(Color{c.red, c.green, c.blue, enabled ? c.alpha : c.alpha * 0.4});
  context.fillRect(Rect{bounds.x + 4, bounds.y + 4, bounds.width - 8, bounds.height - 8});
}

}  // namespace graphics
}  // namespace zor
