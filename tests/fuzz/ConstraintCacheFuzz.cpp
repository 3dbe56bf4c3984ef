// The constraint cache-file reader: any file is read line by line within its
// bounds; read against a PPD, every entry kept names a choice the PPD has.
// The first byte of the input says whether a PPD is given (odd: yes).
#include <sstream>

#include "CommonSource/PDEBase/ConstraintCache.h"
#include "FuzzSupport.h"

using namespace pdebase;

namespace {

ppd_file_t* FixturePPD() {
  static ppd_file_t* ppd =
      ppdOpenFile((fuzz::SourceDir() + "/tests/fixtures/features/finishing-m15.ppd").c_str());
  return ppd;
}

bool Inside(ppd_file_t* ppd, const x_constraints& at) {
  if (at.group >= ppd->num_groups) return false;
  const ppd_group_t& g = ppd->groups[at.group];
  if (at.option >= g.num_options) return false;
  return at.choice < g.options[at.option].num_choices;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ppd_file_t* ppd = (data[0] & 1) ? FixturePPD() : nullptr;
  FUZZ_CHECK(!(data[0] & 1) || ppd, "the fixture PPD did not open");
  std::istringstream in(fuzz::Bytes(data + 1, size - 1));
  ConstraintMultimap hash;
  CQuickXPPD reader(&hash, kPrintFeaturePDETigerSection, ppd);
  in >> reader;
  FUZZ_CHECK(reader.added() == hash.size(), "entries counted and kept differ");
  if (ppd)
    for (const auto& entry : hash) FUZZ_CHECK(Inside(ppd, entry.second), "an entry outside the PPD was kept");
  return 0;
}
