#pragma once
// Edition w15: the facts its plug-ins and its prefilter share, written once.
// The panel records in PluginSource/w15/<Panel>/ and the prefilter's
// descriptor (CommonSource/FilterFrame/w15/EditionW15.cpp) read them here; the
// plug-ins the edition builds are listed in Edition.cmake beside this file.

// The key prefix and the bundle-identifier stem as literals as well, so that
// keys and identifiers are spliced from them at compile time
// (ZOR_W15_BUNDLE_STEM "Features").
#define ZOR_W15_KEY_PREFIX "com.zor.qoh.printsettings."
#define ZOR_W15_BUNDLE_STEM "com.zor.w15.pde."

namespace w15_edition {

// The edition's code: it names the prefilter (prefilter-w15) and each
// plug-in (features-w15, ...).
constexpr const char* kCode = "w15";
// The prefix of every print-settings key the panels write and the
// prefilter reads.
constexpr const char* kKeyPrefix = ZOR_W15_KEY_PREFIX;

}  // namespace w15_edition
