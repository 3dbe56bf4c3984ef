#pragma once
// Edition k15 of the image-options panel: the values that tell this build
// apart from the other editions. The panel sources read nothing else.

namespace image_edition {

constexpr const char* kBundleIdentifier = "com.zor.k15.pde.ImageOptions";
constexpr const char* kPanelKind = "com.zor.k15.pde.ImageOptionsKind";
constexpr const char* kKeyPrefix = "com.zor.qam.printsettings.";
// The PPD attribute whose value follows "Localizable" in the strings table's name.
constexpr const char* kLocalizableIndexAttribute = "ZRLocalizableFileIndex";
// The panel carries a CMYK correction list (108) of its own.
constexpr bool kHasPanelCMYKList = true;
// The adjustment window with the extra group: the plain window's lists and a
// black-overprint box (true), or the RGB lists and a colour-profile box.
constexpr bool kBlackOverprintGroup = true;

}  // namespace image_edition
