// The panel's life, its pages, its controls' rules and the keys it writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <sstream>

#include "tests/support/EditionEnvironment.h"
#include "Harness.h"
#include "PluginSource/m15/Features/Edition.h"
#include "platform/osversion/OSVersion.h"
#include "platform/pde/PlugInBundle.h"
#include "platform/ppd/PPDModel.h"
#include "platform/prefs/Preferences.h"

namespace {

// The whole program runs the panel code as edition m15.
[[maybe_unused]] const bool kM15 =
    testsupport::UseEdition<features::SetEdition>(features_edition::kEdition);

using zor::pde::PlugInBundle;

// Whether the plug-in offers a panel for the PPD (a value when it does).
std::optional<bool> Offer(const std::string& ppd, const std::string& edition = "m15") {
  std::unique_ptr<PlugInBundle> bundle;
  std::string why;
  EXPECT_EQ(PlugInBundle::load(BundlePath(edition), &bundle, &why), zor::noErr) << why;
  zor::pde::DialogHost host;
  EXPECT_EQ(zor::noErr, host.openPPD(Fixture(ppd), &why));
  // The offered panels (a temporary) die before their bundle.
  const bool offered =
      bundle->plugIn()->PDEPanelsForType(zor::pde::kPrintDialogTypeID, &host).has_value();
  if (!offered) return std::nullopt;
  return true;
}

TEST(FeaturesPlugIn, OffersThePanelOnlyForQualifyingPrinters) {
  EXPECT_TRUE(Offer("finishing-m15.ppd").has_value());
  EXPECT_TRUE(Offer("finishing-prefix.ppd").has_value());  // found by name prefix
  EXPECT_FALSE(Offer("finishing-disabled.ppd").has_value());
  EXPECT_FALSE(Offer("finishing-noattr.ppd").has_value());
  EXPECT_TRUE(Offer("finishing-m15.ppd", "k15").has_value());
}

TEST(PrintFeaturesZRPDE, KindNameAndClaimedKeywords) {
  Harness h;
  EXPECT_EQ(h.panel->panelKind(), "com.zor.m15.pde.PrintFeaturesKind");
  EXPECT_EQ(h.panel->panelName(), "Finishing Features");  // Localizable1 table
  auto keys = h.panel->supportedKeys();
  ASSERT_TRUE(keys.has_value());
  EXPECT_EQ(keys->size(), 70u);
  EXPECT_EQ(std::count(keys->begin(), keys->end(), "ZRSharpness"), 2);
  EXPECT_EQ(keys->front(), "ZRSignature");
  EXPECT_EQ(h.get("CoilPunchFaceTicket"), "true");

  Harness prefix("finishing-prefix.ppd");
  auto k2 = prefix.panel->supportedKeys();
  ASSERT_TRUE(k2.has_value());
  EXPECT_EQ(k2->size(), 64u);  // Default02
  EXPECT_EQ(prefix.get("CoilPunchFaceTicket"), "false");  // "true" is not "True"

  Harness none("finishing-noattr.ppd", false);
  EXPECT_FALSE(none.panel->supportedKeys().has_value());
}

TEST(PrintFeaturesZRPDE, PagesSplitAtSixAndFixedPagesFollow) {
  Harness h;
  const std::vector<std::string> expected = {
      "General 1", "General 2", "Covers/Separators", "Booklet", "Finishing 1",
      "Finishing 2", "Quality", "Advanced", "Advanced Finishing"};
  EXPECT_EQ(h.panel->groupNames(), expected);
  // Finishing has 7 options: the second page holds the seventh only.
  EXPECT_EQ(h.list("ZRLineWeightAdjustment")->GetCtrlInWhichGroup(), 5);
  EXPECT_EQ(h.list("ZRLineWeightAdjustment")->row(), 0);
  // The PickMany option keeps an empty row: Toner Saver is the third row of General 2.
  EXPECT_EQ(h.box("ZRTonerSaver")->GetCtrlInWhichGroup(), 1);
  EXPECT_EQ(h.box("ZRTonerSaver")->row(), 2);
  // Covers only on their fixed page; the eject list has its own class.
  EXPECT_EQ(h.list("ZRIntCoverSheet")->GetCtrlInWhichGroup(), 2);
  EXPECT_EQ(h.list("ZRIntCoverSheet")->popup()->tag(), 103);
  EXPECT_NE(dynamic_cast<fp::PFEjectOptionsListCtrl*>(h.list("ZREjectOptions")), nullptr);
  // The group selector shows one page at a time.
  EXPECT_FALSE(h.list("MediaType")->popup()->isHidden());
  EXPECT_TRUE(h.list("ZRIntSheet")->popup()->isHidden());
  h.panel->selectPage(2);
  EXPECT_TRUE(h.list("MediaType")->popup()->isHidden());
  EXPECT_FALSE(h.list("ZRIntSheet")->popup()->isHidden());
}

TEST(PrintFeaturesZRPDE, OnlyFixedPageOptionsAnswerNoQualifyingOption) {
  Harness h("finishing-fixedonly.ppd");
  EXPECT_EQ(h.panel->buildResult(), -9530);
  const std::vector<std::string> expected = {"Covers/Separators", "Advanced Finishing"};
  EXPECT_EQ(h.panel->groupNames(), expected);
  // The fixed pages stay but are never initialised, nor are their windows;
  // saving still works.
  EXPECT_TRUE(h.panel->shouldPrint());
  h.save();
  EXPECT_EQ(h.get("featuresMediaTypeTabTicket"), "false");
  EXPECT_EQ(h.get("TrimmerMMShiftTicket"), "<absent>");
  EXPECT_TRUE(h.panel->windows().empty());
}

TEST(PrintFeaturesZRPDE, LayoutPageOnlyForDefault00Layouts) {
  Harness h("finishing-prefix.ppd");
  const auto& names = h.panel->groupNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Booklet"), 1);  // the PPD group, generic
  EXPECT_EQ(h.panel->controlWithTag(fp::kTagBookletCheckBox), nullptr);
  ASSERT_NE(h.list("ZRSignature"), nullptr);
  EXPECT_EQ(h.list("ZRSignature")->GetConstrainArray(), nullptr);
}

TEST(PrintFeaturesZRPDE, ConflictingChoicesAreGreyed) {
  Harness h;
  auto* staple = h.list("ZRStaple");
  EXPECT_TRUE(staple->popup()->itemAtIndex(1)->enabled);
  // Tabbed paper forbids every staple choice (a line without choice 2).
  h.choose("MediaType", 1);
  EXPECT_EQ(h.host.markedChoice("MediaType"), "TabbedPaper");
  EXPECT_FALSE(staple->popup()->itemAtIndex(1)->enabled);
  EXPECT_FALSE(staple->popup()->itemAtIndex(2)->enabled);
  EXPECT_TRUE(staple->popup()->itemAtIndex(0)->enabled);
  // Trimming on forbids every offset-stacking choice but the first.
  h.click("ZRTrimming");
  auto* jog = h.list("ZRJog");
  EXPECT_TRUE(jog->popup()->itemAtIndex(0)->enabled);
  EXPECT_FALSE(jog->popup()->itemAtIndex(3)->enabled);
}

TEST(PrintFeaturesZRPDE, PageSizeMediaAndInterposerRules) {
  Harness h("finishing-m15.ppd", false);
  ASSERT_EQ(zor::noErr, h.host.printSettings()->setTextArray(K("pageSizeArrayTicket"), {"Letter", "A3"}));
  h.set("whetherInterposerTicket", "1");
  h.open();
  h.restore();
  EXPECT_FALSE(h.list("ZRStaple")->popup()->itemAtIndex(2)->enabled);  // A3 forbids 2 staples
  EXPECT_TRUE(h.list("ZRStaple")->popup()->itemAtIndex(1)->enabled);
  EXPECT_FALSE(h.list("ZRNumPunchHoles")->popup()->itemAtIndex(2)->enabled);  // CoilPunch
  // A check box whose "True" choice is forbidden by a listed page size.
  EXPECT_TRUE(Disabled(h.box("ZRTabNumberInSequence")));

  Harness plain;
  EXPECT_TRUE(plain.list("ZRNumPunchHoles")->popup()->itemAtIndex(2)->enabled);
  EXPECT_FALSE(Disabled(plain.box("ZRTabNumberInSequence")));
}

// Each restore and show, as the dialog host runs them again (pdehost
// --describe between two choices), greys what the PPD's marks and the
// settings' arrays forbid then, whatever changed them since the last one:
// nothing the panel kept from an earlier pass shows through.
TEST(PrintFeaturesZRPDE, EveryRestoreShowsTheConflictsOfItsMoment) {
  Harness h;
  auto* staple = h.list("ZRStaple");
  ASSERT_NE(staple, nullptr);
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<bool> enabled;  // None, 1 Staple, 2 Staples
  };
  auto mark = [&](const char* option, const char* choice) {
    return [&h, option, choice] { zor::ppd::MarkOption(h.host.ppdFile(), option, choice); };
  };
  auto pageSizes = [&](std::vector<std::string> sizes) {
    return [&h, sizes] {
      if (sizes.empty())
        (void)h.host.printSettings()->remove(K("pageSizeArrayTicket"));
      else
        ASSERT_EQ(zor::noErr, h.host.printSettings()->setTextArray(K("pageSizeArrayTicket"), sizes));
    };
  };
  const Step steps[] = {
      {"as opened", [] {}, {true, true, true}},
      {"tabbed paper", mark("MediaType", "TabbedPaper"), {true, false, false}},
      {"plain paper", mark("MediaType", "Plain"), {true, true, true}},
      {"A3 among the settings' sizes", pageSizes({"Letter", "A3"}), {true, true, false}},
      {"no sizes", pageSizes({}), {true, true, true}},
      {"A3 marked", mark("PageSize", "A3"), {true, true, false}},
      {"and tabbed paper", mark("MediaType", "TabbedPaper"), {true, false, false}},
      {"A4 marked", mark("PageSize", "A4"), {true, false, false}},
      {"plain paper again", mark("MediaType", "Plain"), {true, true, true}},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_TRUE(h.restore()) << step.what;
    h.panel->willShow();
    std::vector<bool> enabled;
    for (int i = 0; i < staple->popup()->numberOfItems(); ++i)
      enabled.push_back(staple->popup()->itemAtIndex(i)->enabled);
    EXPECT_EQ(enabled, step.enabled) << step.what;
  }
}

TEST(PrintFeaturesZRPDE, ConstraintsFromTheCacheFileOnceAndOwnedByThePanel) {
  // A copy of the fixture naming the real path of the cache file.
  std::ifstream in(Fixture("finishing-cdf.ppd"));
  std::stringstream text;
  text << in.rdbuf();
  std::string ppd = text.str();
  ppd.replace(ppd.find("\"@CDF@\""), 7, "\"" + Fixture("finishing.cdf") + "\"");
  char path[] = "/tmp/features-cdf-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, ppd.data(), ppd.size()), static_cast<ssize_t>(ppd.size()));
  close(fd);
  {
    Harness h(path, false);
    h.panel->supportedKeys();
    const size_t loaded = h.panel->constraintHash()->size();
    // The first Tiger section; the entry with an empty key and the one
    // locating no choice of this PPD are dropped.
    EXPECT_EQ(loaded, 2u);
    h.panel->supportedKeys();
    h.open();
    EXPECT_EQ(h.panel->constraintHash()->size(), loaded);
    // The cache file decides: the PPD's A3 line is not used, the cached
    // Tabbed-paper entry for one staple is.
    EXPECT_EQ(h.panel->constraintHash()->count("ZRStaple:2Staples"), 0u);
    h.choose("MediaType", 1);
    EXPECT_FALSE(h.list("ZRStaple")->popup()->itemAtIndex(1)->enabled);
    EXPECT_TRUE(h.list("ZRStaple")->popup()->itemAtIndex(2)->enabled);
  }
  unlink(path);
}

TEST(PrintFeaturesZRPDE, KeywordListBelongsToEachPanel) {
  Harness a;
  Harness b("finishing-prefix.ppd");
  EXPECT_EQ(std::count(b.panel->keywordList().begin(), b.panel->keywordList().end(), "MediaType"), 1);
  EXPECT_EQ(std::count(a.panel->keywordList().begin(), a.panel->keywordList().end(), "ZRSigSize"), 1);
  // The prefix PPD's booklet options are generic there, so its list holds
  // them once too; nothing of panel a leaked into b.
  EXPECT_EQ(std::count(b.panel->keywordList().begin(), b.panel->keywordList().end(), "ZRSigSize"), 1);
}

struct MailboxCase {
  const char* value;
  bool mailbox;
};
class MailboxFlag : public ::testing::TestWithParam<MailboxCase> {};
TEST_P(MailboxFlag, LeadingNumberFiveMeansMailbox) {
  Harness h("finishing-m15.ppd", false);
  ASSERT_EQ(zor::noErr, h.host.printSettings()->setValue("Office" + K("PrintTypeReference"), GetParam().value));
  EXPECT_EQ(h.panel->IsJobTypeMailbox(), GetParam().mailbox);
}
INSTANTIATE_TEST_SUITE_P(Values, MailboxFlag,
                         ::testing::Values(MailboxCase{"5", true}, MailboxCase{"05", true},
                                           MailboxCase{"5x", true}, MailboxCase{"15", false},
                                           MailboxCase{"", false}, MailboxCase{"4", false}));

TEST(PrintFeaturesZRPDE, MailboxFlagFromThePreferencesBefore10_7) {
  char dir[] = "/tmp/features-prefs-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  setenv("ZOR_PREFS_ROOT", dir, 1);
  setenv("ZOR_KERNEL_RELEASE", "10.8.0", 1);
  zor::osversion::ResetVersionCacheForTesting();
  {
    Harness h("finishing-m15.ppd", false);
    ASSERT_EQ(zor::noErr, h.host.printSettings()->setValue("Office" + K("PrintTypeReference"), "5"));
    EXPECT_FALSE(h.panel->IsJobTypeMailbox());  // 10.6 reads the preferences only
    ASSERT_EQ(zor::noErr, zor::prefsSetString("Office" + K("PrintTypeReference"), "5", zor::PrefsUser::Current));
    EXPECT_TRUE(h.panel->IsJobTypeMailbox());
  }
  zor::prefsDiscardStagedChanges();
  unsetenv("ZOR_KERNEL_RELEASE");
  unsetenv("ZOR_PREFS_ROOT");
  zor::osversion::ResetVersionCacheForTesting();
  rmdir(dir);
}

TEST(PrintFeaturesZRPDE, MailboxForcesDefaultsAndDisables) {
  Harness h;
  h.choose("MediaType", 3);  // Thick
  h.choose("ZRJog", 1);
  ASSERT_EQ(zor::noErr, h.host.printSettings()->setValue("Office" + K("PrintTypeReference"), "5"));
  h.save();
  EXPECT_EQ(h.host.markedChoice("MediaType"), "Plain");  // saved as its default
  EXPECT_EQ(h.host.markedChoice("ZRJog"), "Job");        // keeps its value
  h.restore();
  h.panel->willShow();
  EXPECT_EQ(h.list("MediaType")->popup()->indexOfSelectedItem(), 0);
  EXPECT_TRUE(Disabled(h.list("MediaType")));
  EXPECT_TRUE(Disabled(h.list("ZRJog")));
  EXPECT_EQ(h.list("ZRJog")->popup()->indexOfSelectedItem(), 1);
}

TEST(PrintFeaturesZRPDE, SpecialPagesAndWatermarkRules) {
  Harness h;
  h.choose("ZRSlipSheet", 1);
  h.click("ZRSlipSheetPrint");
  h.choose("ZRLineWeightAdjustment", 2);
  h.set("SpecialPageRecordCountTicket", "2");
  h.set("WMARKNameTicket", "4D79");
  h.save();
  // Set after the last restore: lists store their on-screen value, the
  // Boolean of the special-page list its default.
  EXPECT_EQ(h.host.markedChoice("ZRSlipSheet"), "Tray1");
  EXPECT_EQ(h.host.markedChoice("ZRSlipSheetPrint"), "False");
  EXPECT_EQ(h.host.markedChoice("ZRLineWeightAdjustment"), "Thick");
  h.restore();
  h.panel->willShow();
  EXPECT_EQ(h.list("ZRSlipSheet")->popup()->indexOfSelectedItem(), 0);
  EXPECT_TRUE(Disabled(h.list("ZRSlipSheet")));
  EXPECT_EQ(h.list("ZRLineWeightAdjustment")->popup()->indexOfSelectedItem(), 0);
  EXPECT_TRUE(Disabled(h.list("ZRLineWeightAdjustment")));
}

TEST(PrintFeaturesZRPDE, CoverMediaTypeOnlyWithMSI) {
  Harness h;
  auto* type = h.list("ZRIntSheetMediaType");
  EXPECT_TRUE(Disabled(type));
  h.choose("ZRIntCoverSheet", 2);  // MSI
  EXPECT_FALSE(Disabled(type));
  h.choose("ZRIntSheetMediaType", 1);
  EXPECT_EQ(h.host.markedChoice("ZRIntSheetMediaType"), "TabbedPaper");
  h.choose("ZRIntCoverSheet", 1);  // Tray 1
  EXPECT_TRUE(Disabled(type));
  EXPECT_EQ(h.host.markedChoice("ZRIntSheetMediaType"), "Plain");
}

TEST(PrintFeaturesZRPDE, SwitchKeysOnlyWhenChangedAndAccepted) {
  Harness h;
  h.save();
  EXPECT_EQ(h.get("TabMarginSwitchTicket"), "<absent>");
  h.click("ZRTabMarginShiftEx");
  h.save();
  EXPECT_EQ(h.get("TabMarginSwitchTicket"), "1");
  ASSERT_EQ(zor::noErr, h.host.printSettings()->remove(K("TabMarginSwitchTicket")));
  h.save();
  EXPECT_EQ(h.get("TabMarginSwitchTicket"), "<absent>");  // no change since

  // Refused at the click: the box stays off, nothing is written.
  Harness r;
  r.host.setRefusalPolicy(zor::pde::RefusalPolicy::Listed);
  r.host.refuseChoice("ZRTrimming", "True");
  r.click("ZRTrimming");
  EXPECT_EQ(r.box("ZRTrimming")->button()->state(), 0);
  r.save();
  EXPECT_EQ(r.get("TrimmerSwitchTicket"), "<absent>");

  // Accepted at the click but refused at the write: not written as if
  // accepted; written at the next write the host takes.
  Harness w;
  w.click("ZRTabNumberInSequence");
  w.host.setRefusalPolicy(zor::pde::RefusalPolicy::Listed);
  w.host.refuseChoice("ZRTabNumberInSequence", "True");
  w.save();
  EXPECT_EQ(w.get("NumInSequenceSwitchTicket"), "<absent>");
  w.host.clearRefusals();
  w.save();
  EXPECT_EQ(w.get("NumInSequenceSwitchTicket"), "1");
}

TEST(PrintFeaturesZRPDE, PrintThenSaveWritesOnce) {
  Harness h;
  h.click("ZRTabMarginShiftEx");
  EXPECT_TRUE(h.panel->shouldPrint());
  EXPECT_EQ(h.get("TabMarginSwitchTicket"), "1");
  EXPECT_EQ(h.get("featuresMediaTypeTabTicket"), "<absent>");
  ASSERT_EQ(zor::noErr, h.host.printSettings()->remove(K("TabMarginMMShiftTicket")));
  h.save();
  EXPECT_EQ(h.get("TabMarginMMShiftTicket"), "<absent>");  // shouldPrint wrote already
  EXPECT_EQ(h.get("featuresMediaTypeTabTicket"), "false");
  h.save();
  EXPECT_EQ(h.get("TabMarginMMShiftTicket"), "127");  // a save without a print writes
}

TEST(PrintFeaturesZRPDE, PrintWithoutShowingBuildsFirst) {
  Harness h("finishing-m15.ppd", false);
  EXPECT_TRUE(h.panel->shouldPrint());
  EXPECT_EQ(h.get("TrimmerMMShiftTicket"), "80");
  EXPECT_EQ(h.get("SeparatorPageTicket"), "");
}

TEST(PrintFeaturesZRPDE, NeverBuiltPanelSavesOnlyTheMediaTypeKey) {
  Harness h("finishing-m15.ppd", false);
  ppdMarkOption(h.host.ppdFile(), "MediaType", "Coating1");
  h.save();
  EXPECT_EQ(h.host.printSettings()->keys(), std::vector<std::string>{K("featuresMediaTypeTabTicket")});
  EXPECT_EQ(h.get("featuresMediaTypeTabTicket"), "true");
}

TEST(PrintFeaturesZRPDE, BookletMarginSwitchSavedOffWhileBookletIsOff) {
  Harness h("finishing-m15.ppd", false);
  h.set("BookletMarginSwitchTicket", "1");
  h.open();
  auto* check = dynamic_cast<fp::PFNonPPDCheckBox*>(h.panel->controlWithTag(fp::kTagBookletCheckBox));
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->button()->state(), 1);
  EXPECT_TRUE(Disabled(check));  // the booklet list is on its first item
  h.save();
  EXPECT_EQ(h.get("BookletMarginSwitchTicket"), "0");
  h.choose("ZRSignature", 1);
  EXPECT_FALSE(Disabled(check));
  h.panel->selectPage(check->GetCtrlInWhichGroup());
  check->button()->userSetState(1);
  h.save();
  EXPECT_EQ(h.get("BookletMarginSwitchTicket"), "1");
}

TEST(PrintFeaturesZRPDE, OffOnBooleansMapTheCheckedStateToTheOnChoice) {
  Harness h;
  h.click("ZRTonerSaver");
  EXPECT_EQ(h.host.markedChoice("ZRTonerSaver"), "On");
  h.click("Smoothing");  // True first: checked by default
  EXPECT_EQ(h.host.markedChoice("Smoothing"), "False");
}

TEST(PrintFeaturesZRPDE, SummaryListsChoicesAndSetupValues) {
  Harness h;
  auto info = h.panel->summaryInfo();
  EXPECT_EQ(info.values["Paper Type"], "Plain");
  EXPECT_EQ(info.values["Smoothing"], "On");
  // ISO Latin 1 texts of the PPD arrive as UTF-8.
  EXPECT_EQ(h.list("ZRMediaColor")->popup()->itemTitleAtIndex(1), "Yellow cr\xc3\xa8me");
  EXPECT_EQ(info.values.count("Tab Margin Shift"), 1u);  // the switch (off)
  EXPECT_EQ(info.values["Tab Margin Shift"], "Off");
}

}  // namespace
