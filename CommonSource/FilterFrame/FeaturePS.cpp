// Separator pages and booklet auto-fit as PostScript blocks of the job.
#include "CommonSource/FilterFrame/FeaturePS.h"

#include <climits>
#include <string>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/PostScriptText.h"
#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/YWOutput.h"

namespace {

// The block's frame is written as it stands, so it has the same bytes
// whether the edition's YWfprintf collapses "%%" or not; the body goes
// through YWfprintf.
const char kBlockBegin[] = "[{\n";
const char kBeginNonPPD[] = "%%BeginNonPPDFeatures\n";
const char kEndNonPPD[] = "%%EndNonPPDFeatures\n";
const char kBlockEnd[] = "} stopped cleartomark\n";

void WriteBlock(FILE* out, const std::string& body) {
  YWfputs(kBlockBegin, out);
  // An edition with single-percent comments writes them without the first "%".
  const int skip = CurrentEdition().singlePercentFeatureComments ? 1 : 0;
  YWfputs(kBeginNonPPD + skip, out);
  YWfprintf(out, body.c_str());
  YWfputs(kEndNonPPD + skip, out);
  YWfputs(kBlockEnd, out);
}

// N-up product of the layout texts; 0 when either is empty.
long long LayoutProduct() {
  if (!StdLayoutRowInfo[0] || !StdLayoutColumnInfo[0]) return 0;
  long long p = static_cast<long long>(ParseLeadingInt(StdLayoutRowInfo)) *
                static_cast<long long>(ParseLeadingInt(StdLayoutColumnInfo));
  return p;
}

}  // namespace

void FeaturesOutputSeparatorPages(FILE* out) {
  const int sw = vqjlOptionFeatures.SeparatorPageListTicket;
  // 1 is the list's first item (no separator pages); -1 the absent key.
  if (sw == 1 || sw == -1) return;
  std::string line = "1 dict dup/SeparatorPages[";
  line += PostScriptNumbers(vqjlOptionFeatures.SeparatorPageTicket);  // page numbers only
  line += "]put/Custom/ProcSet findresource/setcoverseparator get exec\n";
  WriteBlock(out, line);
}

void FeaturesOutputAutoFit(FILE* out) {
  const int booklet = vqjlOptionFeatures.BookletMarginSwitchTicket;
  if (booklet == 0 || booklet == -1) return;
  std::string shift = PostScriptNumbers(vqjlOptionFeatures.BookletMarginMMShiftTicket);
  shift += ".000/Custom/ProcSet findresource/setsignatureimageshift get exec\n";
  WriteBlock(out, shift);

  const int autoFit = vqjlOptionFeatures.AutoFitSwitchTicket;
  if (autoFit == -1) return;
  WriteBlock(out, autoFit == 0
                      ? "/Custom/ProcSet findresource/setsignatureautoscale 2 copy known "
                        "{get false exch exec} {pop pop} ifelse\n"
                      : "/Custom/ProcSet findresource/setsignatureautoscale 2 copy known "
                        "{get true exch exec} {pop pop} ifelse\n");
}

void FeaturesOutputPSCommandFromFilter(int event, int /*page*/, FILE* out) {
  const long long p = LayoutProduct();
  if (p < 0) return;
  if (p <= 1) {
    if (event == kEventEndProlog) FeaturesOutputSeparatorPages(out);
    if (event == kEventEndSetup) FeaturesOutputAutoFit(out);
  } else if (event == kEventSetPageDevice) {
    FeaturesOutputSeparatorPages(out);
    FeaturesOutputAutoFit(out);
  }
}
