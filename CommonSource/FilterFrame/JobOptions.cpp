// The job's options, parsed once.
#include "CommonSource/FilterFrame/JobOptions.h"

#include <strings.h>

#include <cstring>

// Parses the option text once into an array this object owns and frees, which both look-ups then
// search; null text leaves the list empty, so they find nothing.
JobOptions::JobOptions(const char* text) {
  if (text) count_ = cupsParseOptions(text, 0, &options_);
}

JobOptions::~JobOptions() { cupsFreeOptions(count_, options_); }

const char* JobOptions::Find(const char* key) const { return FindOption(key, count_, options_); }

const char* JobOptions::Get(const char* name) const { return cupsGetOption(name, count_, options_); }

bool JobOptions::MeansFalse(const char* value) {
  return strcasecmp(value, "false") == 0 || strcasecmp(value, "no") == 0 || strcasecmp(value, "off") == 0;
}

const char* FindOption(const char* key, int n, cups_option_t* o) {
  if (!key || n <= 0 || !o) return nullptr;
  for (int i = 0; i < n; ++i) {
    // A key present without a value answers an empty string, so null keeps meaning absent.
    if (o[i].name && std::strcmp(o[i].name, key) == 0) return o[i].value ? o[i].value : "";
  }
  return nullptr;
}
