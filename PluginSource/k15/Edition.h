#pragma once
// Edition k15: what its plug-ins and its prefilter share, written once (its
// panel records and EditionK15.cpp read it). The literals are for keys and
// identifiers spliced at compile time; Edition.cmake lists what it builds.
#define ZOR_K15_KEY_PREFIX "com.zor.qam.printsettings."
#define ZOR_K15_BUNDLE_STEM "com.zor.k15.pde."

namespace k15_edition {
constexpr const char* kCode = "k15";
constexpr const char* kKeyPrefix = ZOR_K15_KEY_PREFIX;
}  // namespace k15_edition
