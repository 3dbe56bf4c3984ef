#pragma once
// Edition m15: what its plug-ins and its prefilter share, written once (its
// panel records and EditionM15.cpp read it). The literals are for keys and
// identifiers spliced at compile time; Edition.cmake lists what it builds.
// The QuillMark-line prefilter reads its watermark under this key prefix.
#define ZOR_M15_KEY_PREFIX "com.zor.qet.printsettings."
#define ZOR_M15_BUNDLE_STEM "com.zor.m15.pde."

namespace m15_edition {
constexpr const char* kCode = "m15";
constexpr const char* kKeyPrefix = ZOR_M15_KEY_PREFIX;
}  // namespace m15_edition
