// The k15 build of the panel differs by data only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/support/EditionEnvironment.h"
#include "FeaturesPanel.h"
#include "PluginSource/k15/Features/Edition.h"
#include "platform/bundle/Bundle.h"
#include "platform/pde/DialogHost.h"

namespace {

namespace fk = features;

// The program runs the panel code as edition k15.
[[maybe_unused]] const bool kK15 =
    testsupport::UseEdition<features::SetEdition>(features_edition::kEdition);

TEST(FeaturesK15, EditionValuesAndKeyPrefix) {
  const std::string build = getenv("ZOR_BUILD_DIR") ? getenv("ZOR_BUILD_DIR") : "build";
  const std::string fixtures = getenv("ZOR_FIXTURES") ? getenv("ZOR_FIXTURES") : "tests/fixtures";
  ASSERT_EQ(zor::loadBundle(build + "/plugins/features-k15.plugin"), zor::noErr);
  zor::pde::DialogHost host;
  std::string why;
  ASSERT_EQ(host.openPPD(fixtures + "/features/finishing-m15.ppd", &why), zor::noErr) << why;
  zor::Printer printer;
  // The id is the first part of the keys kept per printer: with "Office", the print type set below
  // sits under "Officecom.zor.qam.printsettings.PrintTypeReference".
  printer.id = "Office";
  host.printSession()->setCurrentPrinter(printer);
  fk::PrintFeaturesZRPDE panel(&host);
  EXPECT_EQ(panel.panelKind(), "com.zor.k15.pde.PrintFeaturesKind");
  auto keys = panel.supportedKeys();
  ASSERT_TRUE(keys.has_value());
  EXPECT_EQ(keys->size(), 69u);
  EXPECT_EQ(std::count(keys->begin(), keys->end(), "ZRMixSizeRotation"), 0);
  panel.panelView();
  zor::pde::Error e;
  EXPECT_TRUE(panel.restoreValuesAndReturnError(&e));
  // The mailbox rule reads the k15 prefix.
  ASSERT_EQ(zor::noErr, host.printSettings()->setValue("Officecom.zor.qam.printsettings.PrintTypeReference", "5"));
  // The value was set after the restore, so this answer must come from the settings as they stand
  // at the call, not from something the restore kept.
  EXPECT_TRUE(panel.IsJobTypeMailbox());
  panel.saveValuesAndReturnError(&e);
  const auto names = host.printSettings()->keys();
  EXPECT_FALSE(names.empty());
  for (const auto& k : names) {
    // Keys that start with the printer's id are passed over because their edition prefix stands
    // after the id; the rest must begin with the prefix itself.
    if (k.rfind("Office", 0) == 0) continue;
    EXPECT_EQ(k.rfind("com.zor.qam.printsettings.", 0), 0u) << k;
  }
  std::string shift;
  EXPECT_EQ(host.printSettings()->getValue("com.zor.qam.printsettings.TrimmerMMShiftTicket", &shift),
            zor::noErr);
  // No step here opened the trimmer window, so the save writes the starting shift: 80 tenths of a
  // millimetre, 8.0 mm.
  EXPECT_EQ(shift, "80");
}

}  // namespace
