#include "CommonSource/PDEBase/PPDAccess.h"

#include <cstring>

#include "CommonSource/PDEBase/Utility.h"

namespace pdebase {

const char* const kConflictTrue = "ConflictTrue";
const char* const kConflictFalse = "ConflictFalse";

void GetCFStringEncodingFromPPD(ppd_file_t* ppd, zor::text::Encoding* encoding) {
  if (!encoding) return;
  *encoding = zor::text::Encoding::MacRoman;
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

}  // namespace pdebase
