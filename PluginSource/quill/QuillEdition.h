#pragma once
// The QuillMark line: what its two plug-ins share with the QuillMark-line
// prefilter (the key prefix and the version of the stored text forms) and
// each plug-in's identity.

namespace quill_edition {

constexpr const char* kKeyPrefix = "com.zor.m.quillmark.printsettings.";
// Tells the prefilter that the texts are escaped in the QuillMark form.
constexpr const char* kStoredFormVersion = "201";

constexpr const char* kJobTypeBundleIdentifier = "com.zor.o.sheetwright.pde.JobType";
constexpr const char* kJobAccountBundleIdentifier = "com.zor.o.sheetwright.pde.JobAccount";

}  // namespace quill_edition
