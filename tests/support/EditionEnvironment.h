#pragma once
// In-process tests of a panel family run the family's code as one edition.
// The program registers that edition's record once, from a namespace-scope
// initialiser, and it is set before any test runs, as the edition's plug-in
// sets it when its bundle is loaded:
//   [[maybe_unused]] const bool kEditionSet =
//       testsupport::UseEdition<account::SetEdition>(account_edition::kEdition);
#include <gtest/gtest.h>

namespace testsupport {

template <typename Record, void (*Set)(const Record&)>
class EditionEnvironment : public ::testing::Environment {
 public:
  explicit EditionEnvironment(const Record& edition) : edition_(edition) {}
  void SetUp() override { Set(edition_); }

 private:
  const Record& edition_;
};

template <auto Set, typename Record>
bool UseEdition(const Record& edition) {
  ::testing::AddGlobalTestEnvironment(new EditionEnvironment<Record, Set>(edition));
  return true;
}

}  // namespace testsupport
