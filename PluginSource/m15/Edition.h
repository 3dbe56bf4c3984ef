#pragma once
// Edition m15: the facts its plug-ins and its prefilter share, written once.
// The panel records in PluginSource/m15/<Panel>/ and the prefilter's
// descriptor (CommonSource/FilterFrame/m15/EditionM15.cpp) read them here; the
// plug-ins the edition builds are listed in Edition.cmake beside this file.
// The QuillMark-line prefilter reads its watermark under this edition's
// prefix too.

// The key prefix and the bundle-identifier stem as literals as well, so that
// keys and identifiers are spliced from them at compile time
// (ZOR_M15_BUNDLE_STEM "Features").
#define ZOR_M15_KEY_PREFIX "com.zor.qet.printsettings."
#define ZOR_M15_BUNDLE_STEM "com.zor.m15.pde."

namespace m15_edition {

// The edition's code: it names the prefilter (prefilter-m15) and each
// plug-in (features-m15, ...).
constexpr const char* kCode = "m15";
// The prefix of every print-settings key the panels write and the
// prefilter reads.
constexpr const char* kKeyPrefix = ZOR_M15_KEY_PREFIX;

}  // namespace m15_edition
