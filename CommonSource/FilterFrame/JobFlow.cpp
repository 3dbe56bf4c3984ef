// Program entry and job flow of a prefilter.
#include "CommonSource/FilterFrame/JobFlow.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "CommonSource/FilterFrame/ClientAddress.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/FilterMessage.h"
#include "CommonSource/FilterFrame/JobInfo.h"
#include "CommonSource/FilterFrame/JobInput.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "CommonSource/FilterFrame/YWOutput.h"

void SignalHandler(int) { CancelJob = 1; }
void SignalPipeHandler(int) { CancelJobForPipe = 1; }

static void Install(int sig, void (*handler)(int)) {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, nullptr);
}

static const char* AttrValue(const FilterJob& job, const char* name, bool* present) {
  ppd_attr_t* a = FindPPDAttrByEditionRule(job, name);
  *present = a != nullptr;
  return a && a->value ? a->value : "";
}

bool JobInfoBlockWanted(const FilterJob& job) {
  const FilterEdition& e = job.edition;
  if (!e.jobInfoBlock) return false;
  bool hasEncoding, hasModel, hasComment;
  const char* encoding = AttrValue(job, "YWPrinterLanguageEncoding", &hasEncoding);
  const char* comment = AttrValue(job, "CommentOn", &hasComment);
  bool commentOn = hasComment && strcmp(comment, "True") == 0;
  if (hasEncoding) return strcmp(encoding, "UTF-8") != 0 || commentOn;
  const char* model = AttrValue(job, "PCFileName", &hasModel);
  if (!hasModel) return false;
  for (const char* const* m = e.modelsWithComment; m && *m; ++m)
    if (strstr(model, *m)) return true;
  return commentOn;
}

void OutputCodeSetLine(FilterJob& job, const CodeSetRule& rule) {
  if (!job.ppd) return;
  ppd_attr_t* a = FindPPDAttrByEditionRule(job, rule.attribute);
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
  YWfputs(job, line, job.out);
}

bool DecompositionMode(const FilterJob& job) {
  const char* attr = job.edition.decompAttribute;
  if (!attr) return false;
  if (job.edition.decompWhenPresent) return job.ppd && ppdFindAttr(job.ppd, attr, nullptr);
  const char* v = FilterPPDAttrValue(job, attr);
  return v && strcmp(v, "1") == 0;
}

void OutputVQJLCommand(FilterJob& job) {
  const FilterEdition& e = job.edition;
  const FilterModules* m = e.modules;
  if (m->InjectVQIFCommandSP) m->InjectVQIFCommandSP(job);
  OutputVQJLCommandFromArray(job, prtFmtTableVQJLHead, numFmtTableVQJLHead);
  if (m->OutputCodeSetLine) {
    m->OutputCodeSetLine(job);
  } else if (e.codeSet) {
    OutputCodeSetLine(job, *e.codeSet);
  }
  if (e.writeJobModeLine) OutputVQJLCommandFromArray(job, prtFmtTableVQJLJobMode, numFmtTableVQJLJobMode);
  if (m->OutputVQJLCommandFromFilter) m->OutputVQJLCommandFromFilter(job);
  if (m->OutputVQJLCommandforPerfectBind) m->OutputVQJLCommandforPerfectBind(job);
  if (m->OutputVQJLCommandforBooklet) m->OutputVQJLCommandforBooklet(job);
  if (m->OutputVQJLCommandOthers) m->OutputVQJLCommandOthers(job);
  if (JobInfoBlockWanted(job)) {
    YWfputs(job, "@PJL COMMENT YWJOBINFO VERSION=1.3.0\n", job.out);
    if (m->OutputVQJLCommandforCommentBegin) m->OutputVQJLCommandforCommentBegin(job);
    if (m->OutputVQJLCommandforCommentBasic) m->OutputVQJLCommandforCommentBasic(job);
    YWfputs(job, "@PJL COMMENT YWJOBINFO END\n", job.out);
  }
  if (!DecompositionMode(job)) OutputVQJLCommandFromArray(job, prtFmtTableEnterPS, numFmtTableEnterPS);
}

int RunPrefilter(int argc, char* argv[], const FilterEdition& edition, FILE* out) {
  HoldClosedStandardOutput();
  if (argc < 6 || argc > 7 || !argv) return FilterUsage(argv ? argv[0] : nullptr);
  FilterJob job(edition, argc, argv, out);
  return RunJob(job);
}

// The printer stream counted while the job runs (YWOutput.h: CountedStream),
// the stream the program was given back at its end.
class CountedPrinterStream {
 public:
  explicit CountedPrinterStream(FilterJob& job)
      : job_(job), given_(job.out), counted_(job.out, !job.edition.handleSigpipe) {
    if (!counted_.stream()) return;
    job.out = counted_.stream();
    job.outCount = &counted_;
  }
  ~CountedPrinterStream() {
    if (job_.outCount != &counted_) return;
    fflush(job_.out);
    job_.out = given_;
    job_.outCount = nullptr;
  }
  bool made() const { return counted_.stream() != nullptr; }

 private:
  FilterJob& job_;
  FILE* given_;
  CountedStream counted_;
};

// The job's result, made once at its end from the pass's: a printer stream
// whose reader went away (SIGPIPE, in the pass or at the end of job) has its
// own status; output that could not be written (a closed stream, a full
// disk, EIO), the end of job's too, is a failure, never reported as success.
// A failure of the job's input or of the staging file stands as the pass
// said it.
static PassResult JobResult(const PassResult& pass, FILE* out) {
  const bool printerStream = pass.outcome == PassOutcome::Done || pass.outcome == PassOutcome::Stopped ||
                             pass.outcome == PassOutcome::WriteFailed;
  if (!printerStream) return pass;
  if (CancelJobForPipe) return {PassOutcome::PipeClosed, EPIPE};
  if (pass.outcome == PassOutcome::WriteFailed) return pass;
  if (fflush(out) != 0 || ferror(out)) return {PassOutcome::WriteFailed, errno};
  return pass;
}

int RunJob(FilterJob& job) {
  const FilterEdition& edition = job.edition;
  const FilterModules* m = edition.modules;
  CancelJob = 0;
  CancelJobForPipe = 0;
  CountedPrinterStream printer(job);
  if (!printer.made()) {
    FilterMessage(FilterMessageLevel::Error, "Unable to write print data: %s", strerror(ENOMEM));
    return 1;
  }
  if (m->OpenLogs) m->OpenLogs(job);
  OpenFilterPPD(job);

  // User name: converted, its login part (the first 32 bytes, or 96 on a
  // UTF-8 printer) kept for the accounting login name before the validation
  // may replace it.
  if (edition.stdJobTexts) ConvertStdUserName(job, job.argv[2]);

  Install(SIGTERM, SignalHandler);
  if (edition.handleSigpipe) Install(SIGPIPE, SignalPipeHandler);

  // Nothing goes to the printer before the job's first byte: a job that
  // cannot be opened or read is refused, an empty one ends as pstops ends on
  // an empty file.
  const JobOpenResult opened = OpenJobInput(job);
  if (opened == JobOpenResult::Unreadable) return ReportResult({PassOutcome::ReadFailed, job.input.error});
  if (opened != JobOpenResult::Opened) return opened == JobOpenResult::Cancelled ? 0 : 1;
  // The header comments say how many copies the printer must still make.
  job.copies.TakeHeader(job.input.chainCopies);

  if (edition.stdJobTexts) {
    InvalidateStdUserName(job);
    const char* title = job.argv[3];
    if (!strchr(title, '\r') && !strchr(title, '\n')) {
      ConvertStdDocumentName(job, title);
      InvalidateStdDocumentNameForProductType(job);
    }
  }

  InializeDescriptionTable(job);
  if (edition.keepJobFile) OpenJobCopy(job, nullptr, 0);
  // The address only when a line reads it: its lookup may take seconds.
  if (edition.clientHostLookup) GetClientHostDeferringAddress(job);
  setvbuf(stderr, nullptr, _IONBF, 0);

  if (m->GetTicketFromPDE) m->GetTicketFromPDE(job);
  if (m->OutputHeader)
    m->OutputHeader(job);
  else
    OutputVQJLCommand(job);

  // An edition's debug log takes the copied job as the printer gets it.
  if (edition.debugLogTakesCopy) job.streamLog = job.debugLog;
  const PassResult pass =
      DecompositionMode(job) ? OutputPSStreamtoFileandInsertPJLforFeaturePDE(job) : OutputPSStream(job);
  CloseJobInput(&job.input);
  if (job.streamLog) fflush(job.streamLog);
  job.streamLog = nullptr;

  // The end of job follows also a stopped or failed copy.
  if (edition.writeTrailer) {
    if (m->OutputTrailer)
      m->OutputTrailer(job);
    else
      OutputVQJLCommandFromArray(job, prtFmtTableVQJLTrailer, numFmtTableVQJLTrailer);
  }
  const PassResult result = JobResult(pass, job.out);
  CloseJobCopy(job);
  return ReportResult(result);
}

int ReportResult(const PassResult& result) {
  const char* cause = strerror(result.error ? result.error : EIO);
  switch (result.outcome) {
    case PassOutcome::Done:
    case PassOutcome::Stopped:
      return 0;
    case PassOutcome::PipeClosed:
      return 1;
    case PassOutcome::ReadFailed:
      // Standard input that is a folder is refused before it is read.
      FilterMessage(FilterMessageLevel::Error, "Unable to read print data: %s",
                    result.error == EISDIR ? "standard input is a folder" : cause);
      return 1;
    case PassOutcome::WriteFailed:
      FilterMessage(FilterMessageLevel::Error, "Unable to write print data: %s", cause);
      return 1;
    case PassOutcome::StagingNotMade:
      FilterMessage(FilterMessageLevel::Error, "Unable to create temporary file: %s", cause);
      return 1;
    case PassOutcome::StagingFailed:
      FilterMessage(FilterMessageLevel::Error, "Unable to write temporary file: %s", cause);
      return 1;
  }
  return 1;
}
