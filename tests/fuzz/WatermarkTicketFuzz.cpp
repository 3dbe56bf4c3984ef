// The prefilters' watermark reader and writer: any options text is read
// into the watermark record by an edition's tables (k15, w15, m15: the
// frame's; quill: its own, with the PPD's limits and encoding), and the
// PostScript written at each stream event is plain lines whose show line
// holds one well-formed string, with no control byte that could end the
// printer language. A watermark for the first page only is drawn once.
// Input, line by line: edition ("k15", "w15", "m15", "quill"; anything
// else: m15), options; the rest is lines added to a small base PPD.
#include <cstdlib>
#include <cstring>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "CommonSource/FilterFrame/quill/QuillJob.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"
#include "FuzzSupport.h"
#include "WatermarkBlocks.h"

namespace {

std::string gDir;
std::string gBasePPD;

const FilterEdition& EditionNamed(const std::string& name) {
  for (const FilterEdition* e : {&kEditionK15, &kEditionW15, &kEditionM15, &kEditionQuill})
    if (name == e->name) return *e;
  return kEditionM15;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fuzz::TempDir("wmticket");
  fuzz::SilenceQuillLogs();
  gBasePPD = fuzz::FilterBasePPD();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::string rest = fuzz::Bytes(data, size);
  const FilterEdition& e = EditionNamed(fuzz::TakeLine(&rest));
  std::string options = fuzz::TakeLine(&rest);
  options = options.substr(0, options.find('\0'));
  const std::string ppdPath = gDir + "/job.ppd";
  if (!fuzz::WriteFile(ppdPath, gBasePPD + rest)) return 0;
  setenv("PPD", ppdPath.c_str(), 1);

  fuzz::PrefilterArgs args(options);
  // QuillMark's own record comes with the frame's, whose watermark record
  // and writer it uses.
  FilterJob job(e, args.argc(), args.argv());
  OpenFilterPPD(job);
  if (&e == &kEditionQuill) {
    quill::QuillJob& quillJob = quill::QuillOf(job);
    quill::GetWaterMarkTicketFromPDE(quillJob);
    FUZZ_CHECK(quill::IsPostScriptString(quillJob.showText), "the show text is no single string");
  } else {
    InializeDescriptionTable(job);
    e.modules->GetTicketFromPDE(job);
  }
  const PsOptionWatermark& w = job.psOptionWatermark;
  for (const char* field : {w.WMARKNameTicket, w.WMARKTextTicket, w.WMARKFilePathTicket, w.WMARKFontTicket})
    FUZZ_CHECK(std::memchr(field, 0, 256) != nullptr, "a watermark text field unterminated");

  const std::string first = fuzz::WatermarkBlocks(job, e.modules->WatermarkOutputPSCommandFromFilter);
  fuzz::CheckWatermarkBlocks(first);
  const std::string second = fuzz::WatermarkBlocks(job, e.modules->WatermarkOutputPSCommandFromFilter);
  fuzz::CheckWatermarkBlocks(second);
  if (w.WMARKOnlyFirstTicket != 0) FUZZ_CHECK(second.empty(), "a first-page watermark drawn again");
  else FUZZ_CHECK(second == first, "a watermark for every page drawn differently");
  return 0;
}
