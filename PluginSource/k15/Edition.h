#pragma once
// Edition k15: the facts its plug-ins and its prefilter share, written once.
// The panel records in PluginSource/k15/<Panel>/ and the prefilter's
// descriptor (CommonSource/FilterFrame/k15/EditionK15.cpp) read them here; the
// plug-ins the edition builds are listed in Edition.cmake beside this file.

// The key prefix and the bundle-identifier stem as literals as well, so that
// keys and identifiers are spliced from them at compile time
// (ZOR_K15_BUNDLE_STEM "Features").
#define ZOR_K15_KEY_PREFIX "com.zor.qam.printsettings."
#define ZOR_K15_BUNDLE_STEM "com.zor.k15.pde."

namespace k15_edition {

// The edition's code: it names the prefilter (prefilter-k15) and each
// plug-in (features-k15, ...).
constexpr const char* kCode = "k15";
// The prefix of every print-settings key the panels write and the
// prefilter reads.
constexpr const char* kKeyPrefix = ZOR_K15_KEY_PREFIX;

}  // namespace k15_edition
