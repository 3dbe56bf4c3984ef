#pragma once
// The printer's PPD as the panels see it. A panel asks here for an option,
// a choice, the marked choice, a page size or an attribute, and marks a
// choice here; it never calls libcups's PPD functions itself, so this is
// the one place that knows how a PPD is read. The records answered are
// libcups's own, to be read, not changed (a mark changes through MarkOption).
// A null PPD, option or name finds nothing (but PageSize's null name: below).
//
// Attribute lookups are recorded while an AttributeLookupRecorder lives: the
// dialog host tells, when no plug-in offers a panel for a PPD, what each one
// looked for. This module is in the platform library that the host and every
// plug-in share, so one recorder hears every plug-in.

#include <string>
#include <vector>

#include "platform/cups/Cups.h"

namespace zor {
namespace ppd {

// The option of that keyword (letter case ignored).
ppd_option_t* FindOption(ppd_file_t* ppd, const char* keyword);
// The option's choice of that keyword (letter case ignored).
ppd_choice_t* FindChoice(ppd_option_t* option, const char* choice);
// The marked choice of the option of that keyword.
ppd_choice_t* MarkedChoice(ppd_file_t* ppd, const char* keyword);
// The page size of that name ("Custom.WxH" gives a custom size); without a
// name, the marked page size.
ppd_size_t* PageSize(ppd_file_t* ppd, const char* name);
// Marks the choice of an option (and unmarks the option's other choices);
// answers the number of conflicts among the PPD's marks afterwards.
int MarkOption(ppd_file_t* ppd, const char* keyword, const char* choice);

// The first attribute of exactly that name / the first, in file order, whose
// name begins with prefix (a byte comparison over the prefix's length).
// Both lookups are recorded.
ppd_attr_t* FindAttribute(ppd_file_t* ppd, const char* name);
ppd_attr_t* FindAttributeByPrefix(ppd_file_t* ppd, const char* prefix);

// One attribute name looked for, and what the first lookup found.
struct AttributeLookup {
  std::string name;
  bool found = false;
  std::string value;  // the found attribute's value
};

// Records the attribute lookups of the whole process while it lives. A
// recorder made while another lives takes over until it ends.
class AttributeLookupRecorder {
 public:
  AttributeLookupRecorder();
  ~AttributeLookupRecorder();
  AttributeLookupRecorder(const AttributeLookupRecorder&) = delete;
  AttributeLookupRecorder& operator=(const AttributeLookupRecorder&) = delete;

  // Each name once, in the order first asked.
  const std::vector<AttributeLookup>& lookups() const { return lookups_; }
  // What the two lookups above call.
  void record(const char* name, const ppd_attr_t* found);

 private:
  AttributeLookupRecorder* previous_;
  std::vector<AttributeLookup> lookups_;
};

}  // namespace ppd
}  // namespace zor
