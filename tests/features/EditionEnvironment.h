#pragma once
// The panel code is built once for every edition and reads its edition at
// run time: a test program hands it the edition it tests before the first
// test (a plug-in does the same when its bundle is loaded). One source of
// each test program registers it at namespace scope:
//   [[maybe_unused]] const bool kEdition = UseFeaturesEdition(features_edition::kEdition);

#include <gtest/gtest.h>

#include "FeaturesEdition.h"

class FeaturesEditionEnvironment : public ::testing::Environment {
 public:
  explicit FeaturesEditionEnvironment(const features::FeaturesEdition& edition) : edition_(edition) {}
  void SetUp() override { features::SetEdition(edition_); }

 private:
  const features::FeaturesEdition& edition_;
};

inline bool UseFeaturesEdition(const features::FeaturesEdition& edition) {
  ::testing::AddGlobalTestEnvironment(new FeaturesEditionEnvironment(edition));
  return true;
}
