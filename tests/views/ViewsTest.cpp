// Headless views: values, clamping, user events and the formatter protocol.
#include <gtest/gtest.h>

#include "platform/views/Views.h"

using namespace zor::ui;

namespace {

// Counts calls and records every string the field handed over.
class RecordingFormatter : public Formatter {
 public:
  // Longest text accepted, counted in bytes; with 4, "1234" passes and "12345" is refused.
  size_t maxLength = 4;
  // Filled before the check runs, so refused candidates are listed too.
  std::vector<std::string> partials;
  // Texts passed for conversion to an object. Comparing this with partials shows which edits got
  // past the partial check.
  std::vector<std::string> objects;
  bool getObjectValue(std::string* object, const std::string& s, std::string*) override {
    objects.push_back(s);
    *object = s;
    // Conversion never fails here, so a refusal in a test can come only from the partial check.
    return true;
  }
  bool isPartialStringValid(const std::string& partial, std::string*, std::string* error) override {
    partials.push_back(partial);
    // An empty string skips this loop and passes the length test, so clearing the field is
    // allowed.
    for (char c : partial) {
      if (c < '0' || c > '9') {
        *error = "String too long.";
        return false;
      }
    }
    if (partial.size() > maxLength) {
      *error = "String too long.";
      return false;
    }
    return true;
  }
};

}  // namespace

TEST(PopUpButton, SelectionRules) {
  PopUpButton p;
  EXPECT_FALSE(p.hasMenu());
  // -1 stands for no selection, both when there are no items and after a selection is cleared.
  EXPECT_EQ(p.indexOfSelectedItem(), -1);
  p.addItemWithTitle("A4");
  EXPECT_EQ(p.indexOfSelectedItem(), 0);  // first item selected when added
  p.addItemsWithTitles({"Letter", "Legal"});
  p.selectItemAtIndex(2);
  EXPECT_EQ(p.titleOfSelectedItem(), "Legal");
  p.selectItemAtIndex(3);  // out of range selects nothing
  EXPECT_EQ(p.indexOfSelectedItem(), -1);
  // Selects a real item again, so that the -1 below has something to clear.
  p.selectItemAtIndex(1);
  p.selectItemAtIndex(-1);
  EXPECT_EQ(p.indexOfSelectedItem(), -1);
  EXPECT_EQ(p.selectedItem(), nullptr);
  p.selectItemAtIndex(2);
  // "Legal" is at index 2; with "A4" gone it moves to 1, and the selected index moves along with
  // it.
  p.removeItemAtIndex(0);  // selection follows its item
  EXPECT_EQ(p.indexOfSelectedItem(), 1);
  p.removeAllItems();
  EXPECT_EQ(p.numberOfItems(), 0);
  EXPECT_EQ(p.indexOfSelectedItem(), -1);
}

TEST(PopUpButton, ItemsKeepOwnEnabledFlagAndUserCannotPickDisabled) {
  PopUpButton p;
  p.setMenu("Paper");
  p.setAutoenablesItems(false);
  p.addItemsWithTitles({"A4", "Letter"});
  p.itemAtIndex(1)->representedObject = std::string("LetterKey");
  p.setItemEnabled(1, false);
  int fired = 0;
  // Neither an item index nor the -1 for no selection, so a value left by an action that did not
  // run cannot pass for a result.
  int seen = -2;
  p.setAction([&](View& v) {
    ++fired;
    seen = static_cast<PopUpButton&>(v).indexOfSelectedItem();
  });
  EXPECT_FALSE(p.userSelectItem(1));
  EXPECT_EQ(fired, 0);
  p.selectItemAtIndex(1);  // the program may select it
  EXPECT_EQ(p.indexOfSelectedItem(), 1);
  EXPECT_FALSE(p.itemAtIndex(1)->enabled);
  EXPECT_EQ(std::any_cast<std::string>(p.itemAtIndex(1)->representedObject), "LetterKey");
  EXPECT_TRUE(p.userSelectItem(0));
  // Still one after both the refused pick and the program's selectItemAtIndex: of the calls so
  // far, just the accepted user pick ran the action.
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(seen, 0);  // the action sees the new value
  p.setEnabled(false);
  // Item 0 is enabled, but the button as a whole is not, and that is enough to refuse the pick.
  EXPECT_FALSE(p.userSelectItem(0));
  EXPECT_EQ(fired, 1);
}

TEST(Button, StateClampsAndClicksByType) {
  Button sw(ButtonType::Switch);
  // States are held to 0 and 1: 2 and 7 become 1, and -1 becomes 0. There is no third, mixed
  // state.
  for (auto [in, out] : std::vector<std::pair<int, int>>{{2, 1}, {-1, 0}, {1, 1}, {0, 0}, {7, 1}}) {
    sw.setState(in);
    EXPECT_EQ(sw.state(), out) << in;
  }
  sw.setState(0);
  int fired = 0;
  sw.setAction([&](View&) { ++fired; });
  sw.userClick();
  EXPECT_EQ(sw.state(), 1);
  // Asking for the state it already has counts as success, yet runs no action, so fired stays at 1
  // from the click above.
  EXPECT_TRUE(sw.userSetState(1));  // already on: no click
  EXPECT_EQ(fired, 1);
  // A hidden button refuses the user's click just as a disabled control does.
  sw.setHidden(true);
  EXPECT_FALSE(sw.userClick());

  auto root = std::make_shared<View>();
  auto r1 = std::make_shared<Button>(ButtonType::Radio);
  auto r2 = std::make_shared<Button>(ButtonType::Radio);
  auto box = std::make_shared<Box>();
  r1->setRadioGroup("g");
  r2->setRadioGroup("g");
  root->addSubview(r1);
  root->addSubview(box);
  // The radios have different parents, r1 under root and r2 under the box, so the clicks below
  // show that a group reaches across containers and not just among siblings.
  box->addSubview(r2);
  r1->userClick();
  EXPECT_EQ(r1->state(), 1);
  r2->userClick();
  EXPECT_EQ(r1->state(), 0);
  EXPECT_EQ(r2->state(), 1);
  // The user cannot switch a radio off directly; it goes off when another one in its group is
  // clicked.
  EXPECT_FALSE(r2->userSetState(0));
  r2->userClick();  // a radio stays on
  EXPECT_EQ(r2->state(), 1);
}

// A radio click's action may refuse the switch: undoing it puts back the
// clicked radio and the group's radio it switched off; only inside that
// action, and once.
TEST(Button, RadioClickUndoneByItsAction) {
  auto root = std::make_shared<View>();
  auto a = std::make_shared<Button>(ButtonType::Radio);
  auto b = std::make_shared<Button>(ButtonType::Radio);
  // Starts on and must stay on through the group's clicks and the undo, since it belongs to no
  // group.
  auto loose = std::make_shared<Button>(ButtonType::Radio);  // no group
  for (auto* r : {a.get(), b.get()}) r->setRadioGroup("g");
  for (const auto& r : {a, b, loose}) root->addSubview(r);
  a->setState(1);
  loose->setState(1);
  // Both start as the opposite of what is expected, so the checks fail if the action never runs.
  bool undone = false, again = true;
  b->setAction([&](View&) {
    // By now the click has switched b on and a off. The first undo reverses both and uses up the
    // right to undo, so the second returns false.
    undone = b->undoUserClick();
    again = b->undoUserClick();
  });
  // The click is reported as accepted even though its action took it back.
  ASSERT_TRUE(b->userClick());
  EXPECT_TRUE(undone);
  EXPECT_FALSE(again);
  EXPECT_EQ(a->state(), 1);
  EXPECT_EQ(b->state(), 0);
  EXPECT_EQ(loose->state(), 1);
  // Outside a click, and for another button's click, nothing is undone.
  EXPECT_FALSE(b->undoUserClick());
  bool other = true;
  // A click is in progress here, but it is loose's own, so b has nothing to undo.
  loose->setAction([&](View&) { other = b->undoUserClick(); });
  // Switched off first, so that the click makes a real change that would show if it were undone.
  loose->setState(0);
  loose->userClick();
  EXPECT_FALSE(other);
  EXPECT_EQ(loose->state(), 1);
  // An action that accepts leaves the click as it was.
  b->setAction(nullptr);
  b->userClick();
  EXPECT_EQ(a->state(), 0);
  EXPECT_EQ(b->state(), 1);
}

TEST(TextField, TypingGoesThroughFormatterKeyByKey) {
  TextField f;
  auto fmt = std::make_shared<RecordingFormatter>();
  f.setFormatter(fmt);
  // The result counts the characters accepted: 1, 2, 3 and 4. A refused key is dropped and typing
  // goes on with the next one.
  EXPECT_EQ(f.userType("12a345"), 4);  // "a" and the fifth digit refused
  EXPECT_EQ(f.currentText(), "1234");
  // Each candidate is the current text plus one key. After "12a" is refused the text is still
  // "12", so the next candidate is "123".
  EXPECT_EQ(fmt->partials,
            (std::vector<std::string>{"1", "12", "12a", "123", "1234", "12345"}));
  // The object conversion ran on every accepted edit.
  EXPECT_EQ(fmt->objects, (std::vector<std::string>{"1", "12", "123", "1234"}));
  EXPECT_TRUE(f.userBackspace());
  EXPECT_EQ(f.stringValue(), "123");
  // Drops the conversions recorded so far, leaving just the one caused by setStringValue.
  fmt->objects.clear();
  f.setStringValue("99");  // set by program: object conversion, no partial check
  EXPECT_EQ(fmt->objects, std::vector<std::string>{"99"});
  EXPECT_EQ(f.intValue(), 99);
  f.setEditable(false);
  // -1 tells a field that takes no typing from one that refused each key, which would give 0.
  EXPECT_EQ(f.userType("1"), -1);
}

TEST(TextField, FormatterReentryDoesNotRecurse) {
  // A formatter that writes back into its own field (as a linked numeric
  // field does through its control) must not loop.
  struct Echo : Formatter {
    // A plain pointer back to the field, which holds the formatter through a shared_ptr. The field
    // must outlive the calls.
    TextField* field = nullptr;
    int calls = 0;
    bool getObjectValue(std::string* o, const std::string& s, std::string*) override {
      ++calls;
      *o = s;
      // Runs while the field is still inside its own setStringValue. The field has to notice this
      // and store the text without asking the formatter again, or the two would call each other
      // without end.
      field->setStringValue(s);
      (void)field->stringValue();
      return true;
    }
  };
  TextField f;
  auto echo = std::make_shared<Echo>();
  echo->field = &f;
  f.setFormatter(echo);
  f.setStringValue("5");
  // One call for the outer set; neither the nested set nor the nested read added another.
  EXPECT_EQ(echo->calls, 1);
  EXPECT_EQ(f.stringValue(), "5");
}

TEST(TextField, CellCopyFirstResponderAndSecureDump) {
  TextField tmpl;
  tmpl.setFont(Font{"Lucida", 11, true});
  tmpl.setAlignment(TextAlignment::Right);
  TextField made;
  made.copyCellFrom(tmpl);
  EXPECT_EQ(made.font(), tmpl.font());
  EXPECT_EQ(made.alignment(), TextAlignment::Right);

  Window w;
  auto field = std::make_shared<TextField>();
  auto label = std::make_shared<StaticText>();
  w.contentView()->addSubview(field);
  w.contentView()->addSubview(label);
  // A static text does not take the keyboard, so the request fails.
  EXPECT_FALSE(w.makeFirstResponder(label.get()));
  EXPECT_TRUE(w.makeFirstResponder(field.get()));
  EXPECT_EQ(w.firstResponder(), field.get());
  // The test still holds the field, so it stays alive; it is leaving the window's tree that clears
  // the first responder.
  field->removeFromSuperview();
  EXPECT_EQ(w.firstResponder(), nullptr);

  // For a static text the title and the string value are one text, checked in both directions.
  label->setTitle("Copies:");
  EXPECT_EQ(label->stringValue(), "Copies:");
  label->setStringValue("Pages:");
  EXPECT_EQ(label->title(), "Pages:");

  TextField pw;
  pw.setSecure(true);
  pw.setStringValue("abc");
  // Three bullets, U+2022 at three bytes each, one for each character of "abc". The description
  // hides the text but still shows its length.
  EXPECT_EQ(pw.valueDescription(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
}

TEST(Stepper, ClampsNeverWraps) {
  Stepper s;
  s.setMinValue(1);
  s.setMaxValue(3);
  s.setIncrement(1);
  // The limits come first because setting a value clamps it to the limits in force at that moment.
  s.setIntValue(3);
  int fired = 0;
  s.setAction([&](View&) { ++fired; });
  s.userIncrement();
  EXPECT_EQ(s.intValue(), 3);  // stays at the maximum
  EXPECT_EQ(fired, 1);         // the control decides what an idle click means
  s.setIntValue(-5);
  EXPECT_EQ(s.intValue(), 1);
  s.userDecrement();
  EXPECT_EQ(s.intValue(), 1);
  // This maximum lies below the minimum of 1. The check asks just that the value is not above 1,
  // and leaves open which limit wins.
  s.setMaxValue(0.5);  // limits re-clamp the value
  EXPECT_LE(s.doubleValue(), 1.0);
}

TEST(Slider, TicksOnlyAndDisabledIgnoresOutsideValues) {
  Slider s;
  s.setMinValue(0);
  s.setMaxValue(100);
  s.setNumberOfTickMarks(5);  // 0 25 50 75 100
  s.setAllowsTickMarkValuesOnly(true);
  // The ticks are 25 apart, and 60 / 25 = 2.4 rounds to tick 2, which is 50.
  s.setIntValue(60);
  EXPECT_EQ(s.intValue(), 50);
  // Clamped to the maximum, which is itself a tick.
  s.setIntValue(140);
  EXPECT_EQ(s.intValue(), 100);
  s.setEnabled(false);
  // While disabled, the slider ignores values set by the program as well as by the user, so 100
  // stays. It must be enabled again before the next part can change it.
  s.setIntValue(0);
  EXPECT_EQ(s.intValue(), 100);
  EXPECT_FALSE(s.userSetValue(0));
  s.setEnabled(true);
  s.setAllowsTickMarkValuesOnly(false);
  // Without the tick rule 33.6 is accepted, and intValue rounds it to 34 where truncation would
  // give 33.
  EXPECT_TRUE(s.userSetValue(33.6));
  EXPECT_EQ(s.intValue(), 34);
}

TEST(OtherViews, ColorTimeFrameTagLookupAndObservers) {
  EXPECT_EQ(Color::calibratedWhite(0.5), Color::calibratedRGB(0.5, 0.5, 0.5));
  ColorWell well;
  EXPECT_EQ(well.color(), Color::standardBlue());

  TimePicker t;
  // One digit is enough for the hour and is padded on output; the minute needs two digits, so
  // "12:5" is refused below.
  EXPECT_TRUE(t.setTimeString("7:05"));
  EXPECT_EQ(t.timeString(), "07:05");
  EXPECT_FALSE(t.setTimeString("24:00"));
  EXPECT_FALSE(t.setTimeString("12:5"));
  // Each part is clamped by itself, 30 to 23 and -1 to 0, with no carry between hours and minutes.
  // Text out of range is refused instead.
  t.setTime(30, -1);
  EXPECT_EQ(t.timeString(), "23:00");

  auto box = std::make_shared<Box>();
  auto popup = std::make_shared<PopUpButton>();
  popup->setTag(112);
  popup->setFrame(Rect{150, 112, 180, 25});
  box->addSubview(popup);
  EXPECT_EQ(box->viewWithTag(112), popup.get());
  EXPECT_EQ(box->viewWithTag(113), nullptr);
  EXPECT_EQ(popup->frame(), (Rect{150, 112, 180, 25}));

  std::vector<std::string> keys;
  // The id is needed later to remove this observer.
  auto id = popup->addObserver([&](Object&, const std::string& k) { keys.push_back(k); });
  popup->setEnabled(false);
  popup->setEnabled(false);  // no change, no notice
  popup->removeObserver(id);
  // Changes the view after the observer has gone, so "hidden" must not appear among the keys.
  popup->setHidden(true);
  EXPECT_EQ(keys, std::vector<std::string>{"enabled"});
  EXPECT_TRUE(popup->isHiddenOrHasHiddenAncestor());
}

// A tab view shows one item's view at a time, framed below the tabs; the
// user's pick fires the action, a disabled tab view refuses it.
TEST(TabView, OneItemsViewInTheTreeAtATime) {
  auto tabs = std::make_shared<TabView>();
  tabs->setFrame({0, 0, 300, 124});
  EXPECT_EQ(tabs->indexOfSelectedTabViewItem(), -1);
  auto general = std::make_shared<View>();
  auto field = std::make_shared<TextField>();
  field->setTag(7);
  general->addSubview(field);
  tabs->addTabViewItem("general", "General", general);
  tabs->addTabViewItem("advanced", "Advanced", nullptr);  // a plain view is made
  // The first item added becomes the selected one without a call to select it.
  EXPECT_EQ(tabs->indexOfSelectedTabViewItem(), 0);
  ASSERT_EQ(tabs->subviews().size(), 1u);
  EXPECT_EQ(tabs->subviews()[0], general);
  // The tabs take 24 of the height of 124, leaving 100 for the item's view.
  EXPECT_EQ(general->frame(), (Rect{0, 0, 300, 100}));
  EXPECT_EQ(tabs->viewWithTag(7), field.get());

  int actions = 0;
  tabs->setAction([&](View&) { ++actions; });
  tabs->selectTabViewItemAtIndex(5);  // out of range: nothing
  // With two items the valid indexes are 0 and 1, so 2 is just past the end and the pick is
  // refused.
  EXPECT_FALSE(tabs->userSelectTabViewItemAtIndex(2));
  EXPECT_TRUE(tabs->userSelectTabViewItemAtIndex(1));
  EXPECT_EQ(actions, 1);
  ASSERT_EQ(tabs->subviews().size(), 1u);
  // Also shows that the item added with a null view got one of its own.
  EXPECT_EQ(tabs->subviews()[0], tabs->tabViewItemAtIndex(1)->view);
  // The field is still inside general, but general is out of the tree, so the search from the tab
  // view no longer reaches it.
  EXPECT_EQ(tabs->viewWithTag(7), nullptr);
  EXPECT_EQ(general->superview(), nullptr);  // kept by its item
  tabs->setEnabled(false);
  EXPECT_FALSE(tabs->userSelectTabViewItemAtIndex(0));
  EXPECT_EQ(tabs->indexOfSelectedTabViewItem(), 1);
  EXPECT_EQ(actions, 1);
}

TEST(TableView, ColumnsWithHeaderCellsAndRowsOfTexts) {
  TableView table;
  table.addTableColumn({"name", "Name", 120});
  table.addTableColumn({"size", "Size", 60});
  table.setHeaderTitle(1, "Pages");
  table.setHeaderTitle(4, "Nothing");  // out of range: nothing
  table.setRows({{"Report", "2"}, {"Letter"}});
  EXPECT_EQ(table.tableColumns()[1].headerTitle, "Pages");
  // A column past the end gives null, while a cell past the end gives an empty string.
  EXPECT_EQ(table.tableColumnAtIndex(2), nullptr);
  EXPECT_EQ(table.cellText(0, 1), "2");
  EXPECT_EQ(table.cellText(1, 1), "");   // a missing cell is empty
  EXPECT_EQ(table.cellText(2, 0), "");
  EXPECT_EQ(table.numberOfRows(), 2);
}

TEST(TextMeasure, DeterministicWidths) {
  Font f;
  f.size = 10;
  EXPECT_DOUBLE_EQ(measureTextWidth("", f), 0.0);
  // A narrow character is 0.55 of the font size: 2 × 0.55 × 10 = 11. A wide one takes the full
  // size. Width goes by character and not by byte, so the two bytes of U+00E9 measure 5.5, and a
  // stray byte counts as one narrow character.
  EXPECT_DOUBLE_EQ(measureTextWidth("ab", f), 11.0);
  EXPECT_DOUBLE_EQ(measureTextWidth("\xC3\xA9", f), 5.5);         // U+00E9: narrow
  EXPECT_DOUBLE_EQ(measureTextWidth("\xE3\x81\x82", f), 10.0);    // U+3042: wide
  EXPECT_DOUBLE_EQ(measureTextWidth("\xFF", f), 5.5);              // stray byte
}

TEST(Dump, ShowsKindTagTitleValueAndState) {
  Window w;
  w.setTitle("Setup");
  auto box = std::make_shared<Box>();
  box->setTitle("Paper");
  auto p = std::make_shared<PopUpButton>();
  p->setTag(101);
  p->addItemsWithTitles({"A4", "Letter"});
  p->setItemEnabled(1, false);
  auto b = std::make_shared<Button>(ButtonType::Switch);
  b->setTag(102);
  b->setTitle("Say \"hi\"");
  b->setState(1);
  b->setEnabled(false);
  box->addSubview(p);
  box->addSubview(b);
  w.contentView()->addSubview(box);
  // Each level is indented by two spaces. The content view gets no line of its own, so the box
  // stands directly below the window. The popup's value is the index of its selected item, not the
  // title, and quotes inside a title are escaped.
  EXPECT_EQ(dumpWindow(w),
            "window title=\"Setup\" visible=0\n"
            "  box tag=0 title=\"Paper\" enabled=1 hidden=0\n"
            "    popup tag=101 items=[\"A4\",\"Letter\"(disabled)] value=\"0\" enabled=1 hidden=0\n"
            "    button tag=102 title=\"Say \\\"hi\\\"\" value=\"1\" enabled=0 hidden=0\n");
}

TEST(Dump, TablesListTheirHeadersAndTabViewsTheirItemsAndShownView) {
  auto root = std::make_shared<View>();
  auto table = std::make_shared<TableView>();
  table->setTag(10);
  table->addTableColumn({"name", "Name", 120});
  table->addTableColumn({"size", "Size", 60});
  table->setRows({{"Report", "2"}});
  auto tabs = std::make_shared<TabView>();
  tabs->setTag(20);
  auto label = std::make_shared<StaticText>();
  label->setTag(21);
  label->setTitle("Copies:");
  auto general = std::make_shared<View>();
  general->addSubview(label);
  tabs->addTabViewItem("general", "General", general);
  // This item's view stays out of the tree, so the dump shows its label in the list of items but
  // no line for the view.
  tabs->addTabViewItem("advanced", "Advanced", nullptr);
  root->addSubview(table);
  root->addSubview(tabs);
  EXPECT_EQ(dumpView(*root),
            "view tag=0 enabled=1 hidden=0\n"
            "  tableview tag=10 columns=[\"Name\",\"Size\"] value=\"1\" enabled=1 hidden=0\n"
            "  tabview tag=20 items=[\"General\",\"Advanced\"] value=\"0\" enabled=1 hidden=0\n"
            "    view tag=0 enabled=1 hidden=0\n"
            "      statictext tag=21 title=\"Copies:\" value=\"Copies:\" enabled=1 hidden=0\n");
}
