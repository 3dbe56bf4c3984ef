#pragma once
// In-process account tests run the panel code of one edition: the program
// registers that edition's record once, and it is set before any test runs,
// as the edition's plug-in sets it when its bundle is loaded.
#include <gtest/gtest.h>

#include "AccountEditionRecord.h"

namespace accounttest {

class EditionEnvironment : public ::testing::Environment {
 public:
  explicit EditionEnvironment(const account::AccountEdition& edition) : edition_(edition) {}
  void SetUp() override { account::SetEdition(edition_); }

 private:
  const account::AccountEdition& edition_;
};

// The program's edition: call once, from a namespace-scope initialiser.
inline bool UseEdition(const account::AccountEdition& edition) {
  ::testing::AddGlobalTestEnvironment(new EditionEnvironment(edition));
  return true;
}

}  // namespace accounttest
