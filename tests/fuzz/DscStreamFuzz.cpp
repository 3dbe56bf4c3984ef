// A whole prefilter pass on a job in memory: options, user, title, PPD and
// PostScript job from one input, run through an edition's RunPrefilter with
// the output captured. Beyond "no crash", the pass keeps the stream's
// promises:
//   - a job without ESC bytes gives a stream whose only ESC bytes are the
//     universal exits of the header and the trailer (no job text can end
//     the printer language and start PJL commands);
//   - every PJL line of the header keeps the edition's line limit;
//   - on a Shift-JIS printer no header line holds a split character that
//     would swallow its closing quote or line end;
//   - a Boolean punch or staple option chosen off is not reported on;
//   - the job copy holds exactly the stream;
//   - an empty job sends nothing.
//
// Input, line by line: edition ("k15", "w15", "m15", "b14", "quill"; anything
// else: k15), options, user, title; then the PPD up to the first line that
// begins with "%!" (a whole PPD when it begins with "*PPD-Adobe", else lines
// added to a small base PPD; "*none" alone: no PPD); the rest is the job.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/JobFlow.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "CommonSource/FilterFrame/b14/EditionB14.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"
#include "FuzzSupport.h"
#include "platform/cups/Cups.h"
#include "platform/net/Net.h"

namespace {

const std::string kUEL = "\x1b%-12345X";
const std::string kEnterPS = "@PJL ENTER LANGUAGE=POSTSCRIPT\n";
std::string gDir;
std::string gBasePPD;

std::vector<std::string> TakeCopies() {
  std::vector<std::string> copies;
  const std::string dir = gDir + "/copies";
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      copies.push_back(fuzz::ReadFile(dir + "/" + e->d_name));
      unlink((dir + "/" + e->d_name).c_str());
    }
    closedir(d);
  }
  return copies;
}

const FilterEdition& EditionNamed(const std::string& name) {
  for (const FilterEdition* e : {&kEditionK15, &kEditionW15, &kEditionM15, &kEditionB14, &kEditionQuill})
    if (name == e->name) return *e;
  return kEditionK15;
}

// The choice the job asks for, else the PPD's default; when the option is
// Boolean and that choice means off, the report must say OFF.
void CheckBooleanOff(ppd_file_t* ppd, const std::string& options, const char* keyword, const char* report,
                     const std::string& header) {
  ppd_option_t* o = ppdFindOption(ppd, keyword);
  if (!o || o->ui != PPD_UI_BOOLEAN) return;
  cups_option_t* parsed = nullptr;
  int n = cupsParseOptions(options.c_str(), 0, &parsed);
  const char* choice = nullptr;
  for (int i = 0; i < n; ++i)
    if (strcmp(parsed[i].name, keyword) == 0) choice = parsed[i].value;
  bool off = choice && (strcasecmp(choice, "False") == 0 || strcasecmp(choice, "Off") == 0);
  cupsFreeOptions(n, parsed);
  if (off) FUZZ_CHECK(header.find(report) == std::string::npos, report);
}

bool ShiftJISLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

void CheckHeader(const FilterEdition& e, const std::string& header) {
  const size_t limit = e.templateLineSize ? static_cast<size_t>(e.templateLineSize - 1) : kFmtLineMax;
  size_t start = 0;
  for (size_t end; (end = header.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = header.substr(start, end + 1 - start);
    if (line.compare(0, 4, "@PJL") != 0) continue;
    FUZZ_CHECK(line.size() <= limit, "a PJL line passed the line limit");
    if (e.textMode != PrinterTextMode::ShiftJISPerCharacter) continue;
    for (size_t i = 0; i < line.size(); ++i) {
      if (!ShiftJISLead(static_cast<unsigned char>(line[i]))) continue;
      FUZZ_CHECK(i + 1 < line.size() && line[i + 1] != '"' && line[i + 1] != '\r' && line[i + 1] != '\n',
                 "a split Shift-JIS character swallows the line's frame");
      ++i;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fuzz::TempDir("dsc");
  mkdir((gDir + "/copies").c_str(), 0700);
  fuzz::WriteFile(gDir + "/zrjobcopy", "");
  setenv("ZOR_JOBCOPY_SWITCH", (gDir + "/zrjobcopy").c_str(), 1);
  setenv("ZOR_JOBCOPY_DIR", (gDir + "/copies").c_str(), 1);
  setenv("TMPDIR", gDir.c_str(), 1);
  fuzz::SilenceQuillLogs();
  gBasePPD = fuzz::FilterBasePPD();
  // No run depends on the machine's name or the network.
  zor::net::SetHostNameForTesting("fuzzhost");
  zor::net::SetResolverForTesting([](const std::string&, std::vector<zor::net::Address>* out) {
    zor::net::Address a;
    if (zor::net::AddressFromText("192.168.1.10", &a)) out->push_back(a);
    return 0;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  std::string rest = fuzz::Bytes(data, size);
  const FilterEdition& edition = EditionNamed(fuzz::TakeLine(&rest));
  std::string options = fuzz::TakeLine(&rest);
  std::string user = fuzz::TakeLine(&rest);
  std::string title = fuzz::TakeLine(&rest);
  for (std::string* s : {&options, &user, &title}) *s = s->substr(0, s->find('\0'));
  size_t jobAt = rest.compare(0, 2, "%!") == 0 ? 0 : rest.find("\n%!");
  if (jobAt == std::string::npos) jobAt = rest.size();
  else if (jobAt > 0) ++jobAt;
  std::string ppdText = rest.substr(0, jobAt);
  const std::string job = rest.substr(jobAt);

  const std::string ppdPath = gDir + "/job.ppd", jobPath = gDir + "/job.ps";
  if (ppdText == "*none\n" || ppdText == "*none") {
    unsetenv("PPD");
    ppdText.clear();
  } else {
    if (ppdText.compare(0, 10, "*PPD-Adobe") != 0) ppdText = gBasePPD + ppdText;
    if (!fuzz::WriteFile(ppdPath, ppdText)) return 0;
    setenv("PPD", ppdPath.c_str(), 1);
  }
  if (!fuzz::WriteFile(jobPath, job)) return 0;

  FILE* out = tmpfile();
  if (!out) return 0;
  fuzz::PrefilterArgs args(options, user, title, jobPath);
  int status = RunPrefilter(args.argc(), args.argv(), edition, out);
  fflush(out);
  std::string stream;
  rewind(out);
  char buf[65536];
  for (size_t n; (n = fread(buf, 1, sizeof buf, out)) > 0;) stream.append(buf, n);
  fclose(out);
  FUZZ_CHECK(status == 0 || status == 1, "status other than 0 or 1");

  std::vector<std::string> copies = TakeCopies();
  // Nothing goes to the printer before the job's first byte.
  if (job.empty()) {
    FUZZ_CHECK(stream.empty() && status == 1, "an empty job sent bytes or succeeded");
    return 0;
  }
  if (edition.keepJobFile) {
    FUZZ_CHECK(copies.size() == 1, "not one job copy");
    FUZZ_CHECK(copies[0] == stream, "the job copy differs from the stream");
  }

  const size_t first = stream.find(kUEL);
  const size_t enter = stream.find(kEnterPS);
  if (first == std::string::npos) return 0;
  const size_t headerEnd = enter == std::string::npos ? stream.size() : enter;
  const std::string header = stream.substr(first + kUEL.size(), headerEnd - first - kUEL.size());
  CheckHeader(edition, header);

  if (job.find('\x1b') == std::string::npos) {
    const std::string trailer = kUEL + "@PJL EOJ";
    for (size_t at = stream.find('\x1b'); at != std::string::npos; at = stream.find('\x1b', at + 1))
      FUZZ_CHECK(at == first || stream.compare(at, trailer.size(), trailer) == 0,
                 "an ESC byte from a job text reached the stream");
  }

  if (!ppdText.empty()) {
    if (ppd_file_t* ppd = ppdOpenFile(ppdPath.c_str())) {
      CheckBooleanOff(ppd, options, "ZRPunch", "YWJOBINFO PUNCH=ON", header);
      CheckBooleanOff(ppd, options, "ZRStaple", "YWJOBINFO STAPLE=ON", header);
      ppdClose(ppd);
    }
  }
  return 0;
}
