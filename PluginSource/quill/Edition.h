#pragma once
// The QuillMark line: the facts its two plug-ins (JobAccount, JobType) and
// its prefilter (CommonSource/FilterFrame/quill) share, written once; the
// plug-ins it builds are listed in Edition.cmake beside this file. Each
// plug-in's bundle identifier is its Info.plist's.

// The key prefix as a literal as well, so that keys are spliced from it at
// compile time (ZOR_QUILL_KEY_PREFIX "JBAVersion").
#define ZOR_QUILL_KEY_PREFIX "com.zor.m.quillmark.printsettings."

namespace quill_edition {

// The edition's code: it names the prefilter (prefilter-quill) and each
// plug-in (jobaccount-quill, jobtype-quill).
constexpr const char* kCode = "quill";
// The prefix of every print-settings key the panels write and the
// prefilter reads.
constexpr const char* kKeyPrefix = ZOR_QUILL_KEY_PREFIX;
// Tells the prefilter that the texts are escaped in the QuillMark form.
constexpr const char* kStoredFormVersion = "201";

}  // namespace quill_edition
