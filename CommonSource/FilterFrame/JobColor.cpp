// The job's colour, decided once.
#include "CommonSource/FilterFrame/JobColor.h"

#include <cstring>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PpdAttr.h"

namespace {

bool Is(const char* text, const char* word) { return text && std::strcmp(text, word) == 0; }

// 1 when the PPD's *ColorDevice is "True" (a colour printer), else 0 (also
// without a PPD).
int IsColorDeivce(const char* colorDevice) { return Is(colorDevice, "True") ? 1 : 0; }

// 1 when the colour mode's default choice, as CUPS marked it where the job
// chose none, is "Color", else 0.
int getDefaultColorMode(const MarkedChoices::Choice& marked) {
  return marked.inPPD && !marked.byJob && Is(marked.choice, "Color") ? 1 : 0;
}

}  // namespace

JobColor DecideJobColor(const FilterJob& job) {
  JobColor color;
  const char* device = FilterPPDAttrValue(job, "ColorDevice");
  color.colorDevice = IsColorDeivce(device) == 1;
  color.monochromeDevice = Is(device, "False");

  using Mode = JobColor::Mode;
  const MarkedChoices::Choice marked = job.ppdChoices.Find("ZRColorMode");
  const char* choice = marked.inPPD ? marked.choice : job.options.Find("ZRColorMode");
  const bool jobChose = marked.inPPD ? marked.byJob : choice && *choice;
  if (job.edition.colorDefaultsFromPPD && !jobChose) {
    color.mode = color.colorDevice && getDefaultColorMode(marked) == 1 ? Mode::Color : Mode::Grayscale;
  } else if (Is(choice, "Color")) {
    color.mode = Mode::Color;
  } else if (!choice || !*choice || Is(choice, "Black")) {
    color.mode = Mode::Grayscale;
  } else {
    color.mode = marked.inPPD ? Mode::NoLine : Mode::Grayscale;
  }
  return color;
}
