#pragma once
// Edition w15 of the watermark panel: the values that tell this plug-in
// apart from the other editions, as one record handed to the panel code when
// the bundle is loaded.

#include "CommonSource/PDEWaterMark/WatermarkEdition.h"
// The edition's key prefix, code and bundle-identifier stem (w15_edition).
#include "PluginSource/w15/Edition.h"

namespace watermark_edition {

inline constexpr watermark::WatermarkEdition kEdition = [] {
  watermark::WatermarkEdition e;
  e.panelClassName = "LayoutZRKRUVPDEm15";
  e.bundleIdentifier = ZOR_W15_BUNDLE_STEM "Watermark";
  e.panelKind = ZOR_W15_BUNDLE_STEM "WaterMarkKind";
  e.keyPrefix = w15_edition::kKeyPrefix;
  e.localizableAttribute = "YWLocalizableFileIndex";
  // The font tables have no SymbolMT row.
  e.hasSymbolMTRow = false;
  // A Latin-font text doubles "%" in its PostScript string.
  e.doublePercent = true;
  // The chosen name is written in the library's escaped form.
  e.hexadecimalName = false;
  // Edit window: display width per UTF-16 unit (1 when one UTF-8 byte,
  // else 2).
  e.utf8DisplayWidth = true;
  e.defaultNameKey = "Default WaterMark Name for Zubra";
  e.defaultTextKey = "Default WaterMark Text for Zubra";
  // Edit window: the name, text and picture-name fields admit printable
  // ASCII only.
  e.japaneseInput = false;
  e.japaneseDefaultFont = false;
  // The standard form of the control library, resources looked up in this
  // edition's bundle first.
  e.libraryForm.bundleIdentifier = e.bundleIdentifier;
  return e;
}();

}  // namespace watermark_edition
