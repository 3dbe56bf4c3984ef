// PJL of the QuillMark-line prefilter.
#include "CommonSource/FilterFrame/quill/QuillPJL.h"

#include <cstring>
#include <optional>
#include <string>

#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "CommonSource/FilterFrame/quill/PrinterLanguage.h"
#include "CommonSource/FilterFrame/quill/QuillLog.h"
#include "platform/text/Text.h"

namespace quill {

namespace {

// Writes a job's PJL lines from tables of templates. A row pairs a printf-like format with its
// values and its conditions on the job record; OutputQuillTable walks a table in order, skips rows
// whose conditions fail, expands the rest and sends the complete lines to the printer stream.
// GetNUp, InializeDescriptionTable and the ticket readers fill the fields that the rows read, so
// they have to run before the accounting and secure-print tables go out. FindPPDKeywordFunc also
// serves as a row condition.
constexpr int kOne = 1, kTwo = 2, kThree = 3, kFour = 4, kFive = 5;
constexpr char kUsePassword[] = "ZRJAUsePassword";

// The PPD lets the printer take a password ("ZRJAUsePassword").
#define HAS_PASSWORD_ATTR [](const QuillJob& job) { return FindPPDKeywordFunc(job.frame, kUsePassword, nullptr); }

// These four groups select the source of the user name. Manage type 2 takes the user fields and 1
// the administrator fields; list control 1 takes the retrieved name and 2 the typed one. A given
// pair of values matches at most one group, so at most one @JOAU line is written.
#define USER_LOGIN                                                                           \
  INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kTwo), INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, kOne), \
      NOT_EMPTY(JBAAutoRetrieveUserName)
#define USER_ENTERED                                                                         \
  INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kTwo), INT_IS(vqjlOptionJBA.JBAUserIDListCtrlTicket, kTwo), \
      NOT_EMPTY(vqjlOptionJBA.JBAUserIDTextEditTicket)
#define ADMIN_LOGIN                                                                          \
  INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kOne),                                    \
      INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, kOne), NOT_EMPTY(JBAAutoRetrieveUserName)
#define ADMIN_ENTERED                                                                        \
  INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kOne),                                    \
      INT_IS(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, kTwo), NOT_EMPTY(vqjlOptionJBA.JBAAdminUserIDTextEditTicket)

// Whether a line carries a password: it never reaches a log in readable form.
bool CarriesSecret(const QuillJob& job, const FmtArg* values, int count) {
  for (int i = 0; i < count; ++i) {
    const char* v = values[i].text;
    // Compared by address, not by content: a value is secret when it points at one of the three
    // password fields of the record. A password handed over as a copy would not be recognised
    // here.
    if (v && (v == job.vqjlOptionJBA.JBAUserPasswordTextEditTicket ||
              v == job.vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket || v == job.vqjlOptionSecure.PrintTypePassword))
      return true;
  }
  return false;
}

}  // namespace

// The percent sign goes in as a value because a bare one in the format would start a conversion.
// After ESC it begins the Universal Exit Language sequence, which brings the printer to PJL.
const QuillFmtTableItem kStartRows[] = {{"%c%c-12345X@PJL COMMENT ===from OS X===%c", {ESC, PCT, LF}}};
const QuillFmtTableRef prtStartFmtTable = FmtRows(kStartRows);
const QuillFmtTableItem kEncodingRows[] = {
    {"@PJL SET STRINGCODESET=%c%s%c%c", {DQ, TEXT(PrtLanguageEncoding), DQ, LF}, {NOT_EMPTY(PrtLanguageEncoding)}},
};
const QuillFmtTableRef prtEncodingFmtTable = FmtRows(kEncodingRows);

// Row order is the order of the lines sent. The Mac host name wins over the other host name, which
// is used when the first is empty. The password cases come in pairs because a %s with an empty
// text would drop the whole line; the second row has no %s and sends empty quotes. With type 2,
// control 1, user ann, no password and a PPD that has the password attribute, the lines include
// @PJL SET JOBATTR="@JOAU=ann" and @PJL SET JOBATTR="@JOEP=".
const QuillFmtTableItem kJBARows[] = {
    {"@PJL COMMENT DATE=%s\n", {TEXT(vqjlOptionJBA.JBADateStringTicket)}},
    {"@PJL COMMENT TIME=%s\n", {TEXT(vqjlOptionJBA.JBATimeStringTicket)}},
    {"@PJL COMMENT DNAME=%s\n", {TEXT(JBADocumentName)}},
    {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAMacHostNameStringTicket), DQ, LF},
     {NOT_EMPTY(vqjlOptionJBA.JBAMacHostNameStringTicket)}},
    {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAHostNameStringTicket), DQ, LF},
     {EMPTY(vqjlOptionJBA.JBAMacHostNameStringTicket), NOT_EMPTY(vqjlOptionJBA.JBAHostNameStringTicket)}},
    {"@PJL SET JOBATTR=%c@DAID=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAGroupIDTextEditTicket), DQ, LF},
     {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kTwo), NOT_EMPTY(vqjlOptionJBA.JBAGroupIDTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@DAID=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAAdminGroupIDTextEditTicket), DQ, LF},
     {INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, kOne), NOT_EMPTY(vqjlOptionJBA.JBAAdminGroupIDTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c", {DQ, TEXT(JBAAutoRetrieveUserName), DQ, LF}, {USER_LOGIN}},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAUserIDTextEditTicket), DQ, LF}, {USER_ENTERED}},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c", {DQ, TEXT(JBAAutoRetrieveUserName), DQ, LF}, {ADMIN_LOGIN}},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAAdminUserIDTextEditTicket), DQ, LF},
     {ADMIN_ENTERED}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAUserPasswordTextEditTicket), DQ, LF},
     {USER_LOGIN, NOT_EMPTY(vqjlOptionJBA.JBAUserPasswordTextEditTicket), HAS_PASSWORD_ATTR}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c", {DQ, DQ, LF},
     {USER_LOGIN, EMPTY(vqjlOptionJBA.JBAUserPasswordTextEditTicket), HAS_PASSWORD_ATTR}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAUserPasswordTextEditTicket), DQ, LF},
     {USER_ENTERED, NOT_EMPTY(vqjlOptionJBA.JBAUserPasswordTextEditTicket), HAS_PASSWORD_ATTR}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c", {DQ, DQ, LF},
     {USER_ENTERED, EMPTY(vqjlOptionJBA.JBAUserPasswordTextEditTicket), HAS_PASSWORD_ATTR}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), DQ, LF},
     {ADMIN_LOGIN, NOT_EMPTY(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), HAS_PASSWORD_ATTR}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c", {DQ, DQ, LF},
     {ADMIN_LOGIN, EMPTY(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), HAS_PASSWORD_ATTR}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), DQ, LF},
     {ADMIN_ENTERED, NOT_EMPTY(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), HAS_PASSWORD_ATTR}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c", {DQ, DQ, LF},
     {ADMIN_ENTERED, EMPTY(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), HAS_PASSWORD_ATTR}},
    {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", {DQ, TEXT(NUp), DQ, LF}},
    {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAIPAddressStringTicket), DQ, LF},
     {NOT_EMPTY(vqjlOptionJBA.JBAIPAddressStringTicket)}},
};
const QuillFmtTableRef prtJBAFmtTable = FmtRows(kJBARows);

// PrintType 1 writes nothing. With user name and password present, type 2 gives HOLD=STORE,
// HOLDTYPE=PRIVATE, USERNAME and HOLDENCRYPTKEY; type 5 differs in HOLDTYPE=SECURE. Type 3 gives
// HOLD=PROOF and USERNAME, type 4 HOLD=STORE, HOLDTYPE=PUBLIC and USERNAME. For types other than
// 1, DocumentNameType 1 adds the retrieved title, as empty quotes when there is none, and 2 adds
// the typed name, with no line when it is empty.
const QuillFmtTableItem kSecureRows[] = {
    {"@PJL SET HOLD=STORE\n", {},
     {INT_NOT(vqjlOptionSecure.PrintType, kOne), INT_NOT(vqjlOptionSecure.PrintType, kThree),
      NOT_EMPTY(vqjlOptionSecure.PrintTypeUserName)}},
    {"@PJL SET HOLDTYPE=PRIVATE\n", {},
     {INT_IS(vqjlOptionSecure.PrintType, kTwo), NOT_EMPTY(vqjlOptionSecure.PrintTypeUserName),
      NOT_EMPTY(vqjlOptionSecure.PrintTypePassword)}},
    {"@PJL SET HOLD=PROOF\n", {},
     {INT_IS(vqjlOptionSecure.PrintType, kThree), NOT_EMPTY(vqjlOptionSecure.PrintTypeUserName)}},
    {"@PJL SET HOLDTYPE=PUBLIC\n", {},
     {INT_IS(vqjlOptionSecure.PrintType, kFour), NOT_EMPTY(vqjlOptionSecure.PrintTypeUserName)}},
    {"@PJL SET HOLDTYPE=SECURE\n", {},
     {INT_IS(vqjlOptionSecure.PrintType, kFive), NOT_EMPTY(vqjlOptionSecure.PrintTypeUserName),
      NOT_EMPTY(vqjlOptionSecure.PrintTypePassword)}},
    {"@PJL SET USERNAME=%c%s%c%c", {DQ, TEXT(vqjlOptionSecure.PrintTypeUserName), DQ, LF},
     {INT_NOT(vqjlOptionSecure.PrintType, kOne), NOT_EMPTY(vqjlOptionSecure.PrintTypeUserName)}},
    {"@PJL SET HOLDENCRYPTKEY=%c%s%c%c", {DQ, TEXT(vqjlOptionSecure.PrintTypePassword), DQ, LF},
     {INT_NOT(vqjlOptionSecure.PrintType, kOne), INT_NOT(vqjlOptionSecure.PrintType, kThree),
      INT_NOT(vqjlOptionSecure.PrintType, kFour), NOT_EMPTY(vqjlOptionSecure.PrintTypeUserName),
      NOT_EMPTY(vqjlOptionSecure.PrintTypePassword)}},
    {"@PJL SET JOBNAME=%c%s%c\n", {DQ, TEXT(AutoRetrieveDocumentName), DQ},
     {INT_NOT(vqjlOptionSecure.PrintType, kOne), INT_IS(vqjlOptionSecure.DocumentNameType, kOne),
      NOT_EMPTY(AutoRetrieveDocumentName)}},
    {"@PJL SET JOBNAME=%c%c\n", {DQ, DQ},
     {INT_NOT(vqjlOptionSecure.PrintType, kOne), INT_IS(vqjlOptionSecure.DocumentNameType, kOne),
      EMPTY(AutoRetrieveDocumentName)}},
    {"@PJL SET JOBNAME=%c%s%c\n", {DQ, TEXT(vqjlOptionSecure.DocumentName), DQ},
     {INT_NOT(vqjlOptionSecure.PrintType, kOne), INT_IS(vqjlOptionSecure.DocumentNameType, kTwo),
      NOT_EMPTY(vqjlOptionSecure.DocumentName)}},
};
const QuillFmtTableRef prtSecureFmtTable = FmtRows(kSecureRows);

// After this line the printer reads the stream as PostScript, so PJL settings have to come before
// it.
const QuillFmtTableItem kEnterPSRows[] = {{"@PJL ENTER LANGUAGE=POSTSCRIPT\n"}};
const QuillFmtTableRef enterPSFmtTable = FmtRows(kEnterPSRows);
// The leading exit sequence takes the printer out of the page language; without it the EOJ line
// would be read as job data.
const QuillFmtTableItem kEOJRows[] = {{"%c%c-12345X@PJL EOJ%c", {ESC, PCT, LF}}};
const QuillFmtTableRef prtEOJFmtTable = FmtRows(kEOJRows);

int FindPPDKeywordFunc(const FilterJob& job, const char* keyword, const char* value) {
  ppd_file_t* ppd = job.ppd;
  if (!keyword) {
    QLog(job, "A PPD keyword is not being specified.\n");
    return 0;
  }
  QLog(job, "LOG:Compairing PPD keyword = %s\n", keyword);
  // A null spec matches the keyword whatever option it carries. A job without a PPD answers 0, as
  // for a missing attribute.
  ppd_attr_t* a = ppd ? ppdFindAttr(ppd, keyword, nullptr) : nullptr;
  if (!a) {
    QLog(job, "LOG:No PPD attribute (%s)\n", keyword);
    return 0;
  }
  QLog(job, "LOG:Find PPD attribute (%s)\n", keyword);
  if (!value) {
    QLog(job, "A PPD keyvalue is not being specified.\n");
    return 1;
  }
  // A PPD may hold the keyword several times, so the search goes through its repeats until one has
  // exactly this value. ppdFindNextAttr continues from the position ppdFindAttr left in the PPD,
  // so no other attribute search may come in between.
  for (; a; a = ppdFindNextAttr(ppd, keyword, nullptr)) {
    if (a->value && strcmp(a->value, value) == 0) {
      QLog(job, "A PPD keyvalue was finded.\n");
      return 1;
    }
  }
  QLog(job, "A PPD keyvalue was not finded.\n");
  return 0;
}

void GetNUp(QuillJob& job) {
  const PageOptions& page = job.frame.pageOptions;
  const std::optional<std::string>& v = page.numberUpText;
  if (!v || page.numberUp == 1) {
    snprintf(job.NUp, sizeof job.NUp, "1");
  } else {
    std::string text(*v);
    // Two bytes are kept back, one for the N and one for the terminator, and the cut falls on a
    // character boundary. A number-up of 4 gives N4.
    text.resize(zor::text::UTF8PrefixLength(text, kNUpSize - 2));
    snprintf(job.NUp, sizeof job.NUp, "N%s", text.c_str());
  }
}

void InializeDescriptionTable(QuillJob& job) {
  const FilterJob& frame = job.frame;
  // A null source gives an empty text. The zero fill supplies the terminator, as the copied bytes
  // stop at kQuillTextSize - 1 at the latest.
  auto copy = [](char* dest, const char* src) {
    std::string s = src ? src : "";
    s.resize(zor::text::UTF8PrefixLength(s, kQuillTextSize - 1));
    memset(dest, 0, kQuillTextSize);
    memcpy(dest, s.data(), s.size());
  };
  copy(job.StdUserName, job.frame.argv[2]);
  copy(job.StdDocumentName, job.frame.argv[3]);
  // The title is converted twice because its two uses have different limits: 32 for the accounting
  // DNAME line and 12 for the secure-print JOBNAME line.
  ConvertToPrinterLanguageStr("JBAAutoRetrieveDocName", job.StdDocumentName, job.JBADocumentName, kQuillTextSize,
                              32, frame, 1, 0);
  ConvertToPrinterLanguageStr("SecureAutoRetrieveDocName", job.StdDocumentName, job.AutoRetrieveDocumentName,
                              kQuillTextSize, 12, frame, 0, 0);
  ConvertToPrinterLanguageStr("JBAAutoRetrieveUserName", job.StdUserName, job.JBAAutoRetrieveUserName,
                              kQuillTextSize, 32, frame, 1, 0);
}

void OutputQuillTable(QuillJob& job, const QuillFmtTableRef& table) {
  char line[kFmtWideBufferSize];
  FmtArg values[kFmtValuesMax];
  for (int i = 0; i < table.count; ++i) {
    const QuillFmtTableItem& row = table.rows[i];
    if (!ConditionCompare(job, row)) continue;
    QLog(job.frame, "LOG:BuildPrintComand  inCommandFormat = %s\n", row.format);
    const int n = ReadRowValues(job, row, values);
    int whole = BuildPrintComand(job.frame, row.format, values, n, line, sizeof line);
    // The mask affects the log alone; the printer still gets the line with the password in it. The
    // expansion is logged before the completeness test, so a line seen in the log may not have
    // been sent.
    QLog(job.frame, "LOG:BuildPrintComand  outPrintCommand = %s\n", CarriesSecret(job, values, n) ? kMaskedValue : line);
    // A row that stopped at an empty value is left out whole.
    if (whole) YWfputs(job.frame, line, job.frame.out);
  }
}

void OutputVQJLStartCommand(QuillJob& job) { OutputQuillTable(job, prtStartFmtTable); }
void OutputPrtEncodingCommand(QuillJob& job) { OutputQuillTable(job, prtEncodingFmtTable); }
void OutputJBAVQJLCommand(QuillJob& job) { OutputQuillTable(job, prtJBAFmtTable); }
void OutputSecureVQJLCommand(QuillJob& job) { OutputQuillTable(job, prtSecureFmtTable); }
void OutputEnterPSVQJLCommand(QuillJob& job) { OutputQuillTable(job, enterPSFmtTable); }
void OutputVQJLEOJCommand(QuillJob& job) { OutputQuillTable(job, prtEOJFmtTable); }

}  // namespace quill
