#pragma once
// Edition k15 of the image-options panel: the values that tell this build
// apart from the other editions. The panel code reads nothing else.
#include "CommonSource/PDEImageOptions/ImageOptionsEdition.h"
// The edition's key prefix, code and bundle-identifier stem (k15_edition).
#include "PluginSource/k15/Edition.h"

namespace image_edition {

inline constexpr imageoptions::ImageOptionsEdition kEdition = [] {
  imageoptions::ImageOptionsEdition e;
  e.bundleIdentifier = ZOR_K15_BUNDLE_STEM "ImageOptions";
  e.panelKind = ZOR_K15_BUNDLE_STEM "ImageOptionsKind";
  e.keyPrefix = k15_edition::kKeyPrefix;
  e.localizableIndexAttribute = "ZRLocalizableFileIndex";
  e.hasPanelCMYKList = true;
  e.blackOverprintGroup = true;
  // The standard form of the library, resources looked up in this
  // edition's bundle first.
  e.libraryForm.bundleIdentifier = e.bundleIdentifier;
  return e;
}();

}  // namespace image_edition
