// The panel's code serves every edition and reads the edition from the
// record its plug-in hands over: code that runs before that record is set
// must stop the process with a message, never run on a guessed edition.

#include <gtest/gtest.h>

#include "CommonSource/PDEWaterMark/WatermarkEdition.h"

TEST(WatermarkEditionTest, ReadBeforeTheEditionIsSetAbortsNamingTheFamily) {
  EXPECT_DEATH(watermark::Edition(), "watermark: the edition was read before the plug-in set it");
}
