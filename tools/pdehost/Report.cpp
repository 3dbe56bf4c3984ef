/*
 * Prints the state left by a finished run as bracketed sections of text lines. The settings, marks
 * and requests come from the dialog host, the claims and summaries from the panels, the alerts,
 * modal runs and help requests from the platform's own records, and the refusals and dumps from
 * the runner. It changes none of these itself, but it does call each panel for its summary, so the
 * panels must still be alive.
 */
#include "Report.h"

#include <set>
#include <string>

#include "Quoting.h"
#include "platform/help/Help.h"
#include "platform/modal/Modal.h"
#include "platform/printing/Printing.h"
#include "platform/views/Views.h"

namespace pdehost {

using namespace zor;

namespace {

const char* styleName(ui::AlertStyle s) {
  switch (s) {
    case ui::AlertStyle::Warning: return "warning";
    case ui::AlertStyle::Informational: return "informational";
    case ui::AlertStyle::Critical: return "critical";
  }
  // Reached only by a value outside the enumerators.
  return "warning";
}

std::string responseName(int r) {
  switch (r) {
    case ui::kModalResponseOK: return "OK";
    case ui::kModalResponseCancel: return "Cancel";
    case ui::kModalResponseStop: return "Stop";
    case ui::kModalResponseAbort: return "Abort";
    default: return std::to_string(r);
  }
}

}  // namespace

void writeReport(std::ostream& out, const Args& args, pde::DialogHost& host,
                 const std::vector<PanelEntry>& panels, const Runner& runner) {
  out << "[settings]\n";
  for (const auto& key : host.printSettings()->keys()) {
    const PrintSettingValue* v = host.printSettings()->find(key);
    if (!v) continue;
    std::string text;
    if (v->kind == PrintSettingValue::Kind::Text) text = v->text;
    else if (v->kind == PrintSettingValue::Kind::TextArray) {
      // An array goes on one line joined by commas, {"a", "b"} as a,b; a value that is neither
      // text nor a text array gets no line.
      for (size_t i = 0; i < v->array.size(); ++i) text += (i ? "," : "") + v->array[i];
    } else continue;
    out << key << "=" << lineValue(text) << "\n";
  }
  out << "[claims]\n";
  for (const auto& e : panels) {
    out << quoted(e.name) << ":";
    for (const auto& k : e.claims) out << " " << k;
    out << "\n";
  }
  out << "dialog:";
  std::set<std::string> offered;
  for (ppd_option_t* o : pde::DialogHost::ppdOptions(host.ppdFile()))
    if (!claimant(panels, o->keyword) && offered.insert(o->keyword).second) out << " " << o->keyword;
  out << "\n";
  out << "[ppd]\n";
  for (const auto& m : host.markedChoices()) out << m.first << "=" << m.second << "\n";
  out << "[requests]\n";
  for (const auto& r : host.markRequests()) {
    out << r.option << "=" << r.choice << " "
        << (r.accepted ? std::string("accepted") : "refused (" + r.reason + ")") << "\n";
  }
  for (auto& e : panels) {
    out << "[summary " << quoted(e.name) << "]\n";
    // The panels are asked before the alerts and modal runs are printed, so one that a summary
    // causes is still in the report.
    pde::SummaryInfo info = e.panel->summaryInfo();
    std::vector<std::string> order = info.displayOrder;
    // Values the panel left out of its display order follow after it: order {B} with values A, B
    // and C prints B, A, C if the values are walked alphabetically. A title in the order that has
    // no value is skipped below.
    for (const auto& kv : info.values) {
      bool listed = false;
      for (const auto& o : order) listed = listed || o == kv.first;
      if (!listed) order.push_back(kv.first);
    }
    for (const auto& title : order) {
      auto it = info.values.find(title);
      if (it != info.values.end()) out << title << ": " << lineValue(it->second) << "\n";
    }
  }
  out << "[alerts]\n";
  for (const auto& a : ui::alerts()) {
    out << "alert style=" << styleName(a.style) << " icon=" << quoted(a.iconPath)
        << " message=" << quoted(a.messageText) << " informative=" << quoted(a.informativeText)
        << " buttons=[";
    for (size_t i = 0; i < a.buttons.size(); ++i) out << (i ? "," : "") << quoted(a.buttons[i]);
    out << "] answer=" << a.answerIndex;
    // The window and key parts appear only when they are set, so a reader of these lines cannot
    // count on them.
    if (!a.windowTitle.empty()) out << " window=" << quoted(a.windowTitle);
    if (!a.messageKey.empty()) out << " message-key=" << quoted(a.messageKey);
    if (!a.informativeKey.empty()) out << " key=" << quoted(a.informativeKey);
    out << "\n";
  }
  out << "[modal]\n";
  for (const auto& r : ui::modalRuns()) {
    out << "window=" << quoted(r.windowTitle) << " depth=" << r.depth
        << " response=" << responseName(r.response)
        << (r.answered ? "" : " unanswered") << (r.handled ? " cancel-pressed" : "") << (r.closed ? " closed" : "")
        << "\n";
  }
  for (const auto& p : ui::openPanels()) {
    out << "open-panel response=" << responseName(p.response) << " path=" << quoted(p.path) << "\n";
  }
  out << "[help]\n";
  for (const auto& h : help::PageRequests()) {
    out << "page book=" << quoted(h.book) << " page=" << quoted(h.page)
        << " anchor=" << quoted(h.anchor) << " answer=" << h.answer << "\n";
  }
  out << "[events]\n";
  out << "beeps=" << ui::beepCount() << "\n";
  for (const auto& r : runner.refusedEvents()) {
    out << "refused " << r.text;
    // A single refusal carries no count; three of one command end in ", 3 times".
    if (r.times > 1) out << ", " << r.times << " times";
    out << "\n";
  }
  for (const auto& l : runner.lifeEvents()) out << l << "\n";
  // Each dump already holds its heading and line ends.
  for (const auto& d : runner.scriptDumps()) out << d;
  if (args.dump) {
    for (auto& e : panels) {
      out << "[view " << quoted(e.name) << "]\n";
      if (e.view) out << ui::dumpView(*e.view);
    }
    for (const auto& [title, tree] : runner.windowDumps()) {
      // A modal block whose steps never ran leaves its slot empty, and no heading is printed for
      // it.
      if (tree.empty()) continue;
      out << "[window " << quoted(title) << "]\n" << tree;
    }
  }
}

}  // namespace pdehost
