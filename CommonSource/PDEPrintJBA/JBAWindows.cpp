/*
 * Gives the accounting windows their shared lookups, commit gate and modal end, and builds the
 * records their controls are set up with. Each builder appends to a deque owned by the window and
 * returns the address of the new element, which later appends do not move. Pointers handed to
 * controls and constraint tables therefore stay good as long as the window lives. Values move from
 * the screen into the controls only while Commit runs.
 */
#include "JBAWindows.h"

#include <cstdio>

#include "CommonSource/PDEBase/Utility.h"
#include "JBAControls.h"
#include "JBAPanel.h"
#include "JBAWindowControls.h"
#include "platform/modal/Modal.h"

namespace account {

// ---------------------------------------------------------------------------
// JBAWindowBase

JBAWindowBase::~JBAWindowBase() = default;

JBAZRPDE *JBAWindowBase::Panel() const { return AccountingPanelOf(pParentPane); }

BaseControl *JBAWindowBase::ControlWithTag(int tag) {
  const int32_t id = tag;
  return GetPanelControl(&id);
}

// Outside Commit this returns 0 and leaves the controls' values as they are.
int JBAWindowBase::SetValueFromUIToControl() {
  return committing_ ? PopupWinInPanel::SetValueFromUIToControl() : 0;
}

// The qualified call bypasses the gate above; the flag lets through calls of the virtual function
// made while it runs.
void JBAWindowBase::Commit() {
  committing_ = true;
  PopupWinInPanel::SetValueFromUIToControl();
  committing_ = false;
}

// The modal session is stopped only when this window is the one running it, so another window's
// session goes on.
void JBAWindowBase::CloseWindow() {
  if (zor::ui::modalWindow() == windowRef) zor::ui::stopModal();
  if (windowRef) windowRef->orderOut();
}

// Tags {4006, 4015} become pointers to stored copies of 4006 and 4015, then a null pointer. An
// empty list gives nullptr, not a list holding just the terminator.
ControlIDList JBAWindowBase::Tags(const std::vector<int> &tags) {
  if (tags.empty()) return nullptr;
  std::vector<const int32_t *> list;
  for (int t : tags) {
    tagValues_.push_back(t);
    list.push_back(&tagValues_.back());
  }
  list.push_back(nullptr);
  tagLists_.push_back(std::move(list));
  return tagLists_.back().data();
}

// Arguments fill tables 0 to 3 in the order disable, hide, update, self-update; an empty argument
// leaves its table as constructed. An empty row inside a table becomes a nullptr entry, so the
// rows after it keep their index.
ConstrainArray *JBAWindowBase::Constrain(std::vector<std::vector<int>> disable, std::vector<std::vector<int>> hide,
                                         std::vector<std::vector<int>> update,
                                         std::vector<std::vector<int>> selfUpdate) {
  ConstrainArray array;
  std::vector<std::vector<int>> *tables[4] = {&disable, &hide, &update, &selfUpdate};
  for (int i = 0; i < 4; ++i) {
    if (tables[i]->empty()) continue;
    std::vector<ControlIDList> rows;
    for (const auto &row : *tables[i]) rows.push_back(Tags(row));
    rows_.push_back(std::move(rows));
    array.tables[i] = ConstraintTable(rows_.back().data(), rows_.back().size());
  }
  constrains_.push_back(array);
  return &constrains_.back();
}

const char *JBAWindowBase::Keep(const std::string &text) {
  strings_.push_back(text);
  return strings_.back().c_str();
}

// Zero ends the list, so it cannot serve as a tag here.
const int *JBAWindowBase::IntList(std::vector<int> tags) {
  tags.push_back(0);
  intLists_.push_back(std::move(tags));
  return intLists_.back().data();
}

// An empty key is stored as nullptr, not as a pointer to an empty string.
AccessInfo *JBAWindowBase::Access(uint32_t type, const std::string &ticketKey, const std::string &prefKey) {
  access_.push_back(AccessInfo{type, 0, ticketKey.empty() ? nullptr : Keep(ticketKey),
                               prefKey.empty() ? nullptr : Keep(prefKey)});
  return &access_.back();
}

TextEditIniData *JBAWindowBase::TextIni(const JBAFieldData &field) {
  textIni_.emplace_back();
  TextEditIniData &ini = textIni_.back();
  const char *initial = "";
  ini.minWidth = field.minWidth;
  ini.maxWidth = field.maxWidth;
  std::snprintf(ini.initialText, kTextBlockSize, "%s", initial ? initial : "");
  std::snprintf(ini.defaultText, kTextBlockSize, "%s", initial ? initial : "");
  return &ini;
}

TextEditFilterData *JBAWindowBase::Filter(const JBAFieldData &field) {
  filters_.emplace_back();
  JBAFillFilter(field.chars, field.messageKey, &filters_.back());
  return &filters_.back();
}

ListCtrlIniData *JBAWindowBase::ListIni(uint32_t def, const char *const *items) {
  listIni_.push_back(ListCtrlIniData{0, def, -1, items});
  return &listIni_.back();
}
RadioButtonIniData *JBAWindowBase::RadioIni(uint32_t def, const char *title, const char *summary) {
  radioIni_.push_back(RadioButtonIniData{0, def, -1, title, summary});
  return &radioIni_.back();
}
CheckBoxCtrlIniData *JBAWindowBase::BoxIni(uint32_t def, const char *title) {
  boxIni_.push_back(CheckBoxCtrlIniData{0, def, -1, title});
  return &boxIni_.back();
}

// Without a matching view the label is still registered; Add then merely returns nullptr.
void JBAWindowBase::AddLabel(int tag, const char *key) {
  auto *label = new StaticTextEditControl();
  label->CreateControl(ViewAs<zor::ui::View>(tag), nullptr, nullptr, nullptr, kPreferencesCurrentUser, nullptr, key);
  Add(label);
}

// The array takes the control's view, not the control, so a control without a view is skipped.
void JBAWindowBase::AddToEncrypt(BaseControl *control) {
  JBAZRPDE *panel = Panel();
  if (panel && control && control->GetControlPtr()) panel->getEncryptArray()->push_back(control->GetControlPtr());
}

}  // namespace account
