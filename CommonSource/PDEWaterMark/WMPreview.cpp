/*
 * Paints a small sheet of paper with the watermark on it and works out what to paint from the edit
 * window's controls. Update fills the draw block and the view's transform in
 * GetCtrlDataFromMapItems, then gives the view the block's address; draw later reads the block
 * through that pointer. Text gets an opened face at a reduced size, while a picture is loaded from
 * its path during drawing. The control map and the parent panel must be set before the values can
 * be gathered.
 */
#include "WMPreview.h"

#include <cmath>

#include "CommonSource/PDEBase/ImageConvert.h"
#include "CommonSource/PDEBase/Utility.h"
#include "WMEditWindow.h"
#include "WaterMarkPanel.h"
#include "platform/fonts/Fonts.h"
#include "platform/text/Text.h"

namespace watermark {

using zor::graphics::AffineTransform;
using zor::graphics::Point;
using zor::graphics::Rect;

Rect centerRect(const Rect& rect, Point point) {
  const float w = static_cast<float>(rect.width), h = static_cast<float>(rect.height);
  return Rect{point.x - w / 2.0f, point.y - h / 2.0f, w, h};
}

// ---------------------------------------------------------------------------
// The view

Rect WatermarkView::paperRect() const {
  // Orientations 2 and 4 give a sheet of 220 by 150 points, the others 120 by 150; the height is
  // the same for both.
  const double w = orientation_ == 2 || orientation_ == 4 ? 2 * kPreviewHalfWidthLandscape : 2 * kPreviewHalfWidthPortrait;
  const double h = 2 * kPreviewHalfHeight;
  const zor::ui::Rect b = frame();
  const float dx = static_cast<float>((b.width - w) / 2);
  const float dy = static_cast<float>((b.height - h) / 2);
  // The sheet sits one point off centre on both axes: in a view 140 wide, an upright sheet starts
  // at (140 - 120) / 2 + 1 = 11.
  return Rect{dx + 1.0, dy + 1.0, w, h};
}

// A black fill with a white one inset by a point leaves the border: 120 by 150 black, 118 by 148
// white. It must run before drawImage, which clips to the clipRect_ set here.
void WatermarkView::drawWhitePaper(zor::graphics::Context& c) {
  const Rect paper = paperRect();
  c.setFillColor({0, 0, 0, 1});
  c.fillRect(paper);
  clipRect_ = Rect{paper.x + 1, paper.y + 1, paper.width - 2, paper.height - 2};
  c.setFillColor({1, 1, 1, 1});
  c.fillRect(clipRect_);
}

void WatermarkView::drawImage(zor::graphics::Context& c) {
  if (!drawData_) return;
  const zor::ui::Rect b = frame();
  c.saveGState();
  // clipRect_ is in view coordinates, so the clip has to be set before the origin moves.
  c.clipToRect(clipRect_);
  // With the origin in the middle of the view and both kinds of content centred on (0, 0), a
  // transform without offset leaves the watermark in the middle.
  c.translate(b.width / 2, b.height / 2);
  c.concatTransform(transform_);
  if (drawData_->type == 0 && drawData_->face && !drawData_->text.empty()) {
    const zor::fonts::TextExtent e = zor::fonts::MeasureText(*drawData_->face, drawData_->text);
    const Rect dest = centerRect(Rect{0, 0, e.width, e.height}, Point{0, 0});
    // The string stands in its image on the line's descent.
    const zor::fonts::Face& face = *drawData_->face;
    c.drawText(drawData_->text, face, Point{dest.x, dest.y + zor::fonts::FaceDescent(face)},
               {drawData_->color.red, drawData_->color.green, drawData_->color.blue, drawData_->color.alpha},
               drawData_->density / 100.0);
  } else if (drawData_->type == 1 && !image().path.empty()) {
    PDEPicture pic;
    if (LoadPicture(image().path.c_str(), &pic)) {
      // Pixels become points through the picture's own resolution: 300 pixels at 150 dpi are 144
      // points.
      const Rect dest = centerRect(Rect{0, 0, pic.width * 72.0 / pic.xdpi, pic.height * 72.0 / pic.ydpi}, Point{0, 0});
      // The pixels are moved out of pic, so dest is worked out first and pic.rgba is not to be
      // used afterwards.
      zor::graphics::Bitmap bitmap{static_cast<int>(pic.width), static_cast<int>(pic.height), std::move(pic.rgba)};
      c.drawBitmap(dest, bitmap, 1.0);
    }
  }
  c.restoreGState();
}

void WatermarkView::draw(zor::graphics::Context& c) {
  drawWhitePaper(c);
  drawImage(c);
}

// ---------------------------------------------------------------------------
// The control

void WMViewCtrl::CreateControl(zor::ui::View* view, const int32_t* const* map, int32_t tag) {
  BaseControl::CreateControl(view);
  // Only the pointer is kept, so the map must outlive the control.
  wmControlMapItemPtr = map;
  if (WatermarkView* v = this->view()) v->setViewTag(tag);
}

bool WMViewCtrl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  BaseControl::InitializeCtrl(bundle, ppd);
  auto* w = dynamic_cast<WatermarkEditPanel*>(ctrlParentPanelPtr);
  // The orientation belongs to the panel two levels up; when either cast fails the view keeps the
  // orientation it has, 1 at first.
  auto* panel = w ? dynamic_cast<WaterMarkPanel*>(w->GetParentWnd()) : nullptr;
  if (panel && view()) view()->setOrientation(panel->getOrientation());
  resetTransformations();
  return true;
}

void WMViewCtrl::resetTransformations() {
  if (WatermarkView* v = view()) v->setTransform(AffineTransform());
}

BaseControl* WMViewCtrl::MapControl(int entry) const {
  if (!wmControlMapItemPtr || !ctrlParentPanelPtr) return nullptr;
  // Walking from the start stops at the terminating null, so an entry past the end of a short map
  // gives null instead of a read beyond it.
  for (int i = 0; i <= entry; ++i)
    if (!wmControlMapItemPtr[i]) return nullptr;
  return ctrlParentPanelPtr->GetPanelControl(wmControlMapItemPtr[entry]);
}

namespace {

int32_t StepperValue(BaseControl* c) {
  // A null control fails the cast as a control of another type does, so callers may pass
  // MapControl's result unchecked.
  auto* s = dynamic_cast<WMLittleArrayControl*>(c);
  return s ? s->shownValue() : 0;
}

double StepperMax(BaseControl* c) {
  auto* s = dynamic_cast<WMLittleArrayControl*>(c);
  zor::ui::Stepper* view = s ? s->GetStepper() : nullptr;
  return view ? view->maxValue() : 1.0;
}

}  // namespace

bool WMViewCtrl::GetCtrlDataFromMapItems() {
  // The block is rebuilt from defaults in its own place, which keeps the view's pointer valid; the
  // copy is for the case where no kind is selected.
  const WatermarkDrawData previous = watermarkDrawData;
  watermarkDrawData = WatermarkDrawData();
  auto* w = dynamic_cast<WatermarkEditPanel*>(ctrlParentPanelPtr);
  auto* panel = w ? dynamic_cast<WaterMarkPanel*>(w->GetParentWnd()) : nullptr;
  WatermarkView* v = view();
  if (!w || !v) return false;
  if (panel) v->setOrientation(panel->getOrientation());
  const int group = w->textPictureIndex();
  if (group < 0) {
    // Nothing to show: the previous drawing stays.
    watermarkDrawData = previous;
    return false;
  }
  AffineTransform t;
  if (group == 1) {
    watermarkDrawData.type = 1;
    // A stepper value of 500 is full size, so 100 draws the picture at 0.2 of its size in points.
    const float s = static_cast<float>(StepperValue(MapControl(8))) / 500.0f;
    t.scale(s, s);
    if (auto* chooser = dynamic_cast<WMEditWndChooseFileBut*>(MapControl(12)))
      v->setImage(zor::ui::Image{chooser->imagePath(), 0, 0});
    v->setTransform(t);
    return true;
  }
  // Forgets a picture shown earlier.
  v->setImage(zor::ui::Image{});
  watermarkDrawData.type = 0;
  BaseControl* hStepper = MapControl(9);
  BaseControl* vStepper = MapControl(10);
  watermarkDrawData.hValue = StepperValue(hStepper);
  watermarkDrawData.vValue = StepperValue(vStepper);
  const double hmax = hStepper ? StepperMax(hStepper) : 1.0;
  const double vmax = vStepper ? StepperMax(vStepper) : 1.0;
  WMPaperRect paper;
  if (panel) panel->PMGetPhysicalPaperSize(&paper);
  const unsigned o = v->getOrientation();
  const bool turned = o == 2 || o == 4;
  const float half = turned ? kPreviewHalfWidthLandscape : kPreviewHalfWidthPortrait;
  // A stepper without range moves nothing (no division by zero).
  const float stepX = hmax > 0 ? half / static_cast<float>(hmax) : 0.0f;
  const float stepY = vmax > 0 ? kPreviewHalfHeight / static_cast<float>(vmax) : 0.0f;
  // A paper narrower than the preview's would give 0: at least 1.
  int r = static_cast<int>((turned ? paper.height() : paper.width()) / half * 0.5);
  // r is how many times the real paper exceeds the preview's, cut to a whole number: an upright
  // paper 595 wide gives 595 / 60 * 0.5 = 4.96, so 4.
  if (r < 1) r = 1;
  t.translate(stepX * watermarkDrawData.hValue, stepY * watermarkDrawData.vValue);
  watermarkDrawData.density = StepperValue(MapControl(7));

  const double F = StepperValue(MapControl(4));
  auto* fonts = dynamic_cast<WMFontListCtrl*>(MapControl(3));
  std::string fontName;
  if (fonts) {
    const DataBlk* committed = fonts->GetValueFromUI();
    const int value = committed ? committed->intValue() : 0;
    const auto& names = fonts->getFontListArray();
    if (value >= 1 && static_cast<size_t>(value) <= names.size()) fontName = names[static_cast<size_t>(value - 1)];
  }
  // Kept because fontName may be replaced below, while openFace still needs the chosen name for
  // its last resort.
  const std::string chosenFont = fontName;
  if (fontName.empty() || !zor::fonts::FontIsPresent(fontName)) {
    fontName = "Courier";
    if (zor::Bundle* b = panel ? panel->bundle() : pluginBundle.get()) {
      std::string localized;
      if (b->findLocalizedString("DefaultFont String", "", &localized)) fontName = localized;
    }
  }
  auto* field = dynamic_cast<WMStrTextEditCtrl*>(MapControl(1));
  std::string text;
  if (field) {
    // Type 2 text is used as it stands, types 0 and 1 are converted to UTF-8, and another type
    // leaves the text empty. Without a font list the type counts as 1.
    const int type = fonts ? fonts->getFontType() : 1;
    if (type == 2) {
      text = field->getCurrentStr();
    } else if (type == 1 || type == 0) {
      // Every byte is a character of ISO Latin 1; should the conversion
      // still refuse the text, the preview shows none rather than a wrong one.
      if (zor::text::ToUTF8(field->getCurrentStr(), zor::text::Encoding::ISOLatin1, &text) != zor::noErr)
        text.clear();
    }
  }
  if (text.empty()) {
    v->setTransform(t);
    return false;
  }
  if (auto* color = dynamic_cast<WMColorSelectCtrl*>(MapControl(2))) watermarkDrawData.color = color->strColor();

  // The preview size: the text keeps its width's share of the real paper.
  // Without the stand-in font as well, fontconfig's own substitute for the
  // chosen one.
  auto openFace = [&](double size) {
    auto face = zor::fonts::OpenFont(fontName, size);
    return face ? face : zor::fonts::OpenFontOrSubstitute(chosenFont, size);
  };
  // The width at one point serves as the width per point, so candidate sizes are compared without
  // opening a face for each.
  auto unit = openFace(1.0);
  const double perPoint = unit ? zor::fonts::MeasureText(*unit, text).width : 0;
  auto widthAt = [perPoint](double size) { return std::floor(perPoint * size); };
  const double W = perPoint * F;
  // The width to reach is the real width divided by r, but not less than the text's width at 2
  // points.
  const double T = std::max(std::floor(W / r), widthAt(2));
  double size = F <= 2 ? 2 : F;
  // Takes the first whole size whose width and the next one's enclose T. With 5 points of width
  // per point, F 48 and r 4, T is 60; size 11 gives 55 and 12 gives 60, so 11 is chosen. If none
  // fits, F stays.
  for (double s = 2; s < F; ++s)
    if (widthAt(s) <= T && T <= widthAt(s + 1)) {
      size = s;
      break;
    }
  previewSize_ = size;
  watermarkDrawData.text = text;
  watermarkDrawData.face = openFace(size);
  t.rotate(StepperValue(MapControl(6)) * M_PI / 180.0);
  v->setTransform(t);
  return true;
}

int WMViewCtrl::Update() {
  if (!wmControlMapItemPtr) return 0;
  // The view reads the block at every drawing: an empty text (cleared
  // block) leaves the paper empty.
  GetCtrlDataFromMapItems();
  // The view keeps this address, not a copy, so the control has to outlive the view's drawing.
  if (WatermarkView* v = view()) v->setViewParmAndDraw(&watermarkDrawData);
  return 0;
}

}  // namespace watermark
