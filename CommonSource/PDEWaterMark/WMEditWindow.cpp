/*
 * Builds the watermark edit window, fills it from a stored record and turns its contents back into
 * a record on OK. File-level tag lists and constraint records say which controls a change
 * disables, hides or refreshes, and CreateWindow hands them to the controls as it makes them.
 * ActivateWindow loads either defaults or the selected record, then runs the window modally. The
 * OK button validates, settles name clashes and writes to the panel's option list and record
 * array, which must stay in step. The steppers are the common ground: loading writes numbers to
 * them and saving reads numbers from them.
 */
#include "WMEditWindow.h"

#include <cstring>

#include "CommonSource/PDEBase/Utility.h"
#include "WMPreview.h"
#include "WaterMarkPanel.h"
#include "platform/modal/Modal.h"

namespace watermark {

namespace {

// Lists are built at start-up from plain tag vectors: null-terminated
// arrays of pointers into static storage.
struct TagList {
  // Holds the tag values themselves. The pointers below aim into this vector's storage, so it must
  // not grow after construction, and a copied TagList would still point into its source.
  std::vector<int32_t> ids;
  std::vector<const int32_t*> ptrs;
  // The ids are complete before the first address is taken, so no reallocation can leave a pointer
  // stale. Two tags give three pointers: one to each tag, then the null that ends the list.
  explicit TagList(std::initializer_list<int32_t> tags) : ids(tags) {
    for (const int32_t& t : ids) ptrs.push_back(&t);
    ptrs.push_back(nullptr);
  }
  // The returned array belongs to this object and is valid only as long as it lives, which is why
  // the lists here are file-level constants.
  ControlIDList list() const { return ptrs.data(); }
};

// A constraint record with one list per table slot (null: none).
struct Constraint {
  // The tables built in the constructor point into these vectors. Like a TagList, a Constraint
  // must therefore stay where it was built and not be copied.
  std::vector<ControlIDList> disable, hide, update;
  ConstrainArray array{};
  Constraint(std::vector<ControlIDList> d, std::vector<ControlIDList> h, std::vector<ControlIDList> u)
      : disable(std::move(d)), hide(std::move(h)), update(std::move(u)) {
    // Reads the members, not the parameters, because the parameters have already been moved from.
    // An empty vector becomes a null table of size 0, meaning that this kind of effect has no
    // lists at all.
    array.tables[kConstrainDisable] = ConstraintTable(disable.empty() ? nullptr : disable.data(), disable.size());
    array.tables[kConstrainHide] = ConstraintTable(hide.empty() ? nullptr : hide.data(), hide.size());
    array.tables[kConstrainUpdate] = ConstraintTable(update.empty() ? nullptr : update.data(), update.size());
    // None of the controls set up here asks for a self-update through its constraint record.
    array.tables[kConstrainSelfUpdate] = nullptr;
  }
  const ConstrainArray* get() const { return &array; }
};

// Text/picture radios: index 0 applies while the button is off.
const TagList kTextRadioDisable{kWMEText,         kWMEColor,          kWMEFontTitle,     kWMEFontList,
                                kWMEFontSizeTitle, kWMEFontSizeField,  kWMEFontSizeStepper, kWMEPositionTitle,
                                kWMEHorizontalTitle, kWMEHInchField,   kWMEHInchStepper,  kWMEVerticalTitle,
                                kWMEVInchField,    kWMEVInchStepper,   kWMEInchesRadio,   kWMEMMRadio,
                                kWMECenter,        kWMEDensityTitle,   kWMEDensitySlider, kWMEDensityField,
                                kWMEDensityStepper, kWMEHMMField,      kWMEHMMStepper,    kWMEVMMField,
                                kWMEVMMStepper};
// The bare numbers are the labels that CreateWindow makes without a title key. They are listed
// here so that they vanish together with the angle controls.
const TagList kTextRadioHide{kWMEAngleTitle, kWMEAngleSlider, kWMEAngleField, kWMEAngleStepper,
                             1035,           1036,            1037,           1038,
                             1039};
const TagList kTextRadioUpdate{kWMEPictureRadio, kWMEPreview};
const TagList kPictureRadioDisable{kWMEPictureName, kWMEChooseFile};
// 1040 to 1044 are the five scale graduation labels, which have to come and go with the scale
// slider.
const TagList kPictureRadioHide{kWMEScaleTitle, kWMEScaleSlider, kWMEScaleField, kWMEScaleStepper, 1040, 1041, 1042,
                                1043,           1044};
// Each radio refreshes the other one of its pair as well as the preview, so a click brings both
// buttons' dependants up to date.
const TagList kPictureRadioUpdate{kWMETextRadio, kWMEChooseFile, kWMEPreview, kWMEText};
const TagList kInchesHide{kWMEHInchField, kWMEHInchStepper, kWMEVInchField, kWMEVInchStepper};
const TagList kInchesUpdate{kWMEMMRadio};
const TagList kMMHide{kWMEHMMField, kWMEHMMStepper, kWMEVMMField, kWMEVMMStepper};
const TagList kMMUpdate{kWMEInchesRadio};
// The first product slot removes the text/picture choice together with everything that belongs to
// pictures, leaving the text controls. The second slot hides just the text title.
const TagList kProductHide00{kWMETextRadio, kWMEPictureRadio, kWMEPictureName, kWMEChooseFile, kWMEScaleTitle,
                             kWMEScaleSlider, kWMEScaleField, kWMEScaleStepper, 1040, 1041, 1042, 1043, 1044};
const TagList kProductHide01{kWMETextTitle};
const TagList kPreviewOnly{kWMEPreview};
const TagList kChooseUpdate{kWMEPictureName, kWMEPreview};

// Slot 0 carries the lists for the button being off and slot 1 is null, so switching the button on
// disables and hides nothing. The update list sits in both slots because the preview has to follow
// either change. These records take pointers from the lists above, so they must be defined after
// them.
const Constraint kTextRadioC({kTextRadioDisable.list(), nullptr}, {kTextRadioHide.list(), nullptr},
                             {kTextRadioUpdate.list(), kTextRadioUpdate.list()});
const Constraint kPictureRadioC({kPictureRadioDisable.list(), nullptr}, {kPictureRadioHide.list(), nullptr},
                                {kPictureRadioUpdate.list(), kPictureRadioUpdate.list()});
// Each unit radio hides its own unit's fields and steppers while it is off. With one of the two
// on, a single pair of offset controls remains visible, and the other unit's pair is hidden.
const Constraint kInchesC({}, {kInchesHide.list(), nullptr}, {kInchesUpdate.list(), kInchesUpdate.list()});
const Constraint kMMC({}, {kMMHide.list(), nullptr}, {kMMUpdate.list(), kMMUpdate.list()});
// Used by the product type popup, which itself stays hidden.
const Constraint kProductC({}, {kProductHide00.list(), kProductHide01.list()}, {});
const Constraint kPreviewUpdateC({}, {}, {kPreviewOnly.list()});
const Constraint kChooseC({}, {}, {kChooseUpdate.list()});

// Linked quantities: field [stepper, slider or other field, preview],
// stepper [field, slider, preview], slider [field, stepper, preview].
struct Linked {
  // Members are initialised in declaration order, so the tag lists must stay declared before the
  // constraints that take their pointers.
  TagList field, stepper, slider;
  // One slot per constraint: these are quantities, not on/off buttons. No control lists itself, so
  // a stepper change reaches the field, the slider and the preview but does not name the stepper
  // again.
  Constraint fieldC, stepperC, sliderC;
  TagList validate;
  Linked(int32_t f, int32_t st, int32_t sl)
      : field{st, sl, kWMEPreview},
        stepper{f, sl, kWMEPreview},
        slider{f, st, kWMEPreview},
        fieldC({}, {}, {field.list()}),
        stepperC({}, {}, {stepper.list()}),
        sliderC({}, {}, {slider.list()}),
        validate{f} {}
};
const Linked kAngle(kWMEAngleField, kWMEAngleStepper, kWMEAngleSlider);
const Linked kDensity(kWMEDensityField, kWMEDensityStepper, kWMEDensitySlider);
const Linked kScale(kWMEScaleField, kWMEScaleStepper, kWMEScaleSlider);

// Font size: field [stepper, preview], stepper [field, preview].
const TagList kFontSizeFieldU{kWMEFontSizeStepper, kWMEPreview};
// Font size has no slider, so it cannot use Linked and spells out its two lists by hand.
const TagList kFontSizeStepperU{kWMEFontSizeField, kWMEPreview};
const TagList kFontSizeValidate{kWMEFontSizeField};
const Constraint kFontSizeFieldC({}, {}, {kFontSizeFieldU.list()});
const Constraint kFontSizeStepperC({}, {}, {kFontSizeStepperU.list()});

// Position: field [own stepper, other unit's field, preview]; stepper
// [own field, preview].
struct Position {
  // The field also names the other unit's field, so an edit in inches carries over to millimetres
  // and the reverse. The stepper names just its own field. As in Linked, the lists must be
  // declared before the constraints.
  TagList field, stepper, validate;
  Constraint fieldC, stepperC;
  Position(int32_t f, int32_t st, int32_t other)
      : field{st, other, kWMEPreview},
        stepper{f, kWMEPreview},
        validate{f},
        fieldC({}, {}, {field.list()}),
        stepperC({}, {}, {stepper.list()}) {}
};
const Position kHInch(kWMEHInchField, kWMEHInchStepper, kWMEHMMField);
const Position kHMM(kWMEHMMField, kWMEHMMStepper, kWMEHInchField);
const Position kVInch(kWMEVInchField, kWMEVInchStepper, kWMEVMMField);
const Position kVMM(kWMEVMMField, kWMEVMMStepper, kWMEVInchField);

// A radio's validate list names fields from the opposite choice: the text radio lists the scale
// field, which belongs to pictures, and the picture radio lists the text side's fields.
const TagList kTextRadioValidate{kWMEScaleField};
const TagList kPictureRadioValidate{kWMEText, kWMEAngleField, kWMEDensityField, kWMEHInchField, kWMEVInchField,
                                    kWMEHMMField, kWMEVMMField, kWMEFontSizeField};
// The same crossing applies to units: the inches radio lists the millimetre fields and the
// millimetre radio the inch fields.
const TagList kInchesValidate{kWMEHMMField, kWMEVMMField};
const TagList kMMValidate{kWMEHInchField, kWMEVInchField};
// Covers both units, so centring resets the hidden pair along with the visible one and the two
// cannot disagree afterwards.
const TagList centerSetDefaultArray{kWMEHInchField, kWMEHInchStepper, kWMEVInchField, kWMEVInchStepper,
                                    kWMEHMMField,   kWMEHMMStepper,   kWMEVMMField,   kWMEVMMStepper};

// ---- Initial records ----
const AccessInfo kTextAccess = {kAccessTypeText, 0, nullptr, nullptr};
const AccessInfo kNumberAccess = {kAccessTypeNumber, 0, nullptr, nullptr};

// Starts from a zeroed record, so the count begins at 0 and grows with each range copied.
// inputScale must have room for every range passed in; the longest list here has six.
InputFilterData Ranges(std::initializer_list<InputFilterRange> ranges) {
  InputFilterData d{};
  for (const auto& r : ranges) d.inputScale[d.inputItemCount++] = r;
  return d;
}

// Uses the same ranges for both of the record's range sets and adds the key of the message that
// goes with them.
TextEditFilterData Filter(const InputFilterData& d, const char* key) { return TextEditFilterData{d, d, key}; }

// Printable ASCII is the base set. Editions with Japanese input add the yen sign, hiragana,
// katakana, the common ideographs and the full-width and half-width forms.
InputFilterData TextRanges() {
  if (!Edition().japaneseInput) return Ranges({{0x20, 0x7E}});
  return Ranges({{0x20, 0x7E}, {0xA5, 0xA5}, {0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x4E00, 0x9FFF}, {0xFF01, 0xFF9D}});
}

// The text fields' filters follow the edition: made on first use, once the
// plug-in has set it.
TextEditFilterData* wmNameFilterData() {
  // The static is filled once and then kept, so a change of edition after the first call has no
  // effect on it. The two functions below work the same way and differ in their message key.
  static TextEditFilterData data = Filter(TextRanges(), "Message110");
  return &data;
}
TextEditFilterData* wmStrFilterData() {
  static TextEditFilterData data = Filter(TextRanges(), "Message111");
  return &data;
}
TextEditFilterData* pictureNameFilterData() {
  static TextEditFilterData data = Filter(TextRanges(), "Message114");
  return &data;
}
// Digits only: neither a minus sign nor a decimal point is among the permitted characters. The
// filter says nothing about size: 999 consists of digits yet lies outside 0 to 360, so the value
// range records further down are needed too.
TextEditFilterData angleFilterData = Filter(Ranges({{'0', '9'}}), "Message22h");
TextEditFilterData densityFilterData = Filter(Ranges({{'0', '9'}}), "Message22i");
TextEditFilterData scaleFilterData = Filter(Ranges({{'0', '9'}}), "Message22j");
TextEditFilterData fontSizeFilterData = Filter(Ranges({{'0', '9'}}), "Message113");
// Offsets may be negative. Inches also take a decimal point, while millimetres are whole numbers
// and leave it out. Both units share one message key per direction.
TextEditFilterData positionHFilterData = Filter(Ranges({{'-', '-'}, {'.', '.'}, {'0', '9'}}), "Message22f");
TextEditFilterData positionHMMFilterData = Filter(Ranges({{'-', '-'}, {'0', '9'}}), "Message22f");
TextEditFilterData positionVFilterData = Filter(Ranges({{'-', '-'}, {'.', '.'}, {'0', '9'}}), "Message22g");
TextEditFilterData positionVMMFilterData = Filter(Ranges({{'-', '-'}, {'0', '9'}}), "Message22g");

TextEditIniData wmNameEditIniData = {"", "", 1, 32};
TextEditIniData wmStrEditIniData = {"", "", 1, 64};
TextEditIniData pictureNameIniDataBlock = {"", "", 0, 64};
// The starting numbers are repeated in the stepper and slider records below: 45 for the angle, 25
// for density, 100 for scale, and 72 for font size, which has no slider. Change them together, or
// the linked controls will start out showing different values.
TextEditIniData angleEditIniData = {"45", "45", 1, 3};
TextEditIniData densityEditIniData = {"25", "25", 1, 3};
TextEditIniData scaleEditIniData = {"100", "100", 1, 4};
TextEditIniData fontSizeEditIniData = {"72", "72", 1, 3};
TextEditIniData hInchEditIniData = {"0.0", "0.0", 1, 4};
TextEditIniData vInchEditIniData = {"0.0", "0.0", 1, 4};
TextEditIniData hMMEditIniData = {"0", "0", 1, 4};
TextEditIniData vMMEditIniData = {"0", "0", 1, 4};

// The limits must match those in the stepper and slider records, for example 0 to 360 for the
// angle in all three, so that each control can show what the others accept.
const WMValueRangeData angleEditValueRangeData = {0, 360};
const WMValueRangeData densityEditValueRangeData = {0, 100};
const WMValueRangeData scaleEditValueRangeData = {0, 1000};
const WMValueRangeData fontSizeEditValueRangeData = {7, 600};

LittleArrayIniData angleLittleArrowIniData = {0, 45, 0, 0, 360, 1};
LittleArrayIniData densityLittleArrowIniData = {0, 25, 0, 0, 100, 1};
LittleArrayIniData scaleLittleArrowIniData = {0, 100, 0, 0, 1000, 1};
LittleArrayIniData FontSizeLittleArrowIniData = {0, 72, 0, 7, 600, 1};
LittleArrayIniData horizonalLittleArrowIniData = {0, 0, 0, 0, 0, 1};
LittleArrayIniData horizonalMMLittleArrowIniData = {0, 0, 0, 0, 0, 1};
LittleArrayIniData virticalLittleArrowIniData = {0, 0, 0, 0, 0, 1};
LittleArrayIniData virticalMMLittleArrowIniData = {0, 0, 0, 0, 0, 1};

SliderBarIniData angleSliderBarIniData = {0, 45, 0, 0, 360};
SliderBarIniData densitySliderBarIniData = {0, 25, 0, 0, 100};
SliderBarIniData scaleSliderBarIniData = {0, 100, 0, 0, 1000};

RadioButtonIniData textRdioIniData = {0, 1, -1, "WM Edit Wnd Text Radio Button Title",
                                      "WM Edit Wnd Summary for Text Radio Button Title"};
RadioButtonIniData pictureRdioIniData = {0, 0, -1, "WM Edit Wnd Picture Radio Button Title",
                                         "WM Edit Wnd Summary for Picture Radio Button Title"};
RadioButtonIniData inchesRdioIniData = {0, 0, -1, "WM Edit Wnd Inches Radio Button Title",
                                        "WM Edit Wnd Summary for Inches Radio Button Title"};
RadioButtonIniData mmRdioIniData = {1, 1, -1, "WM Edit Wnd MM Radio Button Title",
                                    "WM Edit Wnd Summary for MM Radio Button Title"};

ListCtrlIniData wmWndFontLboxIniData = {0, 1, -1, nullptr};
// Ends with null because the record carries no item count.
const char* const kProductItems[] = {"Default00", "Default01", nullptr};
ListCtrlIniData wmEditWndProductTypeLCtrlIniDataBlock = {0, 1, -1, kProductItems};

// The preview's control map, in the order the preview reads it.
const TagList mwViewControlMapItemPtr{kWMETextRadio,    kWMEText,        kWMEColor,        kWMEFontList,
                                      kWMEFontSizeStepper, kWMEPictureName, kWMEAngleStepper, kWMEDensityStepper,
                                      kWMEScaleStepper, kWMEHInchStepper, kWMEVInchStepper, kWMEInchesRadio,
                                      kWMEChooseFile};

const char* const kScaleGraduations[] = {"WM Scale Graduation 0% String", "WM Scale Graduation 250% String",
                                         "WM Scale Graduation 500% String", "WM Scale Graduation 750% String",
                                         "WM Scale Graduation 1000% String"};

// The edit window's parent must be the watermark panel. With no window, or a parent of another
// type, the result is null and callers give up without storing or loading anything.
WaterMarkPanel* PanelOf(BasePrintPanel* window) {
  return window ? dynamic_cast<WaterMarkPanel*>(window->GetParentWnd()) : nullptr;
}

// Null when the control has no parent panel or sits in a different kind of window, so callers must
// test the result. The control itself must not be null.
WatermarkEditPanel* WindowOf(const BaseControl* c) { return dynamic_cast<WatermarkEditPanel*>(c->GetParentPanel()); }

std::string Localized(zor::Bundle* bundle, const char* key) {
  return LocalizedStringOrNoTranslation(bundle ? bundle : pluginBundle.get(), key, std::string());
}

}  // namespace

// ---------------------------------------------------------------------------
// Building

template <class T>
T* WatermarkEditPanel::add(T* control) {
  // A control ends up without a view when the window has none for its tag. Such a control is
  // deleted here, so callers must go on with the returned pointer, never the one they passed in.
  // This has to run after CreateControl, which is given the view.
  if (!control->GetControlPtr()) {
    delete control;
    return nullptr;
  }
  RunTimeAddNewControl(control);
  return control;
}

WatermarkEditPanel::~WatermarkEditPanel() {
  // Releasing the groups in the body guarantees that they are gone before the base class is torn
  // down.
  wmTextPictGroupPtr.reset();
  wmInchMmGroupPtr.reset();
}

WMLittleArrayControl* WatermarkEditPanel::stepper(int32_t tag) const {
  // The lookup takes a pointer to the tag and is not const, hence the local copy and the cast. The
  // result is null if the tag is absent or belongs to another kind of control.
  int32_t t = tag;
  return dynamic_cast<WMLittleArrayControl*>(const_cast<WatermarkEditPanel*>(this)->GetPanelControl(&t));
}

void WatermarkEditPanel::CreateWindow(zor::ui::Window* window, const char* titleKey) {
  PopupWinInPanel::CreateWindow(window, titleKey);
  // Without a window there are no views to bind, so no controls are made and the control pointers
  // are not assigned here.
  if (!window) return;
  auto view = [window](int32_t tag) { return window->viewWithTag(tag); };

  // These labels get no title key, unlike those made by the helper below.
  for (int32_t tag = 1035; tag <= 1039; ++tag) {
    auto* label = new WMStaticTextEditControl;
    label->CreateControl(view(tag), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    add(label);
  }
  auto label = [&](int32_t tag, const char* key) {
    auto* c = new StaticTextEditControl;
    c->CreateControl(view(tag), nullptr, nullptr, nullptr, nullptr, nullptr, key);
    add(c);
  };
  label(kWMENameTitle, "WM Name Title String");
  nameField = new WMNameTextEditCtrl;
  nameField->CreateControl(view(kWMEName), &wmNameEditIniData, nullptr, &kTextAccess, nullptr, wmNameFilterData(),
                           Edition().defaultNameKey);
  // Reassigning from add turns the member into null when the view was missing, instead of leaving
  // it pointing at a deleted control. The other control members follow the same pattern, and later
  // code tests them before use.
  nameField = add(nameField);

  // The text radio joins first and the picture radio second, in line with the record type, where 0
  // is text and 1 is picture. Keep this order when adding buttons. A button without a view is
  // never put into the group.
  wmTextPictGroupPtr = std::make_unique<RadioGroup>();
  wmTextPictGroupPtr->InitGroup();
  label(kWMETextTitle, "WM String Text Title String");
  auto* textRadio = new WMRadioButton;
  textRadio->CreateControl(view(kWMETextRadio), &textRdioIniData, kTextRadioC.get(), &kNumberAccess, nullptr,
                           kTextRadioValidate.list());
  if ((textRadio = add(textRadio))) wmTextPictGroupPtr->RunTimeAddNewControl(textRadio);
  auto* pictureRadio = new WMRadioButton;
  pictureRadio->CreateControl(view(kWMEPictureRadio), &pictureRdioIniData, kPictureRadioC.get(), &kNumberAccess,
                              nullptr, kPictureRadioValidate.list());
  if ((pictureRadio = add(pictureRadio))) wmTextPictGroupPtr->RunTimeAddNewControl(pictureRadio);

  textField = new WMStrTextEditCtrl;
  textField->CreateControl(view(kWMEText), &wmStrEditIniData, kPreviewUpdateC.get(), &kTextAccess, nullptr,
                           wmStrFilterData(), "WM Text Edit Text", Edition().defaultTextKey);
  textField = add(textField);
  pictureNameField = new WMPictureNameEditCtrl;
  pictureNameField->CreateControl(view(kWMEPictureName), &pictureNameIniDataBlock, nullptr, &kTextAccess, nullptr,
                                  pictureNameFilterData(), "WM Picture Edit Text");
  pictureNameField = add(pictureNameField);
  colorCtrl = new WMColorSelectCtrl;
  colorCtrl->CreateControl(view(kWMEColor), kPreviewUpdateC.get(), &kNumberAccess);
  colorCtrl = add(colorCtrl);

  label(kWMEFontTitle, "WM Font Title String");
  fontList = new WMFontListCtrl;
  fontList->CreateControl(view(kWMEFontList), &wmWndFontLboxIniData, nullptr, &kNumberAccess,
                          "WM Font List Summary String", nullptr);
  fontList = add(fontList);
  label(kWMEFontSizeTitle, "WM Font Size Title String");
  fontSizeField = new WMFontSizeTextEditCtrl;
  fontSizeField->CreateControl(view(kWMEFontSizeField), &fontSizeEditIniData, kFontSizeFieldC.get(), &kTextAccess,
                               nullptr, &fontSizeFilterData, &fontSizeEditValueRangeData);
  fontSizeField = add(fontSizeField);
  fontSizeStepper = new WMLittleArrayControl;
  fontSizeStepper->CreateControl(view(kWMEFontSizeStepper), &FontSizeLittleArrowIniData, kFontSizeStepperC.get(),
                                 &kNumberAccess, nullptr, "WM Font Size Summary String", kFontSizeValidate.list());
  fontSizeStepper = add(fontSizeStepper);

  auto* help = new WMHelpButton;
  help->CreateControl(view(kWMEHelp), "Watermark.htm");
  add(help);
  chooseFileBut = new WMEditWndChooseFileBut;
  // Choosing a file refreshes the picture name as well as the preview, through kChooseC.
  chooseFileBut->CreateControl(view(kWMEChooseFile), kChooseC.get(), window, "WM Edit Choose File Watermark Btn");
  chooseFileBut = add(chooseFileBut);

  // Makes the title, slider, field and stepper of one quantity. Each control gets its own
  // constraint from the Linked record, so moving one brings the other two along. None is kept in a
  // member; they are found again by tag.
  auto linked = [&](const Linked& l, int32_t titleTag, const char* titleKey, int32_t sliderTag, int32_t fieldTag,
                    int32_t stepperTag, SliderBarIniData* sliderIni, TextEditIniData* fieldIni,
                    TextEditFilterData* filter, const WMValueRangeData* range, LittleArrayIniData* stepperIni,
                    const char* summary) {
    label(titleTag, titleKey);
    auto* slider = new WMSliderBarControl;
    slider->CreateControl(view(sliderTag), sliderIni, l.sliderC.get(), &kNumberAccess, nullptr);
    add(slider);
    auto* field = new WMTextEditCtrl;
    field->CreateControl(view(fieldTag), fieldIni, l.fieldC.get(), &kTextAccess, nullptr, filter, range);
    add(field);
    auto* st = new WMLittleArrayControl;
    st->CreateControl(view(stepperTag), stepperIni, l.stepperC.get(), &kNumberAccess, nullptr, summary,
                      l.validate.list());
    add(st);
  };
  linked(kAngle, kWMEAngleTitle, "WM Angle Title String", kWMEAngleSlider, kWMEAngleField, kWMEAngleStepper,
         &angleSliderBarIniData, &angleEditIniData, &angleFilterData, &angleEditValueRangeData,
         &angleLittleArrowIniData, "WM Angel Summary String");
  linked(kDensity, kWMEDensityTitle, "WM Density Title String", kWMEDensitySlider, kWMEDensityField,
         kWMEDensityStepper, &densitySliderBarIniData, &densityEditIniData, &densityFilterData,
         &densityEditValueRangeData, &densityLittleArrowIniData, "WM Density Summary String");
  // Tags 1040 to 1044 pair with the captions for 0% to 1000% in order, so the array must keep
  // exactly five entries.
  for (int i = 0; i < 5; ++i) label(1040 + i, kScaleGraduations[i]);
  linked(kScale, kWMEScaleTitle, "WM Scale Title String", kWMEScaleSlider, kWMEScaleField, kWMEScaleStepper,
         &scaleSliderBarIniData, &scaleEditIniData, &scaleFilterData, &scaleEditValueRangeData,
         &scaleLittleArrowIniData, "WM Scale Summary String");

  label(kWMEPositionTitle, "WM Position Title String");
  wmInchMmGroupPtr = std::make_unique<RadioGroup>();
  wmInchMmGroupPtr->InitGroup();
  auto* inches = new WMRadioButton;
  inches->CreateControl(view(kWMEInchesRadio), &inchesRdioIniData, kInchesC.get(), &kNumberAccess, nullptr,
                        kInchesValidate.list());
  if ((inches = add(inches))) wmInchMmGroupPtr->RunTimeAddNewControl(inches);
  auto* mm = new WMRadioButton;
  mm->CreateControl(view(kWMEMMRadio), &mmRdioIniData, kMMC.get(), &kNumberAccess, nullptr, kMMValidate.list());
  if ((mm = add(mm))) wmInchMmGroupPtr->RunTimeAddNewControl(mm);

  // Makes the field and stepper for one direction in one unit. Type 0 is horizontal and 1 is
  // vertical. It returns the stepper, or null if its view is missing.
  auto position = [&](const Position& p, int32_t fieldTag, int32_t stepperTag, TextEditIniData* ini,
                      TextEditFilterData* filter, LittleArrayIniData* stepperIni, int type, bool inch) {
    auto* field = new WMPositionTextEditCtrl;
    field->CreateControl(view(fieldTag), ini, p.fieldC.get(), &kTextAccess, nullptr, filter, type, inch);
    add(field);
    auto* st = new WMPositionLittleArrayControl;
    st->CreateControl(view(stepperTag), stepperIni, p.stepperC.get(), &kNumberAccess, p.validate.list(), type, inch);
    return add(st);
  };
  label(kWMEHorizontalTitle, "WM Horizontal Title String");
  // The inch steppers are kept in members; the millimetre ones are reached by tag when needed.
  hInchStepper = position(kHInch, kWMEHInchField, kWMEHInchStepper, &hInchEditIniData, &positionHFilterData,
                          &horizonalLittleArrowIniData, 0, true);
  position(kHMM, kWMEHMMField, kWMEHMMStepper, &hMMEditIniData, &positionHMMFilterData,
           &horizonalMMLittleArrowIniData, 0, false);
  label(kWMEVerticalTitle, "WM Vertical Title String");
  vInchStepper = position(kVInch, kWMEVInchField, kWMEVInchStepper, &vInchEditIniData, &positionVFilterData,
                          &virticalLittleArrowIniData, 1, true);
  position(kVMM, kWMEVMMField, kWMEVMMStepper, &vMMEditIniData, &positionVMMFilterData,
           &virticalMMLittleArrowIniData, 1, false);

  auto* product = new WMEditWndProductTypeListCtrl;
  product->CreateControl(view(kWMEProductType), &wmEditWndProductTypeLCtrlIniDataBlock, kProductC.get(),
                         &kNumberAccess, nullptr);
  add(product);
  auto* center = new WMEditWndCenterBut;
  center->CreateControl(view(kWMECenter), kPreviewUpdateC.get(), centerSetDefaultArray.list(),
                        "WM Edit Center Watermark Btn");
  add(center);
  auto* ok = new WMEditWndOKBut;
  ok->CreateControl(view(kWMEOK), "WM OK Btn");
  add(ok);
  auto* cancel = new WMEditWndCancelBut;
  cancel->CreateControl(view(kWMECancel), "WM CANCEL Btn");
  add(cancel);
  auto* restore = new WMDefaultButton;
  restore->CreateControl(view(kWMERestore), "WM RESTORE Btn");
  add(restore);
  auto* preview = new WMViewCtrl;
  preview->CreateControl(view(kWMEPreview), mwViewControlMapItemPtr.list(), kWMEPreview);
  // Null if the window has no preview view, which is why ActivateWindow tests it before drawing.
  wmViewCtrlPtr = add(preview);
  auto* box = new WMGroupControl;
  box->CreateControl(view(kWMEPreviewBox), "WM Preview Group Box", kWMEPreviewBox);
  add(box);
}

// ---------------------------------------------------------------------------
// Activation and loading

int WatermarkEditPanel::ActivateWindow() {
  // The result is 0 whether or not a window was shown, so callers cannot tell the cases apart by
  // it.
  if (!windowRef) return 0;
  SetUIDataToIniData();
  ResetCurrentControlStatus();
  // Status 0 opens with default values and status 1 opens for editing the selected record.
  if (openDlgStatus == 0) {
    SetDefaultValueToUI();
  } else if (openDlgStatus == 1) {
    // Every control goes back to its default first, so a control that the record does not reach
    // shows no value from an earlier session. The record is then laid over the defaults, and the
    // result is pushed to the screen.
    if (fCtrlGroupArray)
      for (BaseControl* c : *fCtrlGroupArray) c->SetControlValueToDefault();
    getValueFromWMArray();
    SetCurrentValueToUI();
  }
  // -1 means that no name clash has been answered yet. The OK handler sets 1 for overwrite and 0
  // for refused.
  newWmStatus = -1;
  // The preview is drawn from the loaded values before the modal loop takes over.
  if (wmViewCtrlPtr) wmViewCtrlPtr->Update();
  zor::ui::runModalForWindow(*windowRef);
  return 0;
}

void WatermarkEditPanel::getValueFromWMArray() {
  WaterMarkPanel* panel = PanelOf(this);
  WMOptionListCtrl* list = panel ? panel->getOptionListCtrlPtr() : nullptr;
  if (!panel || !list) return;
  // List values count from 1 and the first entry has no record behind it. Value 2 is therefore
  // record 0 and value 3 is record 1, while value 1 gives -1 and leaves the defaults in place.
  const int index = list->shownValue() - 2;
  WMRecord r;
  if (index < 0 || !panel->WMRecordAtIndex(static_cast<size_t>(index), &r)) return;
  auto setText = [](BaseControl* c, const std::string& text) {
    if (c) c->setExternalValueToData(text.c_str(), static_cast<int>(text.size()), 0);
  };
  // For a picture record, text holds the picture's name. The text field gets the default wording
  // instead, so that switching to text does not show a file name.
  if (r.type == 1) {
    setText(textField, Localized(GetPDEBundleRef(), "Default WaterMark Text"));
    setText(pictureNameField, r.text);
  } else {
    setText(textField, r.text);
    setText(pictureNameField, "");
  }
  setText(chooseFileBut, r.imagePath);
  setText(nameField, r.name);
  // Numbers go to the steppers, the same controls the OK handler reads back. The font size is
  // stored as a float and loses any fraction here: 72.5 becomes 72.
  const std::pair<int32_t, int32_t> ints[] = {
      {kWMEAngleStepper, r.angle},   {kWMEDensityStepper, r.density}, {kWMEScaleStepper, r.scale},
      {kWMEHInchStepper, r.hOffset}, {kWMEVInchStepper, r.vOffset},   {kWMEHMMStepper, r.hMMOffset},
      {kWMEVMMStepper, r.vMMOffset}, {kWMEFontSizeStepper, static_cast<int32_t>(r.fontSize)},
  };
  for (const auto& [tag, value] : ints)
    if (WMLittleArrayControl* s = stepper(tag)) s->setExternalValueToData(&value, 4, 2);
  // Writes both buttons explicitly so that no earlier state survives. A value of 1 gives off and
  // on; anything other than 0 or 1 leaves both off.
  auto radios = [this](int32_t tag0, int32_t tag1, int value) {
    const int32_t on = 1, off = 0;
    int32_t t0 = tag0, t1 = tag1;
    if (BaseControl* r0 = GetPanelControl(&t0)) r0->setExternalValueToData(value == 0 ? &on : &off, 4, 2);
    if (BaseControl* r1 = GetPanelControl(&t1)) r1->setExternalValueToData(value == 1 ? &on : &off, 4, 2);
  };
  radios(kWMETextRadio, kWMEPictureRadio, r.type);
  radios(kWMEInchesRadio, kWMEMMRadio, r.sizeRadio);
  if (colorCtrl) colorCtrl->setStrColor(zor::ui::Color::calibratedRGB(r.red, r.green, r.blue, r.alpha));
  if (fontList) {
    const auto& names = fontList->getFontListArray();
    // Font values count from 1, so a match at index 0 becomes 1. A font missing from the list
    // keeps -1 and falls back to the control's default.
    int32_t value = -1;
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == r.fontName) {
        value = static_cast<int32_t>(i) + 1;
        break;
      }
    if (value < 0) fontList->SetControlValueToDefault();
    else fontList->setExternalValueToData(&value, 4, 2);
  }
}

// ---------------------------------------------------------------------------
// Buttons

bool WMEditWndOKBut::GetWMDataFromUIItems(WMRecord* record) {
  // Fills the record from scratch. False means there was no record, no window or no selected
  // text/picture radio, and the caller then stores nothing.
  WatermarkEditPanel* w = WindowOf(this);
  if (!record || !w) return false;
  *record = WMRecord();
  record->fontSize = 0;
  record->angle = record->density = record->scale = 0;
  const int group = w->textPictureIndex();
  if (group < 0) return false;
  if (auto* name = w->getWMEditWndNameTextEditCtrlPtr()) record->name = name->shownText();
  auto stepperValue = [w](int32_t tag) {
    WMLittleArrayControl* s = w->stepper(tag);
    return s ? s->shownValue() : 0;
  };
  // A picture record takes its name, path and scale from the window. The text settings get fixed
  // values, with 72, 45 and 25 repeating the controls' starting numbers, so what was left in the
  // hidden or disabled text controls is not stored.
  if (group == 1) {
    record->type = 1;
    if (auto* f = w->getWMEditWndPictureNameEditCtrlPtr())
      if (auto* tf = f->GetTextField()) record->text = tf->stringValue();
    if (auto* chooser = w->getChooseFileButPtr()) record->imagePath = chooser->imagePath();
    const zor::ui::Color blue = zor::ui::Color::standardBlue();
    record->red = blue.red;
    record->green = blue.green;
    record->blue = blue.blue;
    record->alpha = blue.alpha;
    record->fontName.clear();
    record->fontSize = 72.0f;
    record->angle = 45;
    record->density = 25;
    record->sizeRadio = 0;
    record->scale = stepperValue(kWMEScaleStepper);
    return true;
  }
  record->type = 0;
  if (auto* t = w->getWMEditWndTextEditCtrlPtr()) record->text = t->getCurrentStr();
  if (auto* color = w->colorControl()) {
    const zor::ui::Color c = color->strColor();
    record->red = c.red;
    record->green = c.green;
    record->blue = c.blue;
    record->alpha = c.alpha;
  }
  if (auto* fonts = w->getWMEditWndFontListCtrlPtr()) {
    const int v = fonts->GetValueFromControl() ? fonts->GetValueFromControl()->intValue() : 0;
    const auto& names = fonts->getFontListArray();
    // The reverse of the lookup used when loading: value 1 is names[0]. With 0, or a value past
    // the end, the font name stays as the fresh record has it.
    if (v >= 1 && static_cast<size_t>(v) <= names.size()) record->fontName = names[static_cast<size_t>(v - 1)];
  }
  record->fontSize = static_cast<float>(stepperValue(kWMEFontSizeStepper));
  record->angle = stepperValue(kWMEAngleStepper);
  record->density = stepperValue(kWMEDensityStepper);
  // Scale applies to pictures, so a text record gets the neutral 100 whatever the scale stepper
  // holds.
  record->scale = 100;
  // Overwrites the unit just when one is selected; otherwise the fresh record's value stands. The
  // offsets are stored in both units either way.
  if (RadioGroup* units = w->getWMInchMmGroupPtr(); units && units->GetcurRadio() >= 0)
    record->sizeRadio = units->GetcurRadio();
  record->hOffset = stepperValue(kWMEHInchStepper);
  record->vOffset = stepperValue(kWMEVInchStepper);
  record->hMMOffset = stepperValue(kWMEHMMStepper);
  record->vMMOffset = stepperValue(kWMEVMMStepper);
  return true;
}

bool WMEditWndOKBut::UIEventHandler() {
  WatermarkEditPanel* w = WindowOf(this);
  if (!w) return true;
  // The screen values must be pulled in before the checks, or the controls would be validated on
  // outdated contents.
  w->SycValueFromUI();
  if (auto* controls = w->getCtrlGroupArrayRef())
    for (BaseControl* c : *controls)
      if (!c->InvalidateData()) return false;
  w->SetValueFromUIToControl();
  WaterMarkPanel* panel = PanelOf(w);
  if (!panel) return true;
  WMOptionListCtrl* list = panel->getOptionListCtrlPtr();
  int e = 0, p = 0;
  std::string name;
  // Says that the option list exists, not that a name was typed; an empty name is tested
  // separately further down.
  const bool hasName = list != nullptr;
  if (list) {
    const int v = list->shownValue();
    // For list value 4, the record index is 2 and the list position is 3. The list is always one
    // ahead because of its first entry without a record.
    e = v - 2;
    p = v - 1;
    if (auto* n = w->getWMEditWndNameTextEditCtrlPtr()) name = n->shownText();
  }
  const bool editing = w->getDlgStatus() == 1;
  int d = -1;
  const WMArray& names = panel->getWaterMarkNameArrayRef();
  // Looks for another record with the same name. While editing, the record's own index is skipped,
  // so saving under an unchanged name is not a clash.
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name && (!editing || static_cast<int>(i) != e)) {
      d = static_cast<int>(i);
      break;
    }
  // On a clash the user decides: the first button agrees to overwrite, and any other answer
  // refuses and puts the cursor back in the name field.
  if (d >= 0) {
    zor::Bundle* bundle = w->GetPDEBundleRef() ? w->GetPDEBundleRef() : pluginBundle.get();
    zor::ui::Alert alert;
    alert.addButtonWithTitle(Localized(bundle, "Alert OK Btn"));
    alert.addButtonWithTitle(Localized(bundle, "Alert Cancel Btn"));
    alert.setMessageText(std::string());
    alert.setInformativeText(Localized(bundle, "Message112"));
    alert.setInformativeKey("Message112");
    if (bundle) alert.setIcon(zor::ui::Image{bundle->resourcesPath() + "/AlertIcon.png", 0, 0});
    alert.setAlertStyle(zor::ui::AlertStyle::Warning);
    if (alert.runModal() == zor::ui::kAlertFirstButtonReturn) {
      w->setNewWmStatus(1);
    } else {
      w->setNewWmStatus(0);
      if (auto* n = w->getWMEditWndNameTextEditCtrlPtr())
        if (zor::ui::Window* win = w->GetWindowRef()) win->makeFirstResponder(n->GetControlPtr());
    }
  }
  if (w->getNewWmStatus() == 0) {
    // Refused: nothing stored; the next OK asks again.
    w->setNewWmStatus(1);
    return true;
  }
  WMRecord record;
  if (!GetWMDataFromUIItems(&record)) return true;
  // No clash: an edit is replaced in place, and a new watermark is appended to both the list and
  // the record array. The two calls belong together, since a missing one would shift every later
  // list position against its record.
  if (d < 0) {
    if (!hasName || name.empty()) return true;
    if (editing) {
      list->replaceItem(name, p);
      panel->updateWMArrayFromData(record, static_cast<size_t>(e));
    } else {
      list->addItem(name);
      panel->setWMArrayFromData(record);
    }
  } else {
    if (!hasName) return true;
    // Overwrites the record that already had this name; its list position is its index plus 1.
    list->replaceItem(name, d + 1);
    panel->updateWMArrayFromData(record, static_cast<size_t>(d));
    // When an edit takes over another record's name, the edited entry must go, or it would remain
    // under its old name. It is removed last because removal moves later entries: with the edited
    // record at 0 and the clash at 2, deleting first would move the target to 1.
    if (editing) {
      list->deleteItemByIndex(e + 1);
      panel->removeWMRecord(e);
    }
  }
  // Reached only after a successful store. The earlier returns leave the window open with the
  // user's input intact.
  w->DeactivateWindow();
  return true;
}

bool WMEditWndCancelBut::UIEventHandler() {
  // Closes without reading any control, so the stored records stay as they were.
  if (auto* w = dynamic_cast<PopupWinInPanel*>(GetParentPanel())) w->DeactivateWindow();
  return true;
}

void WMEditWndCenterBut::CreateControl(zor::ui::View* view, const ConstrainArray* constrain,
                                       const int32_t* const* defaults, const char* titleKey) {
  BaseButton::CreateControl(view, titleKey);
  StoreRecords(constrain, nullptr, nullptr);
  // Keeps the pointer, not a copy, so the list must outlive the button and end with null.
  centerSetDefaultArray = defaults;
}

bool WMEditWndCenterBut::UIEventHandler() {
  if (!GetParentPanel()) return false;
  // Puts each listed offset control back to its default, in both units, and skips tags that have
  // no control.
  for (const int32_t* const* p = centerSetDefaultArray; p && *p; ++p)
    if (BaseControl* c = GetParentPanel()->GetPanelControl(*p)) c->SetDefaultValueToUI();
  // The base handler runs last, when the offsets have already changed.
  return BaseButton::UIEventHandler();
}

bool WMEditWndProductTypeListCtrl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  char keyword[100] = {};
  FixPPDKeywordAccordingToType(ppd, "ZRXWatermarkSettings", keyword);
  if (ppd_attr_t* attr = ppdFindAttr_ALT(ppd, keyword, nullptr); attr && attr->value && listctrlIniDataPtr) {
    const std::string product = GetAppResourceName(attr->value, 0);
    // The default value is the row's type plus 1, so type 0 selects the first item. The loop does
    // not stop at a match: if two rows share a name, the later one counts. Without a match the
    // default stays as it was.
    for (const auto& row : waterMarkProcuctsInfo)
      if (product == row.name) listctrlIniDataPtr->defaultValue = static_cast<uint32_t>(row.type) + 1;
  }
  // Must follow the lookup above, so that the popup is initialised with the product's default
  // already in its record.
  const bool ok = PopupControl::InitializeCtrl(bundle, ppd);
  DoSelfUpdate();
  return ok;
}

int WMEditWndProductTypeListCtrl::DoSelfUpdate() {
  // Hides the popup unconditionally: it carries the product type for kProductC and is not offered
  // as a choice to the user.
  if (ControlPtr) ControlPtr->setHidden(true);
  return 0;
}

void WMGroupControl::CreateControl(zor::ui::View* box, const char* titleKey, int32_t tag) {
  BaseControl::CreateControl(box);
  // A null key is stored as an empty string, since building a std::string from null is not
  // allowed. InitializeTitle later reports the empty key as a failure.
  titleKey_ = titleKey ? titleKey : "";
  tag_ = tag;
}

bool WMGroupControl::InitializeTitle(zor::Bundle* bundle) {
  // With no bundle there is nothing to look up, so the title is left alone and this counts as
  // success. An empty key is a failure only once a bundle is present.
  if (!bundle) return true;
  if (titleKey_.empty()) return false;
  if (ControlPtr) ControlPtr->setTitle(Localized(bundle, titleKey_.c_str()));
  return true;
}

bool WMGroupControl::InitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  // The base class's result is not passed on; the caller sees whether the title could be set.
  // ReInitializeCtrl does the same, which also renews the title from the bundle it is given.
  BaseControl::InitializeCtrl(bundle, ppd);
  return InitializeTitle(bundle);
}

bool WMGroupControl::ReInitializeCtrl(zor::Bundle* bundle, ppd_file_t* ppd) {
  BaseControl::ReInitializeCtrl(bundle, ppd);
  return InitializeTitle(bundle);
}

}  // namespace watermark
