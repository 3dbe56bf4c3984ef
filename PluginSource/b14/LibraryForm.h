#pragma once
// Edition b14's control library: the earlier generation (texts from the
// PPD's strings table in every control, PPD controls that mark the PPD
// themselves, width-100 text fields, U+FFE4 kept, remembered values in the
// settings cache from minor version 7 on).
#include "CommonSource/PDEBase/LibraryForm.h"

namespace library_edition {
constexpr pdebase::LibraryForm kLibraryForm = [] {
  pdebase::LibraryForm f;
  f.controlsUsePPDTable = true;
  f.ppdControlsMarkThemselves = true;
  f.textFieldMaxWidth = 100;
  f.validatePerUTF16Unit = true;
  f.keepsFullWidthBrokenBar = true;
  f.remembersByMinorVersion = true;
  f.panelTakesPPDAtCreation = true;
  f.subWindowSecondInitialisation = true;
  f.earlierSmallControls = true;
  f.earlierVersionLabel = true;
  return f;
}();
}  // namespace library_edition
