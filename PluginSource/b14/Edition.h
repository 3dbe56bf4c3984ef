#pragma once
// Edition b14: what its plug-ins and its prefilter share, written once (its
// panel records and EditionB14.cpp read it). The literals are for keys and
// identifiers spliced at compile time; Edition.cmake lists what it builds.
#define ZOR_B14_KEY_PREFIX "com.zor.qoh.printsettings."
#define ZOR_B14_BUNDLE_STEM "com.zor.b14.pde."

namespace b14_edition {
constexpr const char* kCode = "b14";
constexpr const char* kKeyPrefix = ZOR_B14_KEY_PREFIX;
}  // namespace b14_edition
