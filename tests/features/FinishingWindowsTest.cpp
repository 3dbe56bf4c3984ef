// The finishing windows: opened from the panel, typed into, OK / Cancel /
// Default, alerts, and the keys the panel then saves.

#include <gtest/gtest.h>

#include <algorithm>

#include "Harness.h"
#include "platform/help/Help.h"
#include "platform/osversion/OSVersion.h"

namespace {

using fp::kTagSeparatorButton;
using zor::ui::Button;
using zor::ui::TextField;

// Opens the separator window through the panel's list (item 2).
void ChooseSeparator(Harness& h) { h.choose("ZRIntSheet", 1); }

// The steps are queued before the item is chosen, because choosing it opens the modal window and
// the queued run plays inside that call. The checks after it therefore look at a finished run.
TEST(PFSeparatorWnd, ListOpensWindowAndOKCommitsSortedPages) {
  Harness h;
  QueueSteps({Type(fp::kSepField, "2, 5 ,9"), Click(fp::kSepOK)});
  ChooseSeparator(h);
  ASSERT_EQ(zor::ui::modalRuns().size(), 1u);
  EXPECT_TRUE(zor::ui::modalRuns()[0].answered);
  EXPECT_EQ(h.panel->getSepWnd()->field()->committedText(), "2 5 9");
  EXPECT_FALSE(Disabled(h.panel->controlWithTag(kTagSeparatorButton)));
  h.save();
  EXPECT_EQ(h.get("SeparatorPageTicket"), "2 5 9");
  // The list ticket counts items from one: the item at index 1 is saved as "2".
  EXPECT_EQ(h.get("SeparatorPageListTicket"), "2");
  EXPECT_EQ(h.host.markedChoice("ZRIntSheet"), "Tray1");
  // Shown again in the comma form.
  std::string shown;
  QueueSteps({Do([&](zor::ui::Window& w) {
                shown = dynamic_cast<TextField*>(w.viewWithTag(fp::kSepField))->currentText();
              }),
              Click(fp::kSepCancel)});
  h.panel->getSepWnd()->ActivateWindow();
  EXPECT_EQ(shown, "2,5,9");
}

struct PageListCase {
  const char* text;
  int result;  // 0 valid, 1 Message22c, 2 Message22d
  // Read only when result is 0; the refused cases pass an empty text that is not compared.
  const char* committed;
};
class PageList : public ::testing::TestWithParam<PageListCase> {};
TEST_P(PageList, Rules) {
  const auto& c = GetParam();
  // The return value selects a message and is not a truth value: 0 means accepted, in spite of the
  // name.
  EXPECT_EQ(fp::SeparatorField::IsPageInputValid(c.text), c.result) << c.text;
  if (c.result == 0) {
    EXPECT_EQ(fp::SeparatorField::CommittedForm(c.text), c.committed);
  }
}
// Entries are sorted by value, lose leading zeros and may repeat. Blanks do not separate entries,
// so "2 5" is the single page 25, and a text of blanks is refused. Pages run from 2 to 9999, and
// an empty entry at either end or in the middle is refused. Twenty entries pass; the twenty-first
// gives 2 even where that entry, 1, is itself out of range, so the count wins over the range
// check.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageList,
    ::testing::Values(PageListCase{"9,2,5", 0, "2 5 9"}, PageListCase{"007,2", 0, "2 7"},
                      PageListCase{"5,5", 0, "5 5"}, PageListCase{"2 5", 0, "25"},
                      PageListCase{"1,5", 1, ""}, PageListCase{"2,10000", 1, ""},
                      PageListCase{"2,,5", 1, ""}, PageListCase{",2", 1, ""},
                      PageListCase{"2,", 1, ""}, PageListCase{"   ", 1, ""},
                      PageListCase{"99999999999999999999", 1, ""},
                      PageListCase{"2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,1", 2, ""},
                      PageListCase{"2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", 0,
                                   "2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21"}));

// A refused OK leaves the window running, so four attempts fit in one modal run. The key is
// checked straight after each refusal because LastAlertKey sees only the latest alert. The third
// text runs from 2 to 22, which is 21 entries, one more than the limit.
TEST(PFSeparatorWnd, RefusalsKeepTheWindowOpenWithTheirMessage) {
  Harness h;
  QueueSteps({Type(fp::kSepField, "1,5"), Click(fp::kSepOK),
              Do([](zor::ui::Window&) { EXPECT_EQ(LastAlertKey(), "Message22c"); }),
              Type(fp::kSepField, ""), Click(fp::kSepOK),
              Do([](zor::ui::Window&) { EXPECT_EQ(LastAlertKey(), "Message22c"); }),
              Type(fp::kSepField, "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22"),
              Click(fp::kSepOK),
              Do([](zor::ui::Window&) { EXPECT_EQ(LastAlertKey(), "Message22d"); }),
              Type(fp::kSepField, "3"), Click(fp::kSepOK)});
  ChooseSeparator(h);
  EXPECT_EQ(zor::ui::alerts().size(), 3u);
  EXPECT_EQ(zor::ui::alerts()[0].informativeText, "Enter page numbers from 2 to 9999, separated by commas.");
  EXPECT_EQ(zor::ui::alerts()[0].buttons, std::vector<std::string>{"OK"});
  EXPECT_NE(zor::ui::alerts()[0].iconPath.find("AlertIcon.png"), std::string::npos);
  EXPECT_EQ(h.panel->getSepWnd()->field()->committedText(), "3");
}

TEST(PFSeparatorWnd, CancelBeforeAnyListPutsTheListBackToOff) {
  Harness h;
  QueueSteps({Type(fp::kSepField, "4"), Click(fp::kSepCancel)});
  ChooseSeparator(h);
  // With no page list committed the separator choice has nothing to work with, so Cancel takes the
  // list back to its first item, marks None in the host and leaves the separator button greyed.
  EXPECT_EQ(h.list("ZRIntSheet")->popup()->indexOfSelectedItem(), 0);
  EXPECT_EQ(h.host.markedChoice("ZRIntSheet"), "None");
  EXPECT_TRUE(Disabled(h.panel->controlWithTag(kTagSeparatorButton)));
  EXPECT_EQ(h.panel->getSepWnd()->field()->committedText(), "");
}

TEST(PFSeparatorWnd, StoredListIsShownWithCommas) {
  // The panel is built without being opened, so that the ticket can be set before open() runs the
  // restore that reads it.
  Harness h("finishing-m15.ppd", false);
  h.set("SeparatorPageTicket", "3 12");
  h.open();
  std::string shown;
  QueueSteps({Do([&](zor::ui::Window& w) {
                shown = dynamic_cast<TextField*>(w.viewWithTag(fp::kSepField))->currentText();
              }),
              Click(fp::kSepCancel)});
  h.panel->getSepWnd()->ActivateWindow();
  EXPECT_EQ(shown, "3,12");
  h.save();
  EXPECT_EQ(h.get("SeparatorPageTicket"), "3 12");
}

// A stored list with a comma (not one the field commits) is written in the
// escaped form; an escaped stored list is taken decoded and written back
// byte for byte.
TEST(PFSeparatorWnd, EscapedListsRoundTrip) {
  for (const char* stored : {"2,5", "/50/44/53"}) {
    Harness h("finishing-m15.ppd", false);
    h.set("SeparatorPageTicket", stored);
    h.open();
    EXPECT_EQ(h.panel->getSepWnd()->field()->committedText(), "2,5") << stored;
    h.save();
    EXPECT_EQ(h.get("SeparatorPageTicket"), "/50/44/53") << stored;
    // Restoring from the panel's own output and saving again shows that the escaped form is
    // decoded on the way in; without that it would be escaped a second time.
    h.restore();
    h.save();
    EXPECT_EQ(h.get("SeparatorPageTicket"), "/50/44/53") << stored;
  }
}

// ---- Tab margin -------------------------------------------------------------

std::string Text(zor::ui::Window& w, int tag) {
  return dynamic_cast<TextField*>(w.viewWithTag(tag))->currentText();
}

TEST(PFTabMarginWnd, DefaultsAndTwoUnits) {
  Harness h;
  std::string mm, inch;
  int mmStep = 0, inchStep = 0;
  bool inchHidden = false;
  QueueSteps({Do([&](zor::ui::Window& w) {
                mm = Text(w, fp::kTabMMField);
                inch = Text(w, fp::kTabInchField);
                inchHidden = w.viewWithTag(fp::kTabInchField)->isHidden();
              }),
              Type(fp::kTabMMField, "15"),
              Do([&](zor::ui::Window& w) {
                // The millimetre stepper counts tenths and the inch stepper hundredths. Typing 15
                // gives 150 on the one; 15 / 25.4 is 0.5906, which gives 59 on the other and 0.59
                // in the hidden field.
                mmStep = dynamic_cast<zor::ui::Stepper*>(w.viewWithTag(fp::kTabMMStepper))->intValue();
                inchStep = dynamic_cast<zor::ui::Stepper*>(w.viewWithTag(fp::kTabInchStepper))->intValue();
                inch = Text(w, fp::kTabInchField);
              }),
              Click(fp::kTabOK)});
  h.panel->getTabMarginWnd()->ActivateWindow();
  EXPECT_EQ(mm, "12.7");
  EXPECT_TRUE(inchHidden);
  EXPECT_EQ(mmStep, 150);
  EXPECT_EQ(inchStep, 59);
  EXPECT_EQ(inch, "0.59");
  h.save();
  // The shift tickets take the stepper integers and the text edit tickets the field texts, so the
  // same margin is saved as 150 and as 15.
  EXPECT_EQ(h.get("TabMarginMMShiftTicket"), "150");
  EXPECT_EQ(h.get("TabMarginInchesShiftTicket"), "59");
  EXPECT_EQ(h.get("TabMarginMMTextEditTicket"), "15");
  EXPECT_EQ(h.get("TabMarginInchesTextEditTicket"), "0.59");
}

struct EntryCase {
  const char* text;
  bool ok;
};
class TabMMEntry : public ::testing::TestWithParam<EntryCase> {};
TEST_P(TabMMEntry, OKChecksTheMillimetreText) {
  Harness h;
  // The closing Cancel is there for the refused texts: OK leaves the window open with those, and
  // the run still has to end.
  QueueSteps({Type(fp::kTabMMField, GetParam().text), Click(fp::kTabOK), Click(fp::kTabCancel)});
  h.panel->getTabMarginWnd()->ActivateWindow();
  EXPECT_EQ(zor::ui::alerts().empty(), GetParam().ok) << GetParam().text;
  if (!GetParam().ok) {
    EXPECT_EQ(LastAlertKey(), "Message22b");
  }
}
// From 0 to 15 with at most one decimal is accepted. A decimal point needs a digit on both sides,
// so "12." and ".5" are refused, and 15.1 is the first tenth above the limit.
INSTANTIATE_TEST_SUITE_P(Cases, TabMMEntry,
                         ::testing::Values(EntryCase{"15", true}, EntryCase{"0", true},
                                           EntryCase{"12.7", true}, EntryCase{"15.1", false},
                                           EntryCase{"12.", false}, EntryCase{"1.25", false},
                                           EntryCase{".5", false}, EntryCase{"", false}));

TEST(PFTabMarginWnd, InchesShownCommitsBothUnits) {
  Harness h;
  // 0.6 inch is 15.24 mm, above the 15 mm limit, and ".5" lacks the digit before the point. Both
  // are refused and leave the window open for the 0.5 that is committed, which is 12.7 mm or 127
  // tenths.
  QueueSteps({Click(fp::kTabInchRadio), Type(fp::kTabInchField, "0.6"), Click(fp::kTabOK),
              Do([](zor::ui::Window&) { EXPECT_EQ(LastAlertKey(), "Message22b2"); }),
              Type(fp::kTabInchField, ".5"), Click(fp::kTabOK),
              Type(fp::kTabInchField, "0.5"), Click(fp::kTabOK)});
  h.panel->getTabMarginWnd()->ActivateWindow();
  EXPECT_EQ(zor::ui::alerts().size(), 2u);
  h.save();
  EXPECT_EQ(h.get("TabMarginInchesShiftTicket"), "50");
  EXPECT_EQ(h.get("TabMarginMMShiftTicket"), "127");
  EXPECT_EQ(h.get("TabMarginInchesRadioTicket"), "1");
  EXPECT_EQ(h.get("TabMarginMMRadioTicket"), "0");
}

// One unit is shown at a time: a switch shows the clicked unit's field,
// stepper and labels and hides the other unit's, both ways, on every system
// release (before 10.8 too, where the radio the click switched off follows
// because its last state read was on).
class UnitSwitchHides : public ::testing::TestWithParam<const char*> {};
TEST_P(UnitSwitchHides, UnitSwitchHidesTheOtherUnit) {
  // The release has to be set and the cached version dropped before the Harness builds the panel,
  // otherwise an earlier version could still be in use. The end of the test undoes both, so that
  // later tests do not inherit the release.
  setenv("ZOR_KERNEL_RELEASE", GetParam(), 1);
  zor::osversion::ResetVersionCacheForTesting();
  Harness h;
  // "h" or "v" per control of a unit: field, stepper, label, side label.
  auto shown = [](zor::ui::Window& w, bool inches) {
    const int mm[] = {fp::kTabMMField, fp::kTabMMStepper, fp::kTabMMLabel, fp::kTabMMSide};
    const int in[] = {fp::kTabInchField, fp::kTabInchStepper, fp::kTabInchLabel, fp::kTabInchSide};
    std::string out;
    // The conditional keeps its array type only because both arrays have the same length, which
    // lets the range-for walk it; a tag added to one unit has to be matched in the other.
    for (int t : inches ? in : mm) out += w.viewWithTag(t)->isHidden() ? "h" : "v";
    return out;
  };
  std::string mmSide, inchSide, inch, mmBack, inchBack;
  int style = -2;
  QueueSteps({Click(fp::kTabInchRadio),
              Do([&](zor::ui::Window& w) {
                mmSide = shown(w, false);
                inchSide = shown(w, true);
                inch = Text(w, fp::kTabInchField);
                style = h.panel->getTabMarginWnd()->getTabMarginShiftValueDisplayStyle();
              }),
              Click(fp::kTabMMRadio),
              Do([&](zor::ui::Window& w) {
                mmBack = shown(w, false);
                inchBack = shown(w, true);
              }),
              Click(fp::kTabCancel)});
  h.panel->getTabMarginWnd()->ActivateWindow();
  EXPECT_EQ(mmSide, "hhhh");
  EXPECT_EQ(inchSide, "vvvv");
  EXPECT_EQ(inch, "0.50");
  EXPECT_EQ(style, 0);
  EXPECT_EQ(mmBack, "vvvv");
  EXPECT_EQ(inchBack, "hhhh");
  EXPECT_TRUE(zor::ui::alerts().empty());
  unsetenv("ZOR_KERNEL_RELEASE");
  zor::osversion::ResetVersionCacheForTesting();
}
INSTANTIATE_TEST_SUITE_P(Releases, UnitSwitchHides, ::testing::Values("19.6.0", "11.4.0"));

// With inches shown the hidden millimetre side follows every inch entry, so
// OK commits the converted millimetres; only the shown unit is summarised.
TEST(PFTabMarginWnd, HiddenMillimetresFollowTheInches) {
  Harness h;
  h.click("ZRTabMarginShiftEx");
  std::string mm;
  // 0.25 inch is 6.35 mm, which rounds to 6.4 and is committed as 64 tenths.
  QueueSteps({Click(fp::kTabInchRadio), Type(fp::kTabInchField, "0.25"),
              Do([&](zor::ui::Window& w) { mm = Text(w, fp::kTabMMField); }),
              Click(fp::kTabOK)});
  h.panel->getTabMarginWnd()->ActivateWindow();
  EXPECT_EQ(mm, "6.4");
  h.save();
  EXPECT_EQ(h.get("TabMarginInchesShiftTicket"), "25");
  EXPECT_EQ(h.get("TabMarginMMShiftTicket"), "64");
  EXPECT_EQ(h.get("TabMarginMMTextEditTicket"), "6.4");
  const auto info = h.panel->summaryInfo();
  const auto& order = info.displayOrder;
  ASSERT_EQ(std::count(order.begin(), order.end(), "Tab Margin Shift Width"), 1);
  EXPECT_EQ(info.values.at("Tab Margin Shift Width"), "0.25 inch");
}

// A refused unit switch sets back the clicked radio and leaves the other
// one on (the nib's group had switched it off), in the tab-margin and the
// booklet window, on every system release.
class UnitSwitchUndo : public ::testing::TestWithParam<const char*> {};
TEST_P(UnitSwitchUndo, InvalidFieldBlocksUnitSwitch) {
  setenv("ZOR_KERNEL_RELEASE", GetParam(), 1);
  zor::osversion::ResetVersionCacheForTesting();
  Harness h("finishing-m15.ppd", false);
  h.open();
  // Each row pairs the field to spoil with the radio to click, the partner that must stay on and
  // the alert expected. The lambdas capture nothing, so they convert to plain function pointers.
  struct Window {
    int field, clicked, partner, cancel;
    const char* alert;
    bool (*activate)(Harness&);
  } windows[] = {
      {fp::kTabMMField, fp::kTabInchRadio, fp::kTabMMRadio, fp::kTabCancel, "Message22b",
       [](Harness& x) { return x.panel->getTabMarginWnd()->ActivateWindow() >= 0; }},
      {fp::kBookMMField, fp::kBookInchRadio, fp::kBookMMRadio, fp::kBookCancel, "Message22e",
       [](Harness& x) { return x.panel->getBookletMarginWnd()->ActivateWindow() >= 0; }},
  };
  for (const auto& w : windows) {
    int clickedState = -1, partnerState = -1;
    // An empty field is invalid for the unit shown, so the click on the other unit's radio is
    // refused. The states are read before Cancel, while the window is still up, and start at -1 so
    // that a skipped step fails.
    QueueSteps({Type(w.field, ""), Click(w.clicked),
                Do([&](zor::ui::Window& win) {
                  clickedState = dynamic_cast<Button*>(win.viewWithTag(w.clicked))->state();
                  partnerState = dynamic_cast<Button*>(win.viewWithTag(w.partner))->state();
                }),
                Click(w.cancel)});
    w.activate(h);
    // The two windows have different alert keys, so the alert left by the first cannot satisfy the
    // check for the second.
    EXPECT_EQ(LastAlertKey(), w.alert) << GetParam();
    EXPECT_EQ(clickedState, 0) << GetParam() << " " << w.alert;
    EXPECT_EQ(partnerState, 1) << GetParam() << " " << w.alert;
  }
  unsetenv("ZOR_KERNEL_RELEASE");
  zor::osversion::ResetVersionCacheForTesting();
}
INSTANTIATE_TEST_SUITE_P(Releases, UnitSwitchUndo, ::testing::Values("12.0.0", "11.4.0"));

TEST(PFTabMarginWnd, StepperBeepsAtTheEndAndCancelCommitsNothing) {
  Harness h;
  // 15 mm is the top of the range, so a step up has nowhere to go and beeps once.
  QueueSteps({Type(fp::kTabMMField, "15"), Step(fp::kTabMMStepper, true), Click(fp::kTabCancel)});
  h.panel->getTabMarginWnd()->ActivateWindow();
  EXPECT_EQ(zor::ui::beepCount(), 1);
  h.save();
  EXPECT_EQ(h.get("TabMarginMMShiftTicket"), "127");
  // Default shows the defaults without committing.
  QueueSteps({Type(fp::kTabMMField, "3"), Click(fp::kTabOK)});
  h.panel->getTabMarginWnd()->ActivateWindow();
  std::string shown;
  QueueSteps({Click(fp::kTabDefault),
              Do([&](zor::ui::Window& w) { shown = Text(w, fp::kTabMMField); }),
              Click(fp::kTabCancel)});
  h.panel->getTabMarginWnd()->ActivateWindow();
  EXPECT_EQ(shown, "12.7");
  h.save();
  // The 3 mm from the earlier OK is kept: Default changed the field to 12.7, but Cancel ended the
  // run before that was committed.
  EXPECT_EQ(h.get("TabMarginMMShiftTicket"), "30");
}

TEST(PFTabMarginWnd, RestoreReloadsSteppersAndResetsFields) {
  Harness h("finishing-m15.ppd", false);
  h.set("TabMarginMMShiftTicket", "100");
  h.set("TabMarginInchesShiftTicket", "99999999999999");  // saturates, out of range: not taken
  h.open();
  h.save();
  EXPECT_EQ(h.get("TabMarginMMShiftTicket"), "100");
  // Restore feeds the shift value to the stepper but not to the field's text, so the text ticket
  // still holds the default 12.7 beside a shift of 100.
  EXPECT_EQ(h.get("TabMarginMMTextEditTicket"), "12.7");
  EXPECT_EQ(h.get("TabMarginInchesShiftTicket"), "50");
}

// ---- Booklet ------------------------------------------------------------------

TEST(BookletWindow, MillimetresSavedTwiceAndInchesFollow) {
  Harness h;
  std::string inch;
  // 13 / 25.4 is 0.51, shown with one decimal as 0.5. The 26 is refused and raises the alert; the
  // field is then corrected in the same run.
  QueueSteps({Type(fp::kBookMMField, "13"),
              Do([&](zor::ui::Window& w) { inch = Text(w, fp::kBookInchField); }),
              Type(fp::kBookMMField, "26"), Click(fp::kBookOK),
              Type(fp::kBookMMField, "13"), Click(fp::kBookOK)});
  h.panel->getBookletMarginWnd()->ActivateWindow();
  EXPECT_EQ(inch, "0.5");
  EXPECT_EQ(LastAlertKey(), "Message22e");
  h.save();
  // The millimetre ticket holds twice the value, 2 x 13 = 26, while the text ticket holds 13 as
  // typed.
  EXPECT_EQ(h.get("BookletMarginMMShiftTicket"), "26");
  EXPECT_EQ(h.get("BookletMarginMMTextEditTicket"), "13");
  EXPECT_EQ(h.get("AutoFitSwitchTicket"), "1");
}

TEST(BookletWindow, InchEntryAndStoredValue) {
  Harness h("finishing-m15.ppd", false);
  h.set("BookletMarginMMShiftTicket", "27");
  h.open();
  h.save();
  // 27 halves to 13.5, the half is dropped, and the 13 that is left is saved as 26, so an odd
  // stored value does not come back unchanged.
  EXPECT_EQ(h.get("BookletMarginMMShiftTicket"), "26");  // 13 mm
  QueueSteps({Click(fp::kBookInchRadio), Type(fp::kBookInchField, "1.1"), Click(fp::kBookOK),
              Type(fp::kBookInchField, ".5"), Click(fp::kBookOK),
              Type(fp::kBookInchField, "0.5"), Click(fp::kBookAutoFit), Click(fp::kBookOK)});
  h.panel->getBookletMarginWnd()->ActivateWindow();
  EXPECT_EQ(zor::ui::alerts().size(), 2u);
  EXPECT_EQ(LastAlertKey(), "Message22e2");
  h.save();
  // 0.5 inch is 12.7 mm, rounded to 13 and doubled to 26; the inch ticket counts tenths, hence 5.
  EXPECT_EQ(h.get("BookletMarginMMShiftTicket"), "26");
  EXPECT_EQ(h.get("BookletMarginInchesShiftTicket"), "5");
  EXPECT_EQ(h.get("AutoFitSwitchTicket"), "0");
}

// ---- Counts ---------------------------------------------------------------------

TEST(PFNumInSequenceWnd, LimitsAndTypedText) {
  Harness h;
  int step = 0;
  // 255 and 0 lie outside the range and are refused. "007" is accepted: the text is kept as typed,
  // zeros included, while the stepper takes its value 7.
  QueueSteps({Type(fp::kNumField, "255"), Click(fp::kNumOK), Type(fp::kNumField, "0"),
              Click(fp::kNumOK), Type(fp::kNumField, "007"),
              Do([&](zor::ui::Window& w) {
                step = dynamic_cast<zor::ui::Stepper*>(w.viewWithTag(fp::kNumStepper))->intValue();
              }),
              Click(fp::kNumOK)});
  h.panel->getNumInSeqWnd()->ActivateWindow();
  EXPECT_EQ(zor::ui::alerts().size(), 2u);
  EXPECT_EQ(LastAlertKey(), "Message22k");
  EXPECT_EQ(step, 7);
  h.save();
  EXPECT_EQ(h.get("NumInSequenceTextEditTicket"), "007");
  EXPECT_EQ(h.get("NumInSequenceLArrowTicket"), "7");
}

TEST(PFNumInSequenceWnd, StoredOutOfRangeValueIsNotTaken) {
  Harness h("finishing-m15.ppd", false);
  h.set("NumInSequenceLArrowTicket", "300");
  h.open();
  h.save();
  // 300 is out of range, so the default 3 stays and replaces the stored value on save, in the text
  // ticket too.
  EXPECT_EQ(h.get("NumInSequenceLArrowTicket"), "3");
  EXPECT_EQ(h.get("NumInSequenceTextEditTicket"), "3");
}

TEST(OffsetWindows, ListOpensTheWindowOfItsChoice) {
  Harness h;
  // 65000 is the last page count accepted and 65001 the first refused. In the second window 1 is
  // refused and 9999 accepted.
  QueueSteps({Type(fp::kOffPagesField, "65001"), Click(fp::kOffPagesOK),
              Type(fp::kOffPagesField, "65000"), Click(fp::kOffPagesOK)});
  h.choose("ZRJog", 3);
  EXPECT_EQ(LastAlertKey(), "Message22l");
  EXPECT_FALSE(Disabled(h.panel->controlWithTag(fp::kTagOffsetButton)));
  // The same item again opens nothing; the Setup button reopens it.
  h.choose("ZRJog", 3);
  EXPECT_EQ(zor::ui::modalRuns().size(), 1u);
  QueueSteps({Type(fp::kOffUnitsField, "1"), Click(fp::kOffUnitsOK),
              Type(fp::kOffUnitsField, "9999"), Click(fp::kOffUnitsOK)});
  h.choose("ZRJog", 4);
  EXPECT_EQ(LastAlertKey(), "Message22m");
  h.save();
  EXPECT_EQ(h.get("OffsetStackingListTicket"), "5");
  EXPECT_EQ(h.get("OffsetStackingPagesLArrowTicket"), "65000");
  EXPECT_EQ(h.get("OffsetStackingUnitsLArrowTicket"), "9999");
  EXPECT_EQ(h.host.markedChoice("ZRJog"), "Copies");
  auto info = h.panel->summaryInfo();
  EXPECT_EQ(info.values["Offset per Copies"], "9999");
  // Looked up with count because operator[] would insert the missing key. The page offset of 65000
  // is saved but not summarised while the list stands on another choice.
  EXPECT_EQ(info.values.count("Offset per Pages"), 0u);
}

TEST(HelpButtons, OpenTheWindowPageOrTheProductOne) {
  Harness h;
  QueueSteps({Click(fp::kTabHelp), Click(fp::kTabCancel)});
  h.panel->getTabMarginWnd()->ActivateWindow();
  QueueSteps({Click(fp::kBookHelp), Click(fp::kBookCancel)});
  h.panel->getBookletMarginWnd()->ActivateWindow();
  const auto pages = zor::help::PageRequests();
  // The size is asserted before indexing from the end; counting from the end keeps requests
  // recorded earlier out of the comparison.
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[pages.size() - 2].page, "Help/TabMarginShift.htm");
  // No plain booklet page in the bundle: the page of the PPD's layout (A4).
  EXPECT_EQ(pages.back().page, "Help/Margins_A4.htm");
  EXPECT_EQ(pages.back().book, "Printer Features Help");
}

}  // namespace
