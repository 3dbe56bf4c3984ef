// PPD-bound popup and check box, and their laid-out forms, on a bare panel
// over the test printer description with a host that marks the PPD.
#include <gtest/gtest.h>

#include <functional>

#include "CommonSource/PDEBase/PPDCheckBox.h"
#include "CommonSource/PDEBase/PPDLaidOutControls.h"
#include "CommonSource/PDEBase/PPDPopupControl.h"
#include "PPDControlTestSupport.h"
#include "platform/views/Views.h"

using namespace pdebase;
using ppdtest::Marked;

namespace {

// The text view carries this tag and the popup receives its address as the title tag, so the popup
// can find the text to write its title into.
const int32_t kTitleTag = 10;

// Each test creates its controls with new and hands them to the panel through
// RunTimeAddNewControl; from then on no test deletes them. The views stay owned by the fixture,
// and the controls get raw pointers to them, so the views have to outlive the panel.
class PPDControls : public ::testing::Test {
 protected:
  // Virtual so that a derived fixture can bring its own PPD. It is called from SetUp, not from a
  // constructor, so the override is reached and the derived fixture's members already exist.
  virtual std::string PPDPath() { return ppdtest::FixturePath("testpanel.ppd"); }
  void SetUp() override {
    // A PPD that fails to open ends SetUp here, and the test body is skipped. TearDown still runs,
    // and resetting the empty panel pointer does nothing.
    ppd = ppdtest::OpenPPD(PPDPath());
    ASSERT_TRUE(ppd);
    ppdMarkDefaults(ppd.get());  // as the dialog host does when it opens the PPD
    host = std::make_unique<ppdtest::FakeHost>(ppd.get());
    // Filled before the panel gets its address below. The four keywords are the ones whose mutual
    // conflicts the greying tests rely on.
    BuildConstraintHashFromPPD(ppd.get(), &hash, {"ZRStaple", "ZRPunch", "ZRFold", "ZRBooklet"});
    panel = std::make_unique<BasePrintPanel>();
    panel->initWithCallback(host.get());
    panel->CreatePanel(nullptr);
    panel->SetxppdPtr(&hash);
  }
  // The panel goes first, while the host, the hash, the views and the PPD it was given pointers to
  // are still alive.
  void TearDown() override { panel.reset(); }

  // The vector keeps the view alive and the caller gets a plain pointer, valid until the fixture
  // is destroyed.
  zor::ui::PopUpButton* NewPopup(int tag) {
    auto v = std::make_shared<zor::ui::PopUpButton>();
    v->setTag(tag);
    v->setMenu("");
    views.push_back(v);
    return v.get();
  }
  zor::ui::Button* NewSwitch(int tag) {
    auto v = std::make_shared<zor::ui::Button>(zor::ui::ButtonType::Switch);
    v->setTag(tag);
    views.push_back(v);
    return v.get();
  }
  // The ini record is passed by address and may be the same one for several controls. Without a
  // title tag the popup is bound to no label.
  PPDPopupControl* AddPopup(int tag, const char* key, ListCtrlIniData* ini, const int32_t* titleTag = nullptr) {
    auto* c = new PPDPopupControl();
    c->CreateControl(NewPopup(tag), key, ini, nullptr, nullptr, nullptr, titleTag);
    panel->RunTimeAddNewControl(c);
    return c;
  }
  PPDCheckBox* AddCheck(int tag, const char* key, CheckBoxCtrlIniData* ini) {
    auto* c = new PPDCheckBox();
    c->CreateControl(NewSwitch(tag), key, ini, nullptr, nullptr, nullptr);
    panel->RunTimeAddNewControl(c);
    return c;
  }
  // The panel's first template pass, without a nib.
  void Build() {
    // Controls have to be added before this runs. Initialising comes first because it fills the
    // menus and finds the defaults from the PPD; only then can a marked choice be read into a
    // control and passed on to its view.
    panel->InitializeUserPane(nullptr, ppd.get());
    panel->SetCurrentPrintSettings(&host->settings, ppd.get(), host.get(), &host->session);
    panel->SetUIDataToIniData();
    panel->GetValueFromPreset();
    panel->SetCurrentValueToUI();
    panel->Open();
  }
  // One flag per menu item, in menu order, so position 3 of the result is item 3 of the popup. The
  // control must already have a popup view, since the cast result is used unchecked.
  static std::vector<bool> Enabled(PPDPopupControl* c) {
    std::vector<bool> out;
    auto* p = dynamic_cast<zor::ui::PopUpButton*>(c->GetControlPtr());
    for (int i = 0; i < p->numberOfItems(); ++i) out.push_back(p->itemAtIndex(i)->enabled);
    return out;
  }
  // The cast gives null when the control has no view or one of another kind.
  static zor::ui::PopUpButton* Popup(BaseControl* c) { return dynamic_cast<zor::ui::PopUpButton*>(c->GetControlPtr()); }
  static zor::ui::Button* Switch(BaseControl* c) { return dynamic_cast<zor::ui::Button*>(c->GetControlPtr()); }

  // Members are destroyed in reverse order: the panel first, then the views, the hash and the
  // host, and the PPD last because the others refer to it.
  ppdtest::PPDPtr ppd;
  std::unique_ptr<ppdtest::FakeHost> host;
  ConstraintMultimap hash;
  std::vector<std::shared_ptr<zor::ui::View>> views;
  std::unique_ptr<BasePrintPanel> panel;
  // Deliberately one record for several controls, to prove that none of them depends on it for its
  // own default. The second value is defaultValue.
  ListCtrlIniData sharedList{0, 0, -1, nullptr};
  CheckBoxCtrlIniData sharedCheck{0, 0, -1, nullptr};
};

}  // namespace

TEST_F(PPDControls, PopupTakesItemsTitleAndDefaultFromThePPD) {
  // The label is created without a keyword, so the title it shows later can only have come from
  // the popup.
  auto* label = new StaticTextEditControl();
  auto text = std::make_shared<zor::ui::StaticText>();
  text->setTag(kTitleTag);
  views.push_back(text);
  label->CreateControl(text.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  panel->RunTimeAddNewControl(label);
  PPDPopupControl* staple = AddPopup(1, "ZRStaple", &sharedList, &kTitleTag);
  Build();

  zor::ui::PopUpButton* p = Popup(staple);
  EXPECT_EQ(p->itemTitles(), (std::vector<std::string>{"Off", "Top Left", "Top Right", "Dual Left"}));
  // The menu shows the translated text, while the represented object keeps the PPD keyword: item 3
  // reads "Dual Left" but stands for "Dual".
  EXPECT_EQ(std::any_cast<std::string>(p->itemAtIndex(3)->representedObject), "Dual");
  // The label gets the option's text with a colon added; GetTitleText returns it without one.
  EXPECT_EQ(text->stringValue(), "Staple:");
  EXPECT_EQ(staple->GetTitleText(), std::optional<std::string>("Staple"));
  // The control's value counts from 1 while menu indexes count from 0, so the first item, "None",
  // is value 1 and "Dual" at index 3 would be value 4.
  EXPECT_EQ(staple->GetControlBlkPtr()->intValue(), 1);
  ASSERT_NE(staple->GetUISelectStr(), nullptr);
  EXPECT_EQ(*staple->GetUISelectStr(), "None");
  EXPECT_EQ(staple->GetIndexByStr("Dual"), 3);
  // The lookup respects case: "dual" is not the keyword "Dual" and gives -1.
  EXPECT_EQ(staple->GetSFStringArrayIndex("dual"), -1);
  EXPECT_EQ(staple->GetPPDChoices().size(), 4u);
}

TEST_F(PPDControls, PopupWithoutHashOrKeywordBuildsNothing) {
  PPDPopupControl* c = AddPopup(1, "ZRStaple", &sharedList);
  // This replaces the hash set in SetUp. The control asks its panel for the hash when it is
  // initialised, so clearing it after the control was added still makes initialisation fail, with
  // no data block and no menu items left behind.
  panel->SetxppdPtr(nullptr);
  EXPECT_FALSE(c->InitializeCtrl(nullptr, ppd.get()));
  EXPECT_EQ(c->GetControlBlkPtr(), nullptr);
  EXPECT_EQ(Popup(c)->numberOfItems(), 0);
}

TEST_F(PPDControls, GreysForbiddenChoicesAndRegreysAfterAnAgreedChange) {
  PPDPopupControl* staple = AddPopup(1, "ZRStaple", &sharedList);
  PPDPopupControl* punch = AddPopup(2, "ZRPunch", &sharedList);
  PPDCheckBox* booklet = AddCheck(3, "ZRBooklet", &sharedCheck);
  Build();
  // Fold Half is the PPD's default: it forbids both punches and the dual staple.
  EXPECT_EQ(Enabled(punch), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Enabled(staple), (std::vector<bool>{true, true, true, false}));

  // Build may already have put questions to the host. Clearing the record lets the exact
  // comparison below cover the click alone.
  host->asked.clear();
  ASSERT_TRUE(Switch(booklet)->userClick());
  EXPECT_EQ(host->asked, (std::vector<std::pair<std::string, std::string>>{{"ZRBooklet", "True"}}));
  EXPECT_EQ(Marked(ppd.get(), "ZRBooklet"), "True");
  // Booklet True forbids the left staple at index 1, on top of the dual staple at index 3 that
  // Fold Half already forbids. The popup is regreyed by the click itself, with no separate update
  // call.
  EXPECT_EQ(Enabled(staple), (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(booklet->ValueDidChange());

  // The user picks a staple that is not forbidden: marked through the host.
  host->asked.clear();
  ASSERT_TRUE(Popup(staple)->userSelectItem(2));
  EXPECT_EQ(host->asked, (std::vector<std::pair<std::string, std::string>>{{"ZRStaple", "Right"}}));
  EXPECT_EQ(Marked(ppd.get(), "ZRStaple"), "Right");
  // Item index 2 is stored as value 3, counting from 1.
  EXPECT_EQ(staple->GetValueFromUIDataBlk()->intValue(), 3);
}

// A conflict update sets only the items whose row changed while the items
// are as the control left them; whatever else changed the marks or the
// items in between, each update shows the marks as they are.
TEST_F(PPDControls, EachUpdateShowsTheMarksWhateverChangedThemInBetween) {
  PPDPopupControl* staple = AddPopup(1, "ZRStaple", &sharedList);
  Build();
  zor::ui::PopUpButton* items = Popup(staple);
  // Steps build on one another: each starts from the marks and items the step before left, so
  // their order matters and a new step changes what the later ones expect.
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<bool> enabled;
  };
  // Marks the PPD directly, past the host and the controls, so no control hears of the change
  // before the next update. The strings are literals, so the returned function may keep their
  // pointers.
  auto mark = [&](const char* option, const char* choice) {
    return [this, option, choice] { ppdMarkOption(ppd.get(), option, choice); };
  };
  const Step steps[] = {
      {"as built", [] {}, {true, true, true, false}},
      {"booklet marked by another", mark("ZRBooklet", "True"), {true, false, true, false}},
      {"an item enabled by another", [&] { items->setItemEnabled(1, true); }, {true, false, true, false}},
      {"an item disabled by another", [&] { items->setItemEnabled(0, false); }, {true, false, true, false}},
      {"the menu made again", [&] { staple->ReInitializeMenu(nullptr); }, {true, false, true, false}},
      {"fold off", mark("ZRFold", "Off"), {true, false, true, true}},
      {"nothing", [] {}, {true, false, true, true}},
      {"booklet off, fold again", [&] {
         // Two marks change before a single update. Item 1 becomes free and item 3 is forbidden
         // again, so the row goes from true, false, true, true to true, true, true, false in one
         // pass.
         mark("ZRBooklet", "False")();
         mark("ZRFold", "Tri")();
       }, {true, true, true, false}},
  };
  for (const Step& step : steps) {
    // The change has to come before the update. With both in one loop, a control that trusted its
    // memory of the last row would miss the items somebody else switched.
    step.change();
    panel->UpdateConflictsPanelControlFromPPD(ppd.get());
    EXPECT_EQ(Enabled(staple), step.enabled) << step.what;
  }
}

TEST_F(PPDControls, RefusedChangesKeepThePreviousChoice) {
  // The refused check box returns the controls its tables name, too.
  static const int32_t kStapleTag = 1;
  // The list of tags ends with a null pointer. The tables are static because the control is given
  // their addresses.
  static const int32_t* const kStapleList[] = {&kStapleTag, nullptr};
  // Indexed by the check box state: state 0 names no control, and state 1 names the staple popup,
  // which is disabled while the box is ticked.
  static const ControlIDList kDisable[] = {nullptr, kStapleList};
  static const ConstrainArray kBookletTable = {{kDisable, nullptr, nullptr, nullptr}};
  PPDPopupControl* staple = AddPopup(1, "ZRStaple", &sharedList);
  auto* booklet = new PPDCheckBox();
  booklet->CreateControl(NewSwitch(3), "ZRBooklet", &sharedCheck, &kBookletTable, nullptr, nullptr);
  panel->RunTimeAddNewControl(booklet);
  Build();

  // Refusal starts only after Build, so the controls first load their values from a host that
  // agrees.
  host->refuse = true;
  // The selection itself succeeds and reports true. The host then says no, and the control puts
  // the popup back to index 0, which is value 1.
  ASSERT_TRUE(Popup(staple)->userSelectItem(1));
  EXPECT_EQ(Popup(staple)->indexOfSelectedItem(), 0);
  EXPECT_EQ(Marked(ppd.get(), "ZRStaple"), "None");
  EXPECT_EQ(staple->GetValueFromUIDataBlk()->intValue(), 1);

  ASSERT_TRUE(Switch(booklet)->userClick());
  EXPECT_EQ(Switch(booklet)->state(), 0);
  EXPECT_EQ(booklet->GetValueFromUIDataBlk()->intValue(), 0);
  EXPECT_EQ(Marked(ppd.get(), "ZRBooklet"), "False");
  EXPECT_TRUE(Popup(staple)->isEnabled());
  // The count is checked as well as the view, so that a refused click leaves no constraint behind
  // on the popup.
  EXPECT_EQ(staple->GetConstrainCount(), 0);

  host->refuse = false;
  // The same click with an agreeing host does disable the popup. This shows the table is in
  // effect, so the enabled popup above was the result of taking the click back.
  ASSERT_TRUE(Switch(booklet)->userClick());
  EXPECT_FALSE(Popup(staple)->isEnabled());
}

TEST_F(PPDControls, CheckBoxStatesFollowTheFirstChoice) {
  PPDCheckBox* booklet = AddCheck(3, "ZRBooklet", &sharedCheck);  // False, True
  CheckBoxCtrlIniData coverIni{0, 0, -1, nullptr};
  PPDCheckBox* cover = AddCheck(4, "ZRCover", &coverIni);          // True, False
  CheckBoxCtrlIniData tabIni{0, 0, -1, nullptr};
  PPDCheckBox* tab = AddCheck(5, "ZRTabMode", &tabIni);            // On, Off; default On
  Build();
  struct Case {
    PPDCheckBox* box;
    int state;
    const char* choice;
  };
  // When False comes first, the state equals the choice index: booklet state 1 picks index 1,
  // "True". When True or On comes first, the index is 1 minus the state: cover state 1 picks index
  // 0, "True", and tab state 0 picks index 1, "Off".
  const Case cases[] = {{booklet, 1, "True"}, {booklet, 0, "False"}, {cover, 1, "True"},
                        {cover, 0, "False"},  {tab, 1, "On"},        {tab, 0, "Off"}};
  for (const Case& c : cases) {
    // Cleared for each case, so a size of 1 below means that the marking asked the host exactly
    // once.
    host->asked.clear();
    EXPECT_TRUE(c.box->PPDMarkOptionByIndex(ppd.get(), c.state));
    ASSERT_EQ(host->asked.size(), 1u);
    EXPECT_EQ(host->asked[0].second, c.choice) << c.box->GetPPDMainKey() << " " << c.state;
  }
  // Default state: the state of the default choice by the same mapping as
  // the marking, so a default "On" is ticked and Default marks "On".
  EXPECT_EQ(*static_cast<const uint32_t*>(cover->GetDefaultDataBlk()), 1u);
  EXPECT_EQ(*static_cast<const uint32_t*>(tab->GetDefaultDataBlk()), 1u);
  host->asked.clear();
  tab->SetDefaultValueToUI();
  ASSERT_FALSE(host->asked.empty());
  // Only the last question is compared, because the number of questions asked on the way to the
  // default is not part of this test.
  EXPECT_EQ(host->asked.back().second, "On");
  // A marked "On" shows as ticked (it is the choice of state 1).
  ppdMarkOption(ppd.get(), "ZRTabMode", "On");
  EXPECT_TRUE(tab->GetValueToPreset());
  EXPECT_EQ(tab->GetControlBlkPtr()->intValue(), 1);
  ppdMarkOption(ppd.get(), "ZRCover", "False");
  EXPECT_TRUE(cover->GetValueToPreset());
  // "False" is choice 1 of this option, and 1 minus 1 gives state 0.
  EXPECT_EQ(cover->GetControlBlkPtr()->intValue(), 0);
}

TEST_F(PPDControls, EachControlKeepsItsOwnDefaultThoughTheRecordIsShared) {
  PPDPopupControl* fold = AddPopup(1, "ZRFold", &sharedList);      // default Half: 2
  PPDPopupControl* staple = AddPopup(2, "ZRStaple", &sharedList);  // default None: 1
  Build();
  EXPECT_EQ(sharedList.defaultValue, 1u);  // the last control initialised wrote it
  // The record now holds 1, written by the staple popup. Fold still has to return to 2, so it must
  // have kept its own default at initialisation.
  fold->SetControlValueToDefault();
  staple->SetControlValueToDefault();
  EXPECT_EQ(fold->GetControlBlkPtr()->intValue(), 2);
  EXPECT_EQ(staple->GetControlBlkPtr()->intValue(), 1);
  // Moves the option away from its default behind the controls' backs, so that restoring the
  // default has a visible effect on the mark.
  ppdMarkOption(ppd.get(), "ZRFold", "Tri");
  host->asked.clear();
  panel->SetDefaultValueToUI();
  // Half is value 2, which is menu index 1.
  EXPECT_EQ(Popup(fold)->indexOfSelectedItem(), 1);
  EXPECT_EQ(Marked(ppd.get(), "ZRFold"), "Half");
}

TEST_F(PPDControls, PresetAsksTheHostAndWritesNoKey) {
  PPDPopupControl* staple = AddPopup(1, "ZRStaple", &sharedList);
  PPDCheckBox* booklet = AddCheck(3, "ZRBooklet", &sharedCheck);
  ppdMarkOption(ppd.get(), "ZRStaple", "Dual");
  // Fold Half, the default, forbids the dual staple. With Fold off, the two marks loaded by Build
  // do not conflict.
  ppdMarkOption(ppd.get(), "ZRFold", "Off");
  Build();
  EXPECT_EQ(staple->GetControlBlkPtr()->intValue(), 4);
  host->refuse = true;
  // The mark now differs from what the control holds. Loading it asks the host, and after the
  // refusal the control reports false and stays at value 4 instead of taking over "Left".
  ppdMarkOption(ppd.get(), "ZRStaple", "Left");
  EXPECT_FALSE(staple->GetValueToPreset());
  EXPECT_EQ(staple->GetControlBlkPtr()->intValue(), 4);
  // Both indexes lie outside 0 to 3, the range of the four choices.
  EXPECT_FALSE(staple->ConvertFromPresetIndex(4));
  EXPECT_FALSE(staple->ConvertFromPresetIndex(-1));

  zor::PrintSettings settings;
  panel->SetValueToTicket(&settings, false);
  // The choices live in the marked PPD, so writing to the ticket adds no entry to the print
  // settings.
  EXPECT_EQ(settings.size(), 0u);
  (void)booklet;
}

TEST_F(PPDControls, SummaryLines) {
  PPDPopupControl* staple = AddPopup(1, "ZRStaple", &sharedList);
  CheckBoxCtrlIniData coverIni{0, 0, -1, nullptr};
  PPDCheckBox* cover = AddCheck(4, "ZRCover", &coverIni);
  Build();
  SummaryDictionary dict;
  SummaryOrder order;
  panel->GetSummaryText(&dict, &order);
  // Lines are keyed by the option's text, not its keyword, and come in the order in which the
  // controls were added.
  EXPECT_EQ(order, (SummaryOrder{"Staple", "Cover Sheet"}));
  EXPECT_EQ(dict["Cover Sheet"], "With Cover");

  staple->Disable();
  cover->Disable();
  // Both containers are emptied so that the order below shows only what the second pass reported.
  dict.clear();
  order.clear();
  panel->GetSummaryText(&dict, &order);
  EXPECT_EQ(order, (SummaryOrder{"Cover Sheet"}));  // a disabled check box still reports
}

// ---------------------------------------------------------------------------
// Laid-out forms

TEST_F(PPDControls, LaidOutGeometryDefaultsAndReset) {
  // Left edge 30, gap 8, lowest row at -20, and six steps from there up to row 0. With views 25
  // high a row step is 33, so a row's y is -20 + (6 - row) * 33: row 0 gives 178, row 2 gives 112
  // and row 6 gives -20.
  static const CtrlPositionData layout = {30, 8, -20, 6};
  auto box = std::make_shared<zor::ui::Box>();
  views.push_back(box);
  auto tmpl = std::make_shared<zor::ui::StaticText>();
  tmpl->setAlignment(zor::ui::TextAlignment::Right);
  zor::ui::Font font;
  font.size = 11;
  tmpl->setFont(font);
  views.push_back(tmpl);

  EXPECT_EQ(PPDRowY(&layout, 0), 178);
  EXPECT_EQ(PPDRowY(&layout, 6), -20);

  // The control makes its own text view and takes alignment and font from the template, which is
  // why the template is set to values worth checking: right-aligned and size 11.
  auto* label = new PPDStaticTextCtrlExt();
  label->CreateControl(tmpl.get(), "ZRStaple", nullptr, nullptr, nullptr, nullptr, 120, 2, 1, box.get(), &layout);
  auto* popup = new PPDPopupControlExt();
  popup->CreateControl("ZRStaple", &sharedList, nullptr, nullptr, nullptr, 300, 120, label, 2, 1, box.get(), &layout);
  auto* check = new PPDCheckBoxExt();
  check->CreateControl("ZRCover", &sharedCheck, nullptr, nullptr, nullptr, 0, 1, box.get(), &layout);
  for (BaseControl* c : std::vector<BaseControl*>{label, popup, check}) {
    // The parent comes first because initialising looks up the conflict hash through the panel.
    // Initialising is also when the view is made, since the option's title comes from the PPD,
    // which CreateControl is not given.
    c->SetParenetPanel(panel.get());
    c->InitializeCtrl(nullptr, ppd.get());
    panel->RunTimeAddNewControl(c);
  }
  panel->SetCurrentPrintSettings(&host->settings, ppd.get(), host.get(), &host->session);

  // The popup shares the row with its label: x is 30 + 120 = 150, and of the total width 300 the
  // label takes 120, leaving 180.
  EXPECT_EQ(popup->GetBounds(), (zor::ui::Rect{150, 112, 180, 25}));
  EXPECT_EQ(popup->GetControlPtr()->frame(), (zor::ui::Rect{150, 112, 180, 25}));
  EXPECT_EQ(check->GetBounds(), (zor::ui::Rect{30, 178, 250, 25}));
  EXPECT_EQ(label->GetBounds(), (zor::ui::Rect{30, 112, 120, 25}));
  EXPECT_EQ(label->GetTextField()->stringValue(), "Staple");
  EXPECT_EQ(label->GetTextField()->alignment(), zor::ui::TextAlignment::Right);
  EXPECT_EQ(label->GetTextField()->font().size, 11);
  // The label, the popup and the check box each put the view they made into the box.
  EXPECT_EQ(box->subviews().size(), 3u);
  EXPECT_EQ(popup->GetCtrlInWhichGroup(), 1);
  EXPECT_EQ(std::string(popup->GetPPDMainKey()), "ZRStaple");

  // Default True: ticked, and restored by SetControlValueToDefault.
  EXPECT_EQ(Switch(check)->state(), 1);
  // Set away from the default first, so that the 1 below proves the restore.
  check->GetControlBlkPtr()->setIntValue(0);
  check->SetControlValueToDefault();
  EXPECT_EQ(check->GetControlBlkPtr()->intValue(), 1);
  EXPECT_EQ(popup->GetPPDDefaultValue(), 1);

  // Reset after a hide request enables but leaves it hidden.
  check->Hide();
  check->Disable();
  check->ResetStatus();
  EXPECT_TRUE(check->GetControlPtr()->isHidden());
  EXPECT_TRUE(check->GetControlPtr()->isEnabled());
  // Reset clears the count of hide requests without showing the view, so a count of 0 does not
  // mean that the control is visible.
  EXPECT_EQ(check->GetHideCount(), 0);
  label->PPDCtrlHide();
  EXPECT_TRUE(label->GetTextField()->isHidden());
  label->PPDCtrlShow();
  EXPECT_FALSE(label->GetTextField()->isHidden());
}

TEST_F(PPDControls, LaidOutCheckBoxGreysWhenItsOtherChoiceIsForbidden) {
  static const CtrlPositionData layout = {30, 8, -20, 6};
  auto box = std::make_shared<zor::ui::Box>();
  views.push_back(box);
  auto* check = new PPDCheckBoxExt();
  check->CreateControl("ZRBooklet", &sharedCheck, nullptr, nullptr, nullptr, 0, 1, box.get(), &layout);
  check->SetParenetPanel(panel.get());
  check->InitializeCtrl(nullptr, ppd.get());
  panel->RunTimeAddNewControl(check);
  panel->SetCurrentPrintSettings(&host->settings, ppd.get(), host.get(), &host->session);
  check->Open();
  EXPECT_TRUE(check->GetControlPtr()->isEnabled());
  ppdMarkOption(ppd.get(), "ZRStaple", "Left");  // forbids Booklet True
  panel->UpdateConflictsPanelControlFromPPD(ppd.get());
  // The box is unticked, so a click would pick Booklet True, which the left staple forbids. A
  // check box has no items to grey one by one, so the whole control is disabled.
  EXPECT_FALSE(check->GetControlPtr()->isEnabled());

  // Open loads the marked choice after its conflict update: the greying must
  // follow the state it ends up showing, not the one shown before.
  struct Case {
    int shownBefore;
    const char* marked;
    int shownAfter;
    bool enabled;  // greyed only while switching would pick Booklet True
  };
  // In the first case the ticked box would stay enabled, because switching it would pick the
  // allowed False. Once Open shows the marked False, switching would pick True, so it must be
  // greyed. The second case is the reverse: ticked after Open, the box can only switch to False
  // and stays enabled.
  const Case cases[] = {{1, "False", 0, false}, {0, "True", 1, true}};
  for (const Case& c : cases) {
    ppdMarkOption(ppd.get(), "ZRBooklet", c.marked);
    // Marked again for each case, so that the conflict is in place whatever the previous Open did
    // to the marks.
    ppdMarkOption(ppd.get(), "ZRStaple", "Left");
    Switch(check)->setState(c.shownBefore);
    check->GetControlPtr()->setEnabled(true);
    check->Open();
    EXPECT_EQ(Switch(check)->state(), c.shownAfter) << c.marked;
    EXPECT_EQ(check->GetControlPtr()->isEnabled(), c.enabled) << c.marked;
  }
}

TEST_F(PPDControls, LaidOutWithoutTitleMakesNoView) {
  static const CtrlPositionData layout = {30, 8, -20, 6};
  auto* popup = new PPDPopupControlExt();
  // An option the PPD does not have gives no title. Without a title the control makes neither a
  // view nor a data block.
  popup->CreateControl("ZRNoSuch", &sharedList, nullptr, nullptr, nullptr, 300, 120, nullptr, 0, 0, nullptr, &layout);
  popup->SetParenetPanel(panel.get());
  popup->InitializeCtrl(nullptr, ppd.get());
  EXPECT_EQ(popup->GetControlPtr(), nullptr);
  EXPECT_EQ(popup->GetControlBlkPtr(), nullptr);
  // This control was never added to the panel, so the test has to delete it.
  delete popup;
  // A keyword too long for the control's buffer binds nothing.
  auto* check = new PPDCheckBoxExt();
  // The temporary string is gone after this statement, so its pointer must not be needed when the
  // control is initialised below.
  check->CreateControl(std::string(300, 'K').c_str(), &sharedCheck, nullptr, nullptr, nullptr, 0, 0, nullptr, &layout);
  check->SetParenetPanel(panel.get());
  check->InitializeCtrl(nullptr, ppd.get());
  EXPECT_EQ(check->GetControlPtr(), nullptr);
  delete check;
}

// Odd forms the fixture printer does not have: a default no choice names,
// and a choice text longer than a check box's summary buffer.
class PPDControlsOdd : public PPDControls {
 protected:
  // The file has to exist before its path is returned, because SetUp opens it straight away.
  std::string PPDPath() override {
    // Mode has a default that none of its choices names, while Speed has a valid one for
    // comparison. The byte E9 is one character in the declared ISOLatin1 encoding but two in
    // UTF-8. The space after it is needed, as it ends the hex escape.
    const std::string body =
        "*OpenGroup: G/G\n"
        "*OpenUI *ZRMode/Mode: PickOne\n*DefaultZRMode: Missing\n"
        "*ZRMode Fast/Fast: \"\"\n*ZRMode Slow/Slow: \"\"\n*CloseUI: *ZRMode\n"
        "*OpenUI *ZRSpeed/Speed: PickOne\n*DefaultZRSpeed: Slow\n"
        "*ZRSpeed Fast/Fast: \"\"\n*ZRSpeed Slow/Slow: \"\"\n*CloseUI: *ZRSpeed\n"
        "*OpenUI *ZRLong/Long: Boolean\n*DefaultZRLong: True\n"
        "*ZRLong False/Off: \"\"\n"
        "*ZRLong True/Twenty-two ASCII bytes\xE9 and more: \"\"\n*CloseUI: *ZRLong\n"
        "*CloseGroup: G\n";
    ppdtest::WriteText(dir.file("odd.ppd"), ppdtest::MiniPPD(body));
    return dir.file("odd.ppd");
  }
  // A derived member is destroyed before the base fixture's, so the file is deleted while the PPD
  // object still exists; ppdOpenFile has finished reading it by then.
  ppdtest::TempDir dir;
};

TEST_F(PPDControlsOdd, UnnamedDefaultAndLongSummaryText) {
  // 7 matches none of the two choices, so finding it unchanged shows that initialising wrote
  // nothing to the record.
  ListCtrlIniData ini{0, 7, -1, nullptr};
  PPDPopupControl* mode = AddPopup(1, "ZRMode", &ini);
  CheckBoxCtrlIniData longIni{0, 0, -1, nullptr};
  PPDCheckBox* box = AddCheck(2, "ZRLong", &longIni);
  // Only the initialising step runs here, so the checks below see its effect before Build loads
  // any value.
  panel->InitializeUserPane(nullptr, ppd.get());
  EXPECT_EQ(ini.defaultValue, 7u);  // the record keeps what it had
  EXPECT_EQ(Popup(mode)->indexOfSelectedItem(), 0);
  Build();
  EXPECT_EQ(Switch(box)->state(), 1);
  SummaryDictionary dict;
  SummaryOrder order;
  box->GetSummaryText(&dict, &order);
  // 22 bytes fit; the two-byte character after them would not.
  EXPECT_EQ(dict["Long"], "Twenty-two ASCII bytes");
}

TEST_F(PPDControlsOdd, AnUnnamedDefaultIsTheControlsOwnNotTheSharedRecords) {
  // Speed (default Slow, 2) is initialised after Mode and writes the shared
  // record; Mode's default names no choice and stays its first item.
  PPDPopupControl* mode = AddPopup(1, "ZRMode", &sharedList);
  PPDPopupControl* speed = AddPopup(2, "ZRSpeed", &sharedList);
  Build();
  EXPECT_EQ(sharedList.defaultValue, 2u);
  // Reading the shared record here would give 2, "Slow". The control's own fallback is value 1,
  // its first item.
  mode->SetControlValueToDefault();
  speed->SetControlValueToDefault();
  EXPECT_EQ(mode->GetControlBlkPtr()->intValue(), 1);
  EXPECT_EQ(speed->GetControlBlkPtr()->intValue(), 2);
  host->asked.clear();
  mode->SetDefaultValueToUI();
  ASSERT_FALSE(host->asked.empty());
  // The fallback also reaches the host as a real choice, "Fast", and not as the unknown keyword
  // "Missing".
  EXPECT_EQ(host->asked.back(), (std::pair<std::string, std::string>{"ZRMode", "Fast"}));
}
