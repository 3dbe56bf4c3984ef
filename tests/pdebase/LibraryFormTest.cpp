// The library forms: the earlier (b14) form's pop-up, text-field, small
// control and remembered-value rules, and the k15 form's ticket writer and
// print-time validation, against the standard form of the same classes.
#include "PluginSource/b14/LibraryForm.h"
#include "TestSupport.h"

#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/UtilityService.h"

namespace {

namespace k15 {
#include "PluginSource/k15/LibraryForm.h"
}

// The value-initialized form stands for the standard behaviour, both for comparison and for
// restoring it after a test.
const pt::LibraryForm kStandard{};

// The library form is global state that outlives a test. SetUp therefore selects the b14 form
// after the base fixture is ready, and TearDown puts the standard form back before the base
// fixture is taken down, so a test may switch forms freely without affecting the next one.
class LibraryFormTest : public PDEBaseTest {
 protected:
  void SetUp() override {
    PDEBaseTest::SetUp();
    pt::SetLibraryForm(library_edition::kLibraryForm);
  }
  void TearDown() override {
    pt::SetLibraryForm(kStandard);
    PDEBaseTest::TearDown();
  }
  // The view comes first, because the panel refuses a control that has none. Its tag is the id by
  // which constraint lists find the control.
  pt::BaseControl *Target(int tag) {
    auto *c = new pt::BaseControl();
    c->CreateControl(AddView<zor::ui::View>(tag));
    panel_->RunTimeAddNewControl(c);
    return c;
  }
  IdLists ids_;
};

TEST_F(LibraryFormTest, PopupWithoutSelectionRunsNoConstraintAction) {
  static const char *items[] = {"Item A", "Item B", "Item C", nullptr};
  static pt::ListCtrlIniData ini = {0, 1, -1, items};
  auto *target = Target(201);
  auto *hidden = Target(202);
  // The first table disables and the second hides, with one entry per item. Item 1 disables 201
  // and hides 202; items 2 and 3 have null lists and so touch nothing.
  pt::ConstrainArray constrain = {{ids_.Table({ids_.Make({201}), nullptr, nullptr}),
                                   ids_.Table({ids_.Make({202}), nullptr, nullptr}), nullptr, nullptr}};
  auto *button = AddPopup(101);
  auto *popup = new pt::PopupControl();
  popup->CreateControl(button, &ini, &constrain, nullptr, nullptr);
  panel_->RunTimeAddNewControl(popup);
  panel_->InitializeUserPane(bundle_.get(), nullptr);
  popup->GetValueFromUI();

  for (const pt::LibraryForm *form : {&library_edition::kLibraryForm, &kStandard}) {
    pt::SetLibraryForm(*form);
    // Both targets are reset in each round, so that requests counted under one form cannot decide
    // the result under the other.
    target->ResetStatus();
    hidden->ResetStatus();
    // The data block says 2 while the button shows no selection. Since item 2 has no lists, any
    // constraint seen afterwards must come from how the form reads the empty selection.
    popup->GetValueFromUIDataBlk()->setIntValue(2);
    button->selectItemAtIndex(-1);
    popup->SimulationUIEventHandler();
    // Value 0 has no lists in the earlier form; the standard form reads no
    // selection as the first item.
    const bool earlier = form == &library_edition::kLibraryForm;
    EXPECT_EQ(earlier, target->GetControlPtr()->isEnabled());
    EXPECT_EQ(earlier, !hidden->GetControlPtr()->isHidden());
  }

  pt::SetLibraryForm(library_edition::kLibraryForm);
  // Values count from 1 and button indices from 0, so 2 selects index 1. A value outside 1 to 3
  // clears the selection, yet the call still answers true.
  struct Case {
    int32_t value;
    int selected;
  } cases[] = {{2, 1}, {0, -1}, {9, -1}, {3, 2}, {-4, -1}};
  for (const Case &c : cases) {
    EXPECT_TRUE(popup->SetExternalValueToUI(&c.value, sizeof c.value));
    EXPECT_EQ(c.selected, button->indexOfSelectedItem()) << c.value;
  }
}

TEST_F(LibraryFormTest, TextFieldKeepsWidth100AndChecksEachUnit) {
  static pt::TextEditIniData ini{};
  // The record allows 255, but the earlier form stops at a width of 100. The 120-wide texts below
  // would fit the record's limit, so they show which of the two applies.
  ini.maxWidth = 255;
  static pt::TextEditFilterData filter{};
  filter.validFilter.inputItemCount = 2;
  filter.validFilter.inputScale[0] = {0x20, 0x7E};
  filter.validFilter.inputScale[1] = {0x0300, 0x9FFF};
  static const pt::AccessInfo access = {pt::kAccessTypeText, 0, "com.zor.TextTicket", nullptr};
  auto *field = AddView<zor::ui::TextField>(101);
  auto *text = new pt::TextEditCtrl();
  text->CreateControl(field, &ini, nullptr, &access, nullptr, &filter);
  panel_->RunTimeAddNewControl(text);
  panel_->InitializeUserPane(bundle_.get(), nullptr);

  std::string cjk;
  for (int i = 0; i < 60; ++i) cjk += "\xE6\xBC\xA2";  // U+6F22
  // Width counts two for the three-byte character U+6F22 and one for 'a'. Sixty of them are 120
  // wide and are cut to 50, which is 150 bytes. With a leading 'a', 50 more would make 101, so 49
  // stay and the size is 99: a wide character is dropped whole, never split.
  struct Case {
    std::string typed;
    std::string kept;
    int size;
  } cases[] = {
      {cjk, cjk.substr(0, 150), 100},
      {std::string(120, 'a'), std::string(100, 'a'), 100},
      {"a" + cjk.substr(0, 3 * 50), "a" + cjk.substr(0, 3 * 49), 99},
      {"", "", 0},
  };
  for (const Case &c : cases) {
    field->setStringValue(c.typed);
    text->GetValueFromUI();
    EXPECT_EQ(c.kept, text->GetValueFromUIDataBlk()->textValue()) << c.typed.size();
    EXPECT_EQ(c.size, text->GetDataBlkSize());
  }

  // "e" with a combining acute accent: each unit is allowed on its own.
  const std::string composed = "e\xCC\x81";
  // The units are 0x65 and 0x0301, one inside each allowed range. The standard form refuses the
  // same text with the same filter.
  EXPECT_EQ(1, pt::validateInput(composed, &filter));
  pt::SetLibraryForm(kStandard);
  EXPECT_EQ(0, pt::validateInput(composed, &filter));
}

TEST_F(LibraryFormTest, FullWidthBrokenBarAndItsReplacement) {
  // The literal is split because 'b' is a hexadecimal digit and would otherwise be read as part of
  // the escape before it.
  const std::string bar = "a\xEF\xBF\xA4" "b";
  EXPECT_EQ(zor::noErr, pt::SetValueToSettingsWithTicketKeyAndLock(bar.c_str(), &settings_, "K", false));
  EXPECT_EQ(bar, Setting("K"));
  EXPECT_EQ(zor::kParamErr, pt::SetValueToSettingsWithTicketKeyAndLock(nullptr, &settings_, "K", false));
  // 0xFF cannot occur in UTF-8, and such text is answered with kMemFullErr, a different code from
  // the null pointer's.
  EXPECT_EQ(zor::kMemFullErr, pt::SetValueToSettingsWithTicketKeyAndLock("\xFF", &settings_, "K", false));
  pt::SetLibraryForm(kStandard);
  EXPECT_EQ(zor::noErr, pt::SetValueToSettingsWithTicketKeyAndLock(bar.c_str(), &settings_, "K", false));
  EXPECT_EQ("a|b", Setting("K"));
}

TEST_F(LibraryFormTest, SmallControlsOfTheEarlierForm) {
  static pt::LittleArrayIniData stepIni = {0, 50, 0, 2, 9999, 1};
  auto *stepper = AddView<zor::ui::Stepper>(101);
  auto *step = new pt::LittleArray();
  static const pt::AccessInfo stepAccess = {0, 0, "com.zor.StepTicket", nullptr};
  step->LittleArrayControl(stepper, &stepIni, nullptr, &stepAccess, nullptr, "Margin");
  panel_->RunTimeAddNewControl(step);
  auto *label = new pt::StaticTextEditControl();
  label->CreateControl(AddView<zor::ui::TextField>(102), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  panel_->RunTimeAddNewControl(label);
  auto *button = new pt::BaseButton();
  button->CreateControl(AddView<zor::ui::Button>(103), "No Such Title");
  panel_->RunTimeAddNewControl(button);
  panel_->InitializeUserPane(bundle_.get(), nullptr);

  // The Default step shows the default and leaves lastValue, which the
  // stepper's undo relies on.
  SetSettings();
  ASSERT_EQ(zor::noErr, settings_.setValue("com.zor.StepTicket", "130"));
  // The preset puts 130 into the control before the default of 50 is requested, so the two values
  // can be told apart afterwards.
  ASSERT_TRUE(step->GetValueToPreset());
  step->SetDefaultValueToUI();
  EXPECT_EQ(50, stepper->intValue());
  EXPECT_EQ(130, step->GetLastValue());

  label->GetControlPtr()->setTitle("Kept");
  const std::string other = "Other";
  // The earlier form accepts the call and answers true, but leaves the label's title alone.
  EXPECT_TRUE(label->SetExternalValueToUI(&other, 5));
  EXPECT_EQ("Kept", label->GetControlPtr()->title());

  // A title without a translation and a null bundle are no failure in the earlier form; the
  // standard form answers false.
  EXPECT_TRUE(button->InitializeCtrl(nullptr, nullptr));
  pt::SetLibraryForm(kStandard);
  EXPECT_FALSE(button->InitializeCtrl(nullptr, nullptr));
  // Reading the preset again starts from 130 once more. The standard form then does the reverse of
  // the earlier one: the stepper keeps showing 130 and the last value becomes 50.
  ASSERT_TRUE(step->GetValueToPreset());
  step->SetDefaultValueToUI();
  EXPECT_EQ(130, stepper->intValue());
  EXPECT_EQ(50, step->GetLastValue());
}

TEST_F(LibraryFormTest, RememberedValuesBelowAndFromMinorSeven) {
  setenv("ZOR_CACHE_ROOT", (tmp_ + "/cache").c_str(), 1);
  zor::overrideShortUserName("alice");
  // The key is the current printer's name followed by this record's "Reference", giving
  // "Office_PrinterReference", so a value is remembered per printer.
  static const pt::AccessInfo access = {pt::kAccessTypeNumber, 0, "com.zor.T", "Reference"};
  static const char *items[] = {"Item A", "Item B", nullptr};
  static pt::ListCtrlIniData ini = {0, 1, -1, items};
  auto *popup = new pt::PopupControl();
  popup->CreateControl(AddPopup(101), &ini, nullptr, &access, pt::kPreferencesCurrentUser);
  panel_->RunTimeAddNewControl(popup);
  panel_->InitializeUserPane(bundle_.get(), nullptr);
  SetSettings();

  struct Case {
    const char *release;
    // Tells where the value must be found. Kernel release 10 belongs to system minor version 6 and
    // uses the preferences; release 19 belongs to 15 and uses the cache. The other store must stay
    // without the key.
    bool inCache;
  } cases[] = {{"10.8.0", false}, {"19.6.0", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.release);
    SetRelease(c.release);
    pt::ResetOSMinorVersionForTesting();
    popup->GetControlBlkPtr()->setIntValue(2);
    ASSERT_TRUE(popup->SetValueToPreference());
    std::string pref;
    EXPECT_EQ(!c.inCache, zor::prefsCopyString("Office_PrinterReference", zor::PrefsUser::Current, &pref) ==
                              zor::noErr);
    std::string cached;
    EXPECT_EQ(c.inCache, popup->RestoreFromCacheForKey("Office_PrinterReference", pt::kPreferencesCurrentUser,
                                                       &cached));
    // The block is changed to 1 first, so that a 2 afterwards can only have come from the store.
    popup->GetControlBlkPtr()->setIntValue(1);
    EXPECT_TRUE(popup->GetValueFromPreference());
    EXPECT_EQ(2, popup->GetControlBlkPtr()->intValue());
    // Both stores and the staged changes are emptied, or the value written in the first round
    // would still be in the preferences when the second expects it to be absent.
    std::filesystem::remove_all(tmp_ + "/user");
    std::filesystem::remove_all(tmp_ + "/cache");
    zor::prefsDiscardStagedChanges();
  }
  // Nothing in the print settings.
  EXPECT_EQ("<absent>", Setting("Office_PrinterReference"));
  // A cached value that is not a whole number leaves the default.
  ASSERT_TRUE(popup->SaveToCacheForKey("Office_PrinterReference", "two", pt::kPreferencesCurrentUser));
  // The loop ended on the newer release, so this read goes to the cache. "two" is refused and the
  // block keeps its 1.
  popup->GetControlBlkPtr()->setIntValue(1);
  EXPECT_FALSE(popup->GetValueFromPreference());
  EXPECT_EQ(1, popup->GetControlBlkPtr()->intValue());
  // The cache location and the stored system version are process-wide and must not carry over into
  // later tests.
  unsetenv("ZOR_CACHE_ROOT");
  pt::ResetOSMinorVersionForTesting();
}

// The k15 form writes no empty output on a control's request and has no
// print-time validation.
TEST_F(LibraryFormTest, K15FormWriterAndPrintValidation) {
  // Offers real text and at the same time asks for empty output, so what lands in the settings
  // shows which of the two the form follows. InvalidateData fails and counts its calls, which
  // tells a skipped validation from one that passed.
  struct Control : pt::BaseControl {
    bool ConvertToTickectData(char *buffer) override {
      std::strcpy(buffer, "a,b");
      return true;
    }
    bool IsOutputNullToTicket() override { return true; }
    void Use(const pt::AccessInfo *a) { ctrlDataAccessInfoPtr = a; }
    bool InvalidateData() override {
      ++validated;
      return false;
    }
    int validated = 0;
  };
  static const pt::AccessInfo access = {pt::kAccessTypeText, 0, "com.zor.T", nullptr};
  Control c;
  c.CreateControl(AddView<zor::ui::View>(101));
  c.Use(&access);

  struct Case {
    const pt::LibraryForm *form;
    const char *written;
    bool printCheck;
  } cases[] = {{&kStandard, "", false}, {&k15::library_edition::kLibraryForm, "/97/44/98", true}};
  // The standard form honours the request and writes an empty value, then runs the validation once
  // and passes on its false. The k15 form writes "a,b" as its character codes 97, 44 and 98, and
  // answers true without calling the validation.
  for (const Case &k : cases) {
    pt::SetLibraryForm(*k.form);
    c.validated = 0;
    EXPECT_TRUE(c.SetValueToTicket(&settings_, false));
    EXPECT_EQ(k.written, Setting("com.zor.T"));
    EXPECT_EQ(k.printCheck, c.InvalidateDataOnPrintCommand());
    EXPECT_EQ(k.printCheck ? 0 : 1, c.validated);
  }
}

}  // namespace
