/*
 * Answers small questions about an opened PPD: whether an option exists, which choice is current,
 * and what number a default or an attribute carries. Each query finds its option or attribute
 * afresh, keeps no state and changes nothing in the PPD. Missing input gives a plain failure value
 * instead of an error, so callers can pass on whatever they hold.
 */
#include "CommonSource/PDEBase/PPDQuery.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "CommonSource/PDEBase/PPDAccess.h"
#include "CommonSource/PDEBase/Utility.h"
#include "platform/text/Text.h"

namespace pdebase {

bool CheckPPDKeyIsExist(ppd_file_t* ppd, const char* optionKeyword) {
  return ppd && optionKeyword && zor::ppd::FindOption(ppd, optionKeyword) != nullptr;
}

int GetIndexOfMarkedOptionWithKey(ppd_option_t* option, ppd_file_t* ppd, const char* optionKeyword) {
  if (!option && ppd && optionKeyword) option = zor::ppd::FindOption(ppd, optionKeyword);
  if (!option || !option->choices) return -1;
  // A separate first pass lets a mark on a late row win over a default on an earlier one; the
  // default counts only when no choice is marked.
  for (int i = 0; i < option->num_choices; ++i)
    if (option->choices[i].marked) return i;
  for (int i = 0; i < option->num_choices; ++i)
    if (strcmp(option->choices[i].choice, option->defchoice) == 0) return i;
  return -1;
}

PDEChoiceList ArrayFromPPDOption(ppd_option_t* option) {
  PDEChoiceList list;
  if (!option || !option->choices) return list;
  list.reserve(static_cast<size_t>(option->num_choices));
  // Element i stands for choices[i], so the indexes from GetIndexOfMarkedOptionWithKey fit this
  // list too.
  for (int i = 0; i < option->num_choices; ++i)
    list.push_back(PDEChoice::choiceWithChoice(&option->choices[i]));
  return list;
}

int GetValueFromPPD(ppd_file_t* ppd, const char* optionKeyword, const char* const* list, int count) {
  if (!ppd || !optionKeyword || !list) return -1;
  ppd_option_t* option = zor::ppd::FindOption(ppd, optionKeyword);
  if (!option) return -1;
  // Null entries are skipped but keep their place: with {"A", null, "B"} and default B the result
  // is 2.
  for (int i = 0; i < count; ++i)
    if (list[i] && strcmp(list[i], option->defchoice) == 0) return i;
  return -1;
}

int GetPWMiniIntValueFromPPD(ppd_file_t* ppd, const char* optionKeyword) {
  if (!ppd || !optionKeyword) return -1;
  ppd_option_t* option = zor::ppd::FindOption(ppd, optionKeyword);
  if (!option) return -1;
  return getIntFromString(option->defchoice, static_cast<int>(strlen(option->defchoice)));
}

int FirstIntegerInText(const char* text) {
  if (!text) return -1;
  for (const char* start = text; *start; ++start) {
    // Each start gets a full attempt of its own: in "A-5" the A fails, then the minus sign starts
    // -5.
    const char* p = start;
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') continue;
    long long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
      // Growth stops once v passes INT_MAX + 1, so a long run of digits cannot overflow; the
      // clamps below then bring the result into int range.
      if (v <= static_cast<long long>(INT_MAX) + 1) v = v * 10 + (*p - '0');
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
  }
  return -1;
}

int GetTessanePWMiniIntValueFromPPD(ppd_file_t* ppd, const char* attrName) {
  if (!ppd || !attrName) return -1;
  ppd_attr_t* attr = ppdFindAttr_ALT(ppd, attrName, nullptr);
  if (!attr) return -1;
  return FirstIntegerInText(attr->value);
}

int GetMBMaxNumberFromPPD(ppd_file_t* ppd, const char* attrName) {
  if (!ppd || !attrName) return 0;
  ppd_attr_t* attr = ppdFindAttr_ALT(ppd, attrName, nullptr);
  if (!attr) return 0;
  const std::string value = attr->value ? attr->value : "";
  zor::text::Encoding encoding;
  GetCFStringEncodingFromPPD(ppd, &encoding);
  // Attribute values are raw bytes of the file (libcups converts only the
  // translation texts). A value that is not UTF-8 is taken as it stands.
  std::string bytes;
  if (zor::text::FromUTF8(value, encoding, &bytes) != zor::noErr) bytes = value;
  char buffer[256] = {0};
  // Copying at most 255 bytes into the zeroed buffer leaves a terminator in place.
  std::memcpy(buffer, bytes.data(), bytes.size() < sizeof buffer - 1 ? bytes.size() : sizeof buffer - 1);
  return getIntFromString(buffer, 3);
}

}  // namespace pdebase
