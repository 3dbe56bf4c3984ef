#pragma once
// Edition k15 of the print-features panel: the values that tell this
// plug-in apart from the other editions, as one record handed to the panel
// code when the bundle is loaded.

// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
#include "CommonSource/PDEPrintFeatures/FeaturesEdition.h"

namespace features_edition {

inline constexpr features::FeaturesEdition kEdition = [] {
  features::FeaturesEdition e;
  e.bundleIdentifier = "com.zor.k15.pde.Features";
  e.panelKind = "com.zor.k15.pde.PrintFeaturesKind";
  e.keyPrefix = "com.zor.qam.printsettings.";
  e.editionName = "k15";
  // The k15 product line has no mixed-size rotation: it is not claimed.
  e.claimsMixSizeRotation = false;
  // Every other behaviour is the standard one.
  e.libraryForm = library_edition::kLibraryForm;
  return e;
}();

}  // namespace features_edition
