// The panel code without an edition: every edition's plug-in links the same
// archive, so there is no edition to fall back on. Reading it before a
// plug-in has set one stops the program with a message instead of writing
// keys under some other edition's prefix.

#include <gtest/gtest.h>

#include "FeaturesEdition.h"
#include "FeaturesTables.h"

namespace {

TEST(FeaturesEditionDeathTest, ReadBeforeSetStopsWithAMessage) {
  EXPECT_DEATH(features::Edition(), "features: the edition was read before the plug-in set it");
  EXPECT_DEATH(features::TicketKey("SeparatorPageTicket"), "edition was read before");
}

}  // namespace
