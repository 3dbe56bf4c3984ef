// Print settings as CUPS options: any options text (a prefilter's fifth
// argument, pdehost's --settings) is read into print settings that flatten
// back to an options text giving the same settings; and the QuillMark
// prefilter's accounting and job-type readers fill their records from it,
// with the PPD's length limits and encoding, into fields that stay
// terminated.
// Input: line 1 the options text; the rest is lines added to a small base
// PPD.
#include <cstring>

#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "CommonSource/FilterFrame/quill/QuillJob.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"
#include "FuzzSupport.h"
#include "platform/printing/Printing.h"

namespace {

std::string gDir;
std::string gBasePPD;

// Every text field of a limited-reader table ends inside its field.
void CheckTable(quill::QuillJob& job, const quill::LimitTicketDataItem* rows, int count) {
  for (int i = 0; i < count; ++i)
    if (rows[i].size > 4)
      FUZZ_CHECK(std::memchr(rows[i].dest(job), 0, static_cast<size_t>(rows[i].size)), rows[i].key);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fuzz::TempDir("settings");
  fuzz::SilenceQuillLogs();
  gBasePPD = fuzz::FilterBasePPD();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::string rest = fuzz::Bytes(data, size);
  std::string options = fuzz::TakeLine(&rest);
  options = options.substr(0, options.find('\0'));

  zor::PrintSettings settings;
  if (zor::PrintSettings::fromCupsOptions(options, &settings) == zor::noErr) {
    std::string flat;
    if (settings.toCupsOptions(&flat) == zor::noErr) {
      zor::PrintSettings again;
      FUZZ_CHECK(zor::PrintSettings::fromCupsOptions(flat, &again) == zor::noErr, "flattened settings do not read");
      FUZZ_CHECK(again.keys() == settings.keys(), "flattened settings lost or gained a key");
      for (const std::string& key : settings.keys()) {
        std::string a, b;
        const zor::OSStatus readA = settings.getValue(key, &a);
        FUZZ_CHECK(readA == again.getValue(key, &b) && a == b, "a flattened setting changed its value");
      }
    }
  }

  const std::string ppdPath = gDir + "/job.ppd";
  if (!fuzz::WriteFile(ppdPath, gBasePPD + rest)) return 0;
  fuzz::PrefilterArgs args(options);
  FilterJob frame(kEditionQuill, args.argc(), args.argv());
  frame.ppd = ppdOpenFile(ppdPath.c_str());  // the job closes it
  quill::QuillJob& job = quill::QuillOf(frame);
  quill::GetJBATicketFromPDE(job);
  quill::GetSecureTicketFromPDE(job);
  CheckTable(job, quill::JBAticketData, quill::JBATicketDataNum);
  CheckTable(job, quill::secureTicketData, quill::secureTicketDataNum);
  return 0;
}
