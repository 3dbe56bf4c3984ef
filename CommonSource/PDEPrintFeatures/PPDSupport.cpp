/*
 * Looks up attributes, options and choices in a PPD and turns their texts into values the panel
 * can use. Lookups tolerate missing data: a null PPD, an unmarked option or an attribute without a
 * value ends in a null pointer, an empty string or -1. Numbers go through one saturating parser,
 * on which the strict whole-text check also relies.
 */
#include "PPDSupport.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "FeaturesEdition.h"

namespace features {

ppd_attr_t* FeatFindAttrPrefix(ppd_file_t* ppd, const char* name) {
  return zor::ppd::FindAttributeByPrefix(ppd, name);
}

std::string FeatAttrValue(ppd_file_t* ppd, const char* name, bool* found) {
  ppd_attr_t* a = FeatFindAttrPrefix(ppd, name);
  if (found) *found = a != nullptr;
  // An attribute that exists but has no value also gives "", so only found tells the two cases
  // apart.
  return a && a->value ? a->value : "";
}

std::string EditionAttrValue(ppd_file_t* ppd, const char* name, bool* found) {
  // Without exactAttributeNames the lookup is by prefix and may hit a longer name.
  if (!Edition().form.exactAttributeNames) return FeatAttrValue(ppd, name, found);
  ppd_attr_t* a = ppd && name ? zor::ppd::FindAttribute(ppd, name) : nullptr;
  if (found) *found = a != nullptr;
  return a && a->value ? a->value : "";
}

ppd_option_t* FeatFindOption(ppd_file_t* ppd, const std::string& keyword) {
  if (!ppd) return nullptr;
  return zor::ppd::FindOption(ppd, keyword.c_str());
}

std::string FeatMarkedChoice(ppd_file_t* ppd, const std::string& keyword) {
  if (!ppd) return "";
  ppd_choice_t* c = zor::ppd::MarkedChoice(ppd, keyword.c_str());
  return c ? c->choice : "";
}

int FeatChoiceIndex(const ppd_option_t* option, const std::string& choice) {
  if (!option) return -1;
  for (int i = 0; i < option->num_choices; ++i)
    if (choice == option->choices[i].choice) return i;
  return -1;
}

int32_t SaturatingAtoi(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') neg = *p++ == '-';
  int64_t v = 0;
  while (*p >= '0' && *p <= '9') {
    v = v * 10 + (*p++ - '0');
    // Clamping at 2147483648 in each round keeps v far from 64-bit overflow and still lets
    // "-2147483648" through.
    if (v > static_cast<int64_t>(INT32_MAX) + 1) v = static_cast<int64_t>(INT32_MAX) + 1;
  }
  if (neg) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  if (v < INT32_MIN) v = INT32_MIN;
  return static_cast<int32_t>(v);
}

bool ParseWholeInt(const std::string& text, int32_t* out) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  // Rejects "" and a lone sign; leading blanks fail the digit test below.
  if (i == text.size()) return false;
  for (size_t j = i; j < text.size(); ++j)
    if (!isdigit(static_cast<unsigned char>(text[j]))) return false;
  // An overlong number still counts as valid: "99999999999" stores 2147483647.
  if (out) *out = SaturatingAtoi(text);
  return true;
}

std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size()) {
      const char c = text[i + 1];
      if (c == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (c == '@' || c == 's') {
        // Inserted text is not scanned again, so a "%" inside an argument stays as it is. A
        // placeholder without an argument vanishes.
        if (next < args.size()) out += args[next];
        ++next;
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace features
