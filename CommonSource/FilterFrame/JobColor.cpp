// The job's colour, decided once.
#include "CommonSource/FilterFrame/JobColor.h"

#include <cstring>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PpdAttr.h"

namespace {

bool Is(const char* text, const char* word) { return text && std::strcmp(text, word) == 0; }

}  // namespace

JobColor DecideJobColor(const FilterJob& job) {
  JobColor color;
  const char* device = FilterPPDAttrValue(job, "ColorDevice");
  color.colorDevice = Is(device, "True");
  color.monochromeDevice = Is(device, "False");

  using Mode = JobColor::Mode;
  const MarkedChoices::Choice marked = job.ppdChoices.Find("ZRColorMode");
  const char* choice = marked.inPPD ? marked.choice : job.options.Find("ZRColorMode");
  const bool jobChose = marked.inPPD ? marked.byJob : choice && *choice;
  if (job.edition.colorDefaultsFromPPD && !jobChose) {
    color.mode = marked.inPPD && color.colorDevice && Is(choice, "Color") ? Mode::Color : Mode::Grayscale;
  } else if (Is(choice, "Color")) {
    color.mode = Mode::Color;
  } else if (!choice || !*choice || Is(choice, "Black")) {
    color.mode = Mode::Grayscale;
  } else {
    color.mode = marked.inPPD ? Mode::NoLine : Mode::Grayscale;
  }
  return color;
}
