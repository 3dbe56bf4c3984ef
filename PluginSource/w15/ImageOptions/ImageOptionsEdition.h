#pragma once
// Edition w15 of the image-options panel: the values that tell this build
// apart from the other editions. The panel code reads nothing else.
#include "CommonSource/PDEImageOptions/ImageOptionsEdition.h"
// The edition's key prefix, code and bundle-identifier stem (w15_edition).
#include "PluginSource/w15/Edition.h"

namespace image_edition {

inline constexpr imageoptions::ImageOptionsEdition kEdition = [] {
  imageoptions::ImageOptionsEdition e;
  e.bundleIdentifier = ZOR_W15_BUNDLE_STEM "ImageOptions";
  e.panelKind = ZOR_W15_BUNDLE_STEM "ImageOptionsKind";
  e.keyPrefix = w15_edition::kKeyPrefix;
  e.localizableIndexAttribute = "YWLocalizableFileIndex";
  e.hasPanelCMYKList = false;
  e.blackOverprintGroup = false;
  // The standard form of the library, resources looked up in this
  // edition's bundle first.
  e.libraryForm.bundleIdentifier = e.bundleIdentifier;
  return e;
}();

}  // namespace image_edition
