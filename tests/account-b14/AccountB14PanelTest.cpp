// The b14 account plug-in in process, where the dialog host cannot look:
// the product type the offering hands to each panel, the address choice
// over addresses the resolver cannot give, and the version label after a
// reset.
#include <gtest/gtest.h>

#include <filesystem>

#include "BundleCopy.h"
#include "tests/support/EditionEnvironment.h"
#include "Harness.h"
#include "HostInformation.h"
#include "JBAPanel.h"
#include "Offering.h"
#include "PluginSource/b14/Account/AccountEdition.h"
#include "PrintTypePanel.h"
#include "platform/pde/DialogHost.h"

namespace acc = account;
using accounttest::Sandbox;

namespace {

[[maybe_unused]] const bool kEditionSet =
    testsupport::UseEdition<account::SetEdition>(account_edition::kEdition);

// A copy of the built bundle with an accounting nib for a product the table
// does not list.
std::shared_ptr<zor::Bundle> TestBundle(const std::string& dir) {
  return accounttest::LoadBundleCopyOnce(dir, "account-b14",
                                         {{"ZRPrintJBA_Default00.nib.json", "ZRPrintJBA_Default02.nib.json"}});
}

class AccountB14 : public ::testing::Test {
 protected:
  void SetUp() override {
    static Sandbox* keep = new Sandbox();  // the bundle copy lives as long as the program
    setenv("ZOR_PREFS_ROOT", (box.dir() + "/user").c_str(), 1);
    setenv("ZOR_PREFS_SYSTEM_ROOT", (box.dir() + "/system").c_str(), 1);
    setenv("ZOR_HELP_LIST", (box.dir() + "/help.plist").c_str(), 1);
    setenv("ZOR_SECRETS_BACKEND", "memory", 1);
    bundle = TestBundle(keep->dir());
    ASSERT_TRUE(bundle);
    plugin.initWithBundle(bundle);
  }

  std::optional<zor::pde::PanelList> Offer(const std::string& enabling, const std::string& extra = "") {
    host = std::make_unique<zor::pde::DialogHost>();
    EXPECT_EQ(host->openPPD(box.WritePPD(enabling, extra)), zor::noErr);
    zor::Printer printer;
    printer.id = printer.name = "Account_Printer";
    host->printSession()->setCurrentPrinter(printer);
    return plugin.PDEPanelsForType(zor::pde::kPrintDialogTypeID, host.get());
  }

  Sandbox box;
  std::shared_ptr<zor::Bundle> bundle;
  acc::AccountPlugIn plugin{account_edition::kEdition};
  std::unique_ptr<zor::pde::DialogHost> host;
};

TEST_F(AccountB14, OfferingHandsEachPanelItsProductType) {
  struct Case {
    const char* product;
    int accountingType, printType;
  } cases[] = {
      {"Tessane00", 2, 3},
      {"Default02", 0, 2},  // no such accounting row: type 0
      {"Default01", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    const std::string value = std::string(c.product) + "-Default00";
    auto panels = Offer("*ZRXAccountingSettings: \"" + value + "\"\n*ZRXPrintTypeSettings: \"" + value + "\"\n");
    ASSERT_TRUE(panels);
    ASSERT_EQ(panels->size(), 2u);
    auto* jba = dynamic_cast<acc::JBAZRPDE*>((*panels)[0].get());
    auto* pt = dynamic_cast<acc::PrintTypeZRPDE*>((*panels)[1].get());
    ASSERT_TRUE(jba && pt);
    EXPECT_EQ(jba->getPDEType(), c.accountingType);
    EXPECT_EQ(pt->getPDEType(), c.printType);
    EXPECT_EQ(jba->panelKind(), "com.zor.b14.pde.AccountKind");
    EXPECT_EQ(pt->panelKind(), "com.zor.b14.pde.PrintTypeKind");
  }
}

TEST_F(AccountB14, VersionLabelStaysVisibleAfterAReset) {
  auto panels = Offer("*ZRXAccountingSettings: \"Default00-Default00\"\n");
  ASSERT_TRUE(panels);
  auto* jba = dynamic_cast<acc::JBAZRPDE*>((*panels)[0].get());
  ASSERT_TRUE(jba && jba->panelView());
  jba->restoreValuesAndReturnError(nullptr);
  jba->restoreValuesAndReturnError(nullptr);  // the second restore resets the controls
  zor::ui::View* label = nullptr;
  for (const auto& v : jba->panelView()->subviews())
    if (v->title().rfind("ver.", 0) == 0) label = v.get();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->title(), "ver.1.4.0");
  EXPECT_FALSE(label->isHidden());
  EXPECT_TRUE(label->isEnabled());
}

zor::net::Address Parse(const char* text) {
  zor::net::Address a;
  EXPECT_TRUE(zor::net::AddressFromText(text, &a)) << text;
  return a;
}

TEST(AccountB14Address, AnAddressWithoutTextIsPassedOverAlone) {
  zor::net::Address broken;
  broken.bytes = {1, 2, 3};  // neither family's length: no numeric text
  std::string text;
  EXPECT_EQ(acc::SelectAddressText({Parse("2001:db8::5"), broken}, &text), 1);
  EXPECT_EQ(text, "2001:db8::5");
  EXPECT_EQ(acc::SelectAddressText({broken, Parse("192.168.0.7")}, &text), 1);
  EXPECT_EQ(text, "192.168.0.7");
  EXPECT_EQ(acc::SelectAddressText({broken}, &text), 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(acc::SelectAddressText({}, &text), 0);
  // Only skipped texts: found, but nothing to write.
  EXPECT_EQ(acc::SelectAddressText({Parse("127.0.0.1"), Parse("fe80::1")}, &text), 1);
  EXPECT_EQ(text, "");
}

}  // namespace
