#pragma once
// The library's layer over the PPD record libcups parses: the PPD's declared
// text encoding, an option's default and title, and the choice rows the
// PPD-bound controls show (with their conflict flag from the panel's
// constraint hash). None of these change the PPD.
//
// libcups already turns every translation text of a PPD (group, option and
// choice texts) into UTF-8 by the PPD's LanguageEncoding when it opens the
// file, and rewrites the record's lang_encoding to "UTF-8". The texts are
// therefore taken as UTF-8 here and never decoded a second time; the declared
// encoding is read from the LanguageEncoding attribute for the few callers
// that must turn text back into the printer's encoding.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommonSource/PDEBase/ConstraintHash.h"
#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "platform/ppd/PPDModel.h"
#include "platform/text/Text.h"

namespace pdebase {

// One row per choice of an option: option keyword, choice keyword, choice
// text, and "ConflictTrue" or "ConflictFalse".
enum PPDChoiceRowItem { kRowOption = 0, kRowChoice = 1, kRowText = 2, kRowConflict = 3 };
using PPDChoiceRow = std::array<std::string, 4>;
using PPDChoiceRows = std::vector<PPDChoiceRow>;

extern const char* const kConflictTrue;   // "ConflictTrue"
extern const char* const kConflictFalse;  // "ConflictFalse"

// Longest attribute name CDFKeyExist accepts (bytes of UTF-8).
constexpr size_t kMaxCDFNameBytes = 19;

// The declared encoding of the PPD's texts, from its LanguageEncoding value
// compared exactly: ISOLatin1, WindowsANSI (code page 1252), JIS83-RKSJ
// (Shift-JIS), UTF-8 or UTF8; anything else, none, or no PPD: Mac Roman.
void GetCFStringEncodingFromPPD(ppd_file_t* ppd, zor::text::Encoding* encoding);

// A text libcups handed over (already UTF-8): itself when it is valid UTF-8,
// else the empty text.
std::string PPDTextToUTF8(const char* text);

// Answer 0. *out is the option's default choice keyword / its title text, or
// nullopt when the option does not exist.
int GetUIDefaultFromPPD(ppd_file_t* ppd, const char* optionKeyword, std::optional<std::string>* out);
int GetUITitleFromPPD(ppd_file_t* ppd, const char* optionKeyword, std::optional<std::string>* out);

// Index of the first row whose option and choice equal the arguments
// exactly; -1 when none.
int FindPPDKeyPairsMatch(const PPDChoiceRows* rows, const char* optionKeyword,
                         const char* choiceKeyword);

// YES when an attribute name of the PPD begins with `name` (at most 19 bytes).
bool CDFKeyExist(ppd_file_t* ppd, const char* name);

// Answer 0. Appends one row per choice of the option (found with libcups's
// option lookup) and adds one to *counter per row. Nothing when rows is null
// or the option is missing or has no choices.
int GetUIListFromPPD(ppd_file_t* ppd, const ConstraintMultimap* hash, const char* optionKeyword,
                     PPDChoiceRows* rows, uint16_t* counter);

// Answer 1. Runs GetUIListFromPPD when the option exists.
int InitializeValueFromPPD(ppd_file_t* ppd, const ConstraintMultimap* hash, PPDChoiceRows* rows,
                           const char* optionKeyword);

// The rows of one option as a control shows them, kept from one refresh to
// the next. While a PPD is open its options, choices and texts stay as they
// are, and a panel's constraint hash only grows (or is filled again from the
// same PPD, to the same entries): only the marks change. So the texts are
// made into rows, and the entries of every choice's key are looked up and
// located, once (again when the PPD, the option, its choices or the hash's
// size differ); a refresh then reads the marks of the choices that forbid
// one and rewrites the rows whose flag changed. Refreshing a control costs
// what the constraints on its option cost, not what its choices do, which
// matters when a panel refreshes every control at each event of an option
// with thousands of choices.
class PPDChoiceRowCache {
 public:
  // Makes *rows what InitializeValueFromPPD(ppd, hash, rows, keyword) makes
  // of an empty list (a null hash: no conflicts).
  void Refresh(ppd_file_t* ppd, const ConstraintMultimap* hash, const char* optionKeyword,
               PPDChoiceRows* rows);
  // Forgets everything (a control bound to another option).
  void Reset();

  // The rows whose conflict flag a refresh changed since the last call, each
  // once, in row order; *all is true instead when rows may have changed
  // anywhere (the list was filled anew or is not the one refreshed before).
  // A control that keeps what it showed of the rows applies just these.
  void TakeChangedRows(std::vector<size_t>* changed, bool* all);

 private:
  struct Source {
    ppd_file_t* ppd = nullptr;
    ppd_option_t* option = nullptr;
    ppd_choice_t* choices = nullptr;
    int count = 0;
    const ConstraintMultimap* hash = nullptr;
    size_t hashSize = 0;
    bool operator==(const Source& o) const;
  };
  void Build(const Source& source);
  void NoteChanged(size_t row);

  Source source_;
  bool built_ = false;
  // The rows with an empty conflict column.
  PPDChoiceRows texts_;
  // Each distinct choice that forbids a choice of the option, its mark at
  // the last refresh, and the rows it forbids (forbidden_[start_[d]] up to
  // forbidden_[start_[d + 1]]).
  std::vector<const ppd_choice_t*> forbidders_;
  std::vector<char> wasMarked_;
  std::vector<size_t> start_;
  std::vector<size_t> forbidden_;
  // Per row: its forbidders marked now, and the flag written.
  std::vector<size_t> markedForbidders_;
  std::vector<char> conflicted_;
  // The list refreshed last, and what changed since TakeChangedRows.
  const PPDChoiceRows* filled_ = nullptr;
  std::vector<size_t> changed_;
  bool allChanged_ = true;
};

}  // namespace pdebase
