/*
 * Forwards PPD queries and marks to libcups and reports attribute lookups to the active recorder.
 * Both attribute lookups end in Recorded, which notes the result and hands it back unchanged. Each
 * recorder remembers the one it displaced, so recorders must end in the reverse order of their
 * making.
 */
#include "platform/ppd/PPDModel.h"

#include <cstring>

namespace zor {
namespace ppd {

namespace {
AttributeLookupRecorder* activeRecorder = nullptr;

ppd_attr_t* Recorded(const char* name, ppd_attr_t* found) {
  if (activeRecorder) activeRecorder->record(name, found);
  return found;
}
}  // namespace

ppd_option_t* FindOption(ppd_file_t* ppd, const char* keyword) { return ppdFindOption(ppd, keyword); }

ppd_choice_t* FindChoice(ppd_option_t* option, const char* choice) { return ppdFindChoice(option, choice); }

ppd_choice_t* MarkedChoice(ppd_file_t* ppd, const char* keyword) { return ppdFindMarkedChoice(ppd, keyword); }

ppd_size_t* PageSize(ppd_file_t* ppd, const char* name) { return ppdPageSize(ppd, name); }

int MarkOption(ppd_file_t* ppd, const char* keyword, const char* choice) {
  return ppdMarkOption(ppd, keyword, choice);
}

ppd_attr_t* FindAttribute(ppd_file_t* ppd, const char* name) {
  if (!name) return nullptr;
  return Recorded(name, ppdFindAttr(ppd, name, nullptr));
}

ppd_attr_t* FindAttributeByPrefix(ppd_file_t* ppd, const char* prefix) {
  if (!prefix) return nullptr;
  const size_t n = std::strlen(prefix);
  for (int i = 0; ppd && i < ppd->num_attrs; ++i) {
    ppd_attr_t* attr = ppd->attrs[i];
    // Noted under the prefix asked for, not the full name: looking for "ab" and finding "abc" is
    // recorded as "ab".
    if (attr && std::strncmp(attr->name, prefix, n) == 0) return Recorded(prefix, attr);
  }
  // A null PPD skips the loop and is still noted as a miss.
  return Recorded(prefix, nullptr);
}

AttributeLookupRecorder::AttributeLookupRecorder() : previous_(activeRecorder) { activeRecorder = this; }

AttributeLookupRecorder::~AttributeLookupRecorder() { activeRecorder = previous_; }

void AttributeLookupRecorder::record(const char* name, const ppd_attr_t* found) {
  for (const AttributeLookup& l : lookups_)
    if (l.name == name) return;
  // An attribute without a value is noted as found, with an empty text.
  lookups_.push_back(AttributeLookup{name, found != nullptr, found && found->value ? found->value : ""});
}

}  // namespace ppd
}  // namespace zor
