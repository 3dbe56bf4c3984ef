// The b14 panel's layout, in process: the widths of its lists and where its
// setup buttons stand are not in the dialog host's report.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/EditionEnvironment.h"
#include "FeaturesPanel.h"
#include "PluginSource/b14/Features/Edition.h"
#include "platform/bundle/Bundle.h"
#include "platform/pde/DialogHost.h"

namespace {

namespace fb = features;

// The program runs the panel code as edition b14 (B14Test.cpp drives the
// built bundle in the dialog host program).
[[maybe_unused]] const bool kB14 =
    testsupport::UseEdition<features::SetEdition>(features_edition::kEdition);

TEST(FeaturesB14Layout, ListWidthsAndSetupButtons) {
  const std::string build = getenv("ZOR_BUILD_DIR") ? getenv("ZOR_BUILD_DIR") : "build";
  const std::string fixtures = getenv("ZOR_FIXTURES") ? getenv("ZOR_FIXTURES") : "tests/fixtures";
  ASSERT_EQ(zor::loadBundle(build + "/plugins/features-b14.plugin"), zor::noErr);
  zor::pde::DialogHost host;
  std::string why;
  ASSERT_EQ(host.openPPD(fixtures + "/features/finishing-b14.ppd", &why), zor::noErr) << why;
  fb::PrintFeaturesZRPDE panel(&host);
  EXPECT_EQ(panel.className(), "KPRINTFEATURESPDE");
  EXPECT_EQ(panel.panelKind(), "com.zor.b14.pde.PrintFeaturesKind");
  panel.supportedPPDOptionKeys();
  panel.panelView();
  zor::pde::Error e;
  ASSERT_TRUE(panel.restoreValuesAndReturnError(&e));

  // A list ends at the title x offset (30) plus its total width.
  struct Case {
    const char* keyword;
    double total;
  } const cases[] = {{"MediaType", 330}, {"ZREjectOptions", 330}, {"ZRIntCoverSheet", 330},
                     {"ZRSignature", 330}, {"ZRJog", 305}, {"ZRIntSheet", 300}};
  for (const Case& c : cases) {
    fb::PFList* list = panel.listForKeyword(c.keyword);
    ASSERT_TRUE(list && list->popup()) << c.keyword;
    const auto& f = list->popup()->frame();
    EXPECT_EQ(f.x + f.width, 30 + c.total) << c.keyword;
  }
  // The setup buttons stand at x = 30 + 320, 100 wide and 25 high.
  for (int tag : {101, 102, 107, 108, 111}) {
    zor::ui::View* button = panel.GetFeaturesGroupBox()->viewWithTag(tag);
    ASSERT_TRUE(button) << tag;
    EXPECT_EQ(button->frame().x, 350) << tag;
    EXPECT_EQ(button->frame().width, 100) << tag;
    EXPECT_EQ(button->frame().height, 25) << tag;
  }
}

}  // namespace
