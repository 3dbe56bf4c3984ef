#pragma once
// Edition w15 of the watermark panel: the values that tell this build apart
// from the other editions. The panel sources read nothing else.

namespace watermark_edition {

constexpr const char* kPlugInClassName = "LayoutZRKRUVPlugInm15";
constexpr const char* kPanelClassName = "LayoutZRKRUVPDEm15";
constexpr const char* kBundleIdentifier = "com.zor.w15.pde.Watermark";
constexpr const char* kPanelKind = "com.zor.w15.pde.WaterMarkKind";
constexpr const char* kKeyPrefix = "com.zor.qoh.printsettings.";
constexpr const char* kLocalizableAttribute = "YWLocalizableFileIndex";
// The font tables hold the SymbolMT row after Symbol.
constexpr bool kHasSymbolMTRow = false;
// A Latin-font text doubles "%" in its PostScript string.
constexpr bool kDoublePercent = true;
// The chosen name is written as hexadecimal digits.
constexpr bool kHexadecimalName = false;
// Edit window: display width per UTF-16 unit (1 when one UTF-8 byte, else 2)
// rather than the library's Shift-JIS rule.
constexpr bool kUTF8DisplayWidth = true;
constexpr const char* kDefaultNameKey = "Default WaterMark Name for Zubra";
constexpr const char* kDefaultTextKey = "Default WaterMark Text for Zubra";
// Edit window: the name, text and picture-name fields admit Japanese.
constexpr bool kJapaneseInput = false;
// Edit window: a Japanese font of the list is the default font.
constexpr bool kJapaneseDefaultFont = false;

}  // namespace watermark_edition
