// Building the print-features panel from the PPD: the panel's own controls,
// one control per option of the features group on its page, the covers,
// layout and advanced pages, and the finishing windows their buttons open.
#include "FeaturesPanel.h"

#include <cstring>

#include "FinishingWindow.h"
#include "PPDSupport.h"
#include "Windows.h"

namespace features {

using zor::ui::Box;
using zor::ui::Button;
using zor::ui::View;
using zor::ui::Window;

namespace {

// Anything but an array of texts reads as no texts.
std::vector<std::string> StringArray(const zor::PlistValue* v) {
  std::vector<std::string> out;
  if (!v || !v->toStringArray(&out)) return {};
  return out;
}

bool HasOption(ppd_file_t* ppd, const std::string& kw) { return FeatFindOption(ppd, kw) != nullptr; }

const FeaturesForm& kForm() { return Edition().form; }

}  // namespace

// ---------------------------------------------------------------------------
// Adding controls

template <class T>
T* PrintFeaturesZRPDE::addControl(std::unique_ptr<T> control, bool runtimeTag) {
  // The raw pointer is taken before release() empties the unique_ptr. RunTimeAddNewControl then
  // holds the control for the panel, and the returned pointer is what members such as
  // separatorList_ keep without owning it.
  T* c = control.get();
  // The number is read before the count goes up, so a control added when addedCount_ is 2 gets tag
  // 1002. Untagged controls, such as the setup buttons, still raise the count, so the tags have
  // gaps where they were added.
  if (runtimeTag) runtimeTags_.emplace_back(c, 1000 + addedCount_);
  ++addedCount_;
  RunTimeAddNewControl(control.release());
  return c;
}

void PrintFeaturesZRPDE::giveRuntimeTags() {
  // Runs only after InitializeUserPaneControl, because a run-time control has no view to tag until
  // then. A view that already carries a nonzero tag keeps it, and a control still without a view
  // is passed over.
  for (const auto& [control, tag] : runtimeTags_)
    if (View* v = control->GetControlPtr())
      if (v->tag() == 0) v->setTag(tag);
}

template <class List>
List* PrintFeaturesZRPDE::addList(const std::string& keyword, int row, int page, double width,
                             const ConstrainArray* constrain, const AccessInfo* access) {
  // An option with an empty text, or one the PPD lacks, is titled with its bare keyword, so the
  // row never goes unlabelled.
  ppd_option_t* option = FeatFindOption(ppd(), keyword);
  const std::string text = option && option->text[0] ? option->text : keyword;
  // The title is as wide as its text plus 15; the pop-up keeps at least 40.
  int titleWidth = static_cast<int>(GetListTitleLength(text, modelTitle_));
  // With a width of 200, a title measured at 180 is cut to 160, which leaves the pop-up its 40.
  if (titleWidth > width - 40) titleWidth = static_cast<int>(width - 40);
  auto title = std::make_unique<PPDStaticTextCtrlExt>();
  title->CreateControl(modelTitle_, option ? option->keyword : keyword.c_str(), nullptr, nullptr,
                       nullptr, nullptr, titleWidth, row, page, groupBox_, &pfCtrlPositionData);
  // The title is added before its list because the list's CreateControl takes the title control as
  // an argument.
  PPDStaticTextCtrlExt* t = addControl(std::move(title));
  // addControl counted the title, so this takes it back: with the count at 2, the title raises it
  // to 3, this line returns it to 2, and the list below is tagged 1002.
  --addedCount_;  // titles take no run-time tag number
  auto list = std::make_unique<List>();
  list->CreateControl(option ? option->keyword : keyword.c_str(), &PFListIniData, constrain, access,
                      kPreferencesCurrentUser, static_cast<int>(width), titleWidth, t, row, page,
                      groupBox_, &pfCtrlPositionData);
  return addControl(std::move(list), true);
}

template <class Box>
Box* PrintFeaturesZRPDE::addCheckBox(const std::string& keyword, int row, int page,
                                CheckBoxCtrlIniData* iniData, const ConstrainArray* constrain,
                                const AccessInfo* access) {
  ppd_option_t* option = FeatFindOption(ppd(), keyword);
  auto box = std::make_unique<Box>();
  // A null iniData, constrain or access is handed on as it is. Plain PPD check boxes pass null for
  // all three, while the advanced features supply their own records.
  box->CreateControl(option ? option->keyword : keyword.c_str(), iniData, constrain, access,
                     kPreferencesCurrentUser, row, page, groupBox_, &pfCtrlPositionData);
  return addControl(std::move(box), true);
}

void PrintFeaturesZRPDE::addButton(Button* button, const char* titleKey, int row, int page,
                              PFSetupButton::Opens opens, int32_t tag) {
  // The button is an outlet of the panel and not a view made at run time, so it is placed on its
  // row by number and gets no tag from the 1000 series.
  auto b = std::make_unique<PFSetupButton>();
  b->CreateControl(button, titleKey, row, page, opens, tag);
  addControl(std::move(b));
}

// ---------------------------------------------------------------------------
// Building

void PrintFeaturesZRPDE::CreatePanel(Window* window) {
  // The base class goes first, then the current host, PPD and print settings are set for the
  // controls created after them. The title and group selector are added here, ahead of every PPD
  // option, so they take the first two counts when both outlets exist.
  BasePrintPanel::CreatePanel(window);
  SetCurrentPDECallbackObj(host_);
  SetCurrentPPD(ppd());
  SetCurrentPMPrintSettings(settings());
  if (setTitle_) {
    auto title = std::make_unique<StaticTextEditControl>();
    title->CreateControl(setTitle_, nullptr, nullptr, nullptr, nullptr, nullptr,
                         "GroupUI List Control Title");
    addControl(std::move(title));
  }
  if (groupPopup_) {
    auto list = std::make_unique<PFGroupList>();
    list->CreateControl(groupPopup_, nullptr, nullptr, nullptr, kPreferencesCurrentUser);
    groupList_ = addControl(std::move(list));
  }
  // InitializeUserPane only ever turns isLayoutPanelExist_ on, so without this reset a value left
  // from an earlier panel creation would still open the Layout page.
  PrintFeaturesMode_.clear();
  isLayoutPanelExist_ = false;
  isPrintTypeSavetoMailbox_ = isSpecialPage_ = isWatermark_ = false;
}

int PrintFeaturesZRPDE::InitializeUserPane(zor::Bundle* b, ppd_file_t* p) {
  pdeBundleRef = b;
  bool found = false;
  // The attribute's value is used as a key into the bundle's info dictionary. The entry found
  // there tells AddUserPaneControl which keywords this mode leaves out.
  PrintFeaturesMode_ = EditionAttrValue(p, "ZRXFeaturesSettings", &found);
  // Each answer is kept as the build's result: a build that stopped leaves
  // the panel's later steps (Open, the conflicts) idle.
  if (!found || !b || !b->infoValue(PrintFeaturesMode_)) return buildResult_ = 1;
  struct {
    const char* option;
    Button* button;
  } const buttons[] = {{"ZRTabMarginShiftEx", tabButton_},
                       {"ZRTrimming", kForm().hasTrimmer ? trimButton_ : nullptr},
                       {"ZRIntSheet", sepButton_},
                       {"ZRJog", offsetButton_},
                       {"ZRTabNumberInSequence", numButton_}};
  // Buttons come from the nib whether or not the PPD has their feature, so those without their
  // option are hidden here. A null entry, from a missing outlet or an edition without the trimmer,
  // is skipped.
  for (const auto& btn : buttons)
    if (btn.button && !HasOption(p, btn.option)) btn.button->setHidden(true);
  const std::string layout = EditionAttrValue(p, "ZRXLayoutSettings", &found);
  // Only the part before the first hyphen counts. Both "Default00-A" and plain "Default00" match,
  // since find() returns npos when there is no hyphen and substr then takes the whole value.
  if (found && layout.substr(0, layout.find('-')) == "Default00") isLayoutPanelExist_ = true;
  // The booklet button belongs to the Layout page: without that page it
  // would sit on the panel doing nothing.
  if (bookletButton_ && !(isLayoutPanelExist_ && HasOption(p, "ZRSignature")))
    bookletButton_->setHidden(true);
  // All controls and window objects must exist before the steps below, which walk over them. A
  // nonzero answer ends the build here, with windowsInitialised_ still false.
  const int r = AddUserPaneControl();
  if (r != 0) return buildResult_ = r;
  // The order matters: initialising makes the run-time views, tagging needs those views, and the
  // event handler is set once they are complete.
  InitializeUserPaneControl(b, p);
  giveRuntimeTags();
  SetControlEventHandler();
  // allWindows() is used because windows() reports none until windowsInitialised_ is set, just
  // after this loop.
  for (FinishingWindow* w : allWindows()) w->InitializeUserPaneControl(b, p);
  windowsInitialised_ = true;
  updateConflicts();
  return buildResult_ = ConstrainPanelControlFromPPD(p);
}

int PrintFeaturesZRPDE::GetGroupRealPPDKeyCount(const std::vector<ppd_option_t*>& options,
                                           const std::vector<std::string>& support,
                                           const std::vector<std::string>* noSupport) const {
  // Counts the options that are on the support list and not on the exclusion list; a null
  // noSupport excludes nothing. The caller uses the count both to skip a group with nothing to
  // show and to decide whether its page title needs a number.
  int n = 0;
  for (ppd_option_t* o : options)
    if (KeywordInList(support, o->keyword) && !(noSupport && KeywordInList(*noSupport, o->keyword)))
      ++n;
  return n;
}

int PrintFeaturesZRPDE::AddUserPaneControl() {
  ppd_file_t* p = ppd();
  zor::Bundle* b = bundle();
  if (!b) return 0;
  const zor::PlistValue* modeEntry = b->infoValue(PrintFeaturesMode_);
  if (!modeEntry) return 0;
  const std::vector<std::string> support = StringArray(b->infoValue("PMPPDKeysSupported"));
  std::vector<std::string> noSupportList;
  const std::vector<std::string>* noSupport = nullptr;
  // Only an array with exactly one element is read, and that element is itself the list of
  // keywords to leave out. Any other shape leaves noSupport null, which the helpers treat
  // differently from an empty list.
  if (modeEntry->isArray() && modeEntry->asArray().size() == 1) {
    noSupportList = StringArray(modeEntry->at(0));
    // The cover keywords get their controls from CreateCoversSepControl, and the layout keywords
    // below from CreateLayoutControl. Excluding them here keeps the general and group pages from
    // adding a second control for the same option.
    if (HasOption(p, "ZRIntSheet")) {
      noSupportList.push_back("ZRIntCoverSheet");
      noSupportList.push_back("ZRIntBackCoverSheet");
    }
    if (isLayoutPanelExist_)
      noSupportList.insert(noSupportList.end(), KYWLayoutGroupKeyArray.begin(),
                           KYWLayoutGroupKeyArray.end());
    noSupport = &noSupportList;
  }
  const std::vector<std::string> empty;
  // The General and Extra groups are merged, in PPD order, into one run of pages that comes before
  // all the others.
  std::vector<ppd_option_t*> general;
  for (int g = 0; g < p->num_groups; ++g) {
    const char* text = p->groups[g].text;
    if (strcmp(text, "General") == 0 || strcmp(text, "Extra") == 0)
      for (int o = 0; o < p->groups[g].num_options; ++o) general.push_back(&p->groups[g].options[o]);
  }
  bool anyQualifying = false;
  // The next free page number. Every page taken also pushes one name to AllGroupNameStrArray, so
  // names and pages must advance together or the group selector would show the wrong page for a
  // name.
  int next = 0;
  const int generalCount = GetGroupRealPPDKeyCount(general, support, noSupport);
  if (!general.empty() && generalCount > 0) {
    anyQualifying = true;
    // AddPPDOptionToUserPane returns the last page it used, not the next one. Options that fill
    // pages 0 and 1 return 1, and the added 1 makes page 2 the next free page.
    next = AddPPDOptionToUserPane(localized("GeneralGroupText"), general, &support, noSupport, 0,
                                  generalCount, true) + 1;
  }
  if (HasOption(p, "ZRIntSheet")) {
    bool any = false;
    for (const auto& k : KYWCoverSepGroupKeyArray) any = any || HasOption(p, k);
    if (any) {
      AllGroupNameStrArray->push_back(localized("Covers Separator Ttitle String"));
      CreateCoversSepControl(next++);
    }
  }
  if (HasOption(p, "ZRSignature") && isLayoutPanelExist_) {
    bool any = false;
    for (const auto& k : KYWLayoutGroupKeyArray) any = any || HasOption(p, k);
    if (any) {
      AllGroupNameStrArray->push_back(localized("Layout Ttitle String"));
      CreateLayoutControl(next++);
    }
  }
  for (int g = 0; g < p->num_groups; ++g) {
    const char* text = p->groups[g].text;
    if (strcmp(text, "General") == 0 || strcmp(text, "Extra") == 0) continue;
    std::vector<ppd_option_t*> options;
    for (int o = 0; o < p->groups[g].num_options; ++o) options.push_back(&p->groups[g].options[o]);
    const int count = GetGroupRealPPDKeyCount(options, support, noSupport);
    // A group with nothing left after the lists are applied takes neither a page nor a name, so
    // page numbers stay consecutive.
    if (count <= 0) continue;
    anyQualifying = true;
    next = AddPPDOptionToUserPane(text, options, &support, noSupport, next, count, false) + 1;
  }
  // These tests repeat the ones in CreateAdvancedFeaturesControl. A feature added there must be
  // added here too, or a PPD with that feature alone would get no advanced page.
  if (HasOption(p, "ZRTabMarginShiftEx") || HasOption(p, "ZRTabNumberInSequence") ||
      HasOption(p, "ZRJog") || (kForm().hasTrimmer && HasOption(p, "ZRTrimming"))) {
    AllGroupNameStrArray->push_back(localized("Adavaned Features Title"));
    CreateAdvancedFeaturesControl(next++);
  }
  // This comes after all the pages because keywords_ is filled while their controls are added, and
  // the hash is built from that list. The map is allocated once and cleared on reuse, so the
  // pointer given to SetxppdPtr stays the same object.
  if (!FeatFindAttrPrefix(p, "ZRXCDFSetting")) {
    if (!hash_) hash_ = std::make_unique<ConstraintMultimap>();
    hash_->clear();
    BuildConstraintHashFromPPD(p, hash_.get(), keywords_);
    SetxppdPtr(hash_.get());
  }
  // The covers, layout and advanced pages do not set anyQualifying. A PPD that fills only those
  // pages has its controls added and still answers -9530, which InitializeUserPane stores as the
  // build result.
  return anyQualifying ? 0 : -9530;
}

int PrintFeaturesZRPDE::AddPPDOptionToUserPane(const std::string& title,
                                          const std::vector<ppd_option_t*>& options,
                                          const std::vector<std::string>* support,
                                          const std::vector<std::string>* noSupport, int groupNo,
                                          int realCount, bool generalGroup) {
  int page = groupNo;
  int pageNumber = 1;
  // General pages are numbered from the first, even when there is just one. Another group gets "
  // 1" only when its count exceeds one page, so a short group keeps its plain title.
  AllGroupNameStrArray->push_back(generalGroup || realCount > kMaxControlInPanel ? title + " 1" : title);
  int placed = 0;
  int rowIndex = 0;
  for (ppd_option_t* o : options) {
    // When an exclusion list is given, this is the same test that GetGroupRealPPDKeyCount counts
    // by, and the two must stay in step for the page numbering to match.
    if (noSupport && (KeywordInList(*noSupport, o->keyword) ||
                      !(support && KeywordInList(*support, o->keyword))))
      continue;
    // The check on placed > 0 is needed because 0 % kMaxControlInPanel is also 0, which would
    // leave the first page empty. Option number kMaxControlInPanel + 1 opens the next page at row
    // 0, titled with " 2".
    if (placed > 0 && placed % kMaxControlInPanel == 0) {
      ++page;
      ++pageNumber;
      AllGroupNameStrArray->push_back(title + " " + std::to_string(pageNumber));
      rowIndex = 0;
    }
    const std::string kw = o->keyword;
    if (o->ui == PPD_UI_BOOLEAN) {
      addCheckBox<PFCheckBox>(kw, rowIndex, page, nullptr, nullptr, nullptr);
      keywords_.push_back(kw);
    } else if (o->ui == PPD_UI_PICKONE) {
      if (kw == "ZREjectOptions" && kForm().hasEjectOptionsList)
        addList<PFEjectOptionsListCtrl>(kw, rowIndex, page, kForm().popupWidth, nullptr,
                                        EjectOptionsListAccessInfo.record());
      else
        addList<PFList>(kw, rowIndex, page, kForm().popupWidth);
      keywords_.push_back(kw);
    }
    // The row advances for every option that passed the filter. One that is neither Boolean nor
    // PickOne gets no control or keyword but still takes up its row.
    ++rowIndex;
    ++placed;
  }
  return page;
}

void PrintFeaturesZRPDE::CreateCoversSepControl(int page) {
  ppd_file_t* p = ppd();
  int row = 0;
  // Rows follow the order of the table, and an option the PPD lacks uses no row, so the page has
  // no gaps. The tags set on the first three lists are what the media type list refers to in
  // setBringConsArray.
  for (const auto& kw : KYWCoverSepGroupKeyArray) {
    ppd_option_t* o = FeatFindOption(p, kw);
    if (!o) continue;
    if (kw == "ZRIntCoverSheet") {
      addList<PFCoverList>(kw, row, page, kForm().popupWidth)->setControlTag(kTagFrontCoverList);
    } else if (kw == "ZRIntBackCoverSheet") {
      addList<PFCoverList>(kw, row, page, kForm().popupWidth)->setControlTag(kTagBackCoverList);
    } else if (kw == "ZRIntSheet") {
      separatorList_ = addList<PFListExt>(kw, row, page, kForm().separatorListWidth,
                                          SeparatorListCtrlCnstrnInfoPtr,
                                          separatorPageListAccessInfo.record());
      separatorList_->setControlTag(kTagSeparatorList);
      addButton(sepButton_, "Setup Button Text", row, page, PFSetupButton::Opens::Separator, 0);
      // sepWnd_ is set before release() hands the window object to RunTimeAddNewWindow. Without
      // the nib window it stays null, so users of getSepWnd() must allow for that; the other
      // finishing windows follow the same pattern.
      if (sepWindow_) {
        auto w = std::make_unique<PFSeparatorWnd>(this, sepWindow_, "Separator Window Title String");
        sepWnd_ = w.get();
        w->create();
        RunTimeAddNewWindow(w.release());
      }
    } else if (kw == "ZRIntSheetMediaType") {
      addList<PFCoverTypeList>(kw, row, page, kForm().popupWidth)
          ->setBringConsArray({kTagFrontCoverList, kTagBackCoverList, kTagSeparatorList});
    }
    keywords_.push_back(kw);
    ++row;
  }
}

void PrintFeaturesZRPDE::CreateLayoutControl(int page) {
  ppd_file_t* p = ppd();
  int row = 0;
  bool any = false;
  // Pop-up lists take the first rows and check boxes follow in a second pass. With ZRSignature and
  // ZRSigSize as PickOne and ZRSigDrawOutline as Boolean, the lists get rows 0 and 1, the box row
  // 2, and the booklet margin check box row 3.
  for (const auto& kw : KYWLayoutGroupKeyArray) {
    ppd_option_t* o = FeatFindOption(p, kw);
    if (!o || o->ui != PPD_UI_PICKONE) continue;
    any = true;
    addList<PFList>(kw, row++, page, kForm().popupWidth,
                    kw == "ZRSignature" ? BookletSelectionListCnstrnInfoPtr : nullptr);
    keywords_.push_back(kw);
  }
  for (const auto& kw : KYWLayoutGroupKeyArray) {
    ppd_option_t* o = FeatFindOption(p, kw);
    if (!o || o->ui != PPD_UI_BOOLEAN) continue;
    any = true;
    addCheckBox<PFCheckBox>(kw, row++, page, nullptr, nullptr, nullptr);
    keywords_.push_back(kw);
  }
  if (!any) return;
  // This check box has no PPD option behind it, so it adds nothing to keywords_ and is found by
  // its fixed tag instead of a run-time one. The booklet button shares its row.
  auto check = std::make_unique<PFNonPPDCheckBox>();
  check->CreateControl(&BookletMarginCheckboxIniData, BookletMarginShiftListCnstrnInfoPtr,
                       BookletMarginCheckBoxCtrlAccessInfo.record(), kPreferencesCurrentUser, row,
                       page, groupBox_, &pfCtrlPositionData, kTagBookletCheckBox);
  bookletCheck_ = addControl(std::move(check));
  addButton(bookletButton_, "Setup Button Text", row, page, PFSetupButton::Opens::Booklet,
            kTagBookletButton);
  if (bookletWindow_) {
    auto w = std::make_unique<PFBookletMarginWnd>(this, bookletWindow_,
                                                   "Booklet Margin Window Title String");
    bookletWnd_ = w.get();
    w->create();
    RunTimeAddNewWindow(w.release());
  }
}

void PrintFeaturesZRPDE::CreateAdvancedFeaturesControl(int page) {
  ppd_file_t* p = ppd();
  // Each feature present takes the next row in a fixed order, and its check box or list shares
  // that row with its setup button. The row is raised once per feature, after both are placed.
  int row = 0;
  if (HasOption(p, "ZRTabMarginShiftEx")) {
    tabCheck_ = addCheckBox<PFCheckBoxExt>("ZRTabMarginShiftEx", row, page,
                                           &TabMarginCheckboxIniData,
                                           TabMarginShiftListCnstrnInfoPtr,
                                           TabMarginCheckBoxCtrlAccessInfo.record());
    keywords_.push_back("ZRTabMarginShiftEx");
    addButton(tabButton_, "Shift Button Text", row, page, PFSetupButton::Opens::TabMargin, 0);
    if (tabWindow_) {
      auto w = std::make_unique<PFTabMarginWnd>(this, tabWindow_, "Tab Margin Window Title String");
      tabWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    ++row;
  }
  if (HasOption(p, "ZRTabNumberInSequence")) {
    numCheck_ = addCheckBox<PFCheckBoxExt>("ZRTabNumberInSequence", row, page,
                                           &NumInSequenceCheckboxIniData,
                                           NumInSequenceCnstrnInfoPtr,
                                           NumInSequenceCheckBoxCtrlAccessInfo.record());
    keywords_.push_back("ZRTabNumberInSequence");
    addButton(numButton_, "Num In Sequence Button Text", row, page, PFSetupButton::Opens::NumInSeq,
              0);
    if (numWindow_) {
      auto w = std::make_unique<PFNumInSequenceWnd>(this, numWindow_,
                                                "Number In Sequence Window Title String");
      numWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    ++row;
  }
  if (HasOption(p, "ZRJog")) {
    offsetList_ = addList<PFOffsetStackingListCtrl>("ZRJog", row, page,
                                                    kForm().popupWithButtonWidth,
                                                    OffsetStackingListCtrlCnstrnInfoPtr,
                                                    OffsetStackingListAccessInfo.record());
    keywords_.push_back("ZRJog");
    addButton(offsetButton_, "Offset Stacking Button Text", row, page, PFSetupButton::Opens::Offset,
              kTagOffsetButton);
    // Offset stacking has one button but two windows, one for pages and one for units. Each is
    // created only if its own nib window exists, so either pointer can be null without the other.
    if (offPagesWindow_) {
      auto w = std::make_unique<PFOffsetStackingPagesWnd>(this, offPagesWindow_,
                                                          "Offset Per Page Window Title String");
      offPagesWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    if (offUnitsWindow_) {
      auto w = std::make_unique<PFOffsetStackingUnitsWnd>(this, offUnitsWindow_,
                                                          "Offset Per Copy Window Title String");
      offUnitsWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    ++row;
  }
  // The option alone is not enough: an edition without the trimmer ignores ZRTrimming even when
  // the PPD offers it.
  if (kForm().hasTrimmer && HasOption(p, "ZRTrimming")) {
    trimCheck_ = addCheckBox<PFCheckBoxExt>("ZRTrimming", row, page, &TrimmerCheckboxIniData,
                                            TrimmerCnstrnInfoPtr,
                                            TrimmerCheckBoxCtrlAccessInfo.record());
    keywords_.push_back("ZRTrimming");
    addButton(trimButton_, "Shift Button Text", row, page, PFSetupButton::Opens::Trimmer, 0);
    if (trimWindow_) {
      auto w = std::make_unique<PFTrimmerWnd>(this, trimWindow_, "Trimmer Window Title String");
      trimWnd_ = w.get();
      w->create();
      RunTimeAddNewWindow(w.release());
    }
    ++row;
  }
}

}  // namespace features
