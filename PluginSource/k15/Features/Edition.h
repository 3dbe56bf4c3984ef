#pragma once
// Edition k15 of the print-features panel: the values that tell this
// plug-in apart from the other editions, as one record handed to the panel
// code when the bundle is loaded.

// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
#include "CommonSource/PDEPrintFeatures/FeaturesEdition.h"
// The edition's key prefix, code and bundle-identifier stem (k15_edition).
#include "PluginSource/k15/Edition.h"

namespace features_edition {

inline constexpr features::FeaturesEdition kEdition = [] {
  features::FeaturesEdition e;
  e.bundleIdentifier = ZOR_K15_BUNDLE_STEM "Features";
  e.panelKind = ZOR_K15_BUNDLE_STEM "PrintFeaturesKind";
  e.keyPrefix = k15_edition::kKeyPrefix;
  e.editionName = k15_edition::kCode;
  // The k15 product line has no mixed-size rotation: it is not claimed.
  e.claimsMixSizeRotation = false;
  // Every other behaviour is the standard one.
  e.libraryForm = library_edition::kLibraryForm;
  return e;
}();

}  // namespace features_edition
