#pragma once
// Edition m15 of the print-features panel: the values that tell this build
// apart from the other editions. The panel sources read nothing else.

// The edition's form of the control library (library_edition::kLibraryForm).
#include "../LibraryForm.h"
#include "CommonSource/PDEPrintFeatures/FeaturesForm.h"

namespace features_edition {

constexpr const char* kBundleIdentifier = "com.zor.m15.pde.Features";
constexpr const char* kPanelKind = "com.zor.m15.pde.PrintFeaturesKind";
constexpr const char* kKeyPrefix = "com.zor.qet.printsettings.";
constexpr const char* kEditionName = "m15";
// The claimed keyword lists name ZRMixSizeRotation in this edition.
constexpr bool kClaimsMixSizeRotation = true;
// Every other behaviour is the standard one.
constexpr features_form::FeaturesForm kForm{};

}  // namespace features_edition
