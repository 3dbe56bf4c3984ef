/*
 * Turns a control's current value into counted disable and hide requests on other controls, and
 * reads and writes its print-settings key. The counts live in the library control, so several
 * holders can grey one target and it comes back only when each has released its request. For that
 * reason each holder here remembers what it sent: constraint rows in two tag sets, keyword rules
 * in a counter, the control itself in a flag. syncView then copies the resulting state to the
 * views.
 */
#include "CtrlMixin.h"

#include "FeaturesPanel.h"
#include "FinishingWindow.h"

namespace ZOR_PLUGIN_NS {

using zor::ui::View;

// ---------------------------------------------------------------------------
// Ctrl

Ctrl::~Ctrl() = default;

int Ctrl::disableCount() const { return const_cast<Ctrl*>(this)->control()->GetConstrainCount(); }

void Ctrl::addRuleDisable() {
  ++ruleDisable_;
  control()->Disable();
}

// Gives back just the requests counted by addRuleDisable; those from constraint rows or
// setSelfDisabled stay in force.
void Ctrl::resetStatus() {
  for (; ruleDisable_ > 0; --ruleDisable_) control()->Enable();
}
int Ctrl::hideCount() const { return const_cast<Ctrl*>(this)->control()->GetHideCount(); }
bool Ctrl::isDisabled() const { return disableCount() > 0; }
bool Ctrl::isHidden() const { return hideCount() > 0; }

void Ctrl::setSelfDisabled(bool on) {
  // Repeating the same state must send nothing, or the library's count would no longer match the
  // single request this flag stands for.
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
  // With no current row nothing is released either: requests already held stay as they are.
  if (row < 0) return;
  auto apply = [&](const std::vector<std::vector<int>>& table, std::set<int>& held, bool hide) {
    std::set<int> now;
    // A row beyond the table leaves this set empty, so every held target that can be found is
    // released.
    if (static_cast<size_t>(row) < table.size()) now.insert(table[row].begin(), table[row].end());
    // Walks the tags of all rows, not just the current one, to release targets of the row being
    // left. With rows {5} and {7}, going from row 0 to row 1 enables 5 and disables 7. A tag met
    // twice sends nothing the second time, as the held set already agrees.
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
  // Partners are updated last, when the new disable and hide requests are already in place.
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

}  // namespace ZOR_PLUGIN_NS
