#pragma once
// Edition m15 of the print-features panel: the values that tell this
// plug-in apart from the other editions, as one record handed to the panel
// code when the bundle is loaded.

// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
#include "CommonSource/PDEPrintFeatures/FeaturesEdition.h"

namespace features_edition {

inline constexpr features::FeaturesEdition kEdition = [] {
  features::FeaturesEdition e;
  e.bundleIdentifier = "com.zor.m15.pde.Features";
  e.panelKind = "com.zor.m15.pde.PrintFeaturesKind";
  e.keyPrefix = "com.zor.qet.printsettings.";
  e.editionName = "m15";
  // The claimed keyword lists name ZRMixSizeRotation in this edition.
  e.claimsMixSizeRotation = true;
  // Every other behaviour is the standard one.
  e.libraryForm = library_edition::kLibraryForm;
  return e;
}();

}  // namespace features_edition
