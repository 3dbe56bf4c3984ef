#pragma once
// Edition k15 of the print-features panel: the values that tell this build
// apart from the other editions. The panel sources read nothing else.

// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
#include "CommonSource/PDEPrintFeatures/FeaturesForm.h"

namespace features_edition {

constexpr const char* kBundleIdentifier = "com.zor.k15.pde.Features";
constexpr const char* kPanelKind = "com.zor.k15.pde.PrintFeaturesKind";
constexpr const char* kKeyPrefix = "com.zor.qam.printsettings.";
constexpr const char* kEditionName = "k15";
// The k15 product line has no mixed-size rotation: it is not claimed.
constexpr bool kClaimsMixSizeRotation = false;
// Every other behaviour is the standard one.
constexpr features_form::FeaturesForm kForm{};

}  // namespace features_edition
