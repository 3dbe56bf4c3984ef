#pragma once
// The QuillMark line: what its two plug-ins and its prefilter share, written
// once. The literal is for keys spliced at compile time; Edition.cmake lists
// what it builds. Each plug-in's bundle identifier is its Info.plist's.
#define ZOR_QUILL_KEY_PREFIX "com.zor.m.quillmark.printsettings."

namespace quill_edition {
constexpr const char* kCode = "quill";
constexpr const char* kKeyPrefix = ZOR_QUILL_KEY_PREFIX;
// Tells the prefilter that the texts are escaped in the QuillMark form.
constexpr const char* kStoredFormVersion = "201";
}  // namespace quill_edition
