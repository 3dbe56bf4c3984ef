// The image-options panel in process, where the dialog host cannot reach:
// the host's own classes load the w15 bundle and drive the panel's life.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/help/Help.h"
#include "platform/pde/DialogHost.h"
#include "platform/pde/PlugInBundle.h"

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

class ImageOptionsInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_EQ(zor::pde::PlugInBundle::load(Env("ZOR_BUILD_DIR") + "/plugins/imageoptions-w15.plugin", &bundle, &why),
              zor::noErr)
        << why;
    ASSERT_EQ(host.openPPD(Env("ZOR_FIXTURES") + "/imageoptions/image-all.ppd", &why), zor::noErr) << why;
    zor::Printer printer;
    printer.id = printer.name = "P1";
    host.printSession()->setCurrentPrinter(printer);
    auto list = bundle->plugIn()->PDEPanelsForType(zor::pde::kPrintDialogTypeID, &host);
    ASSERT_TRUE(list && list->size() == 1);
    panel = std::move(list->front());
  }
  void TearDown() override { panel.reset(); }

  size_t Requests() const { return host.markRequests().size(); }

  std::unique_ptr<zor::pde::PlugInBundle> bundle;
  zor::pde::DialogHost host;
  std::unique_ptr<zor::pde::Panel> panel;
};

TEST_F(ImageOptionsInProcess, SupportedKeysAreTheImageKeywordsInOrder) {
  const std::vector<std::string> keys = panel->supportedPPDOptionKeys();
  ASSERT_EQ(keys.size(), 26u);
  EXPECT_EQ(keys.front(), "ZRColorMode");
  EXPECT_EQ(keys[11], "ZRColorBalanceAdjustment");
  EXPECT_EQ(keys[24], "ZRBlackOverprint");
  EXPECT_EQ(keys.back(), "ZRInvalidateColorProfile");
  // Asked again after the panel was built, the hash its controls use is
  // refilled in place.
  panel->panelView();
  zor::pde::Error error;
  ASSERT_TRUE(panel->restoreValuesAndReturnError(&error));
  EXPECT_EQ(panel->supportedPPDOptionKeys(), keys);
  EXPECT_TRUE(panel->restoreValuesAndReturnError(&error));
  // Without a PPD the answer is the same.
  host.adoptPPD(nullptr);
  EXPECT_EQ(panel->supportedPPDOptionKeys(), keys);
}

TEST_F(ImageOptionsInProcess, ShouldPrintBeforeAnyRestoreBuildsAndWritesOnce) {
  panel->supportedPPDOptionKeys();
  panel->panelView();
  ASSERT_TRUE(panel->shouldPrint());
  std::string value;
  EXPECT_EQ(host.printSettings()->getValue("com.zor.qoh.printsettings.BasicSettingRadioBtnTicketKey", &value),
            zor::noErr);
  EXPECT_EQ(value, "1");
  // The brightness slider asks for its choice at every write.
  bool brightness = false;
  for (const auto& r : host.markRequests()) brightness |= r.option == "ZRBrightness";
  EXPECT_TRUE(brightness);
  const size_t afterPrint = Requests();
  zor::pde::Error error;
  EXPECT_TRUE(panel->saveValuesAndReturnError(&error));
  EXPECT_EQ(Requests(), afterPrint);
  // The save after that writes again.
  EXPECT_TRUE(panel->saveValuesAndReturnError(&error));
  EXPECT_GT(Requests(), afterPrint);
}

// Every edition's bundle links its own hidden copy of the family, edition
// record included: a second edition loaded into the same process leaves the
// first one's panel writing and reporting its own edition's values.
TEST_F(ImageOptionsInProcess, SecondEditionInTheProcessKeepsItsOwnRecord) {
  std::string why;
  std::unique_ptr<zor::pde::PlugInBundle> m15Bundle;
  ASSERT_EQ(zor::pde::PlugInBundle::load(Env("ZOR_BUILD_DIR") + "/plugins/imageoptions-m15.plugin", &m15Bundle, &why),
            zor::noErr)
      << why;
  auto list = m15Bundle->plugIn()->PDEPanelsForType(zor::pde::kPrintDialogTypeID, &host);
  ASSERT_TRUE(list && list->size() == 1);
  std::unique_ptr<zor::pde::Panel> m15Panel = std::move(list->front());

  EXPECT_EQ(panel->panelKind(), "com.zor.w15.pde.ImageOptionsKind");
  EXPECT_EQ(m15Panel->panelKind(), "com.zor.m15.pde.ImageOptionsKind");
  for (zor::pde::Panel* p : {panel.get(), m15Panel.get()}) {
    p->supportedPPDOptionKeys();
    p->panelView();
    ASSERT_TRUE(p->shouldPrint());
  }
  for (const char* prefix : {"com.zor.qoh.printsettings.", "com.zor.qet.printsettings."}) {
    std::string value;
    EXPECT_EQ(host.printSettings()->getValue(std::string(prefix) + "BasicSettingRadioBtnTicketKey", &value),
              zor::noErr)
        << prefix;
    EXPECT_EQ(value, "1") << prefix;
  }
  m15Panel.reset();
}

TEST_F(ImageOptionsInProcess, HelpOpensTheProductsPage) {
  panel->supportedPPDOptionKeys();
  panel->panelView();
  zor::pde::Error error;
  ASSERT_TRUE(panel->restoreValuesAndReturnError(&error));
  const size_t before = zor::help::PageRequests().size();
  EXPECT_FALSE(panel->shouldShowHelp());
  const auto pages = zor::help::PageRequests();
  ASSERT_EQ(pages.size(), before + 1);
  EXPECT_EQ(pages.back().page, "Graphics_Color.htm");
  EXPECT_EQ(pages.back().answer, zor::noErr);
}

}  // namespace
