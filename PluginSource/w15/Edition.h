#pragma once
// Edition w15: what its plug-ins and its prefilter share, written once (its
// panel records and EditionW15.cpp read it). The literals are for keys and
// identifiers spliced at compile time; Edition.cmake lists what it builds.
#define ZOR_W15_KEY_PREFIX "com.zor.qoh.printsettings."
#define ZOR_W15_BUNDLE_STEM "com.zor.w15.pde."

namespace w15_edition {
constexpr const char* kCode = "w15";
constexpr const char* kKeyPrefix = ZOR_W15_KEY_PREFIX;
}  // namespace w15_edition
