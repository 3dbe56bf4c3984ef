#pragma once
// Edition b14: the facts its plug-ins and its prefilter share, written once.
// The panel records in PluginSource/b14/<Panel>/ and the prefilter's
// descriptor (CommonSource/FilterFrame/b14/EditionB14.cpp) read them here; the
// plug-ins the edition builds are listed in Edition.cmake beside this file.

// The key prefix and the bundle-identifier stem as literals as well, so that
// keys and identifiers are spliced from them at compile time
// (ZOR_B14_BUNDLE_STEM "Features").
#define ZOR_B14_KEY_PREFIX "com.zor.qoh.printsettings."
#define ZOR_B14_BUNDLE_STEM "com.zor.b14.pde."

namespace b14_edition {

// The edition's code: it names the prefilter (prefilter-b14) and each
// plug-in (features-b14, ...).
constexpr const char* kCode = "b14";
// The prefix of every print-settings key the panels write and the
// prefilter reads.
constexpr const char* kKeyPrefix = ZOR_B14_KEY_PREFIX;

}  // namespace b14_edition
