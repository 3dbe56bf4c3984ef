#pragma once
// The edit window's preview: WMViewCtrl gathers the values of the window's
// controls through its control map into a draw block and a transform;
// WatermarkView paints a small sheet of paper and draws the watermark on it
// through that transform (text at the chosen density, a picture opaque).

#include <memory>
#include <string>

#include "CommonSource/PDEBase/BaseControl.h"
#include "WatermarkEdition.h"
#include "platform/graphics/Graphics.h"
#include "platform/views/Views.h"

namespace zor {
namespace fonts {
class Face;
}
}  // namespace zor

namespace watermark {

struct WatermarkDrawData {
  int32_t type = 0;     // 0 text, 1 picture
  int32_t density = 0;  // 0 to 100
  int32_t hValue = 0;   // tenths of an inch
  int32_t vValue = 0;
  // The text image: the string, its face at the preview size and colour.
  std::string text;
  std::shared_ptr<zor::fonts::Face> face;
  zor::ui::Color color;
};

// Half sizes of the preview's paper (points).
constexpr float kPreviewHalfWidthPortrait = 60.0f;
constexpr float kPreviewHalfWidthLandscape = 110.0f;
constexpr float kPreviewHalfHeight = 75.0f;

// Geometry helpers on views' rectangles.
// The rectangle of rect's size (single precision) centred on point.
zor::graphics::Rect centerRect(const zor::graphics::Rect& rect, zor::graphics::Point point);

class WatermarkView : public zor::ui::ImageView {
 public:
  std::string className() const override { return "WatermarkView"; }
  void draw(zor::graphics::Context& context) override;
  void drawWhitePaper(zor::graphics::Context& context);
  void drawImage(zor::graphics::Context& context);
  void setOrientation(unsigned orientation) { orientation_ = orientation; }
  unsigned getOrientation() const { return orientation_; }
  void setTransform(const zor::graphics::AffineTransform& t) { transform_ = t; }
  const zor::graphics::AffineTransform& transform() const { return transform_; }
  void setViewParmAndDraw(const WatermarkDrawData* data) {
    if (data) drawData_ = data;
  }
  void setViewTag(int32_t tag) { setTag(tag); }
  // The white paper area of the last drawing (view coordinates).
  const zor::graphics::Rect& clipRect() const { return clipRect_; }
  // The paper rectangle (black border included) for a view of this size.
  zor::graphics::Rect paperRect() const;

 private:
  zor::graphics::AffineTransform transform_;
  unsigned orientation_ = 1;
  zor::graphics::Rect clipRect_;
  const WatermarkDrawData* drawData_ = nullptr;
};

class WMViewCtrl : public BaseControl {
 public:
  // (view, null-terminated control map, view tag)
  void CreateControl(zor::ui::View* view, const int32_t* const* map, int32_t tag);
  using BaseControl::CreateControl;
  bool InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) override;
  bool GetCtrlDataFromMapItems();
  int Update() override;
  void resetTransformations();
  void setTargetandAction() override {}
  const WatermarkDrawData& drawData() const { return watermarkDrawData; }
  WatermarkView* view() const { return dynamic_cast<WatermarkView*>(ControlPtr); }
  // The preview size chosen for the text; 0 before the first text.
  double previewFontSize() const { return previewSize_; }

 private:
  BaseControl* MapControl(int entry) const;
  const int32_t* const* wmControlMapItemPtr = nullptr;
  WatermarkDrawData watermarkDrawData;
  double previewSize_ = 0;
};

}  // namespace watermark
