// Job-information comments, booklet, line-weight and render-mode lines.
#include "CommonSource/FilterFrame/JobInfo.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/TemplateEngine.h"
#include "CommonSource/FilterFrame/OptionTables.h"
#include "CommonSource/FilterFrame/YWOutput.h"

namespace {

bool Is(const char* field, const char* text) { return std::strcmp(field, text) == 0; }
bool Has(const char* field, const char* text) { return std::strstr(field, text) != nullptr; }

// Each write takes job.out as it stands at the call, so the lines go to the counted stream that
// RunJob puts there for the length of the job.
void Put(FilterJob& job, const char* line) { YWfputs(job, line, job.out); }
void Put(FilterJob& job, const std::string& line) { YWfputs(job, line.c_str(), job.out); }

// A finishing choice that means "off": "None", and for a Boolean PPD option
// also "False" or "Off" in any letter case (a Boolean punch or staple left
// off is no punch or staple).
bool ChoiceMeansOff(const FilterJob& job, const char* keyword, const char* choice) {
  // Tested before the PPD is looked at, so "None" means off even for a job whose PPD did not open.
  if (Is(choice, "None")) return true;
  ppd_option_t* o = job.ppd ? ppdFindOption(job.ppd, keyword) : nullptr;
  // Only a Boolean option gives "False" and "Off" this meaning. For another kind of option, or one
  // the PPD lacks, they are choices like the rest and count as on.
  if (!o || o->ui != PPD_UI_BOOLEAN) return false;
  return strcasecmp(choice, "False") == 0 || strcasecmp(choice, "Off") == 0;
}

// Copies: those the job says the printer must make, else the dialog's key
// when the job carries it, else CUPS's copies argument (CopyCounts.h).
// Collation as CUPS's options ask for it (PageOptions); none leaves it
// empty: no copies lines.
void CompleteCopiesAndCollation(FilterJob& job) {
  PsOptionComment& C = job.psoptioncomment;
  const PageOptions& page = job.pageOptions;
  // Where the job says nothing and the dialog's key is there, neither branch runs and C.copies
  // keeps what the ticket table put in it.
  if (job.copies.saidByJob)
    C.copies = job.copies.printer;
  else if (!job.options.Find("com.apple.print.PrintSettings.PMCopies..n."))
    C.copies = job.copies.asked;
  if (page.collation == PageOptions::Collation::Collate) std::snprintf(C.collate, sizeof C.collate, "collate");
  if (page.collation == PageOptions::Collation::NoCollate) std::snprintf(C.collate, sizeof C.collate, "nocollate");
}

}  // namespace

// Fills job.psoptioncomment, which the writers below read, so it has to run before them. The
// table's values come first, then the corrections that depend on them.
int CommentGetTicketFromPDE(FilterJob& job) {
  PsOptionComment& C = job.psoptioncomment;
  C = PsOptionComment();
  GetTicketFromArrayForPJL(job, job.tickets->comment);

  CompleteCopiesAndCollation(job);
  // An edge of 0 overrules even a two-sided text. Empty sides with edge 2 become "one-sided" here,
  // yet still give DUPLEX later, as the writer tests the edge along with the text.
  if (!*C.sides || C.DuplexBindingEdge == 0) {
    std::snprintf(C.sides, sizeof C.sides, "one-sided");
  }
  // Has to follow the one-sided default: a booklet with no sides chosen would otherwise stay
  // "one-sided".
  if (*C.ZRSignature && !Is(C.ZRSignature, "None")) {
    std::snprintf(C.sides, sizeof C.sides, "two-sided-short-edge");
  }
  // -1 marks a value the ticket left unset. The booklet's page direction is worked out from this
  // orientation, so it needs a real value by then.
  if (C.orientation == -1) C.orientation = 1;
  if (C.layoutDirection == -1) C.layoutDirection = 1;
  return 1;
}

void OutputVQJLCommandforCommentBegin(FilterJob& job) {
  Put(job, "@PJL COMMENT YWJOBINFO BEGIN\n");
  Put(job, "@PJL COMMENT YWJOBINFO PDLTYPE=PDL[POSTSCRIPT]:VERSION[3]\n");
  Put(job, "@PJL COMMENT YWJOBINFO JOBTYPE=PRINT\n");
}

// An empty field writes no line, so the block names only what the job settled.
void OutputVQJLCommandforCommentBasic(FilterJob& job) {
  PsOptionComment& C = job.psoptioncomment;
  if (*C.collate) {
    const std::string copies = std::to_string(C.copies);
    // The count goes to one line and 1 to the other: 3 copies give JOBCOPIES=3 and PAGECOPIES=1
    // when collated, PAGECOPIES=3 and JOBCOPIES=1 when not.
    if (Is(C.collate, "collate")) {
      Put(job, "@PJL COMMENT YWJOBINFO JOBCOPIES=" + copies + "\n");
      Put(job, "@PJL COMMENT YWJOBINFO PAGECOPIES=1\n");
    } else {
      Put(job, "@PJL COMMENT YWJOBINFO PAGECOPIES=" + copies + "\n");
      Put(job, "@PJL COMMENT YWJOBINFO JOBCOPIES=1\n");
    }
  }

  if (*C.sides) {
    // The first match wins, and text and edge count alike: "one-sided" with edge 3 is reported as
    // TUMBLE.
    if (Is(C.sides, "two-sided-long-edge") || C.DuplexBindingEdge == 2) {
      Put(job, "@PJL COMMENT YWJOBINFO DUPLEXTYPE=DUPLEX\n");
    } else if (Is(C.sides, "two-sided-short-edge") || C.DuplexBindingEdge == 3) {
      Put(job, "@PJL COMMENT YWJOBINFO DUPLEXTYPE=TUMBLE\n");
    } else if (Is(C.sides, "one-sided") || C.DuplexBindingEdge == 1) {
      Put(job, "@PJL COMMENT YWJOBINFO DUPLEXTYPE=SIMPLEX\n");
    }
  }

  switch (job.color.mode) {
    case JobColor::Mode::Color: Put(job, "@PJL COMMENT YWJOBINFO COLORMODE=COLOR\n"); break;
    case JobColor::Mode::Grayscale: Put(job, "@PJL COMMENT YWJOBINFO COLORMODE=GRAYSCALE\n"); break;
    case JobColor::Mode::NoLine: break;
  }

  if (*C.numberUp) Put(job, FitPJLLine(job, "@PJL COMMENT YWJOBINFO NUP=", C.numberUp, "\n"));

  if (*C.ZRStaple) {
    // "SaddleStaple" is reported as OFF here, like a staple that is off.
    Put(job, ChoiceMeansOff(job, "ZRStaple", C.ZRStaple) || Is(C.ZRStaple, "SaddleStaple")
            ? "@PJL COMMENT YWJOBINFO STAPLE=OFF\n"
            : "@PJL COMMENT YWJOBINFO STAPLE=ON\n");
  }
  if (*C.ZRPunch) {
    Put(job, ChoiceMeansOff(job, "ZRPunch", C.ZRPunch) ? "@PJL COMMENT YWJOBINFO PUNCH=OFF\n"
                                             : "@PJL COMMENT YWJOBINFO PUNCH=ON\n");
  }

  if (*C.ZRSignature) {
    if (Is(C.ZRSignature, "None") || !*C.ZRSigVol) {
      Put(job, "@PJL COMMENT YWJOBINFO BOOKLETTYPE=TYPE[NOBOOKLET]\n");
    } else if (Is(C.ZRSigVol, "None")) {
      Put(job, "@PJL COMMENT YWJOBINFO BOOKLETTYPE=TYPE[NONEDIVIDE]\n");
    } else {
      // "5Sheets" gives the threshold 5; the field keeps the cut value.
      if (char* sheet = std::strstr(C.ZRSigVol, "Sheet")) *sheet = '\0';
      // The cut is made in the job's record, so later readers see "5" and no longer "5Sheets". It
      // is still neither empty nor "None", which is what the booklet lines test.
      Put(job, FitPJLLine(job, "@PJL COMMENT YWJOBINFO BOOKLETTYPE=TYPE[MANUALDIVIDE]:THRESHOLD[", C.ZRSigVol, "]\n"));
    }
  }
}

// Writes nothing unless the PPD gives the encoding as UTF-8; a missing attribute counts as another
// encoding.
void OutputVQJLCommandforBooklet(FilterJob& job) {
  const PsOptionComment& C = job.psoptioncomment;
  const char* encoding = FilterPPDAttrValue(job, "YWPrinterLanguageEncoding");
  if (!encoding || std::strcmp(encoding, "UTF-8") != 0) return;

  // Where the job information names a number-up, the number decided
  // (PageOptions::numberUp) turns the booklet's page.
  bool landscape = false;
  if (*C.numberUp) {
    const int n = job.pageOptions.numberUp;
    // 2-up and 6-up turn the result round: orientation 1 gives LANDSCAPE with 2-up but PORTRAIT
    // with 4-up, where 4 or 5 gives LANDSCAPE. Without a number-up the page stays PORTRAIT
    // whatever the orientation.
    if (n == 2 || n == 6) {
      landscape = C.orientation == 1 || C.orientation == 6;
    } else {
      landscape = C.orientation == 4 || C.orientation == 5;
    }
  }
  Put(job, landscape ? "@PJL SET JOBATTR=\"@DIND=LANDSCAPE\"\n" : "@PJL SET JOBATTR=\"@DIND=PORTRAIT\"\n");

  if (*C.ZRSignature) {
    if (Is(C.ZRSignature, "None")) {
      Put(job, "@PJL SET JOBATTR=\"@DIBB=OFF\"\n");
      Put(job, "@PJL SET JOBATTR=\"@DIBK=OFF\"\n");
    } else {
      // A signature naming neither side gets no DIBB line, but its DIBK line is still written.
      if (Has(C.ZRSignature, "Left")) {
        Put(job, "@PJL SET JOBATTR=\"@DIBB=LEFT\"\n");
      } else if (Has(C.ZRSignature, "Right")) {
        Put(job, "@PJL SET JOBATTR=\"@DIBB=RIGHT\"\n");
      }
      Put(job, !*C.ZRSigVol || Is(C.ZRSigVol, "None") ? "@PJL SET JOBATTR=\"@DIBK=NONEDIVIDE\"\n"
                                                 : "@PJL SET JOBATTR=\"@DIBK=MANUALDIVIDE\"\n");
    }
  }
}

void OutputVQJLCommandOthers(FilterJob& job) {
  const char* weight = job.psoptioncomment.ZRLineWeightAdjustment;
  if (*weight) {
    if (Is(weight, "Normal")) {
      // Only the first digit is used, and the word gives its sign: a value with "Strongly" and 2
      // writes -2, one with "Weakly" and 2 writes 2. With a digit but neither word, no line is
      // written.
      Put(job, "@PJL SET JOBATTR=\"@LWAD=0\"\n");
    } else if (const char* digit = std::strpbrk(weight, "0123456789")) {
      if (Has(weight, "Strongly")) {
        Put(job, std::string("@PJL SET JOBATTR=\"@LWAD=-") + *digit + "\"\n");
      } else if (Has(weight, "Weakly")) {
        Put(job, std::string("@PJL SET JOBATTR=\"@LWAD=") + *digit + "\"\n");
      }
    }
  }

  switch (job.color.mode) {
    case JobColor::Mode::Color: Put(job, "@PJL SET RENDERMODE=COLOR\n"); break;
    case JobColor::Mode::Grayscale: Put(job, "@PJL SET RENDERMODE=GRAYSCALE\n"); break;
    case JobColor::Mode::NoLine: break;
  }
}
