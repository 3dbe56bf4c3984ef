/*
 * Turns a PPD's constraint lines into a multimap from a constrained "option:choice" key to the
 * locations of the choices that forbid it, and answers conflict queries from that map.
 * BuildConstraintHashFromPPD picks the lines that touch the panel's keywords, indexes the PPD's
 * options once and hands each line to one of four builders. A builder turns the line's first side
 * into locations and its second side into keys. IsPPDChoiceConflicted reads the current marks
 * through those locations, so the map stays usable while marks change.
 */
#include "CommonSource/PDEBase/ConstraintHash.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace pdebase {

uint64_t constraintHash::operator()(const char* key) const {
  uint64_t h = 0;
  if (!key) return h;
  for (const char* p = key; *p; ++p) {
    // The signed cast gives the same hash where plain char is unsigned: byte 0xE9 adds -23,
    // wrapping modulo 2^64. For "a:" the result is 5 * 97 + 58 = 543.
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

bool IsOffChoiceKeyword(const char* keyword) {
  return keyword && (strcasecmp(keyword, "None") == 0 || strcasecmp(keyword, "Off") == 0 ||
                     strcasecmp(keyword, "False") == 0);
}

bool IsUsableConstraintChoice(const ppd_option_t* option, int choiceIndex) {
  // Index 0 is refused whatever its keyword. With choices None, A, Off, B only indexes 1 and 3
  // pass.
  if (!option || choiceIndex < 1 || choiceIndex >= option->num_choices) return false;
  return !IsOffChoiceKeyword(option->choices[choiceIndex].choice);
}

namespace {

struct OptionRef {
  ppd_option_t* option;
  uint16_t group;
  uint16_t index;
};

// Every top-level option by its keyword ignoring case, each list in group
// order and option order; sub-groups are not searched. Built once per hash,
// so that a constraint line costs a lookup, not a walk over the whole PPD.
// Keys are the PPD's own keyword texts, hashed and compared ignoring ASCII
// case as strcasecmp compares them.
class OptionIndex {
 public:
  explicit OptionIndex(ppd_file_t* ppd) {
    if (!ppd || !ppd->groups) return;
    size_t count = 0;
    // A negative option count adds nothing here. The sum is an upper bound, since options with
    // equal keywords share one list.
    for (int g = 0; g < ppd->num_groups; ++g) count += static_cast<size_t>(std::max(ppd->groups[g].num_options, 0));
    byName_.reserve(count);
    // Locations store 16-bit indexes, so both loops stop at 65535; index 65536 would wrap to 0 and
    // point at another option.
    for (int g = 0; g < ppd->num_groups && g <= UINT16_MAX; ++g) {
      ppd_group_t& grp = ppd->groups[g];
      for (int o = 0; o < grp.num_options && o <= UINT16_MAX; ++o)
        byName_[grp.options[o].keyword].push_back(
            {&grp.options[o], static_cast<uint16_t>(g), static_cast<uint16_t>(o)});
    }
  }
  const std::vector<OptionRef>& Named(const char* keyword) const {
    // A shared empty list lets callers keep a reference and loop over it even when the name is
    // unknown or null.
    static const std::vector<OptionRef> none;
    if (!keyword) return none;
    auto it = byName_.find(keyword);
    return it == byName_.end() ? none : it->second;
  }

 private:
  struct FoldedHash {
    size_t operator()(const char* s) const {
      size_t h = 14695981039346656037ull;
      for (; *s; ++s) {
        const unsigned char c = static_cast<unsigned char>(*s);
        // Letters are folded before mixing because two keywords that FoldedEqual calls equal must
        // also hash alike, or a lookup would miss them.
        h = (h ^ (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c)) * 1099511628211ull;
      }
      return h;
    }
  };
  struct FoldedEqual {
    bool operator()(const char* a, const char* b) const { return strcasecmp(a, b) == 0; }
  };
  std::unordered_map<const char*, std::vector<OptionRef>, FoldedHash, FoldedEqual> byName_;
};

const ppd_const_t* ConstraintLine(ppd_file_t* ppd, int index) {
  if (!ppd || !ppd->consts || index < 0 || index >= ppd->num_consts) return nullptr;
  return &ppd->consts[index];
}

// The constraining choice of a line that names choice 1: the first option
// equal to option 1 holding a choice equal to choice 1 (ignoring case), and
// its first such choice. No filter on the keyword here.
bool FindNamedChoice(const OptionIndex& options, const char* option, const char* choice,
                     x_constraints* at) {
  // When several groups hold an option of this name, the search moves on past those that lack the
  // choice. Choices count from 0 here, so a line may name the first choice or an off one.
  for (const OptionRef& ref : options.Named(option)) {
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

// Adds at most one entry. The key keeps the line's own spelling of its second side, which is not
// looked up in the PPD.
void O1C1O2C2(const OptionIndex& options, const ppd_const_t& line, ConstraintMultimap* hash) {
  x_constraints at;
  if (!FindNamedChoice(options, line.option1, line.choice1, &at)) return;
  hash->emplace(ConstraintKey(line.option2, line.choice2), at);
}

void O1C1O2(const OptionIndex& options, const ppd_const_t& line, ConstraintMultimap* hash) {
  x_constraints at;
  if (!FindNamedChoice(options, line.option1, line.choice1, &at)) return;
  const std::vector<OptionRef>& second = options.Named(line.option2);
  if (second.empty()) return;
  // One entry per usable choice, all at the same location: second choices None, A, B give two
  // keys, ending in ":A" and ":B". Only the first option of that name is used.
  for (const std::string& key : UsableKeys(second.front())) hash->emplace(key, at);
}

void O1O2C2(const OptionIndex& options, const ppd_const_t& line, ConstraintMultimap* hash) {
  const std::vector<OptionRef>& first = options.Named(line.option1);
  if (first.empty()) return;
  const std::string key = ConstraintKey(line.option2, line.choice2);
  for (const x_constraints& at : UsableChoices(first.front())) hash->emplace(key, at);
}

// Pairs every usable choice of the first side with every usable choice of the second, across all
// options sharing each name. Two usable choices against three give six entries.
void O1O2(const OptionIndex& options, const ppd_const_t& line, ConstraintMultimap* hash) {
  const std::vector<OptionRef>& first = options.Named(line.option1);
  const std::vector<OptionRef>& second = options.Named(line.option2);
  for (const OptionRef& o1 : first) {
    for (const x_constraints& at : UsableChoices(o1)) {
      for (const OptionRef& o2 : second) {
        for (const std::string& key : UsableKeys(o2)) hash->emplace(key, at);
      }
    }
  }
}

void AddLine(const OptionIndex& options, const ppd_const_t& line, ConstraintMultimap* hash) {
  const bool c1 = line.choice1[0] != '\0';
  const bool c2 = line.choice2[0] != '\0';
  if (c1 && c2)
    O1C1O2C2(options, line, hash);
  else if (c1)
    O1C1O2(options, line, hash);
  else if (c2)
    O1O2C2(options, line, hash);
  else
    O1O2(options, line, hash);
}

}  // namespace

// Builds an index for this single line and ignores the line's second choice, so loops over many
// lines should go through BuildConstraintHashFromPPD, which shares one index.
void xConst2Hash_O1C1O2(ppd_file_t* ppd, ConstraintMultimap* hash, int index) {
  const ppd_const_t* line = ConstraintLine(ppd, index);
  if (line && hash) O1C1O2(OptionIndex(ppd), *line, hash);
}

void BuildConstraintHashFromPPD(ppd_file_t* ppd, ConstraintMultimap* hash,
                                const std::vector<std::string>& keywords) {
  if (!ppd || !hash || !ppd->consts) return;
  // The views borrow the text of keywords, which outlives this set. Matching here is
  // case-sensitive, unlike the option lookup in OptionIndex.
  const std::unordered_set<std::string_view> wanted(keywords.begin(), keywords.end());
  std::vector<const ppd_const_t*> lines;
  for (int i = 0; i < ppd->num_consts; ++i) {
    const ppd_const_t& line = ppd->consts[i];
    if (wanted.count(line.option1) || wanted.count(line.option2)) lines.push_back(&line);
  }
  // Leaving before the index is built spares a panel without matching lines the walk over all
  // options. Entries already in the hash are kept, so a second call with the same input adds
  // duplicates.
  if (lines.empty()) return;
  // Most lines add one entry: room for them at once, not rehash after rehash.
  hash->reserve(hash->size() + lines.size());
  const OptionIndex options(ppd);
  for (const ppd_const_t* line : lines) AddLine(options, *line, hash);
}

// A line counts in one direction: its second side is the key and its first side the location.
// Asking about the first side finds nothing from that line.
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

}  // namespace pdebase
