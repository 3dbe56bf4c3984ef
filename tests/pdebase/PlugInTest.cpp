// The control library built into a real plug-in bundle, loaded by the host
// side of the platform and driven through the panel protocol.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/pde/DialogHost.h"
#include "platform/pde/PlugInBundle.h"
#include "platform/views/Views.h"

namespace {

TEST(PDEBasePlugIn, TemplateRunsInsideALoadedPlugIn) {
  // Both environment variables must be set, since a std::string cannot be made from the null that
  // getenv gives for a missing one.
  std::string path = std::string(std::getenv("ZOR_BUILD_DIR")) + "/plugins/pdebase-testplugin.plugin";
  // Declared before the host and the panels, so it is destroyed after them: their code comes from
  // the loaded plug-in.
  std::unique_ptr<zor::pde::PlugInBundle> bundle;
  std::string error;
  ASSERT_EQ(zor::noErr, zor::pde::PlugInBundle::load(path, &bundle, &error)) << error;

  zor::pde::DialogHost host;
  ASSERT_EQ(zor::noErr, host.openPPD(std::string(std::getenv("ZOR_FIXTURES")) + "/pdebase/zor-test.ppd", &error))
      << error;
  zor::Printer printer;
  printer.id = "Office_Printer";
  host.printSession()->setCurrentPrinter(printer);
  // Stored before the panels are made, to be picked up as presets: 3 selects the third item, as
  // values count from 1, and 1 ticks the box. The name has no stored value.
  ASSERT_EQ(zor::noErr, host.printSettings()->setValue("com.zor.test.printsettings.PaperTicket", "3"));
  ASSERT_EQ(zor::noErr, host.printSettings()->setValue("com.zor.test.printsettings.StapleTicket", "1"));

  auto panels = bundle->plugIn()->PDEPanelsForType(zor::pde::kPrintDialogTypeID, &host);
  ASSERT_TRUE(panels.has_value());
  ASSERT_EQ(1u, panels->size());
  zor::pde::Panel *panel = panels->front().get();
  zor::ui::View *view = panel->panelView();
  ASSERT_NE(nullptr, view);
  zor::pde::Error err;
  ASSERT_TRUE(panel->restoreValuesAndReturnError(&err));

  auto *popup = dynamic_cast<zor::ui::PopUpButton *>(view->viewWithTag(101));
  auto *check = dynamic_cast<zor::ui::Button *>(view->viewWithTag(102));
  auto *field = dynamic_cast<zor::ui::TextField *>(view->viewWithTag(103));
  ASSERT_TRUE(popup && check && field);
  EXPECT_EQ("Third", popup->titleOfSelectedItem());
  EXPECT_EQ("Staple", check->title());
  EXPECT_EQ(1, check->state());
  EXPECT_FALSE(field->isEnabled());  // disabled by the ticked box
  EXPECT_EQ("abc", field->stringValue());

  // Unticking releases the field, so this has to come before the typing.
  ASSERT_TRUE(check->userClick());
  EXPECT_TRUE(field->isEnabled());
  field->userClear();
  field->userType("it's");
  popup->userSelectItem(0);
  // A later pass reloads the presets: the unsaved edits are gone.
  ASSERT_TRUE(panel->restoreValuesAndReturnError(&err));
  EXPECT_EQ(1, check->state());
  EXPECT_EQ("Third", popup->titleOfSelectedItem());
  EXPECT_EQ("abc", field->stringValue());
  // The name had no entry before and is now written, as plain text because "abc" needs no coding.
  ASSERT_TRUE(panel->saveValuesAndReturnError(&err));
  std::string v;
  EXPECT_EQ(zor::noErr, host.printSettings()->getValue("com.zor.test.printsettings.StapleTicket", &v));
  EXPECT_EQ("1", v);
  EXPECT_EQ(zor::noErr, host.printSettings()->getValue("com.zor.test.printsettings.PaperTicket", &v));
  EXPECT_EQ("3", v);
  EXPECT_EQ(zor::noErr, host.printSettings()->getValue("com.zor.test.printsettings.NameTicket", &v));
  EXPECT_EQ("abc", v);

  // The reload had ticked the box again, so one click turns it off and the ticket becomes 0.
  check->userClick();
  field->userClear();
  field->userType("it's");
  ASSERT_TRUE(panel->saveValuesAndReturnError(&err));
  EXPECT_EQ(zor::noErr, host.printSettings()->getValue("com.zor.test.printsettings.StapleTicket", &v));
  EXPECT_EQ("0", v);
  EXPECT_EQ(zor::noErr, host.printSettings()->getValue("com.zor.test.printsettings.NameTicket", &v));
  // The apostrophe makes the whole text coded, not just that character: i is 105, t is 116, the
  // apostrophe 39 and s 115.
  EXPECT_EQ("/105/116/39/115", v);

  // The panels go while the plug-in that holds their code is still loaded.
  panels.reset();
}

}  // namespace
