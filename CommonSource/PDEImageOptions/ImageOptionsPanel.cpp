/*
 * Drives the image-options panel from the print dialog's calls: loads the nib, builds the controls
 * and windows once, then carries values between print settings, controls and views.
 * SimulationOpenPDE does the one-time build and each restore. bFirstInitialzePDE stays true until
 * it has run through; the show and save calls leave an unbuilt panel alone, while shouldPrint
 * builds it first. The mailbox flag isPrintTypeSavetoMailbox is taken afresh before values are
 * loaded, read back or summarised.
 */
#include "CommonSource/PDEImageOptions/ImageOptionsPanel.h"

#include <fcntl.h>
#include <unistd.h>

#include "CommonSource/PDEBase/ConstraintCache.h"
#include "CommonSource/PDEBase/PPDQuery.h"
#include "CommonSource/PDEBase/PPDStaticTextCtrl.h"
#include "CommonSource/PDEBase/Utility.h"
#include "CommonSource/PDEBase/VersionStringSText.h"
#include "CommonSource/PDEImageOptions/GradsView.h"
#include "CommonSource/PDEImageOptions/ImageOptionsEdition.h"
#include "CommonSource/PDEImageOptions/ImageOptionsTables.h"
#include "platform/log/Log.h"

namespace imageoptions {

using namespace image_tags;

namespace {

// The keys the panel writes or reads, under the edition's prefix. Built on
// first use, once the plug-in has set its edition; the controls keep
// pointers to the access records, so they stay where they were built.
struct PanelKeys {
  // The strings must be declared before the access records: members are initialised in declaration
  // order, and each record takes the c_str() of a string that has to exist already. With the
  // prefix "Ab", printType becomes "AbPrintTypeReference".
  explicit PanelKeys(const std::string &prefix)
      : basic(prefix + "BasicSettingRadioBtnTicketKey"),
        advanced(prefix + "AdvancedSettingRadioBtnTicketKey"),
        targetColor(prefix + "TargetColorLboxTicketKey"),
        printType(prefix + "PrintTypeReference"),
        basicsettingRdioAcssInfo{kAccessTypeNumber, 0, basic.c_str(), nullptr},
        advancedsettingRdioAcssInfo{kAccessTypeNumber, 0, advanced.c_str(), nullptr},
        trgetcolorListAccessInfo{kAccessTypeNumber, 0, targetColor.c_str(), nullptr} {}
  // A copied record would still point into the source object's strings, so copying is ruled out.
  PanelKeys(const PanelKeys &) = delete;
  PanelKeys &operator=(const PanelKeys &) = delete;

  const std::string basic;
  const std::string advanced;
  const std::string targetColor;
  const std::string printType;
  const AccessInfo basicsettingRdioAcssInfo;
  const AccessInfo advancedsettingRdioAcssInfo;
  const AccessInfo trgetcolorListAccessInfo;
};

// The first call fixes the prefix: the edition must be set by then, and a later SetEdition does
// not change these keys.
const PanelKeys &Keys() {
  static const PanelKeys keys(Edition().keyPrefix);
  return keys;
}

// Looks the keyword up under the spelling this PPD uses. The last byte is cleared after the call,
// so the name ends within the buffer even if all 100 bytes were filled.
bool HasOption(ppd_file_t *ppd, const char *keyword) {
  char fixed[100] = {};
  FixPPDKeywordAccordingToType(ppd, keyword, fixed);
  fixed[sizeof fixed - 1] = '\0';
  return CheckPPDKeyIsExist(ppd, fixed);
}

}  // namespace

ImageOptionsZRPDE::ImageOptionsZRPDE(zor::pde::HostCallback *host) : host_(host) {
  initWithCallback(host);
  declareOutlet<zor::ui::View>("ImageOptionsView", &ImageOptionsView);
  declareOutlet<zor::ui::Window>("ColorBalanceWnd", &colorBalanceWindow);
  declareOutlet<zor::ui::Window>("ImageAdjustmentWnd", &imageAdjustmentWindow);
  declareOutlet<zor::ui::Window>("ImageAdjustmentBlackOverWnd", &imageAdjustmentBlackOverWindow);
}

ImageOptionsZRPDE::~ImageOptionsZRPDE() = default;

const zor::nib::ClassRegistry *ImageOptionsZRPDE::GetNibClassRegistry() const {
  static const zor::nib::ClassRegistry registry = [] {
    zor::nib::ClassRegistry r;
    r.registerClass<YWGradsView>("YWGradsView");
    r.registerClass<YWGradsView>("ImageGradsView");
    return r;
  }();
  return &registry;
}

std::string ImageOptionsZRPDE::getPDENibFileNamePrintType() const { return kProductInfo[pdeType].nib; }

zor::ui::View *ImageOptionsZRPDE::Tagged(int32_t tag) {
  return ImageOptionsView ? ImageOptionsView->viewWithTag(tag) : nullptr;
}

// ---------------------------------------------------------------------------
// The print dialog's side

zor::ui::View *ImageOptionsZRPDE::panelView() {
  if (!ImageOptionsView && pluginBundle) {
    loadNibNamed(getPDENibFileNamePrintType(), this);
    const size_t count = GetTopLevelObjects() ? GetTopLevelObjects()->count() : 0;
    zor::logging::SystemLog("ImageOptionsPDE : panelView - %d", static_cast<int>(count));
  }
  NoteMissingView(ImageOptionsView);
  return ImageOptionsView;
}

std::string ImageOptionsZRPDE::panelName() {
  if (ppd_file_t *ppd = host_ ? host_->ppdFile() : nullptr) {
    const std::string table = LocalizeTableNameFromAttribute(ppd, Edition().localizableIndexAttribute);
    // An empty answer keeps the table name used so far. This has to come before the lookup below,
    // because the title is cached on first use and a table found later no longer changes it.
    if (!table.empty()) LocalizeTableName = table;
  }
  if (!panelNameCache) panelNameCache = LocalizedStringOrNoTranslation(pluginBundle.get(), "Graphics Title", LocalizeTableName);
  return *panelNameCache;
}

std::string ImageOptionsZRPDE::panelKind() { return Edition().panelKind; }

std::vector<std::string> ImageOptionsZRPDE::supportedPPDOptionKeys() {
  if (ppd_file_t *ppd = host_ ? host_->ppdFile() : nullptr) {
    // Filled afresh in the same object: the controls and windows keep
    // pointing at it.
    if (constraintHash)
      constraintHash->clear();
    else
      constraintHash = std::make_unique<ConstraintMultimap>();
    // The PPD decides which reader fills the hash. Without a PPD the hash is left as it was, and
    // the keyword list is returned either way.
    if (CDFKeyExist(ppd, kCDFAttributeName))
      GetXPPD(ppd, constraintHash.get(), kImageOptionPDEName, kCDFAttributeName);
    else
      xSetxppd(ppd, constraintHash.get());
  }
  return std::vector<std::string>(kImageKeywords, kImageKeywords + kImageKeywordCount);
}

bool ImageOptionsZRPDE::willShow() {
  gPDESyncSetUI = true;
  if (!bFirstInitialzePDE) Open();
  gPDESyncSetUI = false;
  return BasePrintPanel::willShow();
}

bool ImageOptionsZRPDE::restoreValuesAndReturnError(zor::pde::Error *error) {
  gPDESyncSetUI = true;
  // False means only that registering the help book failed in this very call; a missing PPD or
  // view counts as success.
  const bool answer = SimulationOpenPDE();
  gPDESyncSetUI = false;
  if (!answer && error) {
    error->code = helpBookStatus;
    error->message = "the help book could not be registered";
  }
  return answer;
}

// When shouldPrint came first it has already written the ticket, so its flag makes this call skip
// the write once; the flag is then lowered and the next save writes again. A panel never built
// writes nothing and reports success.
bool ImageOptionsZRPDE::saveValuesAndReturnError(zor::pde::Error *error) {
  gbIsPrint = true;
  if (ImageOptionsView && !bFirstInitialzePDE) SetValueFromUIToControl();
  int answer = 0;
  if (!isShouldPrintCalled && !bFirstInitialzePDE) answer = SetValueToTicket(host_->printSettings(), false);
  isShouldPrintCalled = false;
  if (answer != 0 && error) {
    error->code = answer;
    error->message = "the image options were not written";
  }
  return answer == 0;
}

bool ImageOptionsZRPDE::shouldPrint() {
  // Printing without ever opening the panel still has to write its settings, so it is built and
  // loaded now. If there is no PPD or no view, bFirstInitialzePDE stays true and the two steps
  // below are skipped.
  if (bFirstInitialzePDE) SimulationOpenPDE();
  gbIsPrint = true;
  if (ImageOptionsView && !bFirstInitialzePDE) SetValueFromUIToControl();
  if (!bFirstInitialzePDE) SetValueToTicket(host_->printSettings(), false);
  isShouldPrintCalled = true;
  return true;
}

bool ImageOptionsZRPDE::shouldShowHelp() {
  // True leaves help to the host; false says the panel's own button has dealt with it.
  if (!helpButton) return true;
  helpButton->UIEventHandler();
  return false;
}

zor::pde::SummaryInfo ImageOptionsZRPDE::summaryInfo() {
  zor::pde::SummaryInfo info;
  GetSummaryText(&info.values, &info.displayOrder);
  return info;
}

void ImageOptionsZRPDE::PPDOptionKeyValueDidChange(const std::string &option, const std::string &choice) {
  (void)option;
  (void)choice;
}

// ---------------------------------------------------------------------------
// What the controls ask

bool ImageOptionsZRPDE::IsAdvancedSettingAvailable() {
  if (!advancedRadio) return false;
  // A missing radio means no, but a radio without a value counts as chosen: null gives true, 1
  // gives true, 0 gives false.
  DataBlk *value = advancedRadio->GetValueFromControl();
  return !value || value->intValue() == 1;
}

bool ImageOptionsZRPDE::IsColorModeAvailable() {
  if (!colormodePopupList) return false;
  const std::string *choice = colormodePopupList->GetUISelectStr();
  // Only "Black" rules colour out; a list with no selection to report gives true.
  return !choice || *choice != "Black";
}

bool ImageOptionsZRPDE::IsColorBalanceAdjustmentAvailable() {
  // The box belongs to the colour balance window, so without that window the answer is no. A box
  // without a value counts as checked.
  GCheckBox *box = colorBalanceWndPtr ? colorBalanceWndPtr->getgraphicWndAdjustCBCboxCtrl() : nullptr;
  if (!box) return false;
  DataBlk *value = box->GetValueFromControl();
  return !value || value->intValue() == 1;
}

// The namespace qualifier is needed: inside the class the bare name finds this member, which hides
// the free function taking the key.
bool ImageOptionsZRPDE::IsJobTypeMailbox() { return imageoptions::IsJobTypeMailbox(this, Keys().printType.c_str()); }

bool ImageOptionsZRPDE::SetPrintTypeToPanel() {
  const int type = CPPDChecker::Instance().GetProductType();
  if (type < 1 || !plugintypeList) return false;
  return plugintypeList->SetPluginType(type);
}

// ---------------------------------------------------------------------------
// Panel steps

void ImageOptionsZRPDE::CreatePanel(zor::ui::Window *window) {
  BasePrintPanel::CreatePanel(window);
  gPDESyncSetUI = true;
  // The version label's flag: NO only when the PPD names a cache file that
  // cannot be read.
  cdfFlag = true;
  if (ppd_file_t *ppd = host_ ? host_->ppdFile() : nullptr) {
    ppd_attr_t *cdf = ppdFindAttr_ALT(ppd, kCDFAttributeName, nullptr);
    // The file is opened only to test that it can be read. A PPD without the attribute, or with an
    // empty value, leaves the flag true.
    if (cdf && cdf->value && *cdf->value) {
      const int fd = open(cdf->value, O_RDONLY | O_CLOEXEC);
      if (fd < 0) cdfFlag = false;
      else close(fd);
    }
  }
  AddControls();
  if (colorBalanceWindow) {
    colorBalanceWndPtr = new ColorBalanceWnd();
    colorBalanceWndPtr->CreatePanel(colorBalanceWindow, "Color Balance Window Title String",
                                    &Keys().trgetcolorListAccessInfo, Edition().localizableIndexAttribute);
    RunTimeAddNewWindow(colorBalanceWndPtr);
  }
  isPrintTypeSavetoMailbox = false;
}

void ImageOptionsZRPDE::AddControls() {
  const char *user = kPreferencesCurrentUser;
  struct Title {
    int32_t tag;
    const char *keyword;
    bool cmykOnly;
  };
  const Title titles[] = {{kColorModeTitle, "ZRColorMode", false},   {kOutputModeTitle, "ZROutputMode", false},
                          {kBrightnessTitle, "ZRBrightness", false}, {kImageTypeTitle, "ZRRGBImageType", false},
                          {kRGBTitle, "ZRRGBCorrection", false},     {kCMYKTitle, "ZRCMYKCorrectionSTD", true},
                          {kScreenTitle, "ZREngineScreen", false}};
  for (const Title &t : titles) {
    if (t.cmykOnly && !Edition().hasPanelCMYKList) continue;
    auto *label = new PPDStaticTextCtrl();
    label->CreateControl(Tagged(t.tag), t.keyword, nullptr, nullptr, nullptr, user, nullptr);
    RunTimeAddNewControl(label);
  }
  // Keeps a control the panel refers to only when it has its view.
  auto keep = [this](auto *control) {
    // The control is registered whether or not it has a view, but callers get null for one
    // without. With no help button in the nib, helpButton is null and shouldShowHelp answers true.
    const bool hasView = control->GetControlPtr() != nullptr;
    RunTimeAddNewControl(control);
    return hasView ? control : nullptr;
  };

  auto *colorMode = new GPPDListCtrl();
  colorMode->CreateControl(Tagged(kColorMode), "ZRColorMode", &colorModeListIniData, &colorModeConstrainInfo,
                           &kEmptyAccessInfo, user, &kColorModeTitle);
  colormodePopupList = keep(colorMode);
  auto *brightness = new GPPDSliderBarControl();
  brightness->CreateControl(Tagged(kBrightness), "ZRBrightness", &brightnessSliderIniData, nullptr, &kEmptyAccessInfo,
                            user, &kBrightnessTitle);
  brightnessSlider = keep(brightness);
  auto *low = new BrightMiniSTextCtrl();
  low->CreateControl(Tagged(kBrightMin), nullptr, nullptr, nullptr, user, nullptr, "Brightness Mini Value Statics Text");
  RunTimeAddNewControl(low);
  auto *high = new BrightMaxSTextCtrl();
  high->CreateControl(Tagged(kBrightMax), nullptr, nullptr, nullptr, user, nullptr, "Brightness Max Value Statics Text");
  RunTimeAddNewControl(high);
  auto *output = new GOutputModeListCtrl();
  output->CreateControl(Tagged(kOutputMode), "ZROutputMode", &outputmodeListIniData, &outputmodeConstrainInfo,
                        &kEmptyAccessInfo, user, &kOutputModeTitle);
  RunTimeAddNewControl(output);

  // The group must exist before the radios join it. A radio with a view is registered twice, with
  // the panel and with the group; one without a view stays out of the group.
  radioGroup = std::make_unique<RadioGroup>();
  radioGroup->InitGroup();
  auto *basic = new GRadioButton();
  basic->CreateControl(Tagged(kBasicRadio), &basicsettingRdioIniData, &basicsettingRdioCnstrnInfo,
                       &Keys().basicsettingRdioAcssInfo, user);
  if (GRadioButton *kept = keep(basic)) radioGroup->RunTimeAddNewControl(kept);
  auto *advanced = new GRadioButton();
  advanced->CreateControl(Tagged(kAdvancedRadio), &advancedsettingRdioIniData, &advancedsettingRdioCnstrnInfo,
                          &Keys().advancedsettingRdioAcssInfo, user);
  advancedRadio = keep(advanced);
  if (advancedRadio) radioGroup->RunTimeAddNewControl(advancedRadio);

  auto *imageType = new GPPDListCtrl();
  imageType->CreateControl(Tagged(kImageType), "ZRRGBImageType", &imagetypeListIniData, &imagetypeConstrainInfo,
                           &kEmptyAccessInfo, user, &kImageTypeTitle);
  RunTimeAddNewControl(imageType);
  auto *rgb = new RGBCorrectionListCtrl();
  rgb->CreateControl(Tagged(kRGB), "ZRRGBCorrection", &rgbcolorcorrectionListIniData, &rgbcolorcorrectionConstrainInfo,
                     &kEmptyAccessInfo, user, &kRGBTitle);
  rgbccPopupList = keep(rgb);
  if (Edition().hasPanelCMYKList) {
    auto *cmyk = new GPPDListCtrl();
    cmyk->CreateControl(Tagged(kCMYK), "ZRCMYKCorrectionSTD", &cmykcolorcorrectionListIniData, nullptr,
                        &kEmptyAccessInfo, user, &kCMYKTitle);
    cmykccPopupList = keep(cmyk);
  }
  auto *screen = new ScreenListCtrl();
  screen->CreateControl(Tagged(kScreen), "ZREngineScreen", &screenListIniData, nullptr, &kEmptyAccessInfo, user,
                        &kScreenTitle);
  RunTimeAddNewControl(screen);
  auto *productType = new PluginTypeListCtrl();
  productType->CreateControl(Tagged(kProductType), &plugintypeListIniData, nullptr, &kEmptyAccessInfo, user);
  plugintypeList = keep(productType);

  auto *colorBalance = new GColorBalanceButton();
  colorBalance->CreateControl(Tagged(kColorBalanceButton), "Color Balance Button Text");
  RunTimeAddNewControl(colorBalance);
  auto *settings = new GImageSettingsButton();
  settings->CreateControl(Tagged(kImageSettingsButton), "Image Setting Button Text");
  RunTimeAddNewControl(settings);
  auto *restore = new GRestoreDefaultButton();
  restore->CreateControl(Tagged(kRestoreDefaultButton), "Restore Default Button Text");
  RunTimeAddNewControl(restore);
  auto *help = new GHelpButton();
  help->CreateControl(Tagged(kHelpButton), "Graphics.htm");
  helpButton = keep(help);
  auto *version = new VersionStringSText();
  version->CreateControl(Tagged(kVersion), nullptr, cdfFlag, /*shown=*/true);
  RunTimeAddNewControl(version);
}

// Order matters: the adjustment window is added before the base class initialises the pane, and
// the checker's Init runs before that pass because the controls report their keywords during it.
// RunCheck can judge only once the reports are in. A failing base step returns its own code, a
// failed check returns 1.
int ImageOptionsZRPDE::InitializeUserPane(zor::Bundle *bundle, ppd_file_t *ppd) {
  // One adjustment window: with the extra group when the PPD has either
  // extra option.
  const bool extra = ppd && (HasOption(ppd, "ZRBlackOverprint") || HasOption(ppd, "ZRInvalidateColorProfile"));
  // The PPD picks the window, the edition its group: ZRBlackOverprint in the PPD selects this
  // window, and blackOverprintGroup set to true gives it the overprint group. If the nib lacks the
  // selected window, neither is added.
  if (extra && imageAdjustmentBlackOverWindow) {
    imageAdjustmentBlackOverWndPtr = new ImageAdjustmentBlackOverWnd();
    imageAdjustmentBlackOverWndPtr->CreatePanel(
        imageAdjustmentBlackOverWindow, "Image Type Window Title String",
        Edition().blackOverprintGroup ? ImageAdjustmentWnd::ExtraGroup::BlackOverprint
                                      : ImageAdjustmentWnd::ExtraGroup::InvalidateColorProfile,
        Edition().localizableIndexAttribute);
    RunTimeAddNewWindow(imageAdjustmentBlackOverWndPtr);
  } else if (!extra && imageAdjustmentWindow) {
    imageAdjustmentWndPtr = new ImageAdjustmentWnd();
    imageAdjustmentWndPtr->CreatePanel(imageAdjustmentWindow, "Image Type Window Title String",
                                       ImageAdjustmentWnd::ExtraGroup::None, Edition().localizableIndexAttribute);
    RunTimeAddNewWindow(imageAdjustmentWndPtr);
  }
  CPPDChecker::Instance().Init();
  const int answer = BasePrintPanel::InitializeUserPane(bundle, ppd);
  if (answer != 0) return answer;
  if (!CPPDChecker::Instance().RunCheck()) return 1;
  SetPrintTypeToPanel();
  return 0;
}

int ImageOptionsZRPDE::Open() {
  // Refreshed before the base class goes through the controls, because the output mode list is
  // forced to its mailbox choice by the job's destination, which may have changed since the last
  // call.
  isPrintTypeSavetoMailbox = IsJobTypeMailbox();
  return BasePrintPanel::Open();
}

int ImageOptionsZRPDE::SetValueFromUIToControl() {
  isPrintTypeSavetoMailbox = IsJobTypeMailbox();
  return BasePrintPanel::SetValueFromUIToControl();
}

int ImageOptionsZRPDE::GetSummaryText(SummaryDictionary *dict, SummaryOrder *order) {
  isPrintTypeSavetoMailbox = IsJobTypeMailbox();
  return BasePrintPanel::GetSummaryText(dict, order);
}

bool ImageOptionsZRPDE::SimulationOpenPDE() {
  ppd_file_t *ppd = host_ ? host_->ppdFile() : nullptr;
  // This exit and the missing-view one below return true and leave bFirstInitialzePDE set, so a
  // later call can still make the full first build.
  if (!ppd) return true;
  if (!ImageOptionsView) {
    panelView();
    const size_t count = GetTopLevelObjects() ? GetTopLevelObjects()->count() : 0;
    zor::logging::SystemLog("ImageOptionsPDE : SimulationOpenPDE - %d", static_cast<int>(count));
  }
  if (!ImageOptionsView) return true;
  const bool first = bFirstInitialzePDE;
  bool registered = false;
  // Must run once only: CreatePanel and InitializeUserPane allocate and register controls and
  // windows, and a second pass would add them all again.
  if (first) {
    CreatePanel(ImageOptionsView->window());
    helpBookStatus = RegisterMyHelpBook();
    registered = true;
    // The host asks for the supported keys (and so builds the hash) before
    // the first restore; a host that did not gets the same hash now.
    if (!constraintHash) supportedPPDOptionKeys();
    SetxppdPtr(constraintHash.get());
    InitializeUserPane(pluginBundle.get(), ppd);
  }
  SetCurrentPrintSettings(host_->printSettings(), ppd, host_, host_->printSession());
  if (first) SetUIDataToIniData();
  // From here values flow one way, from the print settings to the controls and then to the views.
  // The mailbox flag comes first because the output mode depends on it.
  isPrintTypeSavetoMailbox = IsJobTypeMailbox();
  GetValueFromPreset();
  SetCurrentValueToUI();
  // On the first run InitializeUserPane has just set the controls up from this PPD, so only later
  // restores bring them in line with it again.
  if (!first) UpdateConflictsPanelControlFromPPD(ppd);
  // Lowered last: until here the show and save calls treat the panel as not built.
  bFirstInitialzePDE = false;
  // Only the call that registered the help book reports on it: status 0 gives true, status 5 gives
  // false, and later restores give true whatever status is stored.
  return !registered || helpBookStatus == 0;
}

}  // namespace imageoptions
