#pragma once
// Edition m15 of the watermark panel: the values that tell this plug-in
// apart from the other editions, as one record handed to the panel code when
// the bundle is loaded.

#include "CommonSource/PDEWaterMark/WatermarkEdition.h"
// The edition's key prefix, code and bundle-identifier stem (m15_edition).
#include "PluginSource/m15/Edition.h"

namespace watermark_edition {

inline constexpr watermark::WatermarkEdition kEdition = [] {
  watermark::WatermarkEdition e;
  e.panelClassName = "LayoutZRPDEm15";
  e.bundleIdentifier = ZOR_M15_BUNDLE_STEM "Watermark";
  e.panelKind = ZOR_M15_BUNDLE_STEM "WaterMarkKind";
  e.keyPrefix = m15_edition::kKeyPrefix;
  e.localizableAttribute = "ZRLocalizableFileIndex";
  // The font tables hold the SymbolMT row after Symbol.
  e.hasSymbolMTRow = true;
  // A Latin-font text keeps "%" single in its PostScript string.
  e.doublePercent = false;
  // The chosen name is written as hexadecimal digits.
  e.hexadecimalName = true;
  // Edit window: the library's Shift-JIS display-width rule.
  e.utf8DisplayWidth = false;
  e.defaultNameKey = "Default WaterMark Name";
  e.defaultTextKey = "Default WaterMark Text";
  // Edit window: the name, text and picture-name fields admit Japanese.
  e.japaneseInput = true;
  // Edit window: a Japanese font of the list is the default font.
  e.japaneseDefaultFont = true;
  // The standard form of the control library, resources looked up in this
  // edition's bundle first.
  e.libraryForm.bundleIdentifier = e.bundleIdentifier;
  return e;
}();

}  // namespace watermark_edition
