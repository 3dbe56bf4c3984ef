#pragma once
// One job of a prefilter: the record RunPrefilter makes from the program's
// arguments and hands down to every phase, as CUPS's pstops hands down its
// document. It holds what the job is (edition, arguments, options parsed
// once, PPD, input), what its readers made of it (the per-job texts and the
// option records, under the names their readers and writers have always
// used), where its bytes go (the printer stream, the job copy) and what an
// edition keeps of the job its own way (its record, its logs).
//
// Nothing of a job lives outside it, except the two flags the signal
// handlers set, which a handler may only reach as volatile globals.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "CommonSource/FilterFrame/ClientAddress.h"
#include "CommonSource/FilterFrame/FilterEdition.h"
#include "CommonSource/FilterFrame/CopyCounts.h"
#include "CommonSource/FilterFrame/JobForm.h"
#include "CommonSource/FilterFrame/JobColor.h"
#include "CommonSource/FilterFrame/JobInput.h"
#include "CommonSource/FilterFrame/JobOptions.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/PageOptions.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/PassModes.h"
#include "CommonSource/FilterFrame/WatermarkPS.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "platform/cups/Cups.h"

// Sizes of the per-job texts: the usable bytes; every text has one more
// byte for its terminating zero.
constexpr int kStdNameSize = 255;       // StdDocumentName, PTStdDocumentName; the user name's usual limit
constexpr int kStdJBAUserNameSize = 32; // the login name's usual limit (bytes)
// A UTF-8 printer (FilterEdition::utf8PrinterAttribute) keeps the user name
// in UTF-8: up to 765 bytes, its login part up to 96 bytes (32 UTF-16 units).
constexpr int kStdUserNameUTF8Size = 765;
constexpr int kStdJBAUserNameUTF8Size = 96;
constexpr int kJBAUserNameUnits = 32;
constexpr int kUserNameUnits = 255;     // a longer UTF-8 user name keeps this many UTF-16 units
constexpr int kStdInfoSize = 255;       // layout and paper texts

// Set by SIGTERM: the copy stops at the next page end.
extern volatile sig_atomic_t CancelJob;
// Set by SIGPIPE: the run goes to its end and exits with status 1.
extern volatile sig_atomic_t CancelJobForPipe;

struct EditionTickets;
struct EditionPJLTables;

// The record an edition keeps of a job besides the frame's (made by its
// FilterModules::MakeEditionJob, held by FilterJob::editionJob): the
// QuillMark line's option records and texts.
struct EditionJob {
  virtual ~EditionJob() = default;
};

struct FilterJob {
  // The job from the program's arguments (argc 6 or 7), its options parsed;
  // the printer stream is `out`. The PPD is opened by OpenFilterPPD.
  FilterJob(const FilterEdition& edition, int argc, char* argv[], FILE* out = stdout);
  ~FilterJob();
  FilterJob(const FilterJob&) = delete;
  FilterJob& operator=(const FilterJob&) = delete;

  // ---- What the job is ----
  const FilterEdition& edition;
  int argc;
  char** argv;  // program, job-id, user, title, copies, options[, file]
  JobOptions options;
  // How many copies, and who makes them: asked for in the arguments, the
  // rest from the job's header comments once they are read (CopyCounts.h).
  CopyCounts copies;
  ppd_file_t* ppd = nullptr;  // the printer's PPD; null: none, or it would not open
  // Each option's choice of that PPD as CUPS marks it for the job (its
  // defaults, then the options), made when the PPD opens: what the readers
  // of a PPD option read (PpdAttr.h).
  MarkedChoices ppdChoices;
  // CUPS's page and paper options, decoded when the record is made and again
  // when its PPD opens (the PPD completes the output order and the turn).
  PageOptions pageOptions;
  // The job's colour, decided when its PPD opens (JobColor.h).
  JobColor color;
  JobInput input;             // the job's bytes (JobInput.h)

  // ---- Where its bytes go (YWOutput.h) ----
  FILE* out;                   // the printer stream
  // While the job runs (RunJob), `out` is this counted stream in front of
  // the stream the program was given: what the printer took of it.
  CountedStream* outCount = nullptr;
  FILE* gJobFilefp = nullptr;  // the job copy, while it is open
  std::string jobCopyPath;     // its path, for the messages about it
  PendingOutput pending;       // bytes the stream copy holds back

  // ---- Per-job texts ----
  char StdUserName[kStdUserNameUTF8Size + 1] = {};        // converted, validated user (argument 2)
  char StdJBAUserName[kStdJBAUserNameUTF8Size + 1] = {};  // its login part (first 32 bytes before validation)
  char StdDocumentName[kStdNameSize + 1] = {};            // converted, fitted title (argument 3)
  char PTStdDocumentName[kStdNameSize + 1] = {};          // document name of the print-type JOBNAME line
  char HostNameStr[kHostNameSize + 1] = {};               // client host name
  ClientAddressText IPAddressStr;                         // "I"+8 hex / "6"+32 hex, or empty
  // N-up, layout and paper-rectangle texts, filled by the accounting ticket table.
  char StdNUpInfo[kStdInfoSize + 1] = {};
  char StdLayoutInfo[kStdInfoSize + 1] = {};
  char StdLayoutDirectionInfo[kStdInfoSize + 1] = {};
  char StdLayoutRowInfo[kStdInfoSize + 1] = {};
  char StdLayoutColumnInfo[kStdInfoSize + 1] = {};
  char StdPaperInfoRectOriginXKey[kStdInfoSize + 1] = {};
  char StdPaperInfoRectOriginYKey[kStdInfoSize + 1] = {};
  char StdPaperInfoRectHeightKey[kStdInfoSize + 1] = {};
  char StdPaperInfoRectWidthKey[kStdInfoSize + 1] = {};
  char StdAdobePaperInfoRectOriginXKey[kStdInfoSize + 1] = {};
  char StdAdobePaperInfoRectOriginYKey[kStdInfoSize + 1] = {};
  char StdAdobePaperInfoRectHeightKey[kStdInfoSize + 1] = {};
  char StdAdobePaperInfoRectWidthKey[kStdInfoSize + 1] = {};

  // ---- The option records (OptionRecords.h), filled by the ticket tables ----
  VqjlOptionPrintType vqjlOptionPrintType = {};
  VqjlOptionJBA vqjlOptionJBA = {};
  VqjlOptionFeatures vqjlOptionFeatures = {};
  PsOptionWatermark psOptionWatermark = {};
  PsOptionComment psoptioncomment = {};
  PsOptionPBind psoptionpbind = {};
  PsOptionSpecialPage psOptionSpecialPage = {};

  // The tables the edition reads and writes for this printer (set at
  // start-up by the edition's InializeDescriptionTableFromFilter).
  const EditionTickets* tickets = nullptr;
  const EditionPJLTables* pjlTables = nullptr;

  // ---- What the PostScript pass found and the watermark keeps ----
  // Which PostScript the job is, decided once by the pass (PostScriptPass.h)
  // from the names its prolog defines, and read by every hook.
  JobForm form = JobForm::Undecided;
  JobPageEndNames pageEndNames;  // JobForm.h
  WatermarkJob watermark;        // WatermarkPS.h

  // ---- The edition's own (FilterEdition.h: FilterModules) ----
  std::unique_ptr<EditionJob> editionJob;  // its records and texts; null for an edition without
  FILE* debugLog = nullptr;                // its debug log (OpenLogs), closed with the job; null: none
  FILE* errorLog = nullptr;                // its error log, alike
  FILE* streamLog = nullptr;               // while set, takes the printer stream's bytes too (YWOutput.h)
};
