#include "FeaturesControls.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "FeaturesPanel.h"
#include "FinishingWindow.h"
#include "PPDSupport.h"
#include "Windows.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::Button;
using zor::ui::ButtonType;
using zor::ui::PopUpButton;
using zor::ui::Rect;
using zor::ui::StaticText;
using zor::ui::View;

namespace {

std::string Decimal(int v) {
  char buf[16];
  snprintf(buf, sizeof buf, "%d", v);
  return buf;
}

// Option and choice texts: libcups hands them over in UTF-8 already (it
// converts the PPD's declared encoding); anything else is dropped.
std::string PPDText(ppd_file_t*, const char* text) {
  if (!text) return "";
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    int n = *p < 0x80 ? 0 : (*p >> 5) == 6 ? 1 : (*p >> 4) == 14 ? 2 : (*p >> 3) == 30 ? 3 : -1;
    if (n < 0) return "";
    ++p;
    for (int i = 0; i < n; ++i, ++p)
      if ((*p & 0xC0) != 0x80) return "";
  }
  return text;
}

bool IsOffKeyword(const std::string& k) {
  return strcasecmp(k.c_str(), "False") == 0 || strcasecmp(k.c_str(), "Off") == 0;
}

std::vector<ChoiceRow> ChoiceRows(ppd_file_t* ppd, const ConstraintMultimap* hash,
                                  const std::string& keyword) {
  std::vector<ChoiceRow> rows;
  ppd_option_t* option = FeatFindOption(ppd, keyword);
  if (!option) return rows;
  for (int i = 0; i < option->num_choices; ++i) {
    ChoiceRow row;
    row.keyword = option->choices[i].choice;
    row.text = PPDText(ppd, option->choices[i].text);
    row.conflict = hash && IsPPDChoiceConflicted(ppd, hash, option->keyword, row.keyword.c_str());
    rows.push_back(row);
  }
  return rows;
}

// isChoiceConflicted: the hash holds under key an entry locating option/choice.
bool ChoiceConflicted(ppd_file_t* ppd, const ConstraintMultimap* hash, const std::string& key,
                      const std::string& option, const std::string& choice) {
  if (!hash || !ppd) return false;
  auto range = hash->equal_range(key);
  for (auto it = range.first; it != range.second; ++it) {
    ppd_option_t* o = PPDOptionAt(ppd, it->second.group, it->second.option);
    ppd_choice_t* c = PPDChoiceAt(ppd, it->second);
    if (o && c && option == o->keyword && choice == c->choice) return true;
  }
  return false;
}

// The page-size, media-type and media-colour rule: a choice conflicts with an
// element of one of the three arrays the print settings may carry.
bool ArrayConflict(FeaturesPanel* panel, const std::string& key) {
  zor::PrintSettings* s = panel->settings();
  if (!s) return false;
  static const char* const kArrays[][2] = {{"pageSizeArrayTicket", "PageSize"},
                                           {"mediaTypeArrayTicket", "MediaType"},
                                           {"mediaColorArrayTicket", "ZRMediaColor"}};
  for (const auto& a : kArrays) {
    std::vector<std::string> values;
    if (s->getTextArray(TicketKey(a[0]), &values) != zor::noErr) continue;
    for (const auto& e : values)
      if (ChoiceConflicted(panel->ppd(), panel->constraintHash(), key, a[1], e)) return true;
  }
  return false;
}

bool InterposerOn(FeaturesPanel* panel) {
  std::string v;
  return panel->settings() &&
         panel->settings()->getValue(TicketKey("whetherInterposerTicket"), &v) == zor::noErr &&
         v == "1";
}

struct InterposerRow {
  const char* option;
  const char* choice;
};
const InterposerRow Tray8InterposerConstrainInfo[] = {{"ZRNumPunchHoles", "CoilPunch"},
                                                      {nullptr, nullptr}};

// The keyword rules of the cross-feature lists: one counted disable each.
void ApplyKeywordRules(FeaturesPanel* panel, const std::string& keyword, Ctrl* ctrl) {
  if (panel->getPrintTypeMailbox() && KeywordInList(kYWMailboxConstrainArray, keyword))
    ctrl->addRuleDisable();
  if (panel->getPrintTypeMailbox() &&
      KeywordInList(kYWMailboxConstrainandRestoreDefaultArray, keyword))
    ctrl->addRuleDisable();
  if (panel->getSpecialPage() &&
      KeywordInList(kYWSpecialPageConstrainandRestoreDefaultArray, keyword))
    ctrl->addRuleDisable();
  if (panel->getWatermark() && KeywordInList(kYWWatermarkConstrainandRestoreDefaultArray, keyword))
    ctrl->addRuleDisable();
}

}  // namespace

// ---------------------------------------------------------------------------
// Ctrl

Ctrl::~Ctrl() = default;

int Ctrl::disableCount() const { return const_cast<Ctrl*>(this)->control()->GetConstrainCount(); }

void Ctrl::addRuleDisable() {
  ++ruleDisable_;
  control()->Disable();
}

void Ctrl::resetStatus() {
  for (; ruleDisable_ > 0; --ruleDisable_) control()->Enable();
}
int Ctrl::hideCount() const { return const_cast<Ctrl*>(this)->control()->GetHideCount(); }
bool Ctrl::isDisabled() const { return disableCount() > 0; }
bool Ctrl::isHidden() const { return hideCount() > 0; }

void Ctrl::setSelfDisabled(bool on) {
  if (on == selfDisabled_) return;
  selfDisabled_ = on;
  if (on)
    control()->Disable();
  else
    control()->Enable();
}

void Ctrl::syncView() {
  for (View* v : views()) {
    if (!v) continue;
    v->setEnabled(!isDisabled());
    v->setHidden(isHidden() || !onPage_);
  }
}

Ctrl* Ctrl::findTag(int t) const {
  // A window's control looks in its own window first.
  BaseControl* self = const_cast<Ctrl*>(this)->control();
  if (auto* window = dynamic_cast<FinishingWindow*>(self->GetParentPanel())) {
    if (BaseControl* c = window->controlWithTag(t)) return PanelSide(c);
  }
  return panel ? PanelSide(panel->controlWithTag(t)) : nullptr;
}

void Ctrl::applyConstraints(bool withUpdate) {
  const int row = control()->GetCurrentControlArrayNumber();
  if (row < 0) return;
  auto apply = [&](const std::vector<std::vector<int>>& table, std::set<int>& held, bool hide) {
    std::set<int> now;
    if (static_cast<size_t>(row) < table.size()) now.insert(table[row].begin(), table[row].end());
    for (const auto& tags : table)
      for (int t : tags) {
        Ctrl* c = findTag(t);
        if (!c) continue;
        const bool want = now.count(t) > 0;
        if (want != (held.count(t) > 0)) {
          BaseControl* target = c->control();
          if (want) {
            held.insert(t);
            hide ? target->Hide() : target->Disable();
          } else {
            held.erase(t);
            hide ? target->Show() : target->Enable();
          }
        }
        c->syncView();
      }
  };
  apply(cnstr.disable, disabling_, false);
  apply(cnstr.hide, hiding_, true);
  if (withUpdate && static_cast<size_t>(row) < cnstr.update.size())
    for (int t : cnstr.update[row])
      if (Ctrl* c = findTag(t)) c->control()->Update();
}

zor::PrintSettings* Ctrl::settings() const { return panel ? panel->settings() : nullptr; }

bool Ctrl::writeKey(zor::PrintSettings* s, const std::string& text) {
  if (!s || keyName.empty()) return false;
  return s->setValue(TicketKey(keyName), text, false) == zor::noErr;
}

bool Ctrl::readKey(std::string* out) const {
  zor::PrintSettings* s = settings();
  if (!s || keyName.empty()) return false;
  return s->getValue(TicketKey(keyName), out) == zor::noErr;
}

// ---------------------------------------------------------------------------
// PFList

PFList::PFList(const std::string& keyword, View* group, int r, int p, double width)
    : keyword_(keyword) {
  row = r;
  SetCtrlInWhichGroup(p);
  title_ = std::make_shared<StaticText>();
  popup_ = std::make_shared<PopUpButton>();
  popup_->setMenu("");
  const double y = RowY(r);
  title_->setFrame(Rect{kTitleHoffset, y, 150, kControlHeight});
  popup_->setFrame(Rect{kTitleHoffset + 150, y, width - 150, kControlHeight});
  if (group) {
    group->addSubview(title_);
    group->addSubview(popup_);
  }
  popup_->setAction([this](View&) { userSelected(popup_->indexOfSelectedItem()); });
  SetControlPtr(popup_.get());
}

std::vector<View*> PFList::views() { return {title_.get(), popup_.get()}; }

std::string PFList::title() const { return title_->stringValue(); }

void PFList::rebuildChoices(ppd_file_t* ppd) {
  choices_ = ChoiceRows(ppd, panel ? panel->constraintHash() : nullptr, keyword_);
}

bool PFList::InitializeCtrl(zor::Bundle*, ppd_file_t* ppd) {
  ppd_option_t* option = FeatFindOption(ppd, keyword_);
  if (!option) return false;
  title_->setStringValue(PPDText(ppd, option->text));
  // The title is as wide as its text plus 15, the pop-up takes the rest.
  Rect tf = title_->frame();
  Rect pf = popup_->frame();
  const double total = tf.width + pf.width;
  tf.width = zor::ui::measureTextWidth(title_->currentText(), title_->font()) + 15;
  if (tf.width > total - 40) tf.width = total - 40;
  pf.x = tf.x + tf.width;
  pf.width = total - tf.width;
  title_->setFrame(tf);
  popup_->setFrame(pf);
  rebuildChoices(ppd);
  popup_->removeAllItems();
  for (const auto& c : choices_) popup_->addItemWithTitle(c.text);
  const int def = FeatChoiceIndex(option, option->defchoice);
  default_ = def >= 0 ? def + 1 : 1;
  committed_ = default_;
  SetControlValueToUI();
  return true;
}

bool PFList::restoreRuleActive() const {
  if (!panel) return false;
  return (panel->getPrintTypeMailbox() &&
          KeywordInList(kYWMailboxConstrainandRestoreDefaultArray, keyword_)) ||
         (panel->getSpecialPage() &&
          KeywordInList(kYWSpecialPageConstrainandRestoreDefaultArray, keyword_)) ||
         (panel->getWatermark() &&
          KeywordInList(kYWWatermarkConstrainandRestoreDefaultArray, keyword_));
}

bool PFList::choiceToHost(int value) {
  if (!panel || !panel->host() || value < 1 || value > static_cast<int>(choices_.size()))
    return false;
  return panel->host()->willChangePPDOptionKeyValue(keyword_, choices_[value - 1].keyword);
}

bool PFList::GetValueToPreset() {
  if (!panel) return false;
  ppd_option_t* option = FeatFindOption(panel->ppd(), keyword_);
  const int idx = FeatChoiceIndex(option, FeatMarkedChoice(panel->ppd(), keyword_));
  if (idx < 0 || idx >= static_cast<int>(choices_.size())) return false;
  if (!choiceToHost(idx + 1)) return false;
  committed_ = idx + 1;
  if (screen_ && *screen_ != *committed_) changed_ = true;
  if (restoreRuleActive()) committed_ = default_;
  return true;
}

bool PFList::SetControlValueToDefault() {
  committed_ = default_;
  return true;
}

bool PFList::SetControlValueToUI() {
  if (!committed_) return false;
  popup_->selectItemAtIndex(*committed_ - 1);
  screen_ = committed_;
  return true;
}

bool PFList::SetDefaultValueToUI() {
  popup_->selectItemAtIndex(default_ - 1);
  if (screen_ && *screen_ != default_) changed_ = true;
  screen_ = default_;
  choiceToHost(default_);
  return true;
}

UIDataBlk* PFList::GetValueFromUI() {
  const int idx = popup_->indexOfSelectedItem();
  if (idx >= 0) screen_ = idx + 1;
  return nullptr;
}

void PFList::SetValueFromUIToControl() {
  if (!panel) return;
  if (panel->getPrintTypeMailbox() &&
      KeywordInList(kYWMailboxConstrainandRestoreDefaultArray, keyword_)) {
    committed_ = default_;
    return;
  }
  if (panel->getSpecialPage() &&
      KeywordInList(kYWSpecialPageConstrainandRestoreDefaultArray, keyword_))
    committed_ = default_;
  if (panel->getWatermark() && KeywordInList(kYWWatermarkConstrainandRestoreDefaultArray, keyword_))
    committed_ = default_;
  if (screen_) committed_ = screen_;
}

int PFList::GetCurrentControlArrayNumber() { return screen_ ? *screen_ - 1 : -1; }

bool PFList::basePPDWrite() {
  if (!committed_ || !panel || choices_.empty() || !changed_) return false;
  const int v = *committed_;
  if (v < 1 || v > static_cast<int>(choices_.size())) return false;
  if (!choiceToHost(v)) return false;  // refused: the flag stays, nothing written
  changed_ = false;
  return true;
}

bool PFList::SetValueToTicket(zor::PrintSettings*, bool) { return basePPDWrite(); }

int PFList::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  rebuildChoices(ppd);
  for (int i = 0; i < popup_->numberOfItems() && i < static_cast<int>(choices_.size()); ++i)
    popup_->setItemEnabled(i, !choices_[i].conflict);
  resetStatus();
  if (panel) {
    const bool interposer = InterposerOn(panel);
    for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
      if (choices_[i].conflict) continue;
      const std::string& c = choices_[i].keyword;
      bool disabled = ArrayConflict(panel, keyword_ + ":" + c);
      if (interposer)
        for (const InterposerRow* r = Tray8InterposerConstrainInfo; r->option; ++r)
          if (keyword_ == r->option && c == r->choice) disabled = true;
      if (disabled) popup_->setItemEnabled(i, false);
    }
    ApplyKeywordRules(panel, keyword_, this);
  }
  syncView();
  return 0;
}

int PFList::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  if (!dict || !order || choices_.empty() || !committed_) return 0;
  const int v = restoreRuleActive() ? default_ : *committed_;
  if (v < 1 || v > static_cast<int>(choices_.size())) return 0;
  const std::string t = title();
  (*dict)[t] = choices_[v - 1].text;
  order->push_back(t);
  return 0;
}

void PFList::userSelected(int index) {
  const int prev = screen_.value_or(0);
  const int v = index + 1;
  if (!choiceToHost(v)) {
    // The host refused: the list keeps its previous choice.
    popup_->selectItemAtIndex(prev - 1);
    return;
  }
  screen_ = v;
  if (v != prev) changed_ = true;
  DoControlConstrain();
  if (panel) panel->controlChanged(this);
}

// ---------------------------------------------------------------------------

PFCoverList::PFCoverList(const std::string& keyword, View* group, int r, int p, double width,
                         int ctrlTag)
    : PFList(keyword, group, r, p, width) {
  tag = ctrlTag;
  popup_->setTag(ctrlTag);
}

PFListExt::PFListExt(View* group, int r, int p)
    : PFCoverList("ZRIntSheet", group, r, p, 220, kTagSeparatorList) {
  keyName = "SeparatorPageListTicket";
  cnstr.disable = {{kTagSeparatorButton}};
}

bool PFListExt::SetValueToTicket(zor::PrintSettings* s, bool) {
  if (!basePPDWrite()) return false;
  return writeKey(s, Decimal(*committed_));
}

void PFListExt::userSelected(int index) {
  if (screen_ && index + 1 != *screen_ && index + 1 > 1 && panel && panel->getSepWnd()) {
    panel->getSepWnd()->ActivateWindow();
    index = popup_->indexOfSelectedItem();
  }
  PFList::userSelected(index);
}

PFCoverTypeList::PFCoverTypeList(View* group, int r, int p)
    : PFList("ZRIntSheetMediaType", group, r, p, 340) {}

bool PFCoverTypeList::isDisabledAndRestoreDefault() const {
  if (!panel) return true;
  for (int t : {kTagFrontCoverList, kTagBackCoverList, kTagSeparatorList}) {
    auto* list = dynamic_cast<PFList*>(panel->controlWithTag(t));
    if (!list) continue;
    int msi = -1;
    for (size_t i = 0; i < list->choices().size(); ++i)
      if (list->choices()[i].keyword == "MSI") msi = static_cast<int>(i);
    if (msi >= 0 && list->popup()->indexOfSelectedItem() == msi) return false;
  }
  return true;
}

int PFCoverTypeList::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  const int r = PFList::UpdateConflictsPanelControlFromPPD(ppd);
  if (r != 0) return r;
  if (!isDisabledAndRestoreDefault()) {
    setSelfDisabled(false);
  } else {
    popup_->selectItemAtIndex(default_ - 1);
    screen_ = default_;
    setSelfDisabled(true);
    choiceToHost(default_);
  }
  syncView();
  return 0;
}

bool PFCoverTypeList::GetValueToPreset() {
  if (!panel) return false;
  ppd_option_t* option = FeatFindOption(panel->ppd(), keyword_);
  if (!option) return false;
  const int idx = FeatChoiceIndex(option, FeatMarkedChoice(panel->ppd(), keyword_));
  if (idx < 0 || idx >= static_cast<int>(choices_.size())) return false;
  if (!choices_[idx].conflict) {
    if (!choiceToHost(idx + 1)) return false;
    committed_ = idx + 1;
  }
  if (panel->getPrintTypeMailbox()) committed_ = default_;
  return true;
}

bool PFEjectOptionsListCtrl::SetValueToTicket(zor::PrintSettings* s, bool) {
  if (!committed_ || !writeKey(s, Decimal(*committed_))) return false;
  return basePPDWrite();
}

PFOffsetStackingListCtrl::PFOffsetStackingListCtrl(View* group, int r, int p)
    : PFList("ZRJog", group, r, p, 245) {
  keyName = "OffsetStackingListTicket";
  cnstr.disable = {{kTagOffsetButton}, {kTagOffsetButton}, {kTagOffsetButton}};
}

bool PFOffsetStackingListCtrl::SetValueToTicket(zor::PrintSettings* s, bool) {
  if (!committed_ || !writeKey(s, Decimal(*committed_))) return false;
  return basePPDWrite();
}

void PFOffsetStackingListCtrl::userSelected(int index) {
  if (screen_ && index + 1 != *screen_ && panel) {
    OffsetWindow* w = nullptr;
    if (index + 1 == 4) w = panel->getOffsetStackingPagesWnd();
    if (index + 1 == 5) w = panel->getOffsetStackingUnitsWnd();
    if (w) w->ActivateWindow();
  }
  PFList::userSelected(index);
}

// ---------------------------------------------------------------------------
// PFCheckBox

PFCheckBox::PFCheckBox(const std::string& keyword, View* group, int r, int p) : keyword_(keyword) {
  row = r;
  SetCtrlInWhichGroup(p);
  button_ = std::make_shared<Button>(ButtonType::Switch);
  button_->setFrame(Rect{kTitleHoffset, static_cast<double>(RowY(r)), 240, kControlHeight});
  if (group) group->addSubview(button_);
  button_->setAction([this](View&) { userClicked(); });
  SetControlPtr(button_.get());
}

int PFCheckBox::choiceForValue(int value) const {
  // Value 1 is the choice that is not the "off" one. A first choice spelled
  // "False" or "Off" is the off choice; otherwise the first is the on one.
  const bool firstIsOff = !choices_.empty() && IsOffKeyword(choices_[0].keyword);
  return firstIsOff ? value : 1 - value;
}
int PFCheckBox::valueForChoice(int choice) const { return choiceForValue(choice); }

bool PFCheckBox::InitializeCtrl(zor::Bundle*, ppd_file_t* ppd) {
  ppd_option_t* option = FeatFindOption(ppd, keyword_);
  if (!option) return false;
  button_->setTitle(PPDText(ppd, option->text));
  choices_ = ChoiceRows(ppd, panel ? panel->constraintHash() : nullptr, keyword_);
  const int def = FeatChoiceIndex(option, option->defchoice);
  default_ = def >= 0 && def <= 1 ? valueForChoice(def) : 0;
  committed_ = default_;
  SetControlValueToUI();
  return true;
}

bool PFCheckBox::GetValueToPreset() {
  if (!panel || choices_.size() < 2) return false;
  ppd_option_t* option = FeatFindOption(panel->ppd(), keyword_);
  const int idx = FeatChoiceIndex(option, FeatMarkedChoice(panel->ppd(), keyword_));
  if (idx < 0 || idx > 1) return false;
  if (!panel->host() || !panel->host()->willChangePPDOptionKeyValue(keyword_, choices_[idx].keyword))
    return false;
  committed_ = valueForChoice(idx);
  if (screen_ && *screen_ != *committed_) changed_ = true;
  if ((panel->getPrintTypeMailbox() &&
       KeywordInList(kYWMailboxConstrainandRestoreDefaultArray, keyword_)) ||
      (panel->getSpecialPage() &&
       KeywordInList(kYWSpecialPageConstrainandRestoreDefaultArray, keyword_)) ||
      (panel->getWatermark() && KeywordInList(kYWWatermarkConstrainandRestoreDefaultArray, keyword_)))
    committed_ = default_;
  return true;
}

bool PFCheckBox::SetControlValueToDefault() {
  committed_ = default_;
  return true;
}

bool PFCheckBox::SetControlValueToUI() {
  if (!committed_) return false;
  button_->setState(*committed_);
  screen_ = committed_;
  return true;
}

UIDataBlk* PFCheckBox::GetValueFromUI() {
  screen_ = button_->state();
  return nullptr;
}

void PFCheckBox::SetValueFromUIToControl() {
  if (!panel) return;
  if (panel->getPrintTypeMailbox() &&
      KeywordInList(kYWMailboxConstrainandRestoreDefaultArray, keyword_)) {
    committed_ = default_;
    return;
  }
  if (panel->getSpecialPage() &&
      KeywordInList(kYWSpecialPageConstrainandRestoreDefaultArray, keyword_)) {
    committed_ = default_;
    return;
  }
  if (panel->getWatermark() && KeywordInList(kYWWatermarkConstrainandRestoreDefaultArray, keyword_))
    committed_ = default_;
  if (screen_) committed_ = screen_;
}

int PFCheckBox::GetCurrentControlArrayNumber() { return screen_ ? *screen_ : -1; }

bool PFCheckBox::SetValueToTicket(zor::PrintSettings*, bool) {
  if (!committed_ || !panel || choices_.size() < 2 || !changed_) return false;
  const int c = choiceForValue(*committed_ ? 1 : 0);
  if (c < 0 || c > 1) return false;
  if (!panel->host() || !panel->host()->willChangePPDOptionKeyValue(keyword_, choices_[c].keyword))
    return false;
  changed_ = false;
  return true;
}

int PFCheckBox::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  choices_ = ChoiceRows(ppd, panel ? panel->constraintHash() : nullptr, keyword_);
  for (size_t i = 0; i < choices_.size(); ++i) {
    if (choices_[i].conflict) {
      setSelfDisabled(true);
      continue;
    }
    setSelfDisabled(false);
    resetStatus();
    if (panel) {
      if (i + 1 == choices_.size() && ArrayConflict(panel, keyword_ + ":True"))
        setSelfDisabled(true);
      ApplyKeywordRules(panel, keyword_, this);
    }
  }
  syncView();
  return 0;
}

int PFCheckBox::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  if (!dict || !order || choices_.size() < 2 || !committed_ || !panel) return 0;
  int v = *committed_;
  if ((panel->getPrintTypeMailbox() &&
       KeywordInList(kYWMailboxConstrainandRestoreDefaultArray, keyword_)) ||
      (panel->getSpecialPage() &&
       KeywordInList(kYWSpecialPageConstrainandRestoreDefaultArray, keyword_)) ||
      (panel->getWatermark() && KeywordInList(kYWWatermarkConstrainandRestoreDefaultArray, keyword_)))
    v = default_;
  const int c = choiceForValue(v ? 1 : 0);
  std::string text = choices_[c].text;
  if (text.size() > 23) text.clear();  // the 24-byte buffer of the summary line
  (*dict)[button_->title()] = text;
  order->push_back(button_->title());
  return 0;
}

void PFCheckBox::userClicked() {
  const int prev = screen_.value_or(0);
  const int state = button_->state();
  const int c = choiceForValue(state ? 1 : 0);
  if (!panel || !panel->host() || c < 0 || c >= static_cast<int>(choices_.size()) ||
      !panel->host()->willChangePPDOptionKeyValue(keyword_, choices_[c].keyword)) {
    button_->setState(prev);
    return;
  }
  screen_ = state;
  if (state != prev) changed_ = true;
  DoControlConstrain();
  panel->controlChanged(this);
}

PFCheckBoxExt::PFCheckBoxExt(const std::string& keyword, const std::string& key, View* group, int r,
                             int p, int buttonTag)
    : PFCheckBox(keyword, group, r, p) {
  keyName = key;
  cnstr.disable = {{buttonTag}};
}

bool PFCheckBoxExt::SetValueToTicket(zor::PrintSettings* s, bool) {
  if (!PFCheckBox::SetValueToTicket(s, false)) return false;
  return writeKey(s, Decimal(*committed_));
}

// ---------------------------------------------------------------------------
// PFNonPPDCheckBox

PFNonPPDCheckBox::PFNonPPDCheckBox(View* group, int r, int p) : group_(group) {
  row = r;
  SetCtrlInWhichGroup(p);
  tag = kTagBookletCheckBox;
  keyName = "BookletMarginSwitchTicket";
  cnstr.disable = {{kTagBookletButton}};
  SetControlPtr(button_.get());
}

bool PFNonPPDCheckBox::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  button_ = std::make_shared<Button>(ButtonType::Switch);
  SetControlPtr(button_.get());
  button_->setFrame(Rect{kTitleHoffset, static_cast<double>(RowY(row)), 250, kControlHeight});
  button_->setTag(tag);
  if (panel) button_->setTitle(panel->localized("Booklet Margin Title"));
  if (group_) group_->addSubview(button_);
  button_->setAction([this](View&) {
    screen_ = button_->state();
    DoControlConstrain();
    if (panel) panel->controlChanged(this);
  });
  committed_ = 0;
  SetControlValueToUI();
  return true;
}

bool PFNonPPDCheckBox::GetValueToPreset() {
  std::string text;
  if (!readKey(&text)) return false;
  committed_ = SaturatingAtoi(text) ? 1 : 0;
  SetControlValueToUI();
  return true;
}

bool PFNonPPDCheckBox::SetControlValueToDefault() {
  committed_ = 0;
  return true;
}

bool PFNonPPDCheckBox::SetControlValueToUI() {
  if (!committed_ || !button_) return false;
  button_->setState(*committed_);
  screen_ = committed_;
  return true;
}

bool PFNonPPDCheckBox::SetDefaultValueToUI() {
  if (!button_) return false;
  button_->setState(0);
  screen_ = 0;
  return true;
}

UIDataBlk* PFNonPPDCheckBox::GetValueFromUI() {
  if (button_) screen_ = button_->state();
  return nullptr;
}
void PFNonPPDCheckBox::SetValueFromUIToControl() {
  if (screen_) committed_ = screen_;
}
int PFNonPPDCheckBox::GetCurrentControlArrayNumber() { return screen_ ? *screen_ : -1; }

bool PFNonPPDCheckBox::SetValueToTicket(zor::PrintSettings* s, bool) {
  if (!committed_) return false;
  if (disableCount() > 0) committed_ = 0;  // disabled by the booklet list: off
  return writeKey(s, Decimal(*committed_));
}

int PFNonPPDCheckBox::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  if (!dict || !order || !panel || !committed_ || isHidden() || isDisabled()) return 0;
  const std::string t = panel->localized("Booklet Margin Title");
  (*dict)[t] = panel->localized(*committed_ ? "On" : "Off");
  order->push_back(t);
  return 0;
}

// ---------------------------------------------------------------------------

bool PFGroupList::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  if (!popup_ || !panel) return false;
  popup_->removeAllItems();
  for (const auto& name : panel->groupNames()) {
    popup_->addItemWithTitle(name);
    popup_->itemAtIndex(popup_->numberOfItems() - 1)->representedObject = name;
  }
  popup_->selectItemAtIndex(popup_->numberOfItems() > 0 ? 0 : -1);
  popup_->setAction([this](zor::ui::View&) { DoControlConstrain(); });
  return true;
}

int PFGroupList::DoControlConstrain() {
  if (!panel || !popup_) return 0;
  const int selected = popup_->indexOfSelectedItem();
  for (BaseControl* control : panel->controls()) {
    // A control's group is the page it stands on (-1: on every page).
    const int page = control->GetCtrlInWhichGroup();
    if (page < 0) continue;
    Ctrl* c = PanelSide(control);
    c->setOnPage(page == selected);
    c->syncView();
  }
  return 0;
}

// ---------------------------------------------------------------------------

PFSetupButton::PFSetupButton(Button* button, Opens opens, const std::string& titleKey, int r,
                             int p, int ctrlTag)
    : button_(button), opens_(opens), titleKey_(titleKey) {
  row = r;
  SetCtrlInWhichGroup(p);
  tag = ctrlTag;
  SetControlPtr(button_);
}

bool PFSetupButton::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  if (!button_) return false;
  button_->setFrame(Rect{kTitleHoffset + 240, static_cast<double>(RowY(row)), 100, kControlHeight});
  if (tag) button_->setTag(tag);
  if (panel) button_->setTitle(panel->localized(titleKey_));
  button_->setAction([this](View&) { clicked(); });
  return true;
}

bool PFSetupButton::clicked() {
  if (!panel) return false;
  FinishingWindow* w = nullptr;
  switch (opens_) {
    case Opens::Separator: w = panel->getSepWnd(); break;
    case Opens::TabMargin: w = panel->getTabMarginWnd(); break;
    case Opens::NumInSeq: w = panel->getNumInSeqWnd(); break;
    case Opens::Booklet: w = panel->getBookletMarginWnd(); break;
    case Opens::Trimmer: w = panel->getTrimmerWnd(); break;
    case Opens::Offset: {
      const int v = panel->getOffsetStackingValue();
      if (v == 4) w = panel->getOffsetStackingPagesWnd();
      else if (v == 5) w = panel->getOffsetStackingUnitsWnd();
      else return false;
      if (!w) return false;
      break;
    }
  }
  if (w) w->ActivateWindow();
  return true;
}

}  // namespace ZOR_PLUGIN_NS
