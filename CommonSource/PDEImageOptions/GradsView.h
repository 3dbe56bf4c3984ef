#pragma once
// The gradation view of the colour-balance window: for the chosen colour,
// seven rows of three cells (low, middle, high) whose filled height follows
// the three densities (level = density + 4, so -3 fills one cell and +3
// seven). A disabled view shows only white cells. The nib names it
// YWGradsView (w15) or ImageGradsView (m15, k15).

#include <cstdint>
#include <string>

#include "CommonSource/PDEImageOptions/DensityControls.h"
#include "CommonSource/PDEImageOptions/LibraryNamespace.h"
#include "platform/views/Views.h"

namespace imageoptions {

struct GradsRGB {
  uint16_t red, green, blue;
};

// Colour × 3 + column (0 low, 1 middle, 2 high).
extern const GradsRGB *const ColorMap[12];
extern const GradsRGB COLOR_BACKGROUND;

// Cell geometry in the view's own coordinates (origin lower left).
constexpr int kGradsRows = 7;
constexpr int kGradsCellWidth = 53;
constexpr int kGradsCellHeight = 16;
constexpr int kGradsColumnX[3] = {5, 111, 217};
constexpr int GradsRowY(int row) { return 5 + 21 * row; }

class YWGradsView : public zor::ui::ImageView, public GradationDrawing {
 public:
  std::string className() const override { return "YWGradsView"; }
  void setViewTag(int tag) { setTag(tag); }
  // (colour 0..3, densities -3..3) Keeps the colour and each level.
  void drawPanel(int color, int densityLow, int densityMid, int densityHigh) override;
  // The colour of a cell as drawn now (row 0 at the bottom).
  GradsRGB CellColor(int row, int column) const;
  // "color=C levels=L,M,H" as the dump shows it.
  std::string valueDescription() const override;
  // Black frame with a white inset, then every cell in a 1-point black frame.
  void draw(zor::graphics::Context& context) override;

  int iColor = 0;
  int iDensityLow = 0;
  int iDensityMid = 0;
  int iDensityHigh = 0;
};

}  // namespace imageoptions
