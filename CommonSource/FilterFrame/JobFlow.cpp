// Program entry and job flow of a prefilter.
#include "CommonSource/FilterFrame/JobFlow.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#include "CommonSource/FilterFrame/ClientAddress.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/JobInput.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "platform/osversion/OSVersion.h"

void SignalHandler(int) { CancelJob = 1; }
void SignalPipeHandler(int) { CancelJobForPipe = 1; }

int Gestalt_ALT(unsigned int selector, int* out) {
  int32_t value = 0;
  if (zor::osversion::Gestalt(selector, &value) != zor::noErr) {
    fprintf(stderr, "Gestalt_ALT : selector '%x' not supported.\n", selector);
    return -1;
  }
  if (out) *out = value;
  return 0;
}

static void Install(int sig, void (*handler)(int)) {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, nullptr);
}

static const char* AttrValue(const char* name, bool* present) {
  ppd_attr_t* a = ppdFindAttr_ALT(FilterPPD(), name, nullptr);
  *present = a != nullptr;
  return a && a->value ? a->value : "";
}

bool JobInfoBlockWanted() {
  const FilterEdition& e = CurrentEdition();
  if (!e.jobInfoBlock) return false;
  bool hasEncoding, hasModel, hasComment;
  const char* encoding = AttrValue("YWPrinterLanguageEncoding", &hasEncoding);
  const char* comment = AttrValue("CommentOn", &hasComment);
  bool commentOn = hasComment && strcmp(comment, "True") == 0;
  if (hasEncoding) return strcmp(encoding, "UTF-8") != 0 || commentOn;
  const char* model = AttrValue("PCFileName", &hasModel);
  if (!hasModel) return false;
  for (const char* const* m = e.modelsWithComment; m && *m; ++m)
    if (strstr(model, *m)) return true;
  return commentOn;
}

void OutputCodeSetLine(const CodeSetRule& rule) {
  if (!FilterPPD()) return;
  ppd_attr_t* a = ppdFindAttr_ALT(FilterPPD(), rule.attribute, nullptr);
  const char* name = rule.absentName;
  if (a) {
    name = nullptr;
    for (const CodeSetName* n = rule.names; n && n->value; ++n)
      if (a->value && strcmp(a->value, n->value) == 0) name = n->name;
  }
  if (!name) return;
  // The names are the edition's constants, never job text.
  char line[128];
  snprintf(line, sizeof line, rule.format, name);
  YWfputs(line, FilterOut());
}

static bool DecompositionMode() {
  const char* attr = CurrentEdition().decompAttribute;
  if (!attr) return false;
  const char* v = FilterPPDAttrValue(attr);
  return v && strcmp(v, "1") == 0;
}

void OutputVQJLCommand(int argc, char* argv[]) {
  const FilterEdition& e = CurrentEdition();
  const FilterModules* m = e.modules;
  FILE* out = FilterOut();
  if (m->InjectVQIFCommandSP) m->InjectVQIFCommandSP(argc, argv);
  OutputVQJLCommandFromArray(argc, argv, prtFmtTableVQJLHead, numFmtTableVQJLHead);
  if (m->OutputCodeSetLine) {
    m->OutputCodeSetLine(argc, argv);
  } else if (e.codeSet) {
    OutputCodeSetLine(*e.codeSet);
  }
  if (e.writeJobModeLine) OutputVQJLCommandFromArray(argc, argv, prtFmtTableVQJLJobMode, numFmtTableVQJLJobMode);
  if (m->OutputVQJLCommandFromFilter) m->OutputVQJLCommandFromFilter(argc, argv);
  if (m->OutputVQJLCommandforPerfectBind) m->OutputVQJLCommandforPerfectBind(argc, argv);
  if (m->OutputVQJLCommandforBooklet) m->OutputVQJLCommandforBooklet(argc, argv);
  if (m->OutputVQJLCommandOthers) m->OutputVQJLCommandOthers(argc, argv);
  if (JobInfoBlockWanted()) {
    YWfputs("@PJL COMMENT YWJOBINFO VERSION=1.3.0\n", out);
    if (m->OutputVQJLCommandforCommentBegin) m->OutputVQJLCommandforCommentBegin(argc, argv);
    if (m->OutputVQJLCommandforCommentBasic) m->OutputVQJLCommandforCommentBasic(argc, argv);
    YWfputs("@PJL COMMENT YWJOBINFO END\n", out);
  }
  if (!DecompositionMode()) OutputVQJLCommandFromArray(argc, argv, prtFmtTableEnterPS, numFmtTableEnterPS);
}

int RunPrefilter(int argc, char* argv[], const FilterEdition& edition) {
  SetCurrentEdition(edition);
  ResetFilterGlobals();
  HoldClosedStandardOutput();
  if (argc < 6 || argc > 7 || !argv) {
    fprintf(stderr, "Usage: %s job-id user title copies options [file]\n",
            argv && argv[0] ? argv[0] : "prefilter");
    return 1;
  }

  // User name: converted, its login part (the first 32 bytes, or 96 on a
  // UTF-8 printer) kept for the accounting login name before the validation
  // may replace it.
  ConvertStdUserName(argv[2]);

  Install(SIGTERM, SignalHandler);
  if (edition.handleSigpipe) Install(SIGPIPE, SignalPipeHandler);

  // Nothing goes to the printer before the job's first byte: a job that
  // cannot be opened or read is refused, an empty one ends as pstops ends on
  // an empty file.
  JobInput job;
  const JobOpenResult opened = OpenJobInput(argc, argv, &job);
  if (opened != JobOpenResult::Opened) {
    CloseFilterPPD();
    return opened == JobOpenResult::Cancelled ? 0 : 1;
  }

  InvalidateStdUserName();
  if (!strchr(argv[3], '\r') && !strchr(argv[3], '\n')) {
    ConvertStdDocumentName(argv[3]);
    InvalidateStdDocumentNameForProductType(argc, argv);
  }

  InializeDescriptionTable();
  if (edition.jobCopy) OpenJobCopy(nullptr, 0);
  // The address only when a line reads it: its lookup may take seconds.
  if (edition.clientHostLookup)
    GetClientHostDeferringAddress(HostNameStr, IPAddressStr);
  else
    GetClientHostDeferringAddress(nullptr, nullptr);  // no lookup left from an earlier job
  setvbuf(stderr, nullptr, _IONBF, 0);

  const FilterModules* m = edition.modules;
  if (m->GetTicketFromPDE) m->GetTicketFromPDE(argc, argv);
  CommentTakeChainCopies(job.chainCopies);
  OutputVQJLCommand(argc, argv);

  int copied = DecompositionMode() ? OutputPSStreamtoFileandInsertPJLforFeaturePDE(argc, argv, job)
                                   : OutputPSStream(argc, argv, job);
  CloseJobInput(&job);

  // The end of job follows also a cancelled or failed copy.
  if (edition.writeTrailer) OutputVQJLCommandFromArray(argc, argv, prtFmtTableVQJLTrailer, numFmtTableVQJLTrailer);
  // Output that could not be written (a closed stream, a full disk, EIO) is
  // a failure, never reported as success; a broken pipe has its own status.
  const bool written = fflush(FilterOut()) == 0 && !ferror(FilterOut());
  if (!written && copied && !CancelJobForPipe)
    fprintf(stderr, "ERROR: Unable to write print data: %s\n", strerror(errno));
  CloseJobCopy();
  CloseFilterPPD();
  return (CancelJobForPipe || !copied || !written) ? 1 : 0;
}
