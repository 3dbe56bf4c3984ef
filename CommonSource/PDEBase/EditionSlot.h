#pragma once
// The edition a panel family runs as. A family's code is built once for
// every edition and linked, hidden, into each edition's plug-in; the plug-in
// hands the edition's record over when its bundle is loaded, before any
// panel exists, and a test before its first test. There is no edition to
// fall back on: keys under a guessed edition's prefix would reach the
// printer as settings it never reads. So reading the record before it is
// set stops the program with a message naming the family, and so does
// setting a second, different record: a family builds keys and tables from
// the first one on first use and keeps them.

#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace pdebase {

// Writes "<family>: <what>" to standard error and aborts.
[[noreturn]] void EditionFault(const char* family, const char* what);

template <typename Record>
class EditionSlot {
 public:
  explicit constexpr EditionSlot(const char* family) : family_(family) {}

  const Record& get() const {
    if (!record_) EditionFault(family_, "the edition was read before the plug-in set it");
    return *record_;
  }

  // The record must outlive the plug-in (an edition's constant).
  void set(const Record& record) {
    if (record_ && record_ != &record) EditionFault(family_, "the edition was set twice with different records");
    record_ = &record;
  }

 private:
  const char* family_;
  const Record* record_ = nullptr;
};

}  // namespace pdebase
