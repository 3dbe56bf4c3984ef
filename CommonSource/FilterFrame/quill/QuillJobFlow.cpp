// Job flow of the QuillMark-line prefilter.
#include "CommonSource/FilterFrame/quill/QuillJobFlow.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "CommonSource/FilterFrame/FilterMessage.h"
#include "CommonSource/FilterFrame/JobInput.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "CommonSource/FilterFrame/quill/PrinterLanguage.h"
#include "CommonSource/FilterFrame/quill/QuillJob.h"
#include "CommonSource/FilterFrame/quill/QuillLog.h"
#include "CommonSource/FilterFrame/quill/QuillPJL.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"

namespace quill {

void SignalHandler(int) { CancelJob = 1; }

QuillJob::QuillJob(int argc, char* argv[], FILE* out) : frame(kEditionQuill, argc, argv, out) {}

namespace {

void InstallSignalHandler() {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = SignalHandler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
}

}  // namespace

int RunQuillPrefilter(int argc, char* argv[], FILE* out) {
  HoldClosedStandardOutput();
  if (argc != 6 && argc != 7) return FilterUsage(argv ? argv[0] : nullptr);
  QuillJob job(argc, argv, out);
  return RunQuillJob(job);
}

int RunQuillJob(QuillJob& job) {
  FilterJob& frame = job.frame;
  CancelJob = 0;
  SetWatermarkShowText(frame, job.showText);

  OpenQuillLogs(frame.argc, frame.argv, frame.options);
  OpenFilterPPD(frame);
  InstallSignalHandler();
  // Nothing goes to the printer before the job's first byte (JobInput.h).
  const JobOpenResult opened = OpenJobInput(frame);
  if (opened != JobOpenResult::Opened) {
    CloseQuillLogs();
    return opened == JobOpenResult::Cancelled ? 0 : 1;
  }
  GetNUp(job);
  ppd_file_t* ppd = frame.ppd;
  InializeDescriptionTable(job);

  setvbuf(stderr, nullptr, _IONBF, 0);
  const bool decomposition = ppd && ppdFindAttr(ppd, "WQPSDecompMode", nullptr);
  const int accounting = GetJBATicketFromPDE(job);
  const int secure = GetSecureTicketFromPDE(job);
  GetWaterMarkTicketFromPDE(job);

  if (accounting || secure || decomposition) {
    OutputVQJLStartCommand(job);
    SetPrinterEncodingStr(ppd, job.PrtLanguageEncoding, kQuillTextSize);
    OutputPrtEncodingCommand(job);
  }
  if (accounting) OutputJBAVQJLCommand(job);
  if (secure) OutputSecureVQJLCommand(job);
  if (!decomposition && (accounting || secure)) OutputEnterPSVQJLCommand(job);

  // The debug log takes the copied job the way a job copy would.
  frame.gJobFilefp = DebugLog();
  const int copied = decomposition ? OutputPSStreamtoFileandInsertPJLforFeaturePDE(frame) : OutputPSStream(frame);
  CloseJobInput(&frame.input);
  if (frame.gJobFilefp) fflush(frame.gJobFilefp);
  frame.gJobFilefp = nullptr;

  // The end of job follows also a stopped or failed copy.
  OutputVQJLEOJCommand(job);
  // Output that could not be written (a full disk, a closed stream) is a
  // failure, never reported as success.
  const bool written = fflush(frame.out) == 0 && !ferror(frame.out);
  if (!written && copied) FilterMessage(FilterMessageLevel::Error, "Unable to write print data: %s", strerror(errno));
  CloseQuillLogs();
  return copied && written ? 0 : 1;
}

}  // namespace quill
