// PJL of the QuillMark-line prefilter.
#include "CommonSource/FilterFrame/quill/QuillPJL.h"

#include <cstring>
#include <string>

#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/YWOutput.h"
#include "CommonSource/FilterFrame/quill/PrinterLanguage.h"
#include "CommonSource/FilterFrame/quill/QuillLog.h"
#include "platform/text/Text.h"

namespace quill {

char StdUserName[kQuillTextSize];
char StdDocumentName[kQuillTextSize];
char JBAAutoRetrieveUserName[kQuillTextSize];
char JBADocumentName[kQuillTextSize];
char AutoRetrieveDocumentName[kQuillTextSize];
char PrtLanguageEncoding[kQuillTextSize];
char NUp[kNUpSize];

namespace {

const VqjlOptionJBA& A = vqjlOptionJBA;
const VqjlOptionSecure& S = vqjlOptionSecure;

const int kOne = 1, kTwo = 2, kThree = 3, kFour = 4, kFive = 5;
const char kUsePassword[] = "ZRJAUsePassword";

const char* const ESC = &CTRLSym_ESC;
const char* const PCT = &CTRLSym_PERCENTAGE;
const char* const LF = &CTRLSym_LF;
const char* const DQ = &CTRLSym_DOUBLE;

#define PARA(name, ...)                                              \
  const void* const name##Values[] = {__VA_ARGS__};                  \
  const CmdParaTable name = {sizeof name##Values / sizeof(void*), name##Values}
#define COND(name, ...)                                              \
  const ComparationItem name##Items[] = {__VA_ARGS__};               \
  const ComparationTable name = {sizeof name##Items / sizeof(ComparationItem), name##Items}

#define NONEMPTY(text) {text, OptionNULLStr, StrNoNULLCampareFunc}
#define EMPTY(text) {text, OptionNULLStr, StrIsNULLCampareFunc}
#define EQ(field, value) {&field, &value, IntCampareFunc}
#define NE(field, value) {&field, &value, IntNoEqualCampareFunc}
#define HAS_PASSWORD_ATTR {kUsePassword, nullptr, FindPPDKeywordFunc}

// Start, code set, ENTER LANGUAGE and end of job.
PARA(startPara, ESC, PCT, LF);
PARA(encodingPara, DQ, PrtLanguageEncoding, DQ, LF);
COND(encodingCond, NONEMPTY(PrtLanguageEncoding));
PARA(eojPara, ESC, PCT, LF);

// Accounting.
PARA(datePara, A.JBADateStringTicket);
PARA(timePara, A.JBATimeStringTicket);
PARA(dnamePara, JBADocumentName);
PARA(macNamePara, DQ, A.JBAMacHostNameStringTicket, DQ, LF);
PARA(hostNamePara, DQ, A.JBAHostNameStringTicket, DQ, LF);
PARA(groupPara, DQ, A.JBAGroupIDTextEditTicket, DQ, LF);
PARA(adminGroupPara, DQ, A.JBAAdminGroupIDTextEditTicket, DQ, LF);
PARA(autoUserPara, DQ, JBAAutoRetrieveUserName, DQ, LF);
PARA(userPara, DQ, A.JBAUserIDTextEditTicket, DQ, LF);
PARA(adminUserPara, DQ, A.JBAAdminUserIDTextEditTicket, DQ, LF);
PARA(passwordPara, DQ, A.JBAUserPasswordTextEditTicket, DQ, LF);
PARA(adminPasswordPara, DQ, A.JBAAdminUserPasswordTextEditTicket, DQ, LF);
PARA(emptyValuePara, DQ, DQ, LF);
PARA(nupPara, DQ, NUp, DQ, LF);
PARA(addressPara, DQ, A.JBAIPAddressStringTicket, DQ, LF);

COND(macNameCond, NONEMPTY(A.JBAMacHostNameStringTicket));
COND(hostNameCond, EMPTY(A.JBAMacHostNameStringTicket), NONEMPTY(A.JBAHostNameStringTicket));
COND(groupCond, EQ(A.JBAManageTypeListTicketKey, kTwo), NONEMPTY(A.JBAGroupIDTextEditTicket));
COND(adminGroupCond, EQ(A.JBAManageTypeListTicketKey, kOne), NONEMPTY(A.JBAAdminGroupIDTextEditTicket));

#define USER_LOGIN EQ(A.JBAManageTypeListTicketKey, kTwo), EQ(A.JBAUserIDListCtrlTicket, kOne), NONEMPTY(JBAAutoRetrieveUserName)
#define USER_ENTERED EQ(A.JBAManageTypeListTicketKey, kTwo), EQ(A.JBAUserIDListCtrlTicket, kTwo), NONEMPTY(A.JBAUserIDTextEditTicket)
#define ADMIN_LOGIN EQ(A.JBAManageTypeListTicketKey, kOne), EQ(A.JBAAdminUserIDListCtrlTicket, kOne), NONEMPTY(JBAAutoRetrieveUserName)
#define ADMIN_ENTERED EQ(A.JBAManageTypeListTicketKey, kOne), EQ(A.JBAAdminUserIDListCtrlTicket, kTwo), NONEMPTY(A.JBAAdminUserIDTextEditTicket)

COND(userLoginCond, USER_LOGIN);
COND(userEnteredCond, USER_ENTERED);
COND(adminLoginCond, ADMIN_LOGIN);
COND(adminEnteredCond, ADMIN_ENTERED);
COND(userLoginPwCond, USER_LOGIN, NONEMPTY(A.JBAUserPasswordTextEditTicket), HAS_PASSWORD_ATTR);
COND(userLoginNoPwCond, USER_LOGIN, EMPTY(A.JBAUserPasswordTextEditTicket), HAS_PASSWORD_ATTR);
COND(userEnteredPwCond, USER_ENTERED, NONEMPTY(A.JBAUserPasswordTextEditTicket), HAS_PASSWORD_ATTR);
COND(userEnteredNoPwCond, USER_ENTERED, EMPTY(A.JBAUserPasswordTextEditTicket), HAS_PASSWORD_ATTR);
COND(adminLoginPwCond, ADMIN_LOGIN, NONEMPTY(A.JBAAdminUserPasswordTextEditTicket), HAS_PASSWORD_ATTR);
COND(adminLoginNoPwCond, ADMIN_LOGIN, EMPTY(A.JBAAdminUserPasswordTextEditTicket), HAS_PASSWORD_ATTR);
COND(adminEnteredPwCond, ADMIN_ENTERED, NONEMPTY(A.JBAAdminUserPasswordTextEditTicket), HAS_PASSWORD_ATTR);
COND(adminEnteredNoPwCond, ADMIN_ENTERED, EMPTY(A.JBAAdminUserPasswordTextEditTicket), HAS_PASSWORD_ATTR);
COND(addressCond, NONEMPTY(A.JBAIPAddressStringTicket));

// Secure print.
PARA(secureUserPara, DQ, S.PrintTypeUserName, DQ, LF);
PARA(securePasswordPara, DQ, S.PrintTypePassword, DQ, LF);
PARA(autoDocPara, DQ, AutoRetrieveDocumentName, DQ);
PARA(emptyDocPara, DQ, DQ);
PARA(docPara, DQ, S.DocumentName, DQ);

COND(storeCond, NE(S.PrintType, kOne), NE(S.PrintType, kThree), NONEMPTY(S.PrintTypeUserName));
COND(privateCond, EQ(S.PrintType, kTwo), NONEMPTY(S.PrintTypeUserName), NONEMPTY(S.PrintTypePassword));
COND(proofCond, EQ(S.PrintType, kThree), NONEMPTY(S.PrintTypeUserName));
COND(publicCond, EQ(S.PrintType, kFour), NONEMPTY(S.PrintTypeUserName));
COND(securedCond, EQ(S.PrintType, kFive), NONEMPTY(S.PrintTypeUserName), NONEMPTY(S.PrintTypePassword));
COND(userNameCond, NE(S.PrintType, kOne), NONEMPTY(S.PrintTypeUserName));
COND(encryptKeyCond, NE(S.PrintType, kOne), NE(S.PrintType, kThree), NE(S.PrintType, kFour),
     NONEMPTY(S.PrintTypeUserName), NONEMPTY(S.PrintTypePassword));
COND(autoDocCond, NE(S.PrintType, kOne), EQ(S.DocumentNameType, kOne), NONEMPTY(AutoRetrieveDocumentName));
COND(emptyDocCond, NE(S.PrintType, kOne), EQ(S.DocumentNameType, kOne), EMPTY(AutoRetrieveDocumentName));
COND(docCond, NE(S.PrintType, kOne), EQ(S.DocumentNameType, kTwo), NONEMPTY(S.DocumentName));

// Values that never reach a log in readable form.
bool CarriesSecret(const FmtTableItem& row) {
  if (!row.para) return false;
  for (int i = 0; i < row.para->count; ++i) {
    const void* v = row.para->values[i];
    if (v == A.JBAUserPasswordTextEditTicket || v == A.JBAAdminUserPasswordTextEditTicket ||
        v == S.PrintTypePassword)
      return true;
  }
  return false;
}

void WriteLine(const char* line) { YWfputs(line, FilterOut()); }

}  // namespace

FmtTableItem prtStartFmtTable[1] = {{"%c%c-12345X@PJL COMMENT ===from OS X===%c", &startPara, nullptr}};
FmtTableItem prtEncodingFmtTable[1] = {{"@PJL SET STRINGCODESET=%c%s%c%c", &encodingPara, &encodingCond}};

FmtTableItem prtJBAFmtTable[21] = {
    {"@PJL COMMENT DATE=%s\n", &datePara, nullptr},
    {"@PJL COMMENT TIME=%s\n", &timePara, nullptr},
    {"@PJL COMMENT DNAME=%s\n", &dnamePara, nullptr},
    {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", &macNamePara, &macNameCond},
    {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", &hostNamePara, &hostNameCond},
    {"@PJL SET JOBATTR=%c@DAID=%s%c%c", &groupPara, &groupCond},
    {"@PJL SET JOBATTR=%c@DAID=%s%c%c", &adminGroupPara, &adminGroupCond},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c", &autoUserPara, &userLoginCond},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c", &userPara, &userEnteredCond},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c", &autoUserPara, &adminLoginCond},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c", &adminUserPara, &adminEnteredCond},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c", &passwordPara, &userLoginPwCond},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c", &emptyValuePara, &userLoginNoPwCond},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c", &passwordPara, &userEnteredPwCond},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c", &emptyValuePara, &userEnteredNoPwCond},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c", &adminPasswordPara, &adminLoginPwCond},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c", &emptyValuePara, &adminLoginNoPwCond},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c", &adminPasswordPara, &adminEnteredPwCond},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c", &emptyValuePara, &adminEnteredNoPwCond},
    {"@PJL SET JOBATTR=%c@NLPP=%s%c%c", &nupPara, nullptr},
    {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", &addressPara, &addressCond},
};

FmtTableItem prtSecureFmtTable[10] = {
    {"@PJL SET HOLD=STORE\n", nullptr, &storeCond},
    {"@PJL SET HOLDTYPE=PRIVATE\n", nullptr, &privateCond},
    {"@PJL SET HOLD=PROOF\n", nullptr, &proofCond},
    {"@PJL SET HOLDTYPE=PUBLIC\n", nullptr, &publicCond},
    {"@PJL SET HOLDTYPE=SECURE\n", nullptr, &securedCond},
    {"@PJL SET USERNAME=%c%s%c%c", &secureUserPara, &userNameCond},
    {"@PJL SET HOLDENCRYPTKEY=%c%s%c%c", &securePasswordPara, &encryptKeyCond},
    {"@PJL SET JOBNAME=%c%s%c\n", &autoDocPara, &autoDocCond},
    {"@PJL SET JOBNAME=%c%c\n", &emptyDocPara, &emptyDocCond},
    {"@PJL SET JOBNAME=%c%s%c\n", &docPara, &docCond},
};

FmtTableItem enterPSFmtTable[1] = {{"@PJL ENTER LANGUAGE=POSTSCRIPT\n", nullptr, nullptr}};
FmtTableItem prtEOJFmtTable[1] = {{"%c%c-12345X@PJL EOJ%c", &eojPara, nullptr}};

int FindPPDKeywordFunc(const void* left, const void* right) {
  const char* keyword = static_cast<const char*>(left);
  const char* value = static_cast<const char*>(right);
  if (!keyword) {
    QLog("A PPD keyword is not being specified.\n");
    return 0;
  }
  QLog("LOG:Compairing PPD keyword = %s\n", keyword);
  ppd_file_t* ppd = FilterPPD();
  ppd_attr_t* a = ppd ? ppdFindAttr(ppd, keyword, nullptr) : nullptr;
  if (!a) {
    QLog("LOG:No PPD attribute (%s)\n", keyword);
    return 0;
  }
  QLog("LOG:Find PPD attribute (%s)\n", keyword);
  if (!value) {
    QLog("A PPD keyvalue is not being specified.\n");
    return 1;
  }
  for (; a; a = ppdFindNextAttr(ppd, keyword, nullptr)) {
    if (a->value && strcmp(a->value, value) == 0) {
      QLog("A PPD keyvalue was finded.\n");
      return 1;
    }
  }
  QLog("A PPD keyvalue was not finded.\n");
  return 0;
}

void GetNUp(const char* options) {
  cups_option_t* o = nullptr;
  int n = cupsParseOptions(options ? options : "", 0, &o);
  const char* v = FindOption("number-up", n, o);
  if (!v || ParseLeadingInt(v) == 1) {
    snprintf(NUp, sizeof NUp, "1");
  } else {
    std::string text(v);
    text.resize(zor::text::UTF8PrefixLength(text, kNUpSize - 2));
    snprintf(NUp, sizeof NUp, "N%s", text.c_str());
  }
  cupsFreeOptions(n, o);
}

void InializeDescriptionTable(const char* user, const char* title, ppd_file_t* ppd) {
  auto copy = [](char* dest, const char* src) {
    std::string s = src ? src : "";
    s.resize(zor::text::UTF8PrefixLength(s, kQuillTextSize - 1));
    memset(dest, 0, kQuillTextSize);
    memcpy(dest, s.data(), s.size());
  };
  copy(StdUserName, user);
  copy(StdDocumentName, title);
  ConvertToPrinterLanguageStr("JBAAutoRetrieveDocName", StdDocumentName, JBADocumentName, kQuillTextSize, 32,
                              ppd, 1, 0);
  ConvertToPrinterLanguageStr("SecureAutoRetrieveDocName", StdDocumentName, AutoRetrieveDocumentName,
                              kQuillTextSize, 12, ppd, 0, 0);
  ConvertToPrinterLanguageStr("JBAAutoRetrieveUserName", StdUserName, JBAAutoRetrieveUserName, kQuillTextSize,
                              32, ppd, 1, 0);
}

void OutputQuillTable(const FmtTableItem* table, int count) {
  char line[kFmtWideBufferSize];
  for (int i = 0; i < count; ++i) {
    const FmtTableItem& row = table[i];
    if (!ConditionCompare(row.cond)) continue;
    QLog("LOG:BuildPrintComand  inCommandFormat = %s\n", row.format);
    int whole = BuildPrintComand(row.format, row.para, line, sizeof line);
    QLog("LOG:BuildPrintComand  outPrintCommand = %s\n", CarriesSecret(row) ? kMaskedValue : line);
    // A row that stopped at an empty value is left out whole.
    if (whole) WriteLine(line);
  }
}

void OutputVQJLStartCommand() { OutputQuillTable(prtStartFmtTable, 1); }
void OutputPrtEncodingCommand() { OutputQuillTable(prtEncodingFmtTable, 1); }
void OutputJBAVQJLCommand() { OutputQuillTable(prtJBAFmtTable, 21); }
void OutputSecureVQJLCommand() { OutputQuillTable(prtSecureFmtTable, 10); }
void OutputEnterPSVQJLCommand() { OutputQuillTable(enterPSFmtTable, 1); }
void OutputVQJLEOJCommand() { OutputQuillTable(prtEOJFmtTable, 1); }

void ResetQuillTexts() {
  for (char* t : {StdUserName, StdDocumentName, JBAAutoRetrieveUserName, JBADocumentName,
                  AutoRetrieveDocumentName, PrtLanguageEncoding})
    memset(t, 0, kQuillTextSize);
  memset(NUp, 0, sizeof NUp);
}

}  // namespace quill
