// A test panel of the image-options control family, built from static
// tables: the panel's lists, brightness slider and setting-mode radios, and
// (on the panel itself, where the real panel uses windows) the adjustment
// lists and the colour-balance controls. It runs the product-type check at
// every initialisation and shows the type in a hidden list (tag 150), the
// checker's own answer in a hidden label (tag 151, -1 when no row matched).
// Offered when the PPD carries ZRXImageOptionsSettings.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/ConstraintHash.h"
#include "CommonSource/PDEBase/PPDStaticTextCtrl.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEImageOptions/DensityControls.h"
#include "CommonSource/PDEImageOptions/ImageControls.h"
#include "CommonSource/PDEImageOptions/ImagePanel.h"
#include "CommonSource/PDEImageOptions/PPDChecker.h"
#include "platform/pde/PDEProtocol.h"
#include "platform/views/Views.h"

namespace ZOR_PLUGIN_NS {

namespace {

// Builds one image-options panel from the tables here and keeps its controls in step with the
// host's print settings. The plug-in class hands the host a panel only for a print dialog with a
// suitable PPD; restoring values then runs Build, which loads the view, creates the controls and
// copies settings to controls to screen. Printing and saving go the other way: Commit reads the
// screen into the controls, and SetValueToTicket writes them to the settings. Controls reach each
// other by tag through the constraint tables, and ask the panel about its state through its
// ImagePanel overrides. The tables and records are shared by every panel made here, so their
// addresses must stay valid.
const char kPrintTypeKey[] = "com.zor.qoh.printsettings.PrintTypeReference";

// ---- Tags ----
const int32_t kColorModeTitle = 201, kBrightnessTitle = 202, kOutputTitle = 203, kImageTypeTitle = 206,
              kRGBTitle = 207, kScreenTitle = 209;
const int32_t kColorMode = 101, kBrightness = 102, kOutput = 103, kSettingsButton = 105, kImageType = 106,
              kRGB = 107, kCMYK = 108, kCMYKTitle = 208, kScreen = 109, kProductType = 150,
              kFoundType = 151;
const int32_t kBrightMin = 121, kBrightMax = 122;
const int32_t kBasic = 1041, kAdvanced = 1042;
// The lists of the adjustment window (on the panel here).
const int32_t kInputProfile = 502, kGamma = 503, kTemperature = 504, kCMYKList = 505, kTargetPaper = 506;
const int32_t kAdjust = 3101, kTarget = 3102, kGradation = 3000;

// ---- Constraint tables (rows beyond the listed ones are empty) ----
constexpr int kRows = 32;

// A list holds the addresses of tag constants and ends with nullptr, so a new entry goes before
// the terminator and must point at a constant that outlives the table.
const int32_t* const kColorModeDisables[] = {&kBasic,    &kAdvanced,       &kImageType, &kRGB, &kCMYK,
                                             &kImageTypeTitle, &kRGBTitle, &kCMYKTitle, &kSettingsButton,
                                             nullptr};
const int32_t* const kScreenOnly[] = {&kScreen, nullptr};
// The row number is the control's current item or state. Item 0 has no list and disables nothing;
// item 1 disables both radios, the image type, RGB and CMYK controls with their titles, and the
// settings button.
const ControlIDList kColorModeDisable[kRows] = {nullptr, kColorModeDisables};
const ControlIDList kColorModeUpdate[kRows] = {kScreenOnly, kScreenOnly};
const ConstrainArray kColorModeTable = {{kColorModeDisable, nullptr, kColorModeUpdate, nullptr}};

const ControlIDList kOutputUpdate[kRows] = {kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly};
const ConstrainArray kOutputTable = {{nullptr, nullptr, kOutputUpdate, nullptr}};
// Thirteen rows are filled, so items 0 to 12 refresh the screen list. A fourteenth item in the PPD
// would need its own entry here to do the same.
const ControlIDList kImageTypeUpdate[kRows] = {kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly,
                                               kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly, kScreenOnly,
                                               kScreenOnly, kScreenOnly, kScreenOnly};
const ConstrainArray kImageTypeTable = {{nullptr, nullptr, kImageTypeUpdate, nullptr}};
const ControlIDList kRGBUpdate[kRows] = {kScreenOnly};
const ConstrainArray kRGBTable = {{nullptr, nullptr, kRGBUpdate, nullptr}};

const int32_t* const kBasicHides[] = {&kImageTypeTitle, &kImageType, nullptr};
const int32_t* const kBasicUpdates[] = {&kAdvanced, nullptr};
// Row 0 is the radio switched off, row 1 switched on. With Basic off the image type and its title
// are hidden; with it on this table hides nothing.
const ControlIDList kBasicHide[] = {kBasicHides, nullptr};
// Both rows name the other radio, so it is refreshed whichever way this one changes.
const ControlIDList kBasicUpdate[] = {kBasicUpdates, kBasicUpdates};
const ConstrainArray kBasicTable = {{nullptr, kBasicHide, kBasicUpdate, nullptr}};
const int32_t* const kAdvancedHides[] = {&kRGBTitle, &kRGB, &kCMYKTitle, &kCMYK, nullptr};
const int32_t* const kAdvancedUpdates[] = {&kBasic, nullptr};
const ControlIDList kAdvancedHide[] = {kAdvancedHides, nullptr};
// Four of the five adjustment lists follow the Advanced radio; the gamma list is left out and
// keeps its state.
const int32_t* const kAdvancedDisables[] = {&kInputProfile, &kTemperature, &kCMYKList, &kTargetPaper, nullptr};
const ControlIDList kAdvancedDisable[] = {kAdvancedDisables, nullptr};
const ControlIDList kAdvancedUpdate[] = {kAdvancedUpdates, kAdvancedUpdates};
const ConstrainArray kAdvancedTable = {{kAdvancedDisable, kAdvancedHide, kAdvancedUpdate, nullptr}};

// Colour balance: the adjust box off disables the density controls.
const int32_t kField[3][4] = {{3500, 3501, 3502, 3503}, {3510, 3511, 3512, 3513}, {3520, 3521, 3522, 3523}};
// Indexed [level][colour] like the field table, with each stepper's tag 100 above its field's:
// high cyan is [2][1], field 3521 and stepper 3621.
const int32_t kStepper[3][4] = {{3600, 3601, 3602, 3603}, {3610, 3611, 3612, 3613}, {3620, 3621, 3622, 3623}};
const int32_t* const kAdjustDisables[] = {
    &kTarget,        &kGradation,     &kField[0][0],   &kStepper[0][0], &kField[0][1],   &kStepper[0][1],
    &kField[0][2],   &kStepper[0][2], &kField[0][3],   &kStepper[0][3], &kField[1][0],   &kStepper[1][0],
    &kField[1][1],   &kStepper[1][1], &kField[1][2],   &kStepper[1][2], &kField[1][3],   &kStepper[1][3],
    &kField[2][0],   &kStepper[2][0], &kField[2][1],   &kStepper[2][1], &kField[2][2],   &kStepper[2][2],
    &kField[2][3],   &kStepper[2][3], nullptr};
// Row 0, the box off, carries the whole list; row 1 is empty, so ticking the box disables nothing.
const ControlIDList kAdjustDisable[] = {kAdjustDisables, nullptr};
const ConstrainArray kAdjustTable = {{kAdjustDisable, nullptr, nullptr, nullptr}};

// The target list hides the other colours' pairs (field, stepper; low,
// middle, high).
#define ZOR_PAIRS(c) &kField[0][c], &kStepper[0][c], &kField[1][c], &kStepper[1][c], &kField[2][c], &kStepper[2][c]
const int32_t* const kHideButBlack[] = {ZOR_PAIRS(1), ZOR_PAIRS(2), ZOR_PAIRS(3), nullptr};
const int32_t* const kHideButCyan[] = {ZOR_PAIRS(0), ZOR_PAIRS(2), ZOR_PAIRS(3), nullptr};
const int32_t* const kHideButMagenta[] = {ZOR_PAIRS(0), ZOR_PAIRS(1), ZOR_PAIRS(3), nullptr};
const int32_t* const kHideButYellow[] = {ZOR_PAIRS(0), ZOR_PAIRS(1), ZOR_PAIRS(2), nullptr};
#undef ZOR_PAIRS
const int32_t* const kGradationOnly[] = {&kGradation, nullptr};
// The order must match the items of the target list and the colour index of the tag tables. Item
// 1, cyan, takes the list that hides colours 0, 2 and 3 and leaves tags 3501, 3511 and 3521 with
// their steppers alone.
const ControlIDList kTargetHide[] = {kHideButBlack, kHideButCyan, kHideButMagenta, kHideButYellow};
const ControlIDList kTargetUpdate[] = {kGradationOnly, kGradationOnly, kGradationOnly, kGradationOnly};
const ConstrainArray kTargetTable = {{nullptr, kTargetHide, kTargetUpdate, nullptr}};

// Each field updates its stepper and the view; each stepper its field and
// the view.
struct PairTables {
  // Three slots: the partner's tag, the gradation view's tag and the closing nullptr.
  const int32_t* fieldList[3];
  const int32_t* stepperList[3];
  // Points at the list in the same object, as the tables below point at these rows. A copied or
  // moved PairTables would still refer to the old one, so it is filled in place and stays put.
  ControlIDList fieldUpdate[1];
  ControlIDList stepperUpdate[1];
  ConstrainArray field;
  ConstrainArray stepper;
};

// ---- Records ----
ListCtrlIniData gPPDListIni = {1, 1, 0, nullptr};
SliderBarIniData gBrightnessIni = {0, 0, 0, -5, 5};
RadioButtonIniData gBasicIni = {1, 1, -1, "Basic Setting Radio Button", nullptr};
RadioButtonIniData gAdvancedIni = {0, 0, -1, "Advanced Setting Radio Button", nullptr};
const char* const kTypeItems[] = {"Type00-1", "Type00-2", "Type01", "Type02", "Type03", nullptr};
ListCtrlIniData gProductTypeIni = {0, 1, -1, kTypeItems};
// Item order is the colour order used everywhere here: black 0, cyan 1, magenta 2, yellow 3.
const char* const kTargetItems[] = {"Target Color Black Text", "Target Color Cyan Text", "Target Color Magenta Text",
                                    "Target Color Yellow Text", nullptr};
ListCtrlIniData gTargetIni = {0, 0, 0, kTargetItems};
CheckBoxCtrlIniData gAdjustIni = {0, 0, -1, nullptr};
LittleArrayIniData gDensityIni[3][4];
TextEditIniData gDensityFieldIni = {"", "", 1, 2};
TextEditFilterData gDensityFilter = {{2, {{45, 45}, {48, 51}}}, {2, {{45, 45}, {48, 51}}}, "Message??"};

// Carries no ticket key. The controls with a key of their own, the two radios and the target list,
// have separate records below.
const AccessInfo kEmptyAccess = {kAccessTypeNumber, 0, nullptr, nullptr};
const AccessInfo kBasicAccess = {kAccessTypeNumber, 0, "com.zor.qoh.printsettings.BasicSettingRadioBtnTicketKey",
                                 nullptr};
const AccessInfo kAdvancedAccess = {kAccessTypeNumber, 0,
                                    "com.zor.qoh.printsettings.AdvancedSettingRadioBtnTicketKey", nullptr};
const AccessInfo kTargetAccess = {kAccessTypeNumber, 0, "com.zor.qoh.printsettings.TargetColorLboxTicketKey",
                                  nullptr};

// Joined to the levels below to make the density option keys, so the spelling must match the PPD's
// keywords.
const char* const kColors[4] = {"Black", "Cyan", "Magenta", "Yellow"};
const char* const kLevels[3] = {"Low", "Mid", "High"};

}  // namespace

class ImageControlsPanel : public zor::pde::Panel, public BasePrintPanel, public ImagePanel {
 public:
  // Creates no controls: those wait for Build, when the PPD and the view are at hand. The outlet
  // has to be declared before the nib is loaded, because loading fills view_ through it.
  explicit ImageControlsPanel(zor::pde::HostCallback* host) : host_(host) {
    initWithCallback(host);
    declareOutlet<zor::ui::View>("view", &view_);
  }
  std::string className() const override { return "ImageControlsPanel"; }

  // ---- The host's side ----
  zor::ui::View* panelView() override {
    // Loads the nib on the first call that finds a plug-in bundle and reuses the view afterwards.
    // Without a bundle the result is nullptr, and Build then gives up without marking the panel
    // built.
    if (!view_ && pluginBundle) loadNibNamed("ImageControls", this);
    return view_;
  }
  std::string panelName() override { return "Image Controls"; }
  std::string panelKind() override { return "com.zor.test.pde.ImageControlsKind"; }
  std::vector<std::string> supportedPPDOptionKeys() override {
    // The host may ask for the keys before it restores any values, so the constraint hash is
    // prepared here too; Build finds it ready. The key list returned is the same whatever the PPD
    // holds.
    BuildHash();
    std::vector<std::string> keys;
    for (const char* const* k = arrayAllKeys; *k; ++k) keys.push_back(*k);
    return keys;
  }
  bool willShow() override {
    // While this flag is up GetPDEStatus answers true, which lets a control tell a change made by
    // the panel from one made by the user. It must come down again before control returns to the
    // host.
    gPDESyncSetUI = true;
    // A panel that has not been built has no controls to open; Build calls Open itself when its
    // turn comes.
    if (built_) Open();
    gPDESyncSetUI = false;
    return true;
  }
  bool restoreValuesAndReturnError(zor::pde::Error* error) override {
    (void)error;
    gPDESyncSetUI = true;
    // Build reports nothing, so this call succeeds even when there was no PPD or view to build
    // from.
    Build();
    gPDESyncSetUI = false;
    return true;
  }
  bool shouldPrint() override {
    // A job can be printed without the panel having been restored, so the controls are made here
    // if need be and their values still reach the ticket.
    if (!built_) Build();
    gbIsPrint = true;
    // The screen must be read into the controls before they are written to the ticket, or the job
    // would carry the values from before the user's last changes.
    Commit();
    SetValueToTicket(host_->printSettings(), false);
    return true;
  }
  bool saveValuesAndReturnError(zor::pde::Error* error) override {
    (void)error;
    gbIsPrint = true;
    // Nothing built means nothing the user could have changed, so the save succeeds and leaves the
    // settings untouched, whereas shouldPrint builds first.
    if (!built_) return true;
    Commit();
    // SetValueToTicket gives 0 for success, which becomes true for the host.
    return SetValueToTicket(host_->printSettings(), false) == 0;
  }
  zor::pde::SummaryInfo summaryInfo() override {
    SummaryDictionary dict;
    SummaryOrder order;
    // Refreshed before the text is gathered, so that a control asking getPrintTypeMailbox answers
    // for the current job type.
    mailbox_ = IsJobTypeMailbox(this, kPrintTypeKey);
    GetSummaryText(&dict, &order);
    zor::pde::SummaryInfo info;
    info.values = dict;
    info.displayOrder = order;
    return info;
  }

  // ---- What the controls ask ----
  bool IsAdvancedSettingAvailable() override {
    DataBlk* v = advanced_ ? advanced_->GetValueFromControl() : nullptr;
    // Without the radio the answer is no; a radio that has no value yet counts as on; otherwise
    // only the value 1 does.
    return advanced_ && (!v || v->intValue() == 1);
  }
  // False without the list or when the chosen PPD option is "Black". A list with no selection yet
  // counts as colour.
  bool IsColorModeAvailable() override {
    if (!colorMode_) return false;
    const std::string* choice = colorMode_->GetUISelectStr();
    return !choice || *choice != "Black";
  }
  // Follows the same rule as the Advanced radio: no check box gives false, a box without a value
  // true, and a value of 0 false.
  bool IsColorBalanceAdjustmentAvailable() override {
    DataBlk* v = adjust_ ? adjust_->GetValueFromControl() : nullptr;
    return adjust_ && (!v || v->intValue() == 1);
  }
  bool getPrintTypeMailbox() override { return mailbox_; }
  bool GetPDEStatus() override { return gPDESyncSetUI; }
  bool IsPrintStarted() override { return gbIsPrint; }
  PPDSliderBarControl* getbrightnessSlider() override { return brightness_; }

  // Panel steps refresh the mailbox flag first.
  int Open() override {
    // Comes before the base class opens the controls, since they may ask for the mailbox state
    // while opening.
    mailbox_ = IsJobTypeMailbox(this, kPrintTypeKey);
    return BasePrintPanel::Open();
  }

 private:
  // A gradation view that shows what it was asked to draw.
  class GradationProbe : public zor::ui::StaticText, public GradationDrawing {
   public:
    // Turns the call into text a test can read: colour 1 with levels 0, -2 and 3 shows "1 0 -2 3".
    void drawPanel(int color, int low, int mid, int high) override {
      setStringValue(std::to_string(color) + " " + std::to_string(low) + " " + std::to_string(mid) + " " +
                     std::to_string(high));
    }
  };

  void BuildHash() {
    ppd_file_t* ppd = host_ ? host_->ppdFile() : nullptr;
    // Filled at most once for each panel. Without a PPD nothing is created, so a later call can
    // still do the work.
    if (!ppd || hash_) return;
    hash_ = std::make_unique<ConstraintMultimap>();
    std::vector<std::string> keys;
    for (const char* const* k = arrayAllKeys; *k; ++k) keys.push_back(*k);
    BuildConstraintHashFromPPD(ppd, hash_.get(), keys);
  }

  // Shared by printing and saving. It stops at the controls; the caller writes the ticket
  // afterwards.
  void Commit() {
    mailbox_ = IsJobTypeMailbox(this, kPrintTypeKey);
    SetValueFromUIToControl();
  }

  void Build() {
    ppd_file_t* ppd = host_ ? host_->ppdFile() : nullptr;
    // Leaving here keeps built_ false, so the next restore or print tries the whole first build
    // again.
    if (!ppd || !panelView()) return;
    // Taken now because built_ changes only at the end, while several steps below differ between
    // the first build and a later restore.
    const bool first = !built_;
    if (first) {
      CreatePanel(view_->window());
      BuildHash();
      // The base class gets a plain pointer to the hash, which this panel owns and does not
      // replace once made.
      SetxppdPtr(hash_.get());
      // The controls must exist before the check below, because its result is put into the product
      // type list.
      AddControls();
      CPPDChecker::Instance().Init();
      InitializeUserPane(pluginBundle.get(), ppd);
      // RunCheck stands on the left so that it runs even when the view has no product type list;
      // only passing on the result depends on the list.
      if (CPPDChecker::Instance().RunCheck() && productType_)
        productType_->SetPluginType(CPPDChecker::Instance().GetProductType());
      // The type the checker found (-1: no row), for the tests.
      if (zor::ui::View* found = Tagged(kFoundType))
        found->setTitle(std::to_string(CPPDChecker::Instance().GetProductType()));
    }
    // Done on every build, since a restore may follow a change of settings. It has to precede
    // GetValueFromPreset, which would otherwise work from the earlier settings.
    SetCurrentPrintSettings(host_->printSettings(), ppd, host_, host_->printSession());
    mailbox_ = IsJobTypeMailbox(this, kPrintTypeKey);
    if (first) SetUIDataToIniData();
    // Settings go into the controls first and from there to the screen; the other way round, the
    // screen would show the old values.
    GetValueFromPreset();
    SetCurrentValueToUI();
    if (!first) UpdateConflictsPanelControlFromPPD(ppd);
    // As the colour-balance window's first opening does: only the default
    // target colour's densities are visible.
    if (first && target_) target_->InitializeConstrains();
    // The output mode's mailbox state is applied with the PPD's conflicts,
    // which the host shows before the user acts.
    Open();
    // Set last, so willShow and saveValuesAndReturnError treat the panel as unbuilt until every
    // step is done.
    built_ = true;
  }

  zor::ui::View* Tagged(int32_t tag) { return view_ ? view_->viewWithTag(tag) : nullptr; }

  // Hands a created control to the panel; a control without a view is
  // dropped (nullptr).
  template <class T>
  T* Add(T* control) {
    // Read before the control is handed over, because the panel may drop a control without a view
    // and the pointer must not be used after that. Callers keep the returned value rather than the
    // pointer they passed in.
    const bool hasView = control->GetControlPtr() != nullptr;
    RunTimeAddNewControl(control);
    return hasView ? control : nullptr;
  }

  // Creates each control with new and hands it to the panel through Add. The members keep only the
  // pointers other methods need, and these are null when the view lacks the tag.
  void AddControls() {
    const char* user = kPreferencesCurrentUser;
    const std::pair<int32_t, const char*> titles[] = {{kColorModeTitle, "ZRColorMode"}, {kOutputTitle, "ZROutputMode"},
                                                      {kBrightnessTitle, "ZRBrightness"}, {kImageTypeTitle, "ZRRGBImageType"},
                                                      {kRGBTitle, "ZRRGBCorrection"}, {kScreenTitle, "ZREngineScreen"}};
    for (const auto& t : titles) {
      auto* label = new PPDStaticTextCtrl();
      label->CreateControl(Tagged(t.first), t.second, nullptr, nullptr, nullptr, user, nullptr);
      Add(label);
    }
    auto* colorMode = new GPPDListCtrl();
    colorMode->CreateControl(Tagged(kColorMode), "ZRColorMode", &gPPDListIni, &kColorModeTable, &kEmptyAccess, user,
                             &kColorModeTitle);
    colorMode_ = Add(colorMode);
    brightness_ = new GPPDSliderBarControl();
    brightness_->CreateControl(Tagged(kBrightness), "ZRBrightness", &gBrightnessIni, nullptr, &kEmptyAccess, user,
                               &kBrightnessTitle);
    brightness_ = Add(brightness_);
    auto* low = new BrightMiniSTextCtrl();
    low->CreateControl(Tagged(kBrightMin), nullptr, nullptr, nullptr, user, nullptr, "Brightness Mini Value Statics Text");
    Add(low);
    auto* high = new BrightMaxSTextCtrl();
    high->CreateControl(Tagged(kBrightMax), nullptr, nullptr, nullptr, user, nullptr, "Brightness Max Value Statics Text");
    Add(high);
    auto* output = new GOutputModeListCtrl();
    output->CreateControl(Tagged(kOutput), "ZROutputMode", &gPPDListIni, &kOutputTable, &kEmptyAccess, user,
                          &kOutputTitle);
    Add(output);

    // The radios belong to both the panel and this group: the panel handles them as controls, the
    // group ties them together. A radio without a view joins neither, hence the test of Add's
    // result before each group call.
    group_ = std::make_unique<RadioGroup>();
    group_->InitGroup();
    auto* basic = new GRadioButton();
    basic->CreateControl(Tagged(kBasic), &gBasicIni, &kBasicTable, &kBasicAccess, user);
    if (Add(basic)) group_->RunTimeAddNewControl(basic);
    advanced_ = new GRadioButton();
    advanced_->CreateControl(Tagged(kAdvanced), &gAdvancedIni, &kAdvancedTable, &kAdvancedAccess, user);
    advanced_ = Add(advanced_);
    if (advanced_) group_->RunTimeAddNewControl(advanced_);

    auto* imageType = new GPPDListCtrl();
    imageType->CreateControl(Tagged(kImageType), "ZRRGBImageType", &gPPDListIni, &kImageTypeTable, &kEmptyAccess,
                             user, &kImageTypeTitle);
    Add(imageType);
    auto* rgb = new RGBCorrectionListCtrl();
    rgb->CreateControl(Tagged(kRGB), "ZRRGBCorrection", &gPPDListIni, &kRGBTable, &kEmptyAccess, user, &kRGBTitle);
    Add(rgb);
    auto* screen = new ScreenListCtrl();
    screen->CreateControl(Tagged(kScreen), "ZREngineScreen", &gPPDListIni, nullptr, &kEmptyAccess, user,
                          &kScreenTitle);
    Add(screen);
    // A plain list with fixed items and no PPD option behind it; Build sets its selection from the
    // checker's result.
    productType_ = new PluginTypeListCtrl();
    productType_->CreateControl(Tagged(kProductType), &gProductTypeIni, nullptr, &kEmptyAccess, user);
    productType_ = Add(productType_);
    // A bare control with no option or record, made so that the colour mode table can find the
    // button by its tag and disable it.
    auto* button = new BaseControl();
    button->CreateControl(Tagged(kSettingsButton));
    Add(button);

    const std::pair<int32_t, const char*> adjustment[] = {{kInputProfile, "ZRRGBInputProfile"},
                                                          {kGamma, "ZRRGBGammaCorrection"},
                                                          {kTemperature, "ZRColorTemperature"},
                                                          {kCMYKList, "ZRCMYKCorrectionSTD"},
                                                          {kTargetPaper, "ZRCMYKCorrectionTarget"}};
    for (const auto& a : adjustment) {
      auto* list = new GPPDListCtrl();
      list->CreateControl(Tagged(a.first), a.second, &gPPDListIni, nullptr, &kEmptyAccess, user, nullptr);
      Add(list);
    }

    // Colour balance.
    adjust_ = new GCheckBox();
    // Ties the box to the table whose row 0 disables the target list, the gradation view and all
    // the density pairs.
    adjust_->CreateControl(Tagged(kAdjust), "ZRColorBalanceAdjustment", &gAdjustIni, &kAdjustTable, &kEmptyAccess,
                           user);
    adjust_ = Add(adjust_);
    auto* target = new ColorTargetListCtrl();
    target->CreateControl(Tagged(kTarget), &gTargetIni, &kTargetTable, &kTargetAccess, user);
    target_ = Add(target);
    for (int level = 0; level < 3; ++level) {
      for (int color = 0; color < 4; ++color) {
        // Filled in the member array itself, as the tables point into it. For level 1, colour 2
        // the field 3512 updates stepper 3612 and view 3000, the stepper updates field 3512 and
        // view 3000, and the key is "ZRColorDensityMagentaMid".
        PairTables& t = pairs_[level][color];
        t.fieldList[0] = &kStepper[level][color];
        t.fieldList[1] = &kGradation;
        t.fieldList[2] = nullptr;
        t.stepperList[0] = &kField[level][color];
        t.stepperList[1] = &kGradation;
        t.stepperList[2] = nullptr;
        t.fieldUpdate[0] = t.fieldList;
        t.stepperUpdate[0] = t.stepperList;
        t.field = {{nullptr, nullptr, t.fieldUpdate, nullptr}};
        t.stepper = {{nullptr, nullptr, t.stepperUpdate, nullptr}};
        auto* field = new GTextEditCtrl();
        field->CreateControl(Tagged(kField[level][color]), &gDensityFieldIni, &t.field, &kEmptyAccess, user,
                             &gDensityFilter);
        Add(field);
        // Kept in a member because the stepper is given a pointer to its characters; a local
        // string would be gone after this pass of the loop.
        keys_[level][color] = std::string("ZRColorDensity") + kColors[color] + kLevels[level];
        // Each stepper has its own record, unlike the text fields, which share one record and one
        // filter.
        gDensityIni[level][color] = {0, 0, 0, -3, 3, 1};
        GLittleArrayControl* stepper = color == 0 ? new GBlackLittleArrayControl() : new GLittleArrayControl();
        stepper->CreateControl(Tagged(kStepper[level][color]), &gDensityIni[level][color], keys_[level][color].c_str(),
                               &t.stepper, &kEmptyAccess, user);
        Add(stepper);
      }
    }
    auto probe = std::make_shared<GradationProbe>();
    // The parent view shares ownership of the probe. The control below gets only a plain pointer,
    // so without this line the probe would be destroyed when the method returns.
    view_->addSubview(probe);
    auto* gradation = new GHIViewControl();
    // The probe is made in code rather than loaded with the view, so its tag is passed explicitly;
    // it is the one the density pairs and the target list name in their update lists.
    gradation->CreateControl(probe.get(), colorBalanceImageControlMapItem, kGradation);
    Add(gradation);
  }

  // Borrowed from the host, which must outlive the panel.
  zor::pde::HostCallback* host_;
  zor::ui::View* view_ = nullptr;
  std::unique_ptr<ConstraintMultimap> hash_;
  std::unique_ptr<RadioGroup> group_;
  // This and the control pointers below are borrowed from the panel's control list; they are null
  // before the first build and when the view has no such control.
  GPPDListCtrl* colorMode_ = nullptr;
  GPPDSliderBarControl* brightness_ = nullptr;
  GRadioButton* advanced_ = nullptr;
  GCheckBox* adjust_ = nullptr;
  PluginTypeListCtrl* productType_ = nullptr;
  ColorTargetListCtrl* target_ = nullptr;
  // The steppers and fields hold addresses inside this array, so the panel must not be copied or
  // moved once built.
  PairTables pairs_[3][4] = {};
  std::string keys_[3][4];
  bool built_ = false;
  bool gPDESyncSetUI = false;
  bool gbIsPrint = false;
  // A remembered answer about the job type. Open, Commit, Build and summaryInfo each refresh it
  // before the controls can ask for it.
  bool mailbox_ = false;
};

class ImageControlsPlugIn : public zor::pde::PlugIn {
 public:
  // The first bundle given is kept and later ones are ignored. The panel needs it to load its nib
  // and to initialise its user pane.
  bool initWithBundle(const std::shared_ptr<zor::Bundle>& bundle) override {
    if (!pluginBundle) pluginBundle = bundle;
    return true;
  }
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override {
    // The host is tested before its PPD is asked for. No value, rather than an empty list, tells
    // the caller that nothing is offered.
    if (type != zor::pde::kPrintDialogTypeID || !host || !host->ppdFile()) return std::nullopt;
    // The attribute only has to be present; its value is not looked at.
    if (!ppdFindAttr_ALT(host->ppdFile(), "ZRXImageOptionsSettings", nullptr)) return std::nullopt;
    zor::pde::PanelList panels;
    // Every call makes a new panel, owned by the returned list and holding the host pointer it was
    // given.
    panels.push_back(std::make_unique<ImageControlsPanel>(host));
    return panels;
  }
};

}  // namespace ZOR_PLUGIN_NS

// Stands outside the namespace, so the class is named in full.
ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::ImageControlsPlugIn)
