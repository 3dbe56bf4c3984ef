#pragma once
// The job's options (argument 5), parsed once for the whole job, and the
// two ways of finding one: a panel's or the dialog system's key by its exact
// name, CUPS's own options by their name in any letter case, as CUPS's
// filters read them.
#include "platform/cups/Cups.h"

class JobOptions {
 public:
  explicit JobOptions(const char* text);
  ~JobOptions();
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;

  int count() const { return count_; }
  cups_option_t* options() const { return options_; }
  // The value of the option named exactly `key` (FindOption); null when absent.
  const char* Find(const char* key) const;
  // The value as cupsGetOption finds it: the name in any letter case, as
  // CUPS's own filters read their options ("Collate", "OutputOrder").
  const char* Get(const char* name) const;
  // Whether an option's value turns it off, as CUPS's filters read a
  // Boolean option: "false", "no" or "off", in any letter case.
  static bool MeansFalse(const char* value);

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// The value of the option named exactly `key` in a parsed list, the names
// compared byte for byte; null when absent. The panels' keys (under the
// edition's prefix) and the dialog system's keys are read so: each is
// spelled one way, and a key that differs in letter case is another key.
// CUPS's own options are read as its filters read them (JobOptions::Get).
const char* FindOption(const char* key, int n, cups_option_t* o);
