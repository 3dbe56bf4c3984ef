// Separator pages and booklet auto-fit as PostScript blocks of the job.
#include "CommonSource/FilterFrame/FeaturePS.h"

#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PostScriptText.h"
#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/YWOutput.h"

namespace {

// The block's frame is written as it stands, so it has the same bytes
// whether the edition's YWfprintf collapses "%%" or not; the body goes
// through YWfprintf.
const char kBlockBegin[] = "[{\n";
const char kBeginNonPPD[] = "%%BeginNonPPDFeatures\n";
const char kEndNonPPD[] = "%%EndNonPPDFeatures\n";
const char kBlockEnd[] = "} stopped cleartomark\n";

void WriteBlock(FilterJob& job, FILE* out, const std::string& body) {
  YWfputs(job, kBlockBegin, out);
  // An edition with single-percent comments writes them without the first "%".
  const int skip = job.edition.singlePercentFeatureComments ? 1 : 0;
  YWfputs(job, kBeginNonPPD + skip, out);
  YWfprintf(job, out, body.c_str());
  YWfputs(job, kEndNonPPD + skip, out);
  YWfputs(job, kBlockEnd, out);
}

}  // namespace

void FeaturesOutputSeparatorPages(FilterJob& job, FILE* out) {
  const VqjlOptionFeatures& f = job.vqjlOptionFeatures;
  const int sw = f.SeparatorPageListTicket;
  // 1 is the list's first item (no separator pages); -1 the absent key.
  if (sw == 1 || sw == -1) return;
  std::string line = "1 dict dup/SeparatorPages[";
  line += PostScriptNumbers(f.SeparatorPageTicket);  // page numbers only
  line += "]put/Custom/ProcSet findresource/setcoverseparator get exec\n";
  WriteBlock(job, out, line);
}

void FeaturesOutputAutoFit(FilterJob& job, FILE* out) {
  const VqjlOptionFeatures& f = job.vqjlOptionFeatures;
  const int booklet = f.BookletMarginSwitchTicket;
  if (booklet == 0 || booklet == -1) return;
  std::string shift = PostScriptNumbers(f.BookletMarginMMShiftTicket);
  shift += ".000/Custom/ProcSet findresource/setsignatureimageshift get exec\n";
  WriteBlock(job, out, shift);

  const int autoFit = f.AutoFitSwitchTicket;
  if (autoFit == -1) return;
  WriteBlock(job, out, autoFit == 0
                      ? "/Custom/ProcSet findresource/setsignatureautoscale 2 copy known "
                        "{get false exch exec} {pop pop} ifelse\n"
                      : "/Custom/ProcSet findresource/setsignatureautoscale 2 copy known "
                        "{get true exch exec} {pop pop} ifelse\n");
}

void FeaturesOutputPSCommandFromFilter(FilterJob& job, int event, int /*page*/, FILE* out) {
  const long long p = job.pageOptions.layoutGrid;
  if (p < 0) return;
  if (p <= 1) {
    if (event == kEventEndProlog) FeaturesOutputSeparatorPages(job, out);
    if (event == kEventEndSetup) FeaturesOutputAutoFit(job, out);
  } else if (event == kEventSetPageDevice) {
    FeaturesOutputSeparatorPages(job, out);
    FeaturesOutputAutoFit(job, out);
  }
}
