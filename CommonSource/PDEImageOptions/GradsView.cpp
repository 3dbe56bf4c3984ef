/*
 * Turns the chosen colour and its three densities into the grid of cells the gradation view shows.
 * drawPanel stores the colour and shifts the densities into levels; draw later walks the grid and
 * asks CellColor for the fill at a given row and column. CellColor decides from the stored levels
 * and the enabled state, and looks the shade up in ColorMap. Until drawPanel is first called the
 * levels are 0, so the cells come out white.
 */
#include "CommonSource/PDEImageOptions/GradsView.h"

#include "platform/graphics/Graphics.h"

namespace imageoptions {

namespace {
const GradsRGB COLOR_DENSITY_BLACK_LOW = {120, 120, 120};
const GradsRGB COLOR_DENSITY_BLACK_MID = {70, 70, 70};
const GradsRGB COLOR_DENSITY_BLACK_HIGH = {0, 0, 0};
const GradsRGB COLOR_DENSITY_CYAN_LOW = {164, 249, 249};
const GradsRGB COLOR_DENSITY_CYAN_MID = {0, 255, 255};
const GradsRGB COLOR_DENSITY_CYAN_HIGH = {48, 205, 205};
const GradsRGB COLOR_DENSITY_MAGENTA_LOW = {249, 164, 249};
const GradsRGB COLOR_DENSITY_MAGENTA_MID = {255, 0, 255};
const GradsRGB COLOR_DENSITY_MAGENTA_HIGH = {205, 30, 205};
const GradsRGB COLOR_DENSITY_YELLOW_LOW = {249, 249, 164};
const GradsRGB COLOR_DENSITY_YELLOW_MID = {255, 255, 0};
const GradsRGB COLOR_DENSITY_YELLOW_HIGH = {205, 205, 48};
const zor::graphics::Color kBlack = {0, 0, 0, 1};
const zor::graphics::Color kWhite = {1, 1, 1, 1};

zor::graphics::Rect Inset(const zor::graphics::Rect& r) { return {r.x + 1, r.y + 1, r.width - 2, r.height - 2}; }

// A black rectangle with the colour one point inside it.
void DrawColorView(zor::graphics::Context& context, const zor::graphics::Rect& rect, const GradsRGB& rgb) {
  context.setFillColor(kBlack);
  context.fillRect(rect);
  // Dividing by 255.0 keeps the fraction; an integer division would turn every component below 255
  // into 0.
  context.setFillColor({rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0, 1});
  context.fillRect(Inset(rect));
}
}  // namespace

const GradsRGB COLOR_BACKGROUND = {255, 255, 255};
// The order must match the index in CellColor: magenta is colour 2, so its high shade is 2 * 3 + 2
// = 8.
const GradsRGB *const ColorMap[12] = {
    &COLOR_DENSITY_BLACK_LOW,   &COLOR_DENSITY_BLACK_MID,   &COLOR_DENSITY_BLACK_HIGH,
    &COLOR_DENSITY_CYAN_LOW,    &COLOR_DENSITY_CYAN_MID,    &COLOR_DENSITY_CYAN_HIGH,
    &COLOR_DENSITY_MAGENTA_LOW, &COLOR_DENSITY_MAGENTA_MID, &COLOR_DENSITY_MAGENTA_HIGH,
    &COLOR_DENSITY_YELLOW_LOW,  &COLOR_DENSITY_YELLOW_MID,  &COLOR_DENSITY_YELLOW_HIGH};

void YWGradsView::drawPanel(int color, int densityLow, int densityMid, int densityHigh) {
  iColor = color;
  // The shift turns a density into a count of filled rows: density 0 gives level 4, which fills
  // rows 0 to 3.
  iDensityLow = densityLow + 4;
  iDensityMid = densityMid + 4;
  iDensityHigh = densityHigh + 4;
}

GradsRGB YWGradsView::CellColor(int row, int column) const {
  const int levels[3] = {iDensityLow, iDensityMid, iDensityHigh};
  // The range tests come before levels[column] is read and guard the ColorMap index too. A cell is
  // filled while its row is below the level, so the bar grows upward from row 0.
  if (!isEnabled() || column < 0 || column > 2 || iColor < 0 || iColor > 3 || levels[column] <= row)
    return COLOR_BACKGROUND;
  return *ColorMap[iColor * 3 + column];
}

void YWGradsView::draw(zor::graphics::Context& context) {
  const zor::graphics::Rect bounds = {0, 0, frame().width, frame().height};
  // The order is painter's order: the black frame, its white inside, then the cells on top. Cell
  // positions are fixed and do not scale with the frame.
  context.setFillColor(kBlack);
  context.fillRect(bounds);
  context.setFillColor(kWhite);
  context.fillRect(Inset(bounds));
  for (int row = 0; row < kGradsRows; ++row)
    for (int column = 0; column < 3; ++column)
      DrawColorView(context, {double(kGradsColumnX[column]), double(GradsRowY(row)),
                              kGradsCellWidth, kGradsCellHeight},
                    CellColor(row, column));
}

std::string YWGradsView::valueDescription() const {
  return "color=" + std::to_string(iColor) + " levels=" + std::to_string(iDensityLow) + "," +
         std::to_string(iDensityMid) + "," + std::to_string(iDensityHigh);
}

}  // namespace imageoptions
