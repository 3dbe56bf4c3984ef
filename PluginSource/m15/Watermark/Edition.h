#pragma once
// Edition m15 of the watermark panel: the values that tell this build apart
// from the other editions. The panel sources read nothing else.

namespace watermark_edition {

constexpr const char* kPlugInClassName = "LayoutZRPlugInm15";
constexpr const char* kPanelClassName = "LayoutZRPDEm15";
constexpr const char* kBundleIdentifier = "com.zor.m15.pde.Watermark";
constexpr const char* kPanelKind = "com.zor.m15.pde.WaterMarkKind";
constexpr const char* kKeyPrefix = "com.zor.qet.printsettings.";
constexpr const char* kLocalizableAttribute = "ZRLocalizableFileIndex";
// The font tables hold the SymbolMT row after Symbol.
constexpr bool kHasSymbolMTRow = true;
// A Latin-font text doubles "%" in its PostScript string.
constexpr bool kDoublePercent = false;
// The chosen name is written as hexadecimal digits.
constexpr bool kHexadecimalName = true;
// Edit window: display width per UTF-16 unit (1 when one UTF-8 byte, else 2)
// rather than the library's Shift-JIS rule.
constexpr bool kUTF8DisplayWidth = false;
constexpr const char* kDefaultNameKey = "Default WaterMark Name";
constexpr const char* kDefaultTextKey = "Default WaterMark Text";
// Edit window: the name, text and picture-name fields admit Japanese.
constexpr bool kJapaneseInput = true;
// Edit window: a Japanese font of the list is the default font.
constexpr bool kJapaneseDefaultFont = true;

}  // namespace watermark_edition
