/*
 * Turns the options of a parsed PPD into plain strings and into rows of four texts, the last
 * telling whether a marked choice forbids the row's choice now. The free functions read the PPD
 * afresh at each call. PPDChoiceRowCache splits that work: Build finds the forbidding choices
 * once, and Refresh compares their marks with those it saw last and moves a count per row. Rows
 * whose flag turned are noted until TakeChangedRows hands them over. The cache keeps raw pointers
 * into the PPD and the hash, so both must outlive its use.
 */
#include "CommonSource/PDEBase/PPDAccess.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "CommonSource/PDEBase/Utility.h"

namespace pdebase {

const char* const kConflictTrue = "ConflictTrue";
const char* const kConflictFalse = "ConflictFalse";

void GetCFStringEncodingFromPPD(ppd_file_t* ppd, zor::text::Encoding* encoding) {
  if (!encoding) return;
  *encoding = zor::text::Encoding::MacRoman;
  // Mac Roman is already set here, so a missing PPD, a missing attribute and a value outside the
  // list below all end with it.
  if (!ppd) return;
  // ppd->lang_encoding always reads "UTF-8" once libcups has converted the
  // texts; the file's own declaration stays in the attribute.
  ppd_attr_t* attr = zor::ppd::FindAttribute(ppd, "LanguageEncoding");
  if (!attr || !attr->value) return;
  const char* v = attr->value;
  if (strcmp(v, "ISOLatin1") == 0)
    *encoding = zor::text::Encoding::ISOLatin1;
  else if (strcmp(v, "WindowsANSI") == 0)
    *encoding = zor::text::Encoding::WindowsLatin1;
  else if (strcmp(v, "JIS83-RKSJ") == 0)
    *encoding = zor::text::Encoding::ShiftJIS;
  else if (strcmp(v, "UTF-8") == 0 || strcmp(v, "UTF8") == 0)
    *encoding = zor::text::Encoding::UTF8;
}

// Null, invalid and truly empty texts all come back empty and cannot be told apart. The row
// builders still make a row for such a choice, which keeps row numbers equal to choice indexes.
std::string PPDTextToUTF8(const char* text) {
  if (!text) return std::string();
  std::string s(text);
  return zor::text::IsValidUTF8(s) ? s : std::string();
}

int GetUIDefaultFromPPD(ppd_file_t* ppd, const char* optionKeyword,
                        std::optional<std::string>* out) {
  if (!out) return 0;
  out->reset();
  ppd_option_t* option = (ppd && optionKeyword) ? zor::ppd::FindOption(ppd, optionKeyword) : nullptr;
  // An option that exists gives a value even when its default is empty; nullopt is left for an
  // option that was not found.
  if (option) *out = PPDTextToUTF8(option->defchoice);
  return 0;
}

int GetUITitleFromPPD(ppd_file_t* ppd, const char* optionKeyword,
                      std::optional<std::string>* out) {
  if (!out) return 0;
  out->reset();
  ppd_option_t* option = (ppd && optionKeyword) ? zor::ppd::FindOption(ppd, optionKeyword) : nullptr;
  if (option) *out = PPDTextToUTF8(option->text);
  return 0;
}

int FindPPDKeyPairsMatch(const PPDChoiceRows* rows, const char* optionKeyword,
                         const char* choiceKeyword) {
  if (!rows || !optionKeyword || !choiceKeyword) return -1;
  for (size_t i = 0; i < rows->size(); ++i) {
    const PPDChoiceRow& row = (*rows)[i];
    if (row[kRowOption] == optionKeyword && row[kRowChoice] == choiceKeyword)
      return static_cast<int>(i);
  }
  return -1;
}

bool CDFKeyExist(ppd_file_t* ppd, const char* name) {
  // The length is tested before any lookup: a name of 20 bytes is answered false even if the PPD
  // has it.
  if (!ppd || !name || strlen(name) > kMaxCDFNameBytes) return false;
  return ppdFindAttr_ALT(ppd, name, nullptr) != nullptr;
}

int GetUIListFromPPD(ppd_file_t* ppd, const ConstraintMultimap* hash, const char* optionKeyword,
                     PPDChoiceRows* rows, uint16_t* counter) {
  if (!rows || !ppd || !optionKeyword) return 0;
  ppd_option_t* option = zor::ppd::FindOption(ppd, optionKeyword);
  if (!option || option->num_choices <= 0 || !option->choices) return 0;
  for (int i = 0; i < option->num_choices; ++i) {
    const ppd_choice_t& choice = option->choices[i];
    PPDChoiceRow row;
    row[kRowOption] = PPDTextToUTF8(option->keyword);
    row[kRowChoice] = PPDTextToUTF8(choice.choice);
    row[kRowText] = PPDTextToUTF8(choice.text);
    row[kRowConflict] = IsPPDChoiceConflicted(ppd, hash, option->keyword, choice.choice)
                            ? kConflictTrue
                            : kConflictFalse;
    rows->push_back(std::move(row));
    if (counter) ++*counter;
  }
  return 0;
}

int InitializeValueFromPPD(ppd_file_t* ppd, const ConstraintMultimap* hash, PPDChoiceRows* rows,
                           const char* optionKeyword) {
  if (ppd && optionKeyword && zor::ppd::FindOption(ppd, optionKeyword)) {
    uint16_t count = 0;
    GetUIListFromPPD(ppd, hash, optionKeyword, rows, &count);
  }
  return 1;
}

bool PPDChoiceRowCache::Source::operator==(const Source& o) const {
  // The hash is compared by address and size, not by content. Growing from 10 to 12 entries brings
  // a new Build, while a refill to the same size is taken as unchanged.
  return ppd == o.ppd && option == o.option && choices == o.choices && count == o.count && hash == o.hash &&
         hashSize == o.hashSize;
}

void PPDChoiceRowCache::Reset() { *this = PPDChoiceRowCache(); }

void PPDChoiceRowCache::Build(const Source& source) {
  source_ = source;
  built_ = true;
  ppd_option_t* option = source.option;
  const size_t count = static_cast<size_t>(source.count);
  texts_.clear();
  texts_.reserve(count);
  const std::string optionText = PPDTextToUTF8(option->keyword);
  // (forbidding choice, row) for every located entry of every row's key.
  std::vector<std::pair<const ppd_choice_t*, size_t>> pairs;
  for (size_t i = 0; i < count; ++i) {
    const ppd_choice_t& choice = option->choices[i];
    texts_.push_back({optionText, PPDTextToUTF8(choice.choice), PPDTextToUTF8(choice.text), std::string()});
    if (!source.hash) continue;
    auto range = source.hash->equal_range(ConstraintKey(option->keyword, choice.choice));
    for (auto it = range.first; it != range.second; ++it)
      if (const ppd_choice_t* c = PPDChoiceAt(source.ppd, it->second)) pairs.emplace_back(c, i);
  }
  // Sorting brings the rows of one forbidder together, and dropping equal pairs makes a forbidder
  // count once per row however many entries name it.
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  forbidders_.clear();
  start_.clear();
  forbidden_.clear();
  forbidden_.reserve(pairs.size());
  // For pairs (A,0), (A,2), (B,2) this gives forbidders_ {A,B}, forbidden_ {0,2,2} and start_
  // {0,2}; the closing 3 pushed after the loop ends B's range.
  for (const auto& [c, row] : pairs) {
    if (forbidders_.empty() || forbidders_.back() != c) {
      forbidders_.push_back(c);
      start_.push_back(forbidden_.size());
    }
    forbidden_.push_back(row);
  }
  start_.push_back(forbidden_.size());
  // Everything starts as unmarked, so the loop in Refresh counts in the choices marked already as
  // if they had just been marked.
  wasMarked_.assign(forbidders_.size(), 0);
  markedForbidders_.assign(count, 0);
  conflicted_.assign(count, 0);
  filled_ = nullptr;
}

void PPDChoiceRowCache::NoteChanged(size_t row) {
  if (allChanged_) return;
  // A list longer than the rows says no more than "all".
  if (changed_.size() >= conflicted_.size()) {
    allChanged_ = true;
    changed_.clear();
    return;
  }
  changed_.push_back(row);
}

void PPDChoiceRowCache::Refresh(ppd_file_t* ppd, const ConstraintMultimap* hash, const char* optionKeyword,
                                PPDChoiceRows* rows) {
  if (!rows) return;
  ppd_option_t* option = (ppd && optionKeyword) ? zor::ppd::FindOption(ppd, optionKeyword) : nullptr;
  if (!option || option->num_choices <= 0 || !option->choices) {
    rows->clear();
    built_ = false;
    filled_ = nullptr;
    allChanged_ = true;
    changed_.clear();
    return;
  }
  const Source source{ppd, option, option->choices, option->num_choices, hash, hash ? hash->size() : 0};
  if (!built_ || !(source == source_)) Build(source);
  // The list refreshed last keeps its texts; any other is filled anew.
  const bool same = filled_ == rows && rows->size() == texts_.size();
  // The forbidders whose mark changed move their rows' counts.
  for (size_t d = 0; d < forbidders_.size(); ++d) {
    // Reduced to 0 or 1, because the count may move only when a mark appears or disappears, not
    // when one nonzero value replaces another.
    const char marked = forbidders_[d]->marked ? 1 : 0;
    if (marked == wasMarked_[d]) continue;
    wasMarked_[d] = marked;
    for (size_t k = start_[d]; k < start_[d + 1]; ++k) {
      const size_t row = forbidden_[k];
      if (marked)
        ++markedForbidders_[row];
      else
        --markedForbidders_[row];
      // With two forbidders marked the count is 2; unmarking one leaves 1 and the flag stays, and
      // only the step to 0 clears it.
      const char now = markedForbidders_[row] > 0 ? 1 : 0;
      if (now == conflicted_[row]) continue;
      conflicted_[row] = now;
      if (same) {
        (*rows)[row][kRowConflict] = now ? kConflictTrue : kConflictFalse;
        NoteChanged(row);
      }
    }
  }
  if (same) return;
  *rows = texts_;
  for (size_t i = 0; i < rows->size(); ++i) (*rows)[i][kRowConflict] = conflicted_[i] ? kConflictTrue : kConflictFalse;
  filled_ = rows;
  allChanged_ = true;
  changed_.clear();
}

void PPDChoiceRowCache::TakeChangedRows(std::vector<size_t>* changed, bool* all) {
  if (all) *all = allChanged_;
  if (changed) {
    changed->clear();
    if (!allChanged_) {
      // A row can be noted twice, for instance when one forbidder is unmarked and another marked
      // in the same refresh. It is then reported although its flag ended as it was.
      std::sort(changed_.begin(), changed_.end());
      changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
      changed->swap(changed_);
    }
  }
  changed_.clear();
  allChanged_ = false;
}

}  // namespace pdebase
