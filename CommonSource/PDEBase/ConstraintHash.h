#pragma once
// The constraint hash of a panel: for every constrained PPD choice, the
// locations of the choices that forbid it. Filled once per panel, from the
// PPD's UIConstraints lines or from the constraint cache file the PPD names
// (ConstraintCache.h); afterwards every conflict test is one lookup.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "platform/ppd/PPDModel.h"

namespace pdebase {

// Location of one PPD choice: top-level group, option within the group,
// choice within the option (all 0-based; sub-groups are never indexed).
struct x_constraints {
  uint16_t group = 0;
  uint16_t option = 0;
  uint16_t choice = 0;
};

inline bool operator==(const x_constraints& a, const x_constraints& b) {
  return a.group == b.group && a.option == b.option && a.choice == b.choice;
}

// h = 5 * h + c over the key's bytes up to its first NUL, each byte taken as
// a signed 8-bit value, in unsigned 64-bit arithmetic. The cache files were
// worked out with this function, so it must not change.
struct constraintHash {
  uint64_t operator()(const char* key) const;
  size_t operator()(const std::string& key) const {
    return static_cast<size_t>((*this)(key.c_str()));
  }
};

// Key: constrained option keyword ":" constrained choice keyword, compared
// exactly. Value: a choice that forbids it. Several values per key, repeats
// included.
using ConstraintMultimap = std::unordered_multimap<std::string, x_constraints, constraintHash>;

// The key of a choice: option + ":" + choice, exactly as given.
std::string ConstraintKey(const char* option, const char* choice);

// The choice at a location, or nullptr when the location lies outside the
// PPD's groups, options or choices (locations from a cache file are not
// trusted).
ppd_choice_t* PPDChoiceAt(ppd_file_t* ppd, const x_constraints& at);
ppd_option_t* PPDOptionAt(ppd_file_t* ppd, uint16_t group, uint16_t option);

// A choice keyword that means "off": "None", "Off" or "False", ignoring
// letter case.
bool IsOffChoiceKeyword(const char* keyword);

// A choice the builders enumerate: index 1 or more, keyword not an off one.
bool IsUsableConstraintChoice(const ppd_option_t* option, int choiceIndex);

// Adds the entries of constraint line `index` of the PPD's constraint list
// as the builder for a line that names its first choice only does: every
// usable choice of the second option is constrained by the named first
// choice.
void xConst2Hash_O1C1O2(ppd_file_t* ppd, ConstraintMultimap* hash, int index);

// The panel's loop over the constraint lines: a line is hashed when its first
// or its second option equals (exactly, as the line spells it) one of the
// keywords the panel made controls for; the builder is picked by the empty
// choices. A panel whose PPD names a cache file loads that instead.
void BuildConstraintHashFromPPD(ppd_file_t* ppd, ConstraintMultimap* hash,
                                const std::vector<std::string>& keywords);

// YES when an entry under option ":" choice locates a choice that is marked
// in the PPD now. Entries whose location lies outside the PPD count as not
// marked.
bool IsPPDChoiceConflicted(ppd_file_t* ppd, const ConstraintMultimap* hash, const char* option,
                           const char* choice);

}  // namespace pdebase
