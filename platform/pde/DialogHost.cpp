/*
 * Keeps one PPD open for the dialog and decides which panel requests may change its marks. openPPD
 * reads the file, marks its defaults and passes it to adoptPPD, which also points the session at
 * it. A request then runs through the validity checks, the refusal policy and the marking itself,
 * and is logged whether accepted or not. The other panels hear of it when the mark really moved.
 * The queries read marks straight from the PPD, so they keep no copy that could go stale.
 */
#include "platform/pde/DialogHost.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

namespace zor {
namespace pde {

DialogHost::DialogHost() = default;

DialogHost::~DialogHost() {
  // Members are destroyed after this body, so the session would briefly hold a pointer to a freed
  // PPD if it were not cleared first.
  session_.setPPD(nullptr);
  if (ppd_) ppdClose(ppd_);
}

OSStatus DialogHost::openPPD(const std::string& path, std::string* error) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "no PPD file at " + path;
    return kFileNotFound;
  }
  ppd_file_t* ppd = ppdOpenFile(path.c_str());
  if (!ppd) {
    int line = 0;
    ppd_status_t why = ppdLastError(&line);
    if (error) {
      *error = "cannot read PPD " + path + ": " + ppdErrorString(why) + " on line " +
               std::to_string(line);
    }
    return kBadFormatErr;
  }
  ppdMarkDefaults(ppd);
  adoptPPD(ppd, path);
  return noErr;
}

void DialogHost::adoptPPD(ppd_file_t* ppd, const std::string& path) {
  // Adopting the PPD already held must not close it, since it stays in use.
  if (ppd_ && ppd_ != ppd) ppdClose(ppd_);
  ppd_ = ppd;
  session_.setPPD(ppd);
  session_.setPPDPath(path);
}

void DialogHost::refuseChoice(const std::string& option, const std::string& choice) {
  refused_.insert({option, choice});
}

bool DialogHost::willChangePPDOptionKeyValue(const std::string& option, const std::string& choice) {
  MarkRequest request;
  request.option = option;
  request.choice = choice;
  auto refuse = [&](const char* reason) {
    request.reason = reason;
    requests_.push_back(request);
    return false;
  };
  if (!ppd_) return refuse("no PPD");
  ppd_option_t* opt = ppdFindOption(ppd_, option.c_str());
  if (!opt) return refuse("unknown option");
  if (!ppdFindChoice(opt, choice.c_str())) return refuse("unknown choice");
  if (policy_ == RefusalPolicy::Listed && refused_.count({option, choice})) return refuse("listed");
  ppd_choice_t* previous = ppdFindMarkedChoice(ppd_, option.c_str());
  std::string before = previous ? previous->choice : "";
  if (policy_ == RefusalPolicy::Conflicting) {
    // The conflict test is a trial: the choice is marked, the conflict flags are recomputed and
    // the option's own flag is read. With A4 marked and Letter in conflict, before is "A4", so A4
    // is marked again and the flags are recomputed once more to match.
    ppdMarkOption(ppd_, option.c_str(), choice.c_str());
    ppdConflicts(ppd_);
    bool conflicted = opt->conflicted != 0;
    if (conflicted) {
      if (!before.empty()) ppdMarkOption(ppd_, option.c_str(), before.c_str());
      ppdConflicts(ppd_);
      return refuse("conflict");
    }
  } else if (before != choice) {
    // libcups recomputes every conflict of the PPD at each mark: a choice
    // already marked (as restoring re-marks every control's) is not marked
    // again. The request is still recorded.
    ppdMarkOption(ppd_, option.c_str(), choice.c_str());
  }
  request.accepted = true;
  // Logged before the panels are told, so a request that a panel makes from its callback comes
  // after this one in the list.
  requests_.push_back(request);
  // Tell the other panels when the mark really changed (a panel re-marking
  // its current choice, as restoring does, is no news and must not start a
  // ping-pong between panels). Copy: a panel may register another one.
  if (markedChoice(option) == before) return true;
  auto panels = panels_;
  for (Panel* p : panels) {
    if (p && p != requesting_) p->PPDOptionKeyValueDidChange(option, choice);
  }
  return true;
}

std::string DialogHost::markedChoice(const std::string& option) const {
  if (!ppd_) return std::string();
  ppd_choice_t* c = ppdFindMarkedChoice(ppd_, option.c_str());
  return c ? c->choice : std::string();
}

namespace {

// A group's own options come before those of its subgroups, at whatever depth.
void collectOptions(ppd_group_t* group, std::vector<ppd_option_t*>* out) {
  for (int i = 0; i < group->num_options; ++i) out->push_back(&group->options[i]);
  for (int i = 0; i < group->num_subgroups; ++i) collectOptions(&group->subgroups[i], out);
}

}  // namespace

std::vector<ppd_option_t*> DialogHost::ppdOptions(ppd_file_t* ppd) {
  std::vector<ppd_option_t*> options;
  if (!ppd) return options;
  for (int i = 0; i < ppd->num_groups; ++i) collectOptions(&ppd->groups[i], &options);
  // The sort is stable, so options whose keywords differ at most in letter case keep their order
  // from the groups.
  std::stable_sort(options.begin(), options.end(), [](ppd_option_t* a, ppd_option_t* b) {
    return strcasecmp(a->keyword, b->keyword) < 0;
  });
  return options;
}

std::vector<std::pair<std::string, std::string>> DialogHost::markedChoices() const {
  // The map merges a keyword listed twice and sorts by bytes, so "Zoom" comes before "duplex"
  // here, while ppdOptions ignores letter case.
  std::map<std::string, std::string> marks;
  for (ppd_option_t* o : ppdOptions(ppd_)) {
    ppd_choice_t* c = ppdFindMarkedChoice(ppd_, o->keyword);
    if (c) marks[o->keyword] = c->choice;
  }
  return {marks.begin(), marks.end()};
}

}  // namespace pde
}  // namespace zor
