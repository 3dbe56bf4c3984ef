#pragma once
// The PPD attributes a plug-in looked up while it decided whether to offer
// a panel, so a PPD for which no bundle offers one can be told what each
// bundle looked for. The host hears the control library's lookups through
// the platform's observer, and stands in for libcups's attribute lookup (a
// definition in the program, which the plug-ins' references resolve to);
// the answer is libcups's own.

#include <string>
#include <vector>

namespace pdehost {

struct AttributeLookup {
  std::string name;
  bool found = false;
  std::string value;  // the first match's value when found
};

void startRecordingAttributeLookups();
// The lookups since the start, each name once, in the order first asked.
std::vector<AttributeLookup> stopRecordingAttributeLookups();

}  // namespace pdehost
