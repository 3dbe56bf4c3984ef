// Job flow of the QuillMark-line prefilter.
#include "CommonSource/FilterFrame/quill/QuillJobFlow.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/JobInput.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/StreamScanner.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "CommonSource/FilterFrame/quill/PrinterLanguage.h"
#include "CommonSource/FilterFrame/quill/EditionQuill.h"
#include "CommonSource/FilterFrame/quill/QuillLog.h"
#include "CommonSource/FilterFrame/quill/QuillPJL.h"
#include "CommonSource/FilterFrame/quill/QuillTickets.h"

namespace quill {

void SignalHandler(int) { CancelJob = 1; }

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

int RunQuillPrefilter(int argc, char* argv[]) {
  SetCurrentEdition(kEditionQuill);
  ResetFilterGlobals();
  ResetQuillTickets();
  ResetQuillTexts();
  ResetWatermarkState();
  SetWatermarkShowText(WatermarkShowText());
  HoldClosedStandardOutput();
  if (argc != 6 && argc != 7) {
    fputs("ERROR: (filter) job-id user title copies options [file]\n", stderr);
    return 1;
  }

  OpenQuillLogs(argc, argv);
  InstallSignalHandler();
  // Nothing goes to the printer before the job's first byte (JobInput.h).
  JobInput job;
  const JobOpenResult opened = OpenJobInput(argc, argv, &job);
  if (opened != JobOpenResult::Opened) {
    CloseQuillLogs();
    return opened == JobOpenResult::Cancelled ? 0 : 1;
  }
  GetNUp(argv[5]);
  ppd_file_t* ppd = FilterPPD();
  InializeDescriptionTable(argv[2], argv[3], ppd);

  setvbuf(stderr, nullptr, _IONBF, 0);
  const bool decomposition = ppd && ppdFindAttr(ppd, "WQPSDecompMode", nullptr);
  const int accounting = GetJBATicketFromPDE(argc, argv, ppd);
  const int secure = GetSecureTicketFromPDE(argc, argv, ppd);
  GetWaterMarkTicketFromPDE(argc, argv, ppd);

  if (accounting || secure || decomposition) {
    OutputVQJLStartCommand();
    SetPrinterEncodingStr(ppd, PrtLanguageEncoding, kQuillTextSize);
    OutputPrtEncodingCommand();
  }
  if (accounting) OutputJBAVQJLCommand();
  if (secure) OutputSecureVQJLCommand();
  if (!decomposition && (accounting || secure)) OutputEnterPSVQJLCommand();

  // The debug log takes the copied job the way a job copy would.
  gJobFilefp = DebugLog();
  const int copied = decomposition ? OutputPSStreamtoFileandInsertPJLforFeaturePDE(argc, argv, job)
                                   : OutputPSStream(argc, argv, job);
  CloseJobInput(&job);
  if (gJobFilefp) fflush(gJobFilefp);
  gJobFilefp = nullptr;

  CloseFilterPPD();
  // The end of job follows also a stopped or failed copy.
  OutputVQJLEOJCommand();
  // Output that could not be written (a full disk, a closed stream) is a
  // failure, never reported as success.
  const bool written = fflush(FilterOut()) == 0 && !ferror(FilterOut());
  if (!written && copied) fprintf(stderr, "ERROR: Unable to write print data: %s\n", strerror(errno));
  CloseQuillLogs();
  return copied && written ? 0 : 1;
}

}  // namespace quill
