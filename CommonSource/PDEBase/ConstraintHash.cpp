#include "CommonSource/PDEBase/ConstraintHash.h"

#include <strings.h>

#include <cstring>

namespace ZOR_PLUGIN_NS {

uint64_t constraintHash::operator()(const char* key) const {
  uint64_t h = 0;
  if (!key) return h;
  for (const char* p = key; *p; ++p) {
    const int64_t c = static_cast<signed char>(*p);
    h = 5 * h + static_cast<uint64_t>(c);
  }
  return h;
}

std::string ConstraintKey(const char* option, const char* choice) {
  std::string key = option ? option : "";
  key += ':';
  key += choice ? choice : "";
  return key;
}

ppd_option_t* PPDOptionAt(ppd_file_t* ppd, uint16_t group, uint16_t option) {
  if (!ppd || !ppd->groups || group >= ppd->num_groups) return nullptr;
  ppd_group_t& g = ppd->groups[group];
  if (!g.options || option >= g.num_options) return nullptr;
  return &g.options[option];
}

ppd_choice_t* PPDChoiceAt(ppd_file_t* ppd, const x_constraints& at) {
  ppd_option_t* o = PPDOptionAt(ppd, at.group, at.option);
  if (!o || !o->choices || at.choice >= o->num_choices) return nullptr;
  return &o->choices[at.choice];
}

bool IsUsableConstraintChoice(const ppd_option_t* option, int choiceIndex) {
  if (!option || choiceIndex < 1 || choiceIndex >= option->num_choices) return false;
  const char* kw = option->choices[choiceIndex].choice;
  return strcasecmp(kw, "None") != 0 && strcasecmp(kw, "Off") != 0 &&
         strcasecmp(kw, "False") != 0;
}

namespace {

struct OptionRef {
  ppd_option_t* option;
  uint16_t group;
  uint16_t index;
};

// Every top-level option equal to the keyword ignoring case, in group order
// and option order; sub-groups are not searched.
std::vector<OptionRef> OptionsNamed(ppd_file_t* ppd, const char* keyword) {
  std::vector<OptionRef> found;
  if (!ppd || !keyword || !ppd->groups) return found;
  for (int g = 0; g < ppd->num_groups && g <= UINT16_MAX; ++g) {
    ppd_group_t& grp = ppd->groups[g];
    for (int o = 0; o < grp.num_options && o <= UINT16_MAX; ++o) {
      if (strcasecmp(grp.options[o].keyword, keyword) == 0)
        found.push_back({&grp.options[o], static_cast<uint16_t>(g), static_cast<uint16_t>(o)});
    }
  }
  return found;
}

const ppd_const_t* ConstraintLine(ppd_file_t* ppd, int index) {
  if (!ppd || !ppd->consts || index < 0 || index >= ppd->num_consts) return nullptr;
  return &ppd->consts[index];
}

// The constraining choice of a line that names choice 1: the first option
// equal to option 1 holding a choice equal to choice 1 (ignoring case), and
// its first such choice. No filter on the keyword here.
bool FindNamedChoice(ppd_file_t* ppd, const char* option, const char* choice, x_constraints* at) {
  for (const OptionRef& ref : OptionsNamed(ppd, option)) {
    for (int c = 0; c < ref.option->num_choices && c <= UINT16_MAX; ++c) {
      if (strcasecmp(ref.option->choices[c].choice, choice) == 0) {
        *at = {ref.group, ref.index, static_cast<uint16_t>(c)};
        return true;
      }
    }
  }
  return false;
}

// Usable choices of one option as locations.
std::vector<x_constraints> UsableChoices(const OptionRef& ref) {
  std::vector<x_constraints> out;
  for (int c = 1; c < ref.option->num_choices && c <= UINT16_MAX; ++c) {
    if (IsUsableConstraintChoice(ref.option, c))
      out.push_back({ref.group, ref.index, static_cast<uint16_t>(c)});
  }
  return out;
}

// Keys of the usable choices of one option, spelled as the option record
// spells its keyword.
std::vector<std::string> UsableKeys(const OptionRef& ref) {
  std::vector<std::string> out;
  for (int c = 1; c < ref.option->num_choices; ++c) {
    if (IsUsableConstraintChoice(ref.option, c))
      out.push_back(ConstraintKey(ref.option->keyword, ref.option->choices[c].choice));
  }
  return out;
}

}  // namespace

void xConst2Hash_O1C1O2C2(ppd_file_t* ppd, ConstraintMultimap* hash, int index) {
  const ppd_const_t* line = ConstraintLine(ppd, index);
  if (!line || !hash) return;
  x_constraints at;
  if (!FindNamedChoice(ppd, line->option1, line->choice1, &at)) return;
  hash->emplace(ConstraintKey(line->option2, line->choice2), at);
}

void xConst2Hash_O1C1O2(ppd_file_t* ppd, ConstraintMultimap* hash, int index) {
  const ppd_const_t* line = ConstraintLine(ppd, index);
  if (!line || !hash) return;
  x_constraints at;
  if (!FindNamedChoice(ppd, line->option1, line->choice1, &at)) return;
  std::vector<OptionRef> second = OptionsNamed(ppd, line->option2);
  if (second.empty()) return;
  for (const std::string& key : UsableKeys(second.front())) hash->emplace(key, at);
}

void xConst2Hash_O1O2C2(ppd_file_t* ppd, ConstraintMultimap* hash, int index) {
  const ppd_const_t* line = ConstraintLine(ppd, index);
  if (!line || !hash) return;
  std::vector<OptionRef> first = OptionsNamed(ppd, line->option1);
  if (first.empty()) return;
  const std::string key = ConstraintKey(line->option2, line->choice2);
  for (const x_constraints& at : UsableChoices(first.front())) hash->emplace(key, at);
}

void xConst2Hash_O1O2(ppd_file_t* ppd, ConstraintMultimap* hash, int index) {
  const ppd_const_t* line = ConstraintLine(ppd, index);
  if (!line || !hash) return;
  const std::vector<OptionRef> first = OptionsNamed(ppd, line->option1);
  const std::vector<OptionRef> second = OptionsNamed(ppd, line->option2);
  for (const OptionRef& o1 : first) {
    for (const x_constraints& at : UsableChoices(o1)) {
      for (const OptionRef& o2 : second) {
        for (const std::string& key : UsableKeys(o2)) hash->emplace(key, at);
      }
    }
  }
}

void BuildConstraintHashFromPPD(ppd_file_t* ppd, ConstraintMultimap* hash,
                                const std::vector<std::string>& keywords) {
  if (!ppd || !hash || !ppd->consts) return;
  for (int i = 0; i < ppd->num_consts; ++i) {
    const ppd_const_t& line = ppd->consts[i];
    bool wanted = false;
    for (const std::string& kw : keywords) {
      if (kw == line.option1 || kw == line.option2) {
        wanted = true;
        break;
      }
    }
    if (!wanted) continue;
    const bool c1 = line.choice1[0] != '\0';
    const bool c2 = line.choice2[0] != '\0';
    if (c1 && c2)
      xConst2Hash_O1C1O2C2(ppd, hash, i);
    else if (c1)
      xConst2Hash_O1C1O2(ppd, hash, i);
    else if (c2)
      xConst2Hash_O1O2C2(ppd, hash, i);
    else
      xConst2Hash_O1O2(ppd, hash, i);
  }
}

bool IsPPDChoiceConflicted(ppd_file_t* ppd, const ConstraintMultimap* hash, const char* option,
                           const char* choice) {
  if (!ppd || !hash) return false;
  auto range = hash->equal_range(ConstraintKey(option, choice));
  for (auto it = range.first; it != range.second; ++it) {
    const ppd_choice_t* c = PPDChoiceAt(ppd, it->second);
    if (c && c->marked) return true;
  }
  return false;
}

}  // namespace ZOR_PLUGIN_NS
