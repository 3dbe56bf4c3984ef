#pragma once
// Edition k15 of the image-options panel: the values that tell this build
// apart from the other editions. The panel code reads nothing else.
#include "CommonSource/PDEImageOptions/ImageOptionsEdition.h"

namespace image_edition {

inline constexpr imageoptions::ImageOptionsEdition kEdition = [] {
  imageoptions::ImageOptionsEdition e;
  e.bundleIdentifier = "com.zor.k15.pde.ImageOptions";
  e.panelKind = "com.zor.k15.pde.ImageOptionsKind";
  e.keyPrefix = "com.zor.qam.printsettings.";
  e.localizableIndexAttribute = "ZRLocalizableFileIndex";
  e.hasPanelCMYKList = true;
  e.blackOverprintGroup = true;
  // The standard form of the library, resources looked up in this
  // edition's bundle first.
  e.libraryForm.bundleIdentifier = e.bundleIdentifier;
  return e;
}();

}  // namespace image_edition
