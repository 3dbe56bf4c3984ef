// The account plug-in in process, where the dialog host cannot look: the
// product type the offering hands to each panel, and a second restore.
#include <gtest/gtest.h>

#include <filesystem>

#include "BundleCopy.h"
#include "tests/support/EditionEnvironment.h"
#include "Harness.h"
#include "JBAControls.h"
#include "JBAPanel.h"
#include "Offering.h"
#include "PluginSource/m15/Account/AccountEdition.h"
#include "PrintTypePanel.h"
#include "platform/osversion/OSVersion.h"
#include "platform/pde/DialogHost.h"

namespace acc = account;
using accounttest::Sandbox;

namespace {

// The variable exists for its initialiser, which selects the edition before a test body runs. Its
// value is not read, hence the attribute.
[[maybe_unused]] const bool kEditionSet =
    testsupport::UseEdition<account::SetEdition>(account_edition::kEdition);

// A copy of the built bundle with one more nib and help page, named in
// another letter case.
std::shared_ptr<zor::Bundle> TestBundle(const std::string& dir) {
  // The lower-case names serve the default03-default03 case below, where the product name differs
  // from Default03 only in its first letter. SetUp asks for the copy before each test, with the
  // same directory every time.
  return accounttest::LoadBundleCopyOnce(dir, "account-m15",
                                         {{"ZRPrintJBA_Default03.nib.json", "ZRPrintJBA_default03.nib.json"},
                                          {"Help/JBA_Default03.htm", "Help/JBA_default03.htm"}});
}

class AccountPanel : public ::testing::Test {
 protected:
  // The environment variables point the preferences and the help list into this test's own
  // sandbox, and they are set before the plug-in is initialised. The last argument 1 replaces the
  // values left by the test before. The sandbox of the bundle copy is deliberately not deleted, so
  // it outlives each fixture.
  void SetUp() override {
    static Sandbox* keep = new Sandbox();  // the bundle copy lives as long as the program
    setenv("ZOR_PREFS_ROOT", (box.dir() + "/user").c_str(), 1);
    setenv("ZOR_PREFS_SYSTEM_ROOT", (box.dir() + "/system").c_str(), 1);
    setenv("ZOR_HELP_LIST", (box.dir() + "/help.plist").c_str(), 1);
    bundle = TestBundle(keep->dir());
    ASSERT_TRUE(bundle);
    plugin.initWithBundle(bundle);
  }

  // Replaces the host, which destroys the one before, so panels from an earlier call should be
  // gone by then. The current printer is set before the panels are requested; its name is the
  // first part of the remembered keys used below. Settings must be written after this call, since
  // they belong to the new host.
  std::optional<zor::pde::PanelList> Offer(const std::string& enabling) {
    host = std::make_unique<zor::pde::DialogHost>();
    EXPECT_EQ(host->openPPD(box.WritePPD(enabling)), zor::noErr);
    zor::Printer printer;
    printer.id = printer.name = "Account_Printer";
    host->printSession()->setCurrentPrinter(printer);
    return plugin.PDEPanelsForType(zor::pde::kPrintDialogTypeID, host.get());
  }

  Sandbox box;
  std::shared_ptr<zor::Bundle> bundle;
  acc::AccountPlugIn plugin{account_edition::kEdition};
  // Declared last and so destroyed first, while the plug-in, the bundle and the sandbox still
  // exist.
  std::unique_ptr<zor::pde::DialogHost> host;
};

TEST_F(AccountPanel, OfferingHandsEachPanelItsProductType) {
  struct Case {
    std::string enabling;
    int accountingType;  // -1: not offered
    int printType;
  } cases[] = {
      {"*ZRXAccountingSettings: \"Default03-Default03\"\n", 5, -1},
      {"*ZRXAccountingSettings: \"Tessane00-Tessane00\"\n", 3, -1},
      // A product that differs only in letter case finds no row: type 0.
      {"*ZRXAccountingSettings: \"default03-default03\"\n", 0, -1},
      {"*ZRXAccountingSettings: \"Default04-Default04\"\n*ZRXPrintTypeSettings: \"Tessane00-Tessane00\"\n", 6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enabling);
    // Local to the loop body, so these panels are released before the next Offer() destroys their
    // host.
    auto panels = Offer(c.enabling);
    ASSERT_TRUE(panels);
    size_t next = 0;
    // Type 0 is a real result, a product without a row, so only a negative value means that the
    // panel is not offered.
    if (c.accountingType >= 0) {
      // next moves on for each panel that is expected, which also fixes the order: accounting
      // before print type. The comparison with the list size at the end catches a panel that
      // nobody asked for.
      auto* jba = dynamic_cast<acc::JBAZRPDE*>((*panels)[next++].get());
      ASSERT_TRUE(jba);
      EXPECT_EQ(jba->getPDEType(), c.accountingType);
      EXPECT_FALSE(jba->getRUVPDFDriver());
    }
    if (c.printType >= 0) {
      auto* pt = dynamic_cast<acc::PrintTypeZRPDE*>((*panels)[next++].get());
      ASSERT_TRUE(pt);
      EXPECT_EQ(pt->getPDEType(), c.printType);
    }
    EXPECT_EQ(next, panels->size());
  }
  // For a dialog type it does not know, the plug-in returns an empty optional and not an empty
  // list.
  EXPECT_FALSE(plugin.PDEPanelsForType("another dialog type", host.get()));
}

TEST_F(AccountPanel, EveryRestoreShowsTheRememberedValues) {
  auto panels = Offer("*ZRXAccountingSettings: \"Default03-Default03\"\n");
  ASSERT_TRUE(panels);
  auto* jba = dynamic_cast<acc::JBAZRPDE*>((*panels)[0].get());
  ASSERT_TRUE(jba);
  // Stored values count from 1 and the list from 0, so the remembered 1 must show as position 0
  // and as account mode 0.
  ASSERT_EQ(zor::noErr, host->printSettings()->setValue(
                            "Account_Printercom.zor.qet.printsettings.JBAManageTypeListReference", "1"));
  ASSERT_TRUE(jba->panelView());
  ASSERT_TRUE(jba->restoreValuesAndReturnError(nullptr));
  auto* popup = dynamic_cast<zor::ui::PopUpButton*>(jba->panelView()->viewWithTag(1001));
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->indexOfSelectedItem(), 0);
  EXPECT_EQ(jba->getAccountMode(), 0);
  // Changed on screen but neither printed nor saved: lost at the next restore.
  popup->selectItemAtIndex(1);
  // Selecting an item from code is followed by a direct call of the handler, which carries the new
  // position into the panel's own state. Mode 1 proves that the change arrived, so the return to 0
  // below is the work of the second restore.
  jba->getjobAcctTypeListCtrlPtr()->UIEventHandler();
  EXPECT_EQ(jba->getAccountMode(), 1);
  ASSERT_TRUE(jba->restoreValuesAndReturnError(nullptr));
  EXPECT_EQ(popup->indexOfSelectedItem(), 0);
  EXPECT_EQ(jba->getAccountMode(), 0);
}

TEST_F(AccountPanel, PrintTypePrintWithoutRestoreOpensWithTheRememberedValues) {
  auto panels = Offer("*ZRXPrintTypeSettings: \"Tessane00-Tessane00\"\n*ZRXMailBoxSettings: \"100\"\n");
  ASSERT_TRUE(panels);
  auto* pt = dynamic_cast<acc::PrintTypeZRPDE*>((*panels)[0].get());
  ASSERT_TRUE(pt);
  const std::string store = "Account_Printercom.zor.qet.printsettings.";
  zor::PrintSettings* settings = host->printSettings();
  // Written after Offer(), as the settings belong to the host created there, and before
  // shouldPrint(), which has to pick them up without a restore by the test.
  ASSERT_EQ(zor::noErr, settings->setValue(store + "PrintTypeReference", "3"));
  ASSERT_EQ(zor::noErr, settings->setValue(store + "PrintTypeUserNameReference", "abc"));
  // The dialog prints without ever showing the panel.
  ASSERT_TRUE(pt->shouldPrint());
  std::string value;
  EXPECT_EQ(settings->getValue("com.zor.qet.printsettings.PrintTypeTicketKey", &value), zor::noErr);
  EXPECT_EQ(value, "3");
  EXPECT_EQ(settings->getValue("com.zor.qet.printsettings.PrintTypeUserNameTicketKey", &value), zor::noErr);
  EXPECT_EQ(value, "abc");
  // Product type 4 starts at the entered name; a remembered "0" at the next
  // restore keeps what the block holds.
  EXPECT_EQ(*pt->getPrintTypeDocumentListDataBlk(), 2);
  ASSERT_EQ(zor::noErr, settings->setValue(store + "DocumentNameTypeReference", "0"));
  ASSERT_TRUE(pt->restoreValuesAndReturnError(nullptr));
  EXPECT_EQ(*pt->getPrintTypeDocumentListDataBlk(), 2);
  // Text that is not a number must also leave the block alone. The block is first set to 1, which
  // differs from the starting value 2, so the check can tell a kept value from one that was reset.
  ASSERT_EQ(zor::noErr, settings->setValue(store + "DocumentNameTypeReference", "abc"));
  *pt->getPrintTypeDocumentListDataBlk() = 1;
  ASSERT_TRUE(pt->restoreValuesAndReturnError(nullptr));
  EXPECT_EQ(*pt->getPrintTypeDocumentListDataBlk(), 1);
}

}  // namespace
