#pragma once
// The watermark panel's code is built once for every edition, in namespace
// watermark on top of the control library. What tells one edition's build
// apart from another is this record: the edition's folder
// (PluginSource/<edition>/Watermark/Edition.h) defines it as data, and the
// plug-in's principal object hands it over when its bundle is loaded,
// before any panel exists.

#include "CommonSource/PDEBase/LibraryForm.h"

namespace watermark {

using namespace pdebase;

struct WatermarkEdition {
  // The class name the edition's panel goes by in reports (its principal
  // object's class is declared under its own name in the edition's PlugIn.cpp).
  const char* panelClassName = nullptr;
  const char* bundleIdentifier = nullptr;
  const char* panelKind = nullptr;
  // Prefix of every print-settings and preference key.
  const char* keyPrefix = nullptr;
  // The PPD attribute naming the panel's strings table.
  const char* localizableAttribute = nullptr;
  // The font tables hold the SymbolMT row after Symbol.
  bool hasSymbolMTRow = false;
  // A Latin-font text doubles "%" in its PostScript string.
  bool doublePercent = false;
  // The chosen name is written as hexadecimal digits.
  bool hexadecimalName = false;
  // Edit window: display width per UTF-16 unit (1 when one UTF-8 byte, else
  // 2) rather than the library's Shift-JIS rule.
  bool utf8DisplayWidth = false;
  // Edit window: strings-table keys of the default name and text.
  const char* defaultNameKey = nullptr;
  const char* defaultTextKey = nullptr;
  // Edit window: the name, text and picture-name fields admit Japanese.
  bool japaneseInput = false;
  // Edit window: a Japanese font of the list is the default font.
  bool japaneseDefaultFont = false;
  // The control library's form the plug-in runs with.
  LibraryForm libraryForm;
};

// The edition in use. Reading it before the plug-in has set one is a
// programming error: the process says so and aborts.
const WatermarkEdition& Edition();
// Sets the edition; the record must outlive the plug-in.
void SetEdition(const WatermarkEdition& edition);

}  // namespace watermark
