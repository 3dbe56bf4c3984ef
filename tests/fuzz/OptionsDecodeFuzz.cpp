// Options decoding and the ticket readers: any options text (the filter's
// fifth argument) is read by every edition's tables into fields that keep
// their sizes, and by each reader into a field exactly as large as the
// input's first byte asks, so any write past a field is seen.
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/OptionTables.h"
#include "CommonSource/FilterFrame/b14/EditionB14.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"
#include "FuzzSupport.h"

namespace {

const FilterEdition* const kEditions[] = {&kEditionK15, &kEditionW15, &kEditionM15, &kEditionB14,
                                          &kEditionQuill};

bool IsTextReader(TicketReader r) {
  return r == GetTicketString || r == GetTicketStringConvertedToPrtLang ||
         r == GetTicketStringConvertedToPrtLangForUTF8 || r == GetNumberUpTicketString ||
         r == GetNumberUpTicketStringForComment;
}

void CheckTable(FilterJob& job, const TicketTableRef& t) {
  for (int i = 0; i < t.count; ++i) {
    const TicketDataItem& row = t.rows[i];
    if (IsTextReader(row.reader) && row.dest && row.size > 0)
      FUZZ_CHECK(std::memchr(row.dest(job), 0, static_cast<size_t>(row.size)) != nullptr, row.key);
  }
}

// Every edition's whole ticket read.
void ReadAsEdition(const FilterEdition& e, const std::string& options) {
  if (!e.modules || !e.modules->GetTicketFromPDE) return;
  fuzz::PrefilterArgs args(options);
  FilterJob job(e, args.argc(), args.argv());
  InializeDescriptionTable(job);
  e.modules->GetTicketFromPDE(job);
  // The QuillMark line reads tables of its own (PrintSettingsFuzz checks them).
  if (!job.tickets) return;
  const EditionTickets& t = *job.tickets;
  for (const TicketTableRef& ref : {t.printType, t.jbaCommon, t.jbaAdmin, t.features, t.watermark, t.pbind,
                                    t.comment, t.specialPage})
    CheckTable(job, ref);
}

// Each reader on each option's value, into a field of `size` bytes, by the
// text rules of the edition's printer.
void ReadEachOption(const FilterEdition& e, const std::string& options, int size) {
  fuzz::PrefilterArgs args(options);
  const FilterJob job(e, args.argc(), args.argv());
  const int n = job.options.count();
  const cups_option_t* parsed = job.options.options();
  const TicketReader texts[] = {GetTicketString, GetTicketStringConvertedToPrtLang,
                                GetTicketStringConvertedToPrtLangForUTF8, GetNumberUpTicketString,
                                GetNumberUpTicketStringForComment};
  for (int i = 0; i < n; ++i) {
    const char* value = parsed[i].value;
    for (TicketReader reader : texts) {
      std::unique_ptr<char[]> field(new char[size]);
      std::memset(field.get(), 'x', static_cast<size_t>(size));
      if (reader(job, value, field.get(), size))
        FUZZ_CHECK(std::memchr(field.get(), 0, static_cast<size_t>(size)) != nullptr, "text field unterminated");
      DropPJLUnsafeBytes(field.get(), static_cast<size_t>(size));
      for (const char* p = field.get(); p < field.get() + size && *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        FUZZ_CHECK(c >= 0x20 && c != 0x7F && c != '"', "a PJL-unsafe byte stayed");
      }
    }
    int number = 0;
    GetTicketInteger(job, value, &number, sizeof number);
    float real = 0;
    if (GetTicketFloat(job, value, &real, sizeof real))
      FUZZ_CHECK(std::isfinite(real) && std::fabs(real) <= kTicketFloatLimit, "float outside its limit");
    int absent = 0;
    CheckTicketKey(job, value, &absent, sizeof absent);
    FUZZ_CHECK(absent == 0, "a present key read as absent");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 16384) return 0;
  std::string options = fuzz::Bytes(data + 1, size - 1);
  options = options.substr(0, options.find('\0'));
  const int fieldSize = 1 + data[0] % 64;
  for (const FilterEdition* e : kEditions) ReadAsEdition(*e, options);
  // Readers convert by the job's text rules: a Shift-JIS one and a UTF-8 one.
  ReadEachOption(data[0] & 0x80 ? kEditionQuill : kEditionK15, options, fieldSize);
  return 0;
}
