/*
 * Builds the settings windows for separator pages, tab and booklet margins, numbers in sequence
 * and offset stacking, and runs them from loading to saving. Each create() turns static records
 * into controls, which find each other through tags listed in constraint tables. Values go from
 * the print settings into the controls and on to the screen; OK brings them back only when every
 * control passes its check, and writeTickets stores them. A window must be initialised before it
 * loads or saves, which restore and writeTickets see to themselves. The panel supplies settings,
 * bundle, PPD and localized text, and tells whether a feature is on.
 */
#include "Windows.h"

#include "CommonSource/PDEBase/Utility.h"
#include "FeaturesPanel.h"
#include "PPDSupport.h"
#include "platform/help/Help.h"
#include "platform/modal/Modal.h"

namespace features {

using zor::ui::Button;
using zor::ui::Stepper;
using zor::ui::TextField;
using zor::ui::View;

// ---------------------------------------------------------------------------
// FinishingWindow

FinishingWindow::FinishingWindow(PrintFeaturesZRPDE* panel, zor::ui::Window* window,
                                 const std::string& titleKey)
    : panel_(panel) {
  // The window is created under the raw key, then given the localized title once both it and a
  // panel exist.
  CreateWindow(window, titleKey.c_str());
  if (windowRef && panel_) windowRef->setTitle(panel_->localized(titleKey));
}

FinishingWindow::~FinishingWindow() = default;

int FinishingWindow::InitializeUserPaneControl(zor::Bundle* bundle, ppd_file_t* ppd) {
  // Set first, so that initializeOnce does not repeat this work however the window was first
  // initialised.
  initialized_ = true;
  pdeBundleRef = bundle;
  currentPPD = ppd;
  // The settings are put in place before the base class initialises the controls.
  if (panel_) SetCurrentPMPrintSettings(panel_->settings());
  BasePrintPanel::InitializeUserPaneControl(bundle, ppd);
  SetControlEventHandler();
  // The on-screen blocks start from the records' initial values ("nothing
  // shown yet" for the radios), so the first showing applies their tables.
  SetUIDataToIniData();
  return 0;
}

// Hands out a copy, so a loop over it is not disturbed if the group changes meanwhile. Without a
// group the list is empty and the loops in okClicked and cancelClicked do nothing.
std::vector<BaseControl*> FinishingWindow::controls() const {
  return fCtrlGroupArray ? *fCtrlGroupArray : std::vector<BaseControl*>();
}

// Tag 0 stands for no control, as it also ends the tag lists. The lookup wants the address of a
// 32-bit tag and a non-const window, hence the local copy and the cast.
BaseControl* FinishingWindow::controlWithTag(int tag) const {
  if (tag == 0) return nullptr;
  const int32_t id = tag;
  return const_cast<FinishingWindow*>(this)->GetPanelControl(&id);
}

int FinishingWindow::SetDefaultValueToUI() {
  BasePrintPanel::SetDefaultValueToUI();
  return 1;
}

// Current values are put on screen before the modal loop starts, so entries abandoned in an
// earlier showing do not come back. The call returns only when the loop has ended, which
// closeWindow brings about.
int FinishingWindow::ActivateWindow() {
  if (!windowRef) return 0;
  SetCurrentValueToUI();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

// Stops the modal loop only if it belongs to this window; otherwise closing this one would end the
// loop of another.
void FinishingWindow::closeWindow() {
  if (zor::ui::modalWindow() == windowRef) zor::ui::stopModal();
  if (windowRef) windowRef->orderOut();
}

// Works in two rounds: the screen is read and every control checked, then all values are
// committed. Committing inside the check loop would leave half the window changed when a later
// control fails.
bool FinishingWindow::okClicked() {
  SycValueFromUI();
  for (BaseControl* c : controls())
    if (!c->InvalidateData()) return false;  // stays open, nothing committed
  SetValueFromUIToControl();
  closeWindow();
  return true;
}

// The tags name controls of the panel, not of this window. A tag that is not found is skipped, but
// a control that refuses its default ends the loop and leaves the later tags untouched.
void FinishingWindow::setCancelDefaultValueToUI() {
  if (!panel_) return;
  for (int t : cancelDefaultTags) {
    BaseControl* c = panel_->controlWithTag(t);
    if (!c) continue;
    if (!c->SetDefaultValueToUI()) break;
    c->SimulationUIEventHandler();
    // The default went to the host as a PPD mark: the conflicts follow.
    panel_->controlChanged(c);
  }
}

// Closes the window in both cases. False means that some control failed its check on cancel, and
// then the panel controls named in cancelDefaultTags go back to their defaults; the first failure
// is enough.
bool FinishingWindow::cancelClicked() {
  for (BaseControl* c : controls()) {
    if (!c->PreInvalidateDataOnCancel() || !c->InvalidateDataOnCancel()) {
      setCancelDefaultValueToUI();
      closeWindow();
      return false;
    }
  }
  closeWindow();
  return true;
}

void FinishingWindow::initializeOnce() {
  // A window the panel never initialised (a panel with no page of its own)
  // still keeps and saves its values.
  if (!initialized_ && panel_) InitializeUserPaneControl(panel_->bundle(), panel_->ppd());
}

// The panel's current settings are set before the values are read, otherwise they would come from
// whatever settings the window held before. The screen is filled last, from the values just
// loaded.
void FinishingWindow::restore() {
  initializeOnce();
  if (panel_) SetCurrentPMPrintSettings(panel_->settings());
  GetValueFromPreset();
  SetCurrentValueToUI();
}

// Initialises when needed, so a window that was never opened still writes its values.
void FinishingWindow::writeTickets(zor::PrintSettings* settings) {
  initializeOnce();
  SetValueToTicket(settings, false);
}

// A label stores nothing, so it has no initial data, constraints or access record, only its view
// and text key.
void FinishingWindow::addLabel(int tag, const char* textKey) {
  auto label = std::make_unique<StaticTextEditControl>();
  label->CreateControl(viewAs<View>(tag), nullptr, nullptr, nullptr, kPreferencesCurrentUser,
                       nullptr, textKey);
  add(std::move(label));
}

// The four tags come in the order OK, Cancel, Default, Help. Swapping two of them still compiles
// but ties an action to the wrong button.
void FinishingWindow::addButtons(int okTag, int cancelTag, int defaultTag, int helpTag,
                                 const char* helpPage) {
  auto ok = std::make_unique<PFWndOKButton>();
  ok->CreateControl(viewAs<Button>(okTag), "OK Button Title");
  add(std::move(ok));
  auto cancel = std::make_unique<PFWndCancelButton>();
  cancel->CreateControl(viewAs<Button>(cancelTag), "Cancel Button Title");
  add(std::move(cancel));
  auto def = std::make_unique<PFWndRestoreDefaultButton>();
  def->CreateControl(viewAs<Button>(defaultTag), "Default Button Title");
  add(std::move(def));
  auto help = std::make_unique<PHelpButton>();
  help->CreateControl(viewAs<Button>(helpTag), helpPage);
  add(std::move(help));
}

// ---------------------------------------------------------------------------
// Buttons

bool PFWndOKButton::UIEventHandler() {
  // Passes on the result of okClicked, so false tells the caller that the window stayed open. A
  // button outside a window returns true.
  FinishingWindow* w = WindowOf(this);
  return w ? w->okClicked() : true;
}

bool PFWndCancelButton::UIEventHandler() {
  FinishingWindow* w = WindowOf(this);
  return w ? w->cancelClicked() : true;
}

bool PFWndRestoreDefaultButton::UIEventHandler() {
  if (FinishingWindow* w = WindowOf(this)) w->defaultClicked();
  return true;
}

void PHelpButton::CreateControl(zor::ui::View* button, const char* helpName) {
  BaseButton::CreateControl(button);
  // The first name given stays: a later call must not replace a page name that InitializeCtrl may
  // already have adapted to the layout.
  if (helpfilename.empty() && helpName) helpfilename = helpName;
}

bool PHelpButton::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  BaseControl::InitializeCtrl(bundle, ppd);
  // Editions without the layout fallback open the page they were given.
  if (!Edition().form.helpPageByLayout) return true;
  // The length test keeps the subtraction below from wrapping round, as size() is unsigned.
  // resolved_ stays false when there is no bundle yet, so a later call can try again.
  if (resolved_ || !bundle || helpfilename.size() < 4) return true;
  // Set before the lookup, so the layout suffix is added at most once; a second pass would turn
  // "Margins_B.htm" into "Margins_B_B.htm".
  resolved_ = true;
  // The page of this product's layout when the plain page is missing.
  const std::string base = helpfilename.substr(0, helpfilename.size() - 4);
  if (bundle->hasResource(base, "htm", "Help")) return true;
  bool found = false;
  const std::string layout = EditionAttrValue(ppd, "ZRXLayoutSettings", &found);
  // Only the part after the first dash counts. A layout of "A-B" turns "Margins.htm" into
  // "Margins_B.htm"; without a dash the plain name stays.
  const size_t dash = layout.find('-');
  if (found && dash != std::string::npos)
    helpfilename = base + "_" + layout.substr(dash + 1) + ".htm";
  return true;
}

bool PHelpButton::UIEventHandler() {
  PrintFeaturesZRPDE* panel = PanelOf(this);
  if (!panel || helpfilename.empty()) return true;
  // Catches a button whose page was not worked out at initialisation, for example because no
  // bundle was there, now with the bundle and PPD of the panel.
  if (!resolved_ && Edition().form.helpPageByLayout)
    InitializeCtrl(panel->bundle(), panel->ppd());
  // The help module records a page that cannot open; the panel stays as it is.
  (void)zor::help::GotoPage(panel->localized("Help Viewer Title for Features"), "Help/" + helpfilename, "");
  return true;
}

// ---------------------------------------------------------------------------
// Records of the windows

namespace {

const char* const kUser = kPreferencesCurrentUser;

// The leading number counts the character ranges that follow, and both ends of a range are
// included. It must be changed together with the list. No filter here admits a minus sign.
constexpr InputFilterData kDigits = {1, {{'0', '9'}}};
constexpr InputFilterData kPointDigits = {2, {{'.', '.'}, {'0', '9'}}};
constexpr InputFilterData kSepChars = {3, {{' ', ' '}, {',', ','}, {'0', '9'}}};

// Separator pages.
TextEditIniData SepPageIniData = {"", "", 1, 99};
// Blanks and commas are allowed next to digits, so a list such as "2, 5, 9" can be typed, up to
// the 99 characters of the record above.
TextEditFilterData SepPageFilterData = {kSepChars, kSepChars, "Message22c"};
// The access records have static storage because the controls are handed pointers to them. The key
// names the saved value, so a changed key no longer finds what was saved under the old one.
const TicketAccess SepPageTextEditAccessInfo(kAccessTypeText, "SeparatorPageTicket");

// Tab-paper margin.
TextEditIniData TabMarginMMIniData = {"0.0", "12.7", 1, 4};
TextEditIniData TabMarginInchIniData = {"0.00", "0.50", 1, 4};
// Limits are whole numbers in the smallest step of the text. The millimetre stepper holds 127
// where its text says "12.7", so 150 means 15.0; the inch stepper holds 50 for "0.50", so 59 means
// 0.59.
const EditValueRangeData TabMarginMMEditValueRangeData = {0, 150};
const EditValueRangeData TabMarginInchEditValueRangeData = {0, 59};
// The 0 and 150 near the end are the limits that RequestControlAction tests and must match the
// range of the field. A wider stepper could write a number that its own field then rejects.
LittleArrayIniData TabMarginLittleArrowMMIniData = {0, 127, 0, 0, 150, 1};
LittleArrayIniData TabMarginLittleArrowInchIniData = {0, 50, 0, 0, 59, 1};
TextEditFilterData TabMarginMMFilterData = {kPointDigits, kPointDigits, "Message22b"};
TextEditFilterData TabMarginInchFilterData = {kPointDigits, kPointDigits, "Message22b2"};
// The millimetre radio starts with 1 and the inch radio below with 0. Exactly one of them has to
// start on, or displayStyle finds no unit.
RadioButtonIniData tabMarginMMRdioIniData = {1, 1, -1, "Tab Margin MM Radio Button Title",
                                             "Tab Margin Summary for MM Radio Button Title"};
RadioButtonIniData tabMargininchesRdioIniData = {
    0, 0, -1, "Tab Margin Inches Radio Button Title",
    "Tab Margin Summary for Inches Radio Button Title"};
// Each unit saves its text, its stepper number and its radio under separate keys, so the two units
// do not overwrite each other.
const TicketAccess TabMarginMMTextEditAccessInfo(kAccessTypeText, "TabMarginMMTextEditTicket");
const TicketAccess TabMarginInchTextEditAccessInfo(kAccessTypeText,
                                                   "TabMarginInchesTextEditTicket");
const TicketAccess TabMarginLittleArrayMMAccessInfo(kAccessTypeNumber, "TabMarginMMShiftTicket");
const TicketAccess TabMarginLittleArrayInchAccessInfo(kAccessTypeNumber,
                                                      "TabMarginInchesShiftTicket");
const TicketAccess tabMarginInchesRdioAcssInfo(kAccessTypeNumber, "TabMarginInchesRadioTicket");
const TicketAccess tabMarginMMRdioAcssInfo(kAccessTypeNumber, "TabMarginMMRadioTicket");

// A radio's tables are indexed by its state: row 0 (off) holds the lists.
using TabMarginTables = TwoUnitTables<kTabMMField, kTabMMStepper, kTabMMLabel, kTabMMSide, kTabMMRadio,
                                      kTabInchField, kTabInchStepper, kTabInchLabel, kTabInchSide,
                                      kTabInchRadio>;

// Booklet margin and auto fit.
TextEditIniData BookletMarginMMIniData = {"0", "0", 1, 2};
// Inches have one decimal here, not two as in the tab margin, so the limit of 10 below means 1.0,
// which just fills the three characters allowed.
TextEditIniData BookletMarginInchIniData = {"0.0", "0.0", 1, 3};
const EditValueRangeData BookletMarginMMEditValueRangeData = {0, 25};
const EditValueRangeData BookletMarginInchEditValueRangeData = {0, 10};
LittleArrayIniData BookletMarginLittleArrowMMIniData = {0, 0, 0, 0, 25, 1};
LittleArrayIniData BookletMarginLittleArrowInchIniData = {0, 0, 0, 0, 10, 1};
// Millimetres are whole numbers here, so this filter leaves out the decimal point that the inch
// filter below needs.
TextEditFilterData BookletMarginMMFilterData = {kDigits, kDigits, "Message22e"};
TextEditFilterData BookletMarginInchFilterData = {kPointDigits, kPointDigits, "Message22e2"};
RadioButtonIniData bookletMarginMMRdioIniData = {
    1, 1, -1, "Booklet Margin MM Radio Button Title",
    "Booklet Margin Summary for MM Radio Button Title"};
RadioButtonIniData bookMargininchesRdioIniData = {
    0, 0, -1, "Booklet Margin Inches Radio Button Title",
    "Booklet Margin Summary for Inches Radio Button Title"};
CheckBoxCtrlIniData AutoFitCheckboxIniData = {0, 1, -1, "Booklet Margin Auto Fit Text"};
// No control depends on this check box. It still passes a table, with every row null, instead of a
// null table.
const ConstrainArray AutoFitCheckBoxCnstrnInfo = {{nullptr, nullptr, nullptr, nullptr}};
const TicketAccess AutoFitCheckBoxCtrlAccessInfo(kAccessTypeNumber, "AutoFitSwitchTicket");
const TicketAccess BookletMarginMMTextEditAccessInfo(kAccessTypeText,
                                                     "BookletMarginMMTextEditTicket");
const TicketAccess BookletMarginInchTextEditAccessInfo(kAccessTypeText,
                                                       "BookletMarginInchesTextEditTicket");
const TicketAccess BookletMarginLittleArrayMMAccessInfo(kAccessTypeNumber,
                                                        "BookletMarginMMShiftTicket");
const TicketAccess BookletMarginLittleArrayInchAccessInfo(kAccessTypeNumber,
                                                          "BookletMarginInchesShiftTicket");
const TicketAccess bookletMarginInchesRdioAcssInfo(kAccessTypeNumber,
                                                   "BookletMarginInchesRadioTicket");
const TicketAccess bookletMarginMMRdioAcssInfo(kAccessTypeNumber, "BookletMarginMMRadioTicket");

using BookletMarginTables =
    TwoUnitTables<kBookMMField, kBookMMStepper, kBookMMLabel, kBookMMSide, kBookMMRadio,
                  kBookInchField, kBookInchStepper, kBookInchLabel, kBookInchSide, kBookInchRadio>;

// Number in sequence.
TextEditIniData NumInSequenceIniData = {"3", "3", 1, 3};
// The width of 3 in the text record fits 254 but would also let "999" through, so this range is
// what refuses it.
const EditValueRangeData NumInSequenceEditValueRangeData = {1, 254};
LittleArrayIniData NumInSequenceLittleArrowIniData = {0, 3, 0, 1, 254, 1};
TextEditFilterData NumInSequenceFilterData = {kDigits, kDigits, "Message22k"};
const TicketAccess NumInSequenceTextEditAccessInfo(kAccessTypeText, "NumInSequenceTextEditTicket");
const TicketAccess NumInSequenceLittleArrayAccessInfo(kAccessTypeNumber,
                                                      "NumInSequenceLArrowTicket");
using NumInSequenceTables = CountEntryTables<kNumField, kNumStepper>;

// Offset stacking per pages / per copies.
TextEditIniData OffsetStackingPagesIniData = {"2", "2", 1, 5};
TextEditIniData OffsetStackingUnitsIniData = {"2", "2", 1, 4};
// Text width and limit belong together: 65000 needs five characters and 9999 needs four. Raising a
// limit by a digit without widening the text record would make the largest numbers impossible to
// enter.
const EditValueRangeData OffsetStackingPagesEditValueRangeData = {2, 65000};
const EditValueRangeData OffsetStackingUnitsEditValueRangeData = {2, 9999};
// Starts at 2, the lowest number allowed, so the first click down from there only beeps.
LittleArrayIniData OffsetStackingPagesLittleArrowIniData = {0, 2, 0, 2, 65000, 1};
LittleArrayIniData OffsetStackingUnitsLittleArrowIniData = {0, 2, 0, 2, 9999, 1};
TextEditFilterData OffsetStackingPagesFilterData = {kDigits, kDigits, "Message22l"};
TextEditFilterData OffsetStackingUnitsFilterData = {kDigits, kDigits, "Message22m"};
const TicketAccess OffsetStackingPagesTextEditAccessInfo(kAccessTypeText,
                                                         "OffsetStackingPagesTextEditTicket");
const TicketAccess OffsetStackingUnitsTextEditAccessInfo(kAccessTypeText,
                                                         "OffsetStackingUnitsTextEditTicket");
const TicketAccess OffsetStackingPagesLittleArrayAccessInfo(kAccessTypeNumber,
                                                            "OffsetStackingPagesLArrowTicket");
const TicketAccess OffsetStackingUnitsLittleArrayAccessInfo(kAccessTypeNumber,
                                                            "OffsetStackingUnitsLArrowTicket");
using OffsetStackingPagesTables = CountEntryTables<kOffPagesField, kOffPagesStepper>;
using OffsetStackingUnitsTables = CountEntryTables<kOffUnitsField, kOffUnitsStepper>;

}  // namespace

// The records of one number entry (field + stepper) of a window.
struct EntryRecords {
  // The records are filled by position in each create(), so a member added or moved here shifts
  // the values after it in every list. The struct is needed only while the controls are made; what
  // its pointers lead to must live as long as the controls.
  const UnitForm& form;
  int fieldTag, stepperTag;
  TextEditIniData* text;
  const EditValueRangeData* range;
  TextEditFilterData* filter;
  // Links the field to its stepper and, in a two-unit window, to the other field.
  const ConstrainArray* fieldConstrain;
  const AccessInfo* fieldAccess;
  const char* titleKey;
  // True takes the summary text from the view, false from the committed value.
  bool summaryFromScreen;
  LittleArrayIniData* stepper;
  const ConstrainArray* stepperConstrain;
  const AccessInfo* stepperAccess;
  // Tags of the fields that must pass their check before a click on the stepper counts.
  const int32_t* const* validate;
  // The stored number is the stepper value times this factor; 1 stores it unchanged.
  int32_t storeFactor;
  // Longest stored text of the stepper; 0 means no limit and the usual saving of LittleArray.
  int storeChars;
};

// The field and stepper of an entry, made from its records.
static UnitField* MakeField(const EntryRecords& r, zor::ui::View* view) {
  // Returned as a bare pointer that the caller owns and has to wrap at once, as addLengthEntries
  // and addCountEntry do.
  auto* f = new UnitField(r.form);
  f->CreateControl(view, r.text, r.fieldConstrain, r.fieldAccess, kUser, r.filter, r.titleKey,
                   r.range, r.summaryFromScreen);
  return f;
}

// Ownership passes to the caller as with MakeField. The stepper shares the title key of its field.
static UnitStepper* MakeStepper(const EntryRecords& r, zor::ui::View* view) {
  auto* s = new UnitStepper();
  s->CreateControl(view, r.stepper, r.stepperConstrain, r.stepperAccess, kUser, r.titleKey,
                   r.validate, r.storeFactor, r.storeChars);
  return s;
}

// ---------------------------------------------------------------------------
// Windows

void PFSeparatorWnd::create() {
  addLabel(kSepLabel, "Separator Page Statics Text");
  auto f = std::make_unique<SeparatorField>();
  f->CreateControl(viewAs<TextField>(kSepField), &SepPageIniData, nullptr,
                   SepPageTextEditAccessInfo.record(), kUser, &SepPageFilterData,
                   "Separator Location Title", 20);
  // The window takes over the control, and field_ only keeps a pointer to it for later use.
  field_ = add(std::move(f));
  addLabel(kSepSideLabel, "Separator Location Side Title");
  // Names the separator list on the panel. If the field fails its check when the window is
  // cancelled, that list returns to its default.
  cancelDefaultTags = {kTagSeparatorList};
  addButtons(kSepOK, kSepCancel, kSepDefault, kSepHelp, "SpecifyPosition.htm");
}

bool PFSeparatorWnd::featureOn() const { return panel_ && !panel_->IsSeparatorOff(); }

// Returns 0 for inches, 1 for millimetres and -1 when both or neither are on. A radio that was not
// created counts as off, so the other one can still decide alone.
int LengthWindow::displayStyle() const {
  auto* inch = dynamic_cast<UnitRadio*>(controlWithTag(inchRadioTag_));
  auto* mm = dynamic_cast<UnitRadio*>(controlWithTag(mmRadioTag_));
  const int i = inch ? inch->state() : 0;
  const int m = mm ? mm->state() : 0;
  if (i == 1 && m == 0) return 0;
  if (i == 0 && m == 1) return 1;
  return -1;
}

// An undecided unit gives an empty label, and the summary then shows the bare number without a
// trailing blank.
std::string LengthWindow::unitLabel() const {
  const int style = displayStyle();
  if (style == 0) return panel_->localized(inchSideKey_);
  if (style == 1) return panel_->localized(mmSideKey_);
  return "";
}

// The prefix is the common start of the text keys: "Tab Margin" gives "Tab Margin MM Side Static
// Text". The two side keys are also kept, since unitLabel uses them again for the summary.
void LengthWindow::addUnitLabels(const std::string& prefix, int mmLabel, int inchLabel, int mmSide,
                                 int inchSide) {
  inchSideKey_ = prefix + " Inch Side Static Text";
  mmSideKey_ = prefix + " MM Side Static Text";
  addLabel(mmLabel, (prefix + " MM Static Text").c_str());
  addLabel(inchLabel, (prefix + " Inch Static Text").c_str());
  addLabel(mmSide, mmSideKey_.c_str());
  addLabel(inchSide, inchSideKey_.c_str());
}

void LengthWindow::addLengthEntries(const EntryRecords& mm, const EntryRecords& inch,
                                    const RadioRecords& inchRadio, const RadioRecords& mmRadio) {
  // Window order: both fields, both steppers, then the radios (inches first).
  add(std::unique_ptr<UnitField>(MakeField(mm, viewAs<TextField>(mm.fieldTag))));
  add(std::unique_ptr<UnitField>(MakeField(inch, viewAs<TextField>(inch.fieldTag))));
  add(std::unique_ptr<UnitStepper>(MakeStepper(mm, viewAs<Stepper>(mm.stepperTag))));
  add(std::unique_ptr<UnitStepper>(MakeStepper(inch, viewAs<Stepper>(inch.stepperTag))));
  addUnitRadios(inchRadio, mmRadio);
}

// The tags are noted even for a radio that is dropped below; displayStyle then finds no control
// and treats it as off.
void LengthWindow::addUnitRadios(const RadioRecords& inchRadio, const RadioRecords& mmRadio) {
  inchRadioTag_ = inchRadio.tag;
  mmRadioTag_ = mmRadio.tag;
  unitGroup_ = std::make_unique<RadioGroup>();
  unitGroup_->InitGroup();
  for (const RadioRecords* r : {&inchRadio, &mmRadio}) {
    auto radio = std::make_unique<UnitRadio>();
    radio->CreateControl(viewAs<Button>(r->tag), r->ini, r->constrain, r->access, kUser,
                         r->validate);
    // A radio without a control is destroyed here and joins neither the group nor the window.
    if (!radio->GetControlPtr()) continue;
    // The group gets a plain pointer while the window takes ownership on the next line. Reversing
    // the two would hand the group a null pointer, because release() empties radio.
    unitGroup_->RunTimeAddNewControl(radio.get());
    RunTimeAddNewControl(radio.release());
  }
}

// An entry with a single unit: field and stepper only, with no radios and no partner field to keep
// in step.
void FinishingWindow::addCountEntry(const EntryRecords& r) {
  add(std::unique_ptr<UnitField>(MakeField(r, viewAs<TextField>(r.fieldTag))));
  add(std::unique_ptr<UnitStepper>(MakeStepper(r, viewAs<Stepper>(r.stepperTag))));
}

// The millimetre stepper has a store length of 4, so it is written whatever its value, while the
// inch stepper with 0 follows LittleArray. Both fields use the same title, which works because the
// hidden one stays out of the summary.
void PFTabMarginWnd::create() {
  addUnitLabels("Tab Margin", kTabMMLabel, kTabInchLabel, kTabMMSide, kTabInchSide);
  const EntryRecords mm = {kTabMMUnit,
                           kTabMMField,
                           kTabMMStepper,
                           &TabMarginMMIniData,
                           &TabMarginMMEditValueRangeData,
                           &TabMarginMMFilterData,
                           &TabMarginTables::mmField,
                           TabMarginMMTextEditAccessInfo.record(),
                           "Tab Margin Text",
                           true,
                           &TabMarginLittleArrowMMIniData,
                           &TabMarginTables::mmStepper,
                           TabMarginLittleArrayMMAccessInfo.record(),
                           kIDs<kTabMMField>,
                           1,
                           4};
  // The form is held by reference until MakeField hands it to the new field, so it must last until
  // addLengthEntries has run.
  const EntryRecords inch = {kTabInchUnit(),
                             kTabInchField,
                             kTabInchStepper,
                             &TabMarginInchIniData,
                             &TabMarginInchEditValueRangeData,
                             &TabMarginInchFilterData,
                             &TabMarginTables::inchField,
                             TabMarginInchTextEditAccessInfo.record(),
                             "Tab Margin Text",
                             false,
                             &TabMarginLittleArrowInchIniData,
                             &TabMarginTables::inchStepper,
                             TabMarginLittleArrayInchAccessInfo.record(),
                             kIDs<kTabInchField>,
                             1,
                             0};
  // The lists are crossed on purpose: the inch radio checks the millimetre field and the other way
  // round. A bad number in the unit being left is caught before its field is hidden, where
  // InvalidateData would no longer look at it.
  addLengthEntries(mm, inch,
                   {kTabInchRadio, &tabMargininchesRdioIniData, &TabMarginTables::inchRadio,
                    tabMarginInchesRdioAcssInfo.record(), kIDs<kTabMMField>},
                   {kTabMMRadio, &tabMarginMMRdioIniData, &TabMarginTables::mmRadio,
                    tabMarginMMRdioAcssInfo.record(), kIDs<kTabInchField>});
  addButtons(kTabOK, kTabCancel, kTabDefault, kTabHelp, "TabMarginShift.htm");
}

// Decides whether the margin appears in the summary; without a panel the feature counts as off.
bool PFTabMarginWnd::featureOn() const { return panel_ && panel_->IsTabMarginShift(); }

// Unlike the tab margin, both fields give their committed text to the summary, not what is on
// screen.
void PFBookletMarginWnd::create() {
  addUnitLabels("Booklet Margin", kBookMMLabel, kBookInchLabel, kBookMMSide, kBookInchSide);
  auto autoFit = std::make_unique<AutoFitCheckBox>();
  autoFit->CreateControl(viewAs<Button>(kBookAutoFit), &AutoFitCheckboxIniData,
                         &AutoFitCheckBoxCnstrnInfo, AutoFitCheckBoxCtrlAccessInfo.record(), kUser);
  add(std::move(autoFit));
  // The millimetre stepper stores twice its millimetres, always.
  const EntryRecords mm = {kBookletMMUnit,
                           kBookMMField,
                           kBookMMStepper,
                           &BookletMarginMMIniData,
                           &BookletMarginMMEditValueRangeData,
                           &BookletMarginMMFilterData,
                           &BookletMarginTables::mmField,
                           BookletMarginMMTextEditAccessInfo.record(),
                           "Booklet Margin Text",
                           false,
                           &BookletMarginLittleArrowMMIniData,
                           &BookletMarginTables::mmStepper,
                           BookletMarginLittleArrayMMAccessInfo.record(),
                           kIDs<kBookMMField>,
                           2,
                           4};
  // Only the millimetre stepper has a store factor; the inch number is saved as it stands, so 5 is
  // stored as "5", while 5 in the other stepper becomes "10".
  const EntryRecords inch = {kBookletInchUnit,
                             kBookInchField,
                             kBookInchStepper,
                             &BookletMarginInchIniData,
                             &BookletMarginInchEditValueRangeData,
                             &BookletMarginInchFilterData,
                             &BookletMarginTables::inchField,
                             BookletMarginInchTextEditAccessInfo.record(),
                             "Booklet Margin Text",
                             false,
                             &BookletMarginLittleArrowInchIniData,
                             &BookletMarginTables::inchStepper,
                             BookletMarginLittleArrayInchAccessInfo.record(),
                             kIDs<kBookInchField>,
                             1,
                             0};
  // Crossed like the tab margin: each radio checks the field of the unit that is being left.
  addLengthEntries(mm, inch,
                   {kBookInchRadio, &bookMargininchesRdioIniData, &BookletMarginTables::inchRadio,
                    bookletMarginInchesRdioAcssInfo.record(), kIDs<kBookMMField>},
                   {kBookMMRadio, &bookletMarginMMRdioIniData, &BookletMarginTables::mmRadio,
                    bookletMarginMMRdioAcssInfo.record(), kIDs<kBookInchField>});
  addButtons(kBookOK, kBookCancel, kBookDefault, kBookHelp, "Margins.htm");
}

bool PFBookletMarginWnd::featureOn() const { return panel_ && panel_->IsBookletMarginShift(); }

// The stepper checks its own field first, so a click on top of a bad typed number brings up the
// alert instead of stepping on from it.
void PFNumInSequenceWnd::create() {
  addLabel(kNumLabel, "Number In Sequence Static Text");
  const EntryRecords count = {kCountUnit,
                              kNumField,
                              kNumStepper,
                              &NumInSequenceIniData,
                              &NumInSequenceEditValueRangeData,
                              &NumInSequenceFilterData,
                              &NumInSequenceTables::field,
                              NumInSequenceTextEditAccessInfo.record(),
                              "Number In Sequence Text",
                              true,
                              &NumInSequenceLittleArrowIniData,
                              &NumInSequenceTables::stepper,
                              NumInSequenceLittleArrayAccessInfo.record(),
                              kIDs<kNumField>,
                              1,
                              0};
  addCountEntry(count);
  addButtons(kNumOK, kNumCancel, kNumDefault, kNumHelp, "NumberInSequence.htm");
}

bool PFNumInSequenceWnd::featureOn() const { return panel_ && panel_->IsNumberInSequence(); }

// One class serves both kinds of offset. Both sets of records are filled in, but only the one
// chosen by perCopies_ becomes controls, with its own tags, limits and keys.
void OffsetWindow::create() {
  addLabel(perCopies_ ? kOffUnitsLabel : kOffPagesLabel,
           perCopies_ ? "Offset Stacking Copies Static Text" : "Offset Stacking Pages Static Text");
  const EntryRecords pages = {kCountUnit,
                              kOffPagesField,
                              kOffPagesStepper,
                              &OffsetStackingPagesIniData,
                              &OffsetStackingPagesEditValueRangeData,
                              &OffsetStackingPagesFilterData,
                              &OffsetStackingPagesTables::field,
                              OffsetStackingPagesTextEditAccessInfo.record(),
                              "Offset Stacking Pages Text",
                              true,
                              &OffsetStackingPagesLittleArrowIniData,
                              &OffsetStackingPagesTables::stepper,
                              OffsetStackingPagesLittleArrayAccessInfo.record(),
                              kIDs<kOffPagesField>,
                              1,
                              0};
  const EntryRecords copies = {kCountUnit,
                               kOffUnitsField,
                               kOffUnitsStepper,
                               &OffsetStackingUnitsIniData,
                               &OffsetStackingUnitsEditValueRangeData,
                               &OffsetStackingUnitsFilterData,
                               &OffsetStackingUnitsTables::field,
                               OffsetStackingUnitsTextEditAccessInfo.record(),
                               "Offset Stacking Copies Text",
                               true,
                               &OffsetStackingUnitsLittleArrowIniData,
                               &OffsetStackingUnitsTables::stepper,
                               OffsetStackingUnitsLittleArrayAccessInfo.record(),
                               kIDs<kOffUnitsField>,
                               1,
                               0};
  addCountEntry(perCopies_ ? copies : pages);
  // The two layouts have separate button tags but share one help page.
  if (perCopies_)
    addButtons(kOffUnitsOK, kOffUnitsCancel, kOffUnitsDefault, kOffUnitsHelp, "PageOffset.htm");
  else
    addButtons(kOffPagesOK, kOffPagesCancel, kOffPagesDefault, kOffPagesHelp, "PageOffset.htm");
}

// The panel reports 5 for offset per copies and 4 per pages, so at most one of the two windows is
// on at a time. Any other value turns both off.
bool OffsetWindow::featureOn() const {
  return panel_ && panel_->getOffsetStackingValue() == (perCopies_ ? 5 : 4);
}

}  // namespace features
