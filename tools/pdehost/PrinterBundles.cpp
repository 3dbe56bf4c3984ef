#include "PrinterBundles.h"

#include <cstring>

namespace pdehost {

namespace {

// One bundle the printers of an edition take.
struct PrinterBundle {
  const char* edition;  // "quill"
  const char* family;   // the panel family, "watermark"
  const char* bundle;   // "watermark-m15"
};

const PrinterBundle kPrinterBundles[] = {
#include "PrinterBundles.inc"
};

const PrinterBundle* find(const std::string& edition, const std::string& family, const std::string& bundle) {
  for (const PrinterBundle& row : kPrinterBundles) {
    if ((edition.empty() || edition == row.edition) && (family.empty() || family == row.family) &&
        (bundle.empty() || bundle == row.bundle))
      return &row;
  }
  return nullptr;
}

// The program a filter line runs: its last word ("application/vnd.cups-
// postscript application/vnd.zor-k15 0 prefilter-k15"), without a folder.
std::string filterProgram(const char* value) {
  std::string text = value ? value : "";
  text.erase(text.find_last_not_of(" \t\r\n") + 1);  // all of a blank text
  const size_t start = text.find_last_of(" \t/");
  return start == std::string::npos ? text : text.substr(start + 1);
}

}  // namespace

// CUPS runs a printer's jobs through its *cupsFilter2 lines when the PPD has
// any, and then ignores every *cupsFilter line; only a PPD without one reads
// its *cupsFilter lines. Any line of the kind read may name our prefilter
// (another line may be another maker's filter, or a type we do not take):
// the first that does decides.
std::string printerEdition(ppd_file_t* ppd) {
  if (!ppd) return std::string();
  const char* kind = "cupsFilter";
  for (int i = 0; i < ppd->num_attrs; ++i)
    if (std::strcmp(ppd->attrs[i]->name, "cupsFilter2") == 0) kind = "cupsFilter2";
  const std::string prefix = "prefilter-";
  for (int i = 0; i < ppd->num_attrs; ++i) {
    const ppd_attr_t* attr = ppd->attrs[i];
    if (std::strcmp(attr->name, kind) != 0) continue;
    const std::string program = filterProgram(attr->value);
    if (program.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string edition = program.substr(prefix.size());
    if (find(edition, "", "")) return edition;
  }
  return std::string();
}

std::string wrongBundle(const std::string& edition, const std::string& bundle) {
  const PrinterBundle* ours = find("", "", bundle);
  if (edition.empty() || !ours || find(edition, "", bundle)) return std::string();
  const std::string text = bundle + " is not a panel for this printer: its PPD prints through prefilter-" + edition;
  if (const PrinterBundle* instead = find(edition, ours->family, ""))
    return text + ", whose " + ours->family + " panel is " + instead->bundle;
  return text + ", which has no " + ours->family + " panel";
}

}  // namespace pdehost
