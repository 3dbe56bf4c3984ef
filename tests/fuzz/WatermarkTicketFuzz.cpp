// The prefilters' watermark reader and writer: any options text is read
// into the watermark record by an edition's tables (k15, w15, m15: the
// frame's; quill: its own, with the PPD's limits and encoding), and the
// PostScript written at each stream event is plain lines whose show line
// holds one well-formed string, with no control byte that could end the
// printer language. A watermark for the first page only is drawn once.
// Input, line by line: edition ("k15", "w15", "m15", "quill"; anything
// else: m15), options; the rest is lines added to a small base PPD.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"
#include "FuzzSupport.h"

namespace {

std::string gDir;
std::string gBasePPD;

void RemoveDir() {
  std::string cmd = "rm -rf '" + gDir + "'";
  if (system(cmd.c_str()) != 0) {
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  return ok;
}

const FilterEdition& EditionNamed(const std::string& name) {
  for (const FilterEdition* e : {&kEditionK15, &kEditionW15, &kEditionM15, &kEditionQuill})
    if (name == e->name) return *e;
  return kEditionM15;
}

// The blocks of every event, once through.
std::string Blocks(void (*writer)(int, int, FILE*)) {
  if (!writer) return std::string();
  FILE* out = tmpfile();
  FUZZ_CHECK(out, "no temporary file");
  for (int event : {kEventBeginProlog, kEventEndPageSetup, kEventEp, kEventEndp}) writer(event, 1, out);
  fflush(out);
  rewind(out);
  std::string text;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
  fclose(out);
  return text;
}

void CheckBlocks(const std::string& ps) {
  FUZZ_CHECK(ps.empty() || ps.back() == '\n', "a block does not end its line");
  for (unsigned char c : ps) FUZZ_CHECK(c == '\n' || (c >= 0x20 && c != 0x7F), "a control byte in a block");
  size_t start = 0;
  for (size_t end; (end = ps.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = ps.substr(start, end - start);
    const std::string show = " show";
    if (line.size() > show.size() && line.compare(line.size() - show.size(), show.size(), show) == 0) {
      const std::string text = line.substr(0, line.size() - show.size());
      FUZZ_CHECK(quill::IsPostScriptString(text.c_str()), "the show line is no single string");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char tmpl[] = "/tmp/zor-fuzz-wmticket-XXXXXX";
  gDir = mkdtemp(tmpl);
  atexit(RemoveDir);
  setenv("ZOR_QUILL_LOG", "/nonexistent/zor-fuzz-log", 1);
  setenv("ZOR_QUILL_ERRLOG", "/nonexistent/zor-fuzz-log", 1);
  gBasePPD = ReadFile(fuzz::SourceDir() + "/tests/fixtures/filterframe/base.ppd");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::string rest = fuzz::Bytes(data, size);
  const FilterEdition& e = EditionNamed(fuzz::TakeLine(&rest));
  std::string options = fuzz::TakeLine(&rest);
  options = options.substr(0, options.find('\0'));
  const std::string ppdPath = gDir + "/job.ppd";
  if (!WriteFile(ppdPath, gBasePPD + rest)) return 0;
  setenv("PPD", ppdPath.c_str(), 1);

  std::vector<std::string> args = {"prefilter", "7", "alice", "report", "1", options};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);

  SetCurrentEdition(e);
  ResetFilterGlobals();
  CloseFilterPPD();
  if (&e == &kEditionQuill) {
    quill::ResetQuillTickets();
    ResetWatermarkState();
    SetWatermarkShowText(quill::WatermarkShowText());
    quill::GetWaterMarkTicketFromPDE(6, argv.data(), FilterPPD());
    FUZZ_CHECK(quill::IsPostScriptString(quill::WatermarkShowText()), "the show text is no single string");
  } else {
    InializeDescriptionTable();
    e.modules->GetTicketFromPDE(6, argv.data());
  }
  const PsOptionWatermark& w = psOptionWatermark;
  for (const char* field : {w.WMARKNameTicket, w.WMARKTextTicket, w.WMARKFilePathTicket, w.WMARKFontTicket})
    FUZZ_CHECK(std::memchr(field, 0, 256) != nullptr, "a watermark text field unterminated");

  const std::string first = Blocks(e.modules->WatermarkOutputPSCommandFromFilter);
  CheckBlocks(first);
  const std::string second = Blocks(e.modules->WatermarkOutputPSCommandFromFilter);
  CheckBlocks(second);
  if (w.WMARKOnlyFirstTicket != 0) FUZZ_CHECK(second.empty(), "a first-page watermark drawn again");
  else FUZZ_CHECK(second == first, "a watermark for every page drawn differently");
  CloseFilterPPD();
  return 0;
}
