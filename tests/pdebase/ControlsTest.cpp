// The free controls: popup list, check box, radio group, stepper, text
// field with formatter and filters, label.
#include "TestSupport.h"

#include "CommonSource/PDEBase/ConstraintHash.h"

namespace {

// The tag given to a view is also the id that the constraint tables use: a list made with
// Make({201}) acts on the control whose view was added with tag 201. A test therefore has to keep
// the tags in its tables and views in step.
class ControlsTest : public PDEBaseTest {
 protected:
  // A plain control the tables act on.
  pt::BaseControl *Target(int tag) {
    auto *c = new pt::BaseControl();
    c->CreateControl(AddView<zor::ui::View>(tag));
    // The id lists hold numbers and not pointers, so a target has to be known to the panel before
    // a list naming it can take effect.
    panel_->RunTimeAddNewControl(c);
    return c;
  }
  bool Enabled(pt::BaseControl *c) { return c->GetControlPtr()->isEnabled(); }
  bool Hidden(pt::BaseControl *c) { return c->GetControlPtr()->isHidden(); }
  // Initialise, load, show: the first template pass.
  void FirstPass() {
    // The order matters. The settings must be handed over before the preset is read from them, and
    // the loaded values must be in the control blocks before the last call shows them. Tests that
    // change settings_ call this again to go through the whole load once more.
    panel_->InitializeUserPane(bundle_.get(), nullptr);
    panel_->SetCurrentPrintSettings(&settings_, nullptr, nullptr, &session_);
    panel_->SetUIDataToIniData();
    panel_->GetValueFromPreset();
    panel_->SetCurrentValueToUI();
  }
  // Builds the id lists and the tables of them. A table has one row per pop-up item, or row 0 for
  // off and row 1 for on with check boxes and radio buttons; a null row means no list.
  IdLists ids_;
};

// ---------------------------------------------------------------------------
// Popup

const char *kItems[] = {"Item A", "Item B", "Missing Key", nullptr};

// Item keys are translated through the bundle for display, and a key without a translation is
// shown as it stands. This differs from check boxes and push buttons, which then show "no
// translation".
TEST_F(ControlsTest, PopupMenuTitlesAndItems) {
  // The second number is the default value. Pop-up values count from 1, with 0 for no item, so 1
  // here means "Item A".
  static pt::ListCtrlIniData ini = {0, 1, -1, kItems};
  auto *button = AddPopup(101);
  auto *popup = new pt::PopupControl();
  popup->CreateControl(button, &ini, nullptr, nullptr, nullptr);
  EXPECT_FALSE(button->autoenablesItems());
  panel_->RunTimeAddNewControl(popup);
  ASSERT_TRUE(popup->InitializeCtrl(bundle_.get(), nullptr));
  EXPECT_EQ((std::vector<std::string>{"First", "Second", "Missing Key"}), button->itemTitles());
  // The title is translated but the represented object keeps the original key, so code that needs
  // to identify an item must use the object and not the title.
  EXPECT_EQ("Item B", std::any_cast<std::string>(button->itemAtIndex(1)->representedObject));

  // A null item list is accepted: initialisation succeeds on a button that has a menu.
  static pt::ListCtrlIniData noItems = {0, 1, -1, nullptr};
  pt::PopupControl empty;
  empty.CreateControl(AddPopup(102), &noItems, nullptr, nullptr, nullptr);
  EXPECT_TRUE(empty.InitializeCtrl(bundle_.get(), nullptr));

  // Without a menu no blocks are made.
  pt::PopupControl menuless;
  // AddView gives a button without a menu, unlike AddPopup. The control then has no value blocks,
  // so a caller must expect a null block pointer after a failed initialisation.
  menuless.CreateControl(AddView<zor::ui::PopUpButton>(103), &ini, nullptr, nullptr, nullptr);
  EXPECT_FALSE(menuless.InitializeCtrl(bundle_.get(), nullptr));
  EXPECT_EQ(nullptr, menuless.GetControlBlkPtr());
  EXPECT_FALSE(menuless.SetControlValueToUI());
}

// Going from one item to another first undoes the lists of the old item and then applies those of
// the new one. Disabling is counted, so a control named by both items must come out with a count
// of 1.
TEST_F(ControlsTest, PopupConstraintStepsByItem) {
  static const char *items[] = {"Item A", "Item B", "Item C", nullptr};
  static pt::ListCtrlIniData ini = {0, 1, -1, items};
  auto *both = Target(201);     // in disable lists of item 1 and item 3
  auto *first = Target(202);    // disable list of item 1
  auto *third = Target(203);    // disable list of item 3
  auto *hide1 = Target(204);    // hide list of item 1
  auto *hide3 = Target(205);    // hide list of item 3
  auto *updated = Target(206);  // update list of item 2
  // The tables stand in the order disable, hide, update. Row 0 belongs to item 1, so the null in
  // the middle of the first table means that item 2 disables nothing.
  pt::ConstrainArray constrain = {{ids_.Table({ids_.Make({201, 202}), nullptr, ids_.Make({201, 203})}),
                                   ids_.Table({ids_.Make({204}), nullptr, ids_.Make({205})}),
                                   ids_.Table({nullptr, ids_.Make({206}), nullptr}), nullptr}};
  auto *button = AddPopup(101);
  auto *popup = new pt::PopupControl();
  popup->CreateControl(button, &ini, &constrain, nullptr, nullptr);
  panel_->RunTimeAddNewControl(popup);
  FirstPass();

  // First replay: the lists of item 1 apply, nothing is undone.
  EXPECT_FALSE(Enabled(both));
  EXPECT_FALSE(Enabled(first));
  EXPECT_TRUE(Enabled(third));
  EXPECT_TRUE(Hidden(hide1));
  EXPECT_FALSE(Hidden(hide3));
  // The first item has index 0 in the menu and value 1 in the block.
  EXPECT_EQ(1, popup->GetValueFromUIDataBlk()->intValue());

  // userSelectItem takes the menu index, so 2 is item 3 and the block holds 3 afterwards. Control
  // 202 is released, 203 is taken, and 201 is released and taken again.
  ASSERT_TRUE(button->userSelectItem(2));
  EXPECT_FALSE(Enabled(both));
  EXPECT_TRUE(Enabled(first));
  EXPECT_FALSE(Enabled(third));
  EXPECT_FALSE(Hidden(hide1));
  EXPECT_TRUE(Hidden(hide3));
  // 1 from item 1, minus 1 on leaving it, plus 1 from item 3 gives 1. A step that applied without
  // undoing would leave 2, and the control would stay disabled after the next change.
  EXPECT_EQ(1, both->GetConstrainCount());
  EXPECT_EQ(3, popup->GetValueFromUIDataBlk()->intValue());

  // The item already shown changes nothing.
  ASSERT_TRUE(button->userSelectItem(2));
  // Applying item 3's list a second time without an undo would raise both counts to 2.
  EXPECT_EQ(1, both->GetConstrainCount());
  EXPECT_EQ(1, third->GetConstrainCount());

  // The update list of item 2 reaches its control.
  struct Counter : pt::BaseControl {
    int updates = 0;
    // The comma expression counts the call and still returns 0.
    int Update() override { return ++updates, 0; }
  };
  auto *counter = new Counter();
  counter->CreateControl(AddView<zor::ui::View>(207));
  panel_->RunTimeAddNewControl(counter);
  (void)updated;
  // The copy keeps the disable and hide tables; just the update table is replaced, with item 2 now
  // naming the counter, 207.
  pt::ConstrainArray withUpdate = constrain;
  withUpdate.tables[pt::kConstrainUpdate] = ids_.Table({nullptr, ids_.Make({207}), nullptr});
  // Creating the control again on the same button means repeating its set-up: initialise, connect
  // the action, then read the button. The last call matters because the value in the UI block is
  // what the next selection is compared with and undone from.
  popup->CreateControl(button, &ini, &withUpdate, nullptr, nullptr);
  popup->InitializeCtrl(bundle_.get(), nullptr);
  popup->setTargetandAction();
  popup->GetValueFromUI();
  ASSERT_TRUE(button->userSelectItem(1));
  EXPECT_EQ(1, counter->updates);

  // Selecting via the program and reading back.
  int32_t zero = 0;
  // A value from outside counts from 0, so 0 selects the first item. The 4 is the size of the
  // value in bytes.
  EXPECT_TRUE(popup->SetExternalValueToUI(&zero, 4));
  EXPECT_EQ(0, button->indexOfSelectedItem());
  // The same number means something else in the control's own block, where values count from 1: 0
  // clears the selection, which gives index -1, and reading the button back turns -1 into 0 again.
  popup->GetControlBlkPtr()->setIntValue(0);
  EXPECT_TRUE(popup->SetControlValueToUI());
  EXPECT_EQ(-1, button->indexOfSelectedItem());
  EXPECT_EQ(0, popup->GetValueFromUI()->intValue());
}

TEST_F(ControlsTest, PopupWithMoreItemsThanTableRowsRunsNoStepBeyondTheTable) {
  // Two rows for four items (as a PPD pop-up with more choices than its
  // table): items 3 and 4 have no row, in every step alike.
  static const char *items[] = {"Item A", "Item B", "Item C", "Item D", nullptr};
  // Four items against two rows: values 3 and 4 would be rows 2 and 3, past the end of each table
  // below.
  static pt::ListCtrlIniData ini = {0, 1, -1, items};
  auto *disabled = Target(201);
  auto *hidden = Target(202);
  struct Counter : pt::BaseControl {
    int updates = 0;
    int Update() override { return ++updates, 0; }
  };
  auto *counter = new Counter();
  counter->CreateControl(AddView<zor::ui::View>(203));
  panel_->RunTimeAddNewControl(counter);
  pt::ConstrainArray constrain = {{ids_.Table({nullptr, ids_.Make({201})}),
                                   ids_.Table({nullptr, ids_.Make({202})}),
                                   ids_.Table({nullptr, ids_.Make({203})}), nullptr}};
  EXPECT_EQ(2u, constrain.tables[pt::kConstrainDisable].size());
  // Indexing past the last row gives null, the same as a row without a list, so a step needs no
  // separate case for missing rows.
  EXPECT_EQ(nullptr, constrain.tables[pt::kConstrainDisable][2]);
  auto *button = AddPopup(101);
  auto *popup = new pt::PopupControl();
  popup->CreateControl(button, &ini, &constrain, nullptr, nullptr);
  panel_->RunTimeAddNewControl(popup);
  FirstPass();
  // Menu index 1 is item 2, the last item that has a row. All three of its lists must run once.
  ASSERT_TRUE(button->userSelectItem(1));
  EXPECT_FALSE(Enabled(disabled));
  EXPECT_TRUE(Hidden(hidden));
  EXPECT_EQ(1, counter->updates);
  // The path is item 2 to 4, then 3, then 4. The first move undoes a real row; the later ones both
  // leave and enter items without a row, so undoing has to respect the table's end as well as
  // applying.
  for (int item : {3, 2, 3}) {
    ASSERT_TRUE(button->userSelectItem(item));
    // Leaving item 2 gives back what it took; items 3 and 4 take nothing.
    EXPECT_TRUE(Enabled(disabled)) << item;
    EXPECT_FALSE(Hidden(hidden)) << item;
  }
  // Still the single update from item 2: entering items 3 and 4 finds no update list, and leaving
  // an item does not run one.
  EXPECT_EQ(1, counter->updates);
}

TEST_F(ControlsTest, PopupWithoutSelectionBeforeTheEventUndoesNothing) {
  static const char *items[] = {"Item A", "Item B", nullptr};
  static pt::ListCtrlIniData ini = {0, 1, -1, items};
  auto *a = Target(201);
  pt::ConstrainArray constrain = {{ids_.Table({ids_.Make({201}), nullptr}), ids_.Table({ids_.Make({201}), nullptr}),
                                   nullptr, nullptr}};
  auto *button = AddPopup(101);
  auto *popup = new pt::PopupControl();
  popup->CreateControl(button, &ini, &constrain, nullptr, nullptr);
  panel_->RunTimeAddNewControl(popup);
  // The panel is initialised but the values are not shown, so no list has been applied and both
  // counts on the target start at 0.
  panel_->InitializeUserPane(bundle_.get(), nullptr);
  // Value 0 would give row -1 if it were turned into an index without a check. The move from it to
  // item 2 must skip the undo, or it would take off a count that no step had put on.
  popup->GetValueFromUIDataBlk()->setIntValue(0);  // stored value 0: no item
  button->userSelectItem(1);
  EXPECT_EQ(0, a->GetConstrainCount());  // no enable for "no item"
  EXPECT_EQ(0, a->GetHideCount());
  EXPECT_TRUE(Enabled(a));
}

TEST_F(ControlsTest, PopupWithOnlyHideListsShowsAgainAfterTheFirstReplay) {
  static const char *items[] = {"Item A", "Item B", nullptr};
  static pt::ListCtrlIniData ini = {0, 1, -1, items};
  auto *a = Target(201);
  // The disable table is null while the hide table is not. Each table has to be looked at by
  // itself: a missing first one must not stop the hide list from being undone.
  pt::ConstrainArray constrain = {{nullptr, ids_.Table({ids_.Make({201}), nullptr}), nullptr, nullptr}};
  auto *button = AddPopup(101);
  auto *popup = new pt::PopupControl();
  popup->CreateControl(button, &ini, &constrain, nullptr, nullptr);
  panel_->RunTimeAddNewControl(popup);
  FirstPass();
  EXPECT_TRUE(Hidden(a));  // item 1's hide list
  // The first replay has to leave the shown item in the UI block, since the next selection undoes
  // the lists of whatever value it finds there.
  EXPECT_EQ(1, popup->GetValueFromUIDataBlk()->intValue());

  // Leaving item 1 takes the hide count from 1 back to 0. The round trip that follows repeats
  // this, to show that hiding and showing stay in balance.
  ASSERT_TRUE(button->userSelectItem(1));
  EXPECT_FALSE(Hidden(a));
  EXPECT_EQ(0, a->GetHideCount());
  ASSERT_TRUE(button->userSelectItem(0));
  ASSERT_TRUE(button->userSelectItem(1));
  EXPECT_FALSE(Hidden(a));
  EXPECT_EQ(0, a->GetHideCount());
}

TEST_F(ControlsTest, PopupPresetWriteAndFallback) {
  static pt::ListCtrlIniData ini = {0, 2, -1, kItems};
  pt::AccessInfo access = {0, 0, "com.zor.PopupTicket", nullptr};
  auto *button = AddPopup(101);
  auto *popup = new pt::PopupControl();
  popup->CreateControl(button, &ini, nullptr, &access, nullptr);
  panel_->RunTimeAddNewControl(popup);

  struct Case {
    // Null means that the key is not in the settings at all.
    const char *stored;
    // Spaces around a number are accepted, as in " 1 ". Letters, trailing characters, an empty
    // string or a number too large for 32 bits give the default, 2.
    int expected;
  } cases[] = {{"3", 3}, {nullptr, 2}, {"abc", 2}, {"", 2}, {"99999999999", 2}, {" 1 ", 1}, {"2x", 2}};
  for (const auto &c : cases) {
    // Without clearing, the case with no stored value would read what the case before it had left.
    settings_.clear();
    if (c.stored) {
      ASSERT_EQ(zor::noErr, settings_.setValue("com.zor.PopupTicket", c.stored));
    }
    FirstPass();
    EXPECT_EQ(c.expected, popup->GetValueFromControl()->intValue()) << (c.stored ? c.stored : "(absent)");
  }
  // Menu index 0 becomes value 1 in the UI block. The ticket is written from the committed block,
  // so SetValueFromUIToControl has to come before SetValueToTicket; left out, the old value would
  // be written.
  button->userSelectItem(0);
  panel_->SetValueFromUIToControl();
  // The panel reports success as 0, while the controls' own SetValueToTicket returns true for it.
  EXPECT_EQ(0, panel_->SetValueToTicket(&settings_, false));
  EXPECT_EQ("1", Setting("com.zor.PopupTicket"));
}

TEST_F(ControlsTest, PopupConflictQuestionAsksTheHash) {
  ppd_file_t *ppd = ppdOpenFile(FixturePath("zor-test.ppd").c_str());
  ASSERT_NE(nullptr, ppd);
  // Locate ZRStaple Left and PageSize Letter in the PPD.
  pt::x_constraints left{}, letter{};
  // The hash stores positions in the PPD and not names, so the test finds the group, option and
  // choice indexes by comparing keywords. This covers the top-level groups and not their
  // subgroups.
  for (int g = 0; g < ppd->num_groups; ++g)
    for (int o = 0; o < ppd->groups[g].num_options; ++o)
      for (int c = 0; c < ppd->groups[g].options[o].num_choices; ++c) {
        std::string opt = ppd->groups[g].options[o].keyword, ch = ppd->groups[g].options[o].choices[c].choice;
        pt::x_constraints at{uint16_t(g), uint16_t(o), uint16_t(c)};
        if (opt == "ZRStaple" && ch == "Left") left = at;
        if (opt == "PageSize" && ch == "Letter") letter = at;
      }
  pt::ConstraintMultimap hash;
  // Two entries share one key, and the matching one is put in second. A lookup that stopped at the
  // first entry would miss the conflict with "Left".
  hash.emplace("PageSize:Letter", letter);
  hash.emplace("PageSize:Letter", left);
  static pt::ListCtrlIniData ini = {0, 1, -1, kItems};
  auto *popup = new pt::PopupControl();
  popup->CreateControl(AddPopup(101), &ini, nullptr, nullptr, nullptr);
  panel_->RunTimeAddNewControl(popup);
  EXPECT_FALSE(popup->isChoiceConflicted("PageSize:Letter", "ZRStaple", "Left", ppd));  // no hash yet
  // The hash is given to the panel and not to the pop-up, yet the pop-up's answer changes. The
  // panel gets its address, so the map must outlive the questions below.
  panel_->SetxppdPtr(&hash);
  EXPECT_TRUE(popup->isChoiceConflicted("PageSize:Letter", "ZRStaple", "Left", ppd));
  // Three ways to get no conflict: a choice that is not among the entries, a key that is not in
  // the hash, and no PPD to look the names up in.
  EXPECT_FALSE(popup->isChoiceConflicted("PageSize:Letter", "ZRStaple", "None", ppd));
  EXPECT_FALSE(popup->isChoiceConflicted("PageSize:A4", "ZRStaple", "Left", ppd));
  EXPECT_FALSE(popup->isChoiceConflicted("PageSize:Letter", "ZRStaple", "Left", nullptr));
  ppdClose(ppd);
}

// ---------------------------------------------------------------------------
// Check box

TEST_F(ControlsTest, CheckBoxTablesByState) {
  // The second number, 0, is the default: the box starts off.
  static pt::CheckBoxCtrlIniData ini = {0, 0, -1, "Check Title"};
  auto *a = Target(201);
  // Row 0 is for off and row 1 for on, so control 201 is hidden while the box is off and disabled
  // while it is on.
  pt::ConstrainArray constrain = {{ids_.Table({nullptr, ids_.Make({201})}), ids_.Table({ids_.Make({201}), nullptr}),
                                   nullptr, nullptr}};
  pt::AccessInfo access = {0, 0, "com.zor.CheckTicket", nullptr};
  auto *button = AddSwitch(101);
  auto *box = new pt::CheckBox();
  box->CreateControl(button, &ini, &constrain, &access, nullptr);
  panel_->RunTimeAddNewControl(box);
  FirstPass();
  EXPECT_EQ("Staple", button->title());
  // First replay: hide list [0] applies; nothing is enabled or shown.
  EXPECT_TRUE(Hidden(a));
  EXPECT_TRUE(Enabled(a));
  // Going to off would normally undo the disable list for on. On the first replay nothing has been
  // applied yet, so the count must stay 0.
  EXPECT_EQ(0, a->GetConstrainCount());
  EXPECT_EQ(0, box->GetValueFromUIDataBlk()->intValue());

  // The click goes from row 0 to row 1: the hide list for off is undone and the disable list for
  // on is applied.
  ASSERT_TRUE(button->userClick());
  EXPECT_FALSE(Enabled(a));
  EXPECT_FALSE(Hidden(a));
  EXPECT_EQ(1, box->GetValueFromUIDataBlk()->intValue());

  panel_->SetValueFromUIToControl();
  panel_->SetValueToTicket(&settings_, false);
  EXPECT_EQ("1", Setting("com.zor.CheckTicket"));

  // A disabled box keeps its state when the default is shown.
  button->setEnabled(false);
  // The default is 0, so a box that did take it would show state 0 here.
  box->SetDefaultValueToUI();
  EXPECT_EQ(1, button->state());
}

TEST_F(ControlsTest, CheckBoxPresetOutsideZeroOrOneStaysWithinTheTwoSlots) {
  static pt::CheckBoxCtrlIniData ini = {0, 0, -1, "No Such Key"};
  auto *a = Target(201);
  // Exactly two slots per table.
  pt::ConstrainArray constrain = {{ids_.Table({nullptr, ids_.Make({201})}), ids_.Table({nullptr, nullptr}),
                                   ids_.Table({nullptr, nullptr}), nullptr}};
  pt::AccessInfo access = {0, 0, "com.zor.CheckTicket", nullptr};
  auto *button = AddSwitch(101);
  auto *box = new pt::CheckBox();
  box->CreateControl(button, &ini, &constrain, &access, nullptr);
  panel_->RunTimeAddNewControl(box);
  // A value above 1, a negative one and the largest 32-bit integer. As row numbers without a
  // limit, all three would lie outside a table of two rows.
  for (const char *stored : {"2", "-7", "2147483647"}) {
    ASSERT_EQ(zor::noErr, settings_.setValue("com.zor.CheckTicket", stored));
    box->GetValueFromUIDataBlk();
    FirstPass();
    // The stored number is kept as it was read; it is brought down to 0 or 1 for showing and for
    // choosing a row. So 2 uses row 1 and disables the target, while -7 uses row 0, which is
    // empty.
    EXPECT_EQ(std::atoi(stored), box->GetValueFromControl()->intValue());
    EXPECT_EQ(std::atoi(stored) > 0, !Enabled(a)) << stored;  // shown as on: slot 1
    // The UI block can hold any number; the steps still index slot 0 or 1.
    box->GetValueFromUIDataBlk()->setIntValue(std::atoi(stored));
    box->SimulationUIEventHandler();
    // Gives back what this round disabled. Otherwise the disable left by "2" would still be there
    // when "-7" expects the target to be enabled.
    panel_->ResetControlStatus();
  }
  EXPECT_EQ("no translation", button->title());

  // Text that is not a number is refused as a whole and the default, 0, is used.
  ASSERT_EQ(zor::noErr, settings_.setValue("com.zor.CheckTicket", "on"));
  FirstPass();
  EXPECT_EQ(0, box->GetValueFromControl()->intValue());  // the default
}

// ---------------------------------------------------------------------------
// Radio buttons

class RadioTest : public ControlsTest {
 protected:
  // Builds a group of two where each button disables its own target while it is on and names its
  // partner in its update table. The defaults can be changed so that a test can start with neither
  // button on.
  void Build(uint32_t defaultA = 1, uint32_t defaultB = 0) {
    // The ini data, tables and access info are members and not locals because the controls get
    // their addresses and are used after Build has returned.
    iniA = {1, defaultA, -1, "Radio mm", "Radio mm"};
    iniB = {0, defaultB, -1, "Radio inch", "Radio inch"};
    tA = Target(501);
    tB = Target(502);
    conA = {{ids_.Table({nullptr, ids_.Make({501})}), nullptr, ids_.Table({ids_.Make({402})}), nullptr}};
    conB = {{ids_.Table({nullptr, ids_.Make({502})}), nullptr, ids_.Table({ids_.Make({401})}), nullptr}};
    accessA = {0, 0, "com.zor.MmTicket", nullptr};
    bA = AddSwitch(401, zor::ui::ButtonType::Radio);
    bB = AddSwitch(402, zor::ui::ButtonType::Radio);
    a = new pt::RadioButton();
    a->CreateControl(bA, &iniA, &conA, &accessA, nullptr);
    b = new pt::RadioButton();
    // Without access info the second button has no ticket key of its own. The first one's key
    // carries the choice for both: "1" for millimetres and "0" for inches.
    b->CreateControl(bB, &iniB, &conB, nullptr, nullptr);
    // The group is initialised before it gets its buttons. Adding one returns its position, and
    // these positions are the numbers that GetcurRadio and SetcurRadio work with.
    group.InitGroup();
    EXPECT_EQ(0, group.RunTimeAddNewControl(a));
    EXPECT_EQ(1, group.RunTimeAddNewControl(b));
    // Both registrations are made: the group keeps the buttons exclusive, and the panel loads,
    // shows and writes them.
    panel_->RunTimeAddNewControl(a);
    panel_->RunTimeAddNewControl(b);
  }
  pt::RadioButtonIniData iniA{}, iniB{};
  pt::ConstrainArray conA{}, conB{};
  pt::AccessInfo accessA{};
  pt::BaseControl *tA = nullptr, *tB = nullptr;
  zor::ui::Button *bA = nullptr, *bB = nullptr;
  pt::RadioButton *a = nullptr, *b = nullptr;
  pt::RadioGroup group;
};

TEST_F(RadioTest, ClickKeepsTheGroupExclusive) {
  Build();
  FirstPass();
  EXPECT_EQ("Millimetres", bA->title());
  EXPECT_EQ(0, group.GetcurRadio());
  EXPECT_EQ(1, bA->state());
  EXPECT_FALSE(Enabled(tA));
  EXPECT_TRUE(Enabled(tB));

  // One click has to bring four things along: both views, the current position, both UI blocks and
  // both buttons' lists. The first button's disable list is undone as the second one's is applied.
  ASSERT_TRUE(bB->userClick());
  EXPECT_EQ(1, group.GetcurRadio());
  EXPECT_EQ(0, bA->state());
  EXPECT_EQ(1, bB->state());
  EXPECT_TRUE(Enabled(tA));
  EXPECT_FALSE(Enabled(tB));
  EXPECT_EQ(0, a->GetValueFromUIDataBlk()->intValue());
  EXPECT_EQ(1, b->GetValueFromUIDataBlk()->intValue());
  EXPECT_EQ(b, a->GetAnotherRadioCtrlFromGroup());
  EXPECT_EQ(a, b->GetAnotherRadioCtrlFromGroup());

  panel_->SetValueFromUIToControl();
  panel_->SetValueToTicket(&settings_, false);
  // The first button was not clicked, but its block followed to 0, so its key in the ticket is
  // right.
  EXPECT_EQ("0", Setting("com.zor.MmTicket"));
}

// A button whose switch its fields can refuse.
class GuardedRadio : public pt::RadioButton {
 public:
  // Sends a click through the checked path, where the answer of ValidateConstrains decides whether
  // the switch stands. The flag lets a test choose that answer before a click.
  bool UIEventHandler() override { return ValidatedUIEventHandler(); }
  bool ValidateConstrains() override { return valid; }
  bool valid = true;
};

// With the views grouped as the nibs group them, a click switches the
// partner's view off before the handlers run. A refused click is set back
// whole, and an accepted one makes the partner follow with its lists, on
// systems before 10.8 too.
TEST_F(RadioTest, GroupedViewsRefusedAndAcceptedClicks) {
  int base = 800;
  // These are Darwin releases; for them the major number minus 4 gives the system's minor version,
  // so 11 is 10.7 and 12 is 10.8.
  for (const char *release : {"11.4.0", "12.0.0"}) {
    SetRelease(release);
    // New tags for each round: 811 to 813, then 821 to 823, so a list cannot mean a view from the
    // round before.
    base += 10;
    IdLists ids;
    auto *t = Target(base + 1);  // disabled while the first button is off
    static pt::RadioButtonIniData iniOn = {0, 1, -1, "Radio mm", nullptr};
    static pt::RadioButtonIniData iniOff = {0, 0, -1, "Radio inch", nullptr};
    // Row 0 holds the target, so it is disabled when the first button goes off. That makes it
    // visible whether the partner ran its own steps or just had its view switched.
    pt::ConstrainArray conFirst = {{ids.Table({ids.Make({base + 1}), nullptr}), nullptr,
                                    ids.Table({ids.Make({base + 3})}), nullptr}};
    pt::ConstrainArray conSecond = {{nullptr, nullptr, ids.Table({ids.Make({base + 2})}), nullptr}};
    auto *v1 = AddSwitch(base + 2, zor::ui::ButtonType::Radio);
    auto *v2 = AddSwitch(base + 3, zor::ui::ButtonType::Radio);
    // The release string serves as the group's name. It differs between the rounds, so views from
    // the two rounds do not switch each other off.
    v1->setRadioGroup(release);
    v2->setRadioGroup(release);
    auto *first = new GuardedRadio();
    first->CreateControl(v1, &iniOn, &conFirst, nullptr, nullptr);
    auto *second = new GuardedRadio();
    second->CreateControl(v2, &iniOff, &conSecond, nullptr, nullptr);
    pt::RadioGroup g;
    g.InitGroup();
    g.RunTimeAddNewControl(first);
    g.RunTimeAddNewControl(second);
    panel_->RunTimeAddNewControl(first);
    panel_->RunTimeAddNewControl(second);
    FirstPass();
    panel_->SetDefaultValueToUI();
    ASSERT_EQ(v1->state(), 1) << release;
    ASSERT_TRUE(Enabled(t)) << release;

    second->valid = false;
    // The click itself is delivered, so userClick returns true even though the control then
    // refuses the switch.
    ASSERT_TRUE(v2->userClick());
    // The view had already switched the first button off when the refusal came, so both states
    // have to be restored, not just that of the clicked button.
    EXPECT_EQ(v1->state(), 1) << release;
    EXPECT_EQ(v2->state(), 0) << release;
    EXPECT_EQ(g.GetcurRadio(), 0) << release;
    EXPECT_TRUE(Enabled(t)) << release;

    second->valid = true;
    ASSERT_TRUE(v2->userClick());
    EXPECT_EQ(v1->state(), 0) << release;
    EXPECT_EQ(g.GetcurRadio(), 1) << release;
    EXPECT_FALSE(Enabled(t)) << release << ": the first button's list for off";
    // Sets the panel up again while this round's group, tables and lists still exist; they are
    // locals and end with the loop body.
    panel_->CreatePanel(window_.get());
  }
}

TEST_F(RadioTest, UpdateOfAnOffButtonDependsOnTheSystemVersion) {
  for (const char *release : {"11.4.0", "12.0.0"}) {  // 10.7 and 10.8
    SetRelease(release);
    IdLists ids;
    auto *t = Target(601);
    static pt::RadioButtonIniData ini = {0, 0, -1, "Radio inch", nullptr};
    pt::ConstrainArray con = {{ids.Table({ids.Make({601}), nullptr}), nullptr, nullptr, nullptr}};
    auto *off = new pt::RadioButton();
    off->CreateControl(AddSwitch(602, zor::ui::ButtonType::Radio), &ini, &con, nullptr, nullptr);
    auto *on = new pt::RadioButton();
    on->CreateControl(AddSwitch(603, zor::ui::ButtonType::Radio), &ini, nullptr, nullptr, nullptr);
    pt::RadioGroup g;
    g.InitGroup();
    g.RunTimeAddNewControl(off);
    g.RunTimeAddNewControl(on);
    panel_->RunTimeAddNewControl(off);
    panel_->RunTimeAddNewControl(on);
    // The button is initialised by hand and no first pass is made, so any disable seen below can
    // come from nothing but the Update call.
    off->InitializeCtrl(bundle_.get(), nullptr);
    off->SetUIValueToIniData();  // nothing shown yet
    // Makes the other button, at position 1, the current one, so that Update meets a button that
    // is off.
    g.SetcurRadio(1);
    off->Update();
    // 10.8 and later replay the off button's steps (its list for "off");
    // 10.7 leaves an off button alone.
    EXPECT_EQ(std::string(release) == "12.0.0", !Enabled(t)) << release;
    panel_->CreatePanel(window_.get());
  }
}

TEST_F(RadioTest, GroupEdgesAndExternalValues) {
  Build(0, 0);
  // These three buttons are locals, known to their own group and not to the panel, so the panel
  // passes below do not touch them.
  pt::RadioGroup three;
  three.InitGroup();
  pt::RadioButton x, y, z;
  x.CreateControl(AddSwitch(701, zor::ui::ButtonType::Radio), &iniA, nullptr, nullptr, nullptr);
  y.CreateControl(AddSwitch(702, zor::ui::ButtonType::Radio), &iniA, nullptr, nullptr, nullptr);
  z.CreateControl(AddSwitch(703, zor::ui::ButtonType::Radio), &iniA, nullptr, nullptr, nullptr);
  EXPECT_EQ(0, three.RunTimeAddNewControl(&x));
  EXPECT_EQ(1, three.RunTimeAddNewControl(&y));
  EXPECT_EQ(2, three.RunTimeAddNewControl(&z));
  // Positions run from 0 to 2, so 3 is out of range and the group reports -1, no current button.
  three.SetcurRadio(3);
  EXPECT_EQ(-1, three.GetcurRadio());
  // The first simulated event of a group without a current button picks 0.
  z.SimulationUIEventHandler();
  // The event is sent to the button at position 2, but the group starts with its first one.
  EXPECT_EQ(0, three.GetcurRadio());

  FirstPass();
  // Both defaults are 0 here, and the group still ends up with its first button as the current
  // one.
  EXPECT_EQ(0, group.GetcurRadio());
  bB->setEnabled(false);
  int32_t on = 1;
  // The result is false for a disabled button, but the value is shown and the group follows all
  // the same. A caller must not take false to mean that nothing changed.
  EXPECT_FALSE(b->SetExternalValueToUI(&on, 4));
  EXPECT_EQ(1, bB->state());
  EXPECT_EQ(1, group.GetcurRadio());
  EXPECT_TRUE(a->setExternalValueToData(&on, 4, 2));
  EXPECT_EQ(0, group.GetcurRadio());
  // This call also reaches the committed block, not just the view and the group.
  EXPECT_EQ(1, a->GetValueFromControl()->intValue());

  ASSERT_EQ(zor::noErr, settings_.setValue("com.zor.MmTicket", "1"));
  EXPECT_TRUE(a->GetValueToPreset());
  EXPECT_EQ(1, bA->state());
  ASSERT_EQ(zor::noErr, settings_.setValue("com.zor.MmTicket", "yes"));
  // Text that is not a number is reported as a failure.
  EXPECT_FALSE(a->GetValueToPreset());
}

// ---------------------------------------------------------------------------
// Stepper

TEST_F(ControlsTest, StepperRangeSummaryAndPreset) {
  // The default is 50 and the permitted range runs from 2 to 9999.
  static pt::LittleArrayIniData ini = {0, 50, 0, 2, 9999, 1};
  pt::AccessInfo access = {0, 0, "com.zor.StepTicket", nullptr};
  auto *stepper = AddView<zor::ui::Stepper>(101);
  auto *step = new pt::LittleArray();
  step->LittleArrayControl(stepper, &ini, nullptr, &access, nullptr, "Margin");
  panel_->RunTimeAddNewControl(step);
  // The last value is taken from the default when the control is made, before initialisation gives
  // the view its range.
  EXPECT_EQ(50, step->GetLastValue());
  step->InitializeCtrl(bundle_.get(), nullptr);
  EXPECT_EQ(2, stepper->minValue());
  EXPECT_EQ(9999, stepper->maxValue());

  struct Case {
    int32_t value;
    bool written;
  } cases[] = {{2, true}, {9999, true}, {1, false}, {10000, false}};
  for (const auto &c : cases) {
    // A marker from before the write. A refused value must leave it standing, not clear it or
    // replace it with a limit: 1 and 10000 are rejected, while 2 and 9999 themselves are allowed.
    ASSERT_EQ(zor::noErr, settings_.setValue("com.zor.StepTicket", "prev"));
    step->GetControlBlkPtr()->setIntValue(c.value);
    EXPECT_EQ(c.written, step->SetValueToTicket(&settings_, false)) << c.value;
    EXPECT_EQ(c.written ? std::to_string(c.value) : "prev", Setting("com.zor.StepTicket"));
  }

  SetSettings();
  ASSERT_EQ(zor::noErr, settings_.setValue("com.zor.StepTicket", "130"));
  EXPECT_TRUE(step->GetValueToPreset());
  EXPECT_EQ(130, stepper->intValue());
  EXPECT_EQ(130, step->GetLastValue());
  pt::SummaryDictionary dict;
  pt::SummaryOrder order;
  panel_->GetSummaryText(&dict, &order);
  // The summary shows the value divided by ten with one decimal, so 130 reads "13.0". The name
  // given when the control was made is the key.
  EXPECT_EQ("13.0", dict["Margin"]);
  EXPECT_EQ((pt::SummaryOrder{"Margin"}), order);

  step->SetDefaultValueToUI();
  // The default goes to the last value and not to the stepper view, so after this call the two
  // differ: 130 on screen and 50 remembered.
  EXPECT_EQ(130, stepper->intValue());
  EXPECT_EQ(50, step->GetLastValue());

  ASSERT_EQ(zor::noErr, settings_.setValue("com.zor.StepTicket", "12.5"));
  // The stored form is a whole number, so a decimal is refused.
  EXPECT_FALSE(step->GetValueToPreset());

  step->ReInitializeCtrl(bundle_.get(), nullptr);
  // The value after this is 0 and not the default, 50.
  EXPECT_EQ(0, step->GetValueFromControl()->intValue());

  step->setTargetandAction();
  // The view still shows 130, so one step gives 131. The action has to be connected first for the
  // new value to reach the UI block.
  ASSERT_TRUE(stepper->userIncrement());  // the base steps; the value is read
  EXPECT_EQ(131, step->GetValueFromUIDataBlk()->intValue());
}

// ---------------------------------------------------------------------------
// Text field

pt::TextEditFilterData DigitsFilter() {
  pt::TextEditFilterData f{};
  // The count says how many of the ranges are in use, and both ends of a range belong to it. The
  // key filter takes plain digits; the filter for whole texts also takes a point and full-width
  // digits.
  f.keyFilter.inputItemCount = 1;
  f.keyFilter.inputScale[0] = {'0', '9'};
  f.validFilter.inputItemCount = 3;
  f.validFilter.inputScale[0] = {'0', '9'};
  f.validFilter.inputScale[1] = {'.', '.'};
  f.validFilter.inputScale[2] = {0xFF10, 0xFF19};  // full-width digits
  f.errorMessageKey = "Warning32";
  return f;
}

class TextTest : public ControlsTest {
 protected:
  // The widths are display columns, not characters: a full-width digit takes two.
  void Build(uint32_t minW = 1, uint32_t maxW = 4) {
    std::memset(&ini, 0, sizeof ini);
    std::strcpy(ini.defaultText, "0.50");
    ini.minWidth = minW;
    ini.maxWidth = maxW;
    filter = DigitsFilter();
    access = {pt::kAccessTypeText, 0, "com.zor.TextTicket", "TextReference"};
    field = AddView<zor::ui::TextField>(101);
    text = new pt::TextEditCtrl();
    text->CreateControl(field, &ini, nullptr, &access, pt::kPreferencesCurrentUser, &filter);
    panel_->RunTimeAddNewControl(text);
    // The panel is initialised here, so the text tests work on the control directly and do not
    // need the full first pass.
    panel_->InitializeUserPane(bundle_.get(), nullptr);
  }
  pt::TextEditIniData ini{};
  pt::TextEditFilterData filter{};
  pt::AccessInfo access{};
  zor::ui::TextField *field = nullptr;
  pt::TextEditCtrl *text = nullptr;
};

TEST_F(TextTest, DefaultShowReadAndWrite) {
  Build();
  EXPECT_TRUE(text->SetControlValueToDefault());
  EXPECT_EQ("0.50", text->GetControlBlkPtr()->textValue());
  // For text the block size is the display width, here four columns for "0.50".
  EXPECT_EQ(4, text->GetDataBlkSize());
  EXPECT_TRUE(text->SetControlValueToUI());
  EXPECT_EQ("0.50", field->stringValue());

  field->setStringValue("a,b");
  // The text goes from the field to the UI block, from there to the committed block, and then to
  // the ticket. None of these steps applies the filter, which is why "a,b" gets through.
  text->GetValueFromUI();
  text->SetValueFromUIToControl();
  EXPECT_TRUE(text->SetValueToTicket(&settings_, false));
  // In the ticket each character is written as a slash and its decimal code: a is 97, the comma 44
  // and b 98.
  EXPECT_EQ("/97/44/98", Setting("com.zor.TextTicket"));
}

TEST_F(TextTest, FormatterRefusesTooWideOrForeignText) {
  Build();
  // userType returns how many characters were accepted. The fifth would make the width 5 against a
  // maximum of 4.
  EXPECT_EQ(4, field->userType("12345"));
  EXPECT_EQ("1234", field->stringValue());
  EXPECT_EQ(1, zor::ui::beepCount());
  EXPECT_EQ("String too long.", zor::ui::beepReasons().back());

  field->userClear();
  EXPECT_EQ(2, field->userType("\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93"));  // two full-width digits fill 4
  EXPECT_EQ("\xEF\xBC\x91\xEF\xBC\x92", field->stringValue());
  field->userClear();
  // A refused character does not end the typing: the a is dropped and the 2 after it is still
  // taken.
  EXPECT_EQ(2, field->userType("1a2"));
  EXPECT_EQ("12", field->stringValue());

  pt::TextEditFormatter f;
  f.initWithFilter(&filter, 4);
  std::string error;
  // "1x" is two columns wide and would fit; it fails because of the x. The formatter gives the
  // same message for both reasons.
  EXPECT_FALSE(f.isPartialStringValid("1x", nullptr, &error));
  EXPECT_EQ("String too long.", error);
  EXPECT_TRUE(f.isPartialStringValid("", nullptr, &error));
}

TEST_F(TextTest, ValidationAndAlert) {
  Build();
  field->setStringValue("");
  text->GetValueFromUI();
  // Despite its name, this returns true when the text is valid. The minimum width is 1 here, and
  // an empty text passes with width 0.
  EXPECT_TRUE(text->InvalidateData());  // empty passes whatever the minimum
  EXPECT_TRUE(zor::ui::alerts().empty());

  field->setStringValue("12a");  // set by program: the formatter does not filter it
  text->GetValueFromUI();
  // The same check without an alert, for callers that want just the answer; the call after it
  // shows one.
  EXPECT_FALSE(text->InvalidateDataAndReturnError());
  EXPECT_TRUE(zor::ui::alerts().empty());
  EXPECT_FALSE(text->InvalidateData());
  ASSERT_EQ(1u, zor::ui::alerts().size());
  const auto &alert = zor::ui::alerts().back();
  EXPECT_EQ("Enter digits only.", alert.informativeText);
  EXPECT_EQ("", alert.messageText);
  EXPECT_EQ((std::vector<std::string>{"OK"}), alert.buttons);
  EXPECT_EQ(FixturePath("Resources") + "/AlertIcon.png", alert.iconPath);

  field->setStringValue("12345");  // too wide
  text->GetValueFromUI();
  EXPECT_FALSE(text->InvalidateDataAndReturnError());
  field->setStringValue("1.5");
  text->GetValueFromUI();
  EXPECT_TRUE(text->InvalidateData());
}

TEST_F(TextTest, TextReadFromTheFieldIsCutOnACharacterBoundary) {
  // The wide limit keeps the width check out of this test, so that just the cut to 255 bytes is
  // seen.
  Build(0, 1000);
  std::string longText = std::string(254, '1') + "\xC3\xA9";  // 256 bytes
  field->setStringValue(longText);
  text->GetValueFromUI();
  std::string kept = text->GetValueFromUIDataBlk()->textValue();
  // The last character takes bytes 255 and 256. A plain cut at 255 would keep half of it and leave
  // invalid UTF-8, so the whole character goes.
  EXPECT_EQ(std::string(254, '1'), kept);
  EXPECT_EQ(256, text->GetDataBlkSize());  // the width of the text on screen

  std::string kanji;
  for (int i = 0; i < 90; ++i) kanji += "\xE6\xBC\xA2";  // 270 bytes
  field->setStringValue(kanji);
  text->GetValueFromUI();
  // 85 characters of 3 bytes make exactly 255. The width still counts all 90 characters at two
  // columns each, 180, and not the 170 of the kept part.
  EXPECT_EQ(255u, text->GetValueFromUIDataBlk()->textValue().size());  // 85 whole characters
  EXPECT_EQ(180, text->GetDataBlkSize());
}

TEST_F(TextTest, A255ByteCutInsideACharacterKeepsTheWholeCharactersBeforeIt) {
  Build(0, 1000);
  const std::string longText = std::string(254, 'a') + "\xC3\xA9";  // 256 bytes
  // Into the committed block (a preset, a remembered value), then shown.
  text->GetControlBlkPtr()->setText(longText);
  EXPECT_EQ(std::string(254, 'a'), text->GetControlBlkPtr()->textValue());
  text->SetControlValueToUI();
  EXPECT_EQ(std::string(254, 'a'), field->stringValue());
  // Shown from a value a caller hands over.
  char block[pt::kTextBlockSize + 1] = {};
  std::memcpy(block, longText.data(), longText.size());
  EXPECT_TRUE(text->SetExternalValueToUI(block, static_cast<int>(longText.size())));
  EXPECT_EQ(std::string(254, 'a'), field->stringValue());
}

TEST_F(TextTest, TextTooWideForTheFieldFailsValidationEvenWhenItsKeptPartFits) {
  // 300 digits on screen: 255 bytes are kept, but the field holds a text
  // wider than its maximum and must not pass as if it had been cut.
  Build(1, 255);
  // The kept 255 bytes alone would meet the maximum of 255, so validation has to use the width
  // measured before the cut. The second text, exactly 255 wide, shows that the limit itself
  // passes.
  field->setStringValue(std::string(300, '1'));
  text->GetValueFromUI();
  EXPECT_EQ(300, text->GetDataBlkSize());
  EXPECT_FALSE(text->InvalidateData());
  EXPECT_EQ(1u, zor::ui::alerts().size());
  field->setStringValue(std::string(255, '1'));
  text->GetValueFromUI();
  EXPECT_TRUE(text->InvalidateData());
}

TEST_F(TextTest, RememberedTextAndBadValues) {
  SetRelease("19.6.0");
  Build();
  SetSettings();
  text->SetControlValueToDefault();
  text->GetControlBlkPtr()->setText("12");
  EXPECT_TRUE(text->SetValueToPreferenceWithPrinterSettings());
  // The reference name from the access info gets a prefix to form the key, and the text is stored
  // as it is, without the slash codes of the ticket.
  EXPECT_EQ("12", Setting("Office_PrinterTextReference"));
  // One text is too long for the block, and the other is not UTF-8, since the byte FF cannot occur
  // in it.
  for (std::string bad : {std::string(300, '1'), std::string("1\xFF")}) {
    ASSERT_EQ(zor::noErr, settings_.setValue("Office_PrinterTextReference", "x"));
    EXPECT_FALSE(text->ConvertFromPreferenceString(bad.c_str()));
  }
  ASSERT_EQ(zor::noErr, settings_.setValue("Office_PrinterTextReference", std::string(260, '7')));
  panel_->GetValueFromPreferenceWithPrinterSettings();
  // A stored text that is too long is not cut to fit. The control goes back to its default and
  // does not keep the "12" set above.
  EXPECT_EQ("0.50", text->GetControlBlkPtr()->textValue());
}

TEST(TextFilters, ByteWordSpaceAndValidation) {
  pt::TextEditFilterData f = DigitsFilter();
  const unsigned char seven = '7', a = 'a';
  EXPECT_EQ(1, pt::ISByteValid(&seven, &f.keyFilter));
  EXPECT_EQ(0, pt::ISByteValid(&a, &f.keyFilter));
  char16_t fw = 0xFF15;
  // FF15 lies within the full-width range FF10 to FF19 of the whole-text filter; the key filter
  // has no such range.
  EXPECT_EQ(1, pt::ISWordValid(&fw, &f.validFilter));
  EXPECT_EQ(0, pt::ISWordValid(&fw, &f.keyFilter));

  // An empty text counts as all space, and so does the ideographic space, U+3000. A tab does not.
  EXPECT_EQ(1, pt::IsAllSpace(""));
  EXPECT_EQ(1, pt::IsAllSpace("\xE3\x80\x80"));
  EXPECT_EQ(1, pt::IsAllSpace("   "));
  EXPECT_EQ(0, pt::IsAllSpace("\t"));

  pt::TextEditFilterData any{};
  any.validFilter.inputItemCount = 1;
  any.validFilter.inputScale[0] = {0, 0x10FFFF};
  EXPECT_EQ(1, pt::validateInput("abc", &any));
  // The range covers all of Unicode, yet a character that needs two UTF-16 units is refused, and
  // so is a letter with a combining mark. The ranges alone do not decide.
  EXPECT_EQ(0, pt::validateInput("\xF0\x9F\x98\x80", &any));  // surrogate pair
  EXPECT_EQ(0, pt::validateInput("e\xCC\x81", &any));         // e + combining acute
  EXPECT_EQ(1, pt::validateInput("", &any));
  // With no ranges nothing matches, so any character fails; an empty text has nothing to check and
  // passes.
  pt::TextEditFilterData none{};
  EXPECT_EQ(0, pt::validateInput("1", &none));
  EXPECT_EQ(0, pt::validateInput("\xFF", &any));
  // The clamp keeps the loop inside the array. The ranges are all zero, so "1" still matches none
  // of them.
  none.validFilter.inputItemCount = 500;  // clamped to 20 ranges
  EXPECT_EQ(0, pt::validateInput("1", &none));
}

TEST_F(ControlsTest, LabelGreysWhenDisabled) {
  auto *label = AddView<zor::ui::StaticText>(101);
  auto *c = new pt::StaticTextEditControl();
  c->CreateControl(label, nullptr, nullptr, nullptr, nullptr, nullptr, "Label Text");
  panel_->RunTimeAddNewControl(c);
  EXPECT_TRUE(c->InitializeCtrl(bundle_.get(), nullptr));
  EXPECT_EQ("Width:", label->stringValue());
  // Disabling is counted: two calls and one Enable leave 1, so the label stays grey.
  c->Disable();
  c->Disable();
  c->Enable();
  EXPECT_FALSE(label->isEnabled());
  EXPECT_EQ(zor::ui::Color::lightGray(), label->textColor());
  c->Hide();
  // Clears the disable count and the hiding in one go, whatever the number of calls before, and
  // brings the text colour back.
  c->ResetStatus();
  EXPECT_TRUE(label->isEnabled());
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(zor::ui::Color::black(), label->textColor());
  // This way of hiding has no effect on a label, unlike Hide above.
  c->PPDCtrlHide();
  EXPECT_FALSE(label->isHidden());
}

TEST_F(ControlsTest, ButtonsAndBoxTitles) {
  auto *view = AddView<zor::ui::Button>(101);
  view->setTitle("nib");
  auto *button = new pt::BaseButton();
  button->CreateControl(view, "Button Title");
  panel_->RunTimeAddNewControl(button);
  EXPECT_TRUE(button->InitializeCtrl(bundle_.get(), nullptr));
  EXPECT_EQ("Set Up...", view->title());

  auto *view2 = AddView<zor::ui::Button>(102);
  pt::BaseButton missing;
  missing.CreateControl(view2, "Nope");
  EXPECT_TRUE(missing.InitializeCtrl(bundle_.get(), nullptr));
  // A missing translation does not fail the initialisation: the placeholder replaces the title.
  EXPECT_EQ("no translation", view2->title());

  auto *boxView = AddView<zor::ui::Box>(103);
  boxView->setTitle("nib");
  pt::GroupBoxControl box;
  box.CreateControl(boxView, "Box Title");
  // Without a bundle the title from the nib is kept and the call reports false, so the title can
  // still be set later, as the next call does.
  EXPECT_FALSE(box.InitializeTitle(nullptr));
  EXPECT_EQ("nib", boxView->title());
  EXPECT_TRUE(box.InitializeTitle(bundle_.get()));
  EXPECT_EQ("Margins", boxView->title());
}

}  // namespace
