#pragma once
// Edition m15 of the print-features panel: the values that tell this build
// apart from the other editions. The panel sources read nothing else.

namespace features_edition {

constexpr const char* kBundleIdentifier = "com.zor.m15.pde.Features";
constexpr const char* kPanelKind = "com.zor.m15.pde.PrintFeaturesKind";
constexpr const char* kKeyPrefix = "com.zor.qet.printsettings.";
constexpr const char* kEditionName = "m15";
// The claimed keyword lists name ZRMixSizeRotation in this edition.
constexpr bool kClaimsMixSizeRotation = true;
// The control library writes an empty text for a control that asks for it.
constexpr bool kHasOutputNullToTicket = true;

}  // namespace features_edition
