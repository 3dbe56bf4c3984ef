// The accounting template rows that several editions share (see the
// header). Each row is its line template, the values of its directives and
// the condition items that must all hold, as in the editions' own tables.
#include "CommonSource/FilterFrame/AccountingRows.h"

#include <list>
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/TicketTables.h"

std::vector<TicketDataItem> JoinTicketRows(std::initializer_list<TicketTableRef> runs) {
  std::vector<TicketDataItem> rows;
  for (const TicketTableRef& run : runs) rows.insert(rows.end(), run.rows, run.rows + run.count);
  return rows;
}

EditionTickets TicketsWithAccounting(TicketTableRef common, TicketTableRef admin,
                                     TicketTableRef printType, TicketTableRef specialPage) {
  return EditionTickets{printType,         common,        admin,          kFeaturesTickets,
                        kWatermarkTickets, kPBindTickets, kCommentTickets, specialPage};
}

EditionTickets TicketsForUTF8(const EditionTickets& tickets) {
  // A list, so the twins already handed out never move.
  static std::list<std::vector<TicketDataItem>> twins;
  auto twin = [](TicketTableRef table) {
    twins.push_back(UTF8Twin(table.rows, table.count));
    return TableRef(twins.back());
  };
  EditionTickets utf8 = tickets;
  utf8.printType = PrintTypeTicketsForUTF8();
  utf8.jbaCommon = twin(tickets.jbaCommon);
  utf8.jbaAdmin = twin(tickets.jbaAdmin);
  return utf8;
}

std::vector<FmtTableItem> JoinFmtRows(std::initializer_list<FmtTableRef> runs) {
  std::vector<FmtTableItem> rows;
  for (const FmtTableRef& run : runs) rows.insert(rows.end(), run.rows, run.rows + run.count);
  return rows;
}

// ---- Ticket rows ----

const TicketDataItem kTicketClientRows[] = {
    {kPanelKey, "JBAMacHostNameStringTicket",
        vqjlOptionJBA.JBAMacHostNameStringTicket, 33, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAIPAddressStringTicket",
        vqjlOptionJBA.JBAIPAddressStringTicket, 46, GetTicketStringConvertedToPrtLang},
};

const TicketDataItem kTicketLayoutAndUserRows[] = {
    {kJobKey, "number-up",
        StdNUpInfo, 10, GetNumberUpTicketString},
    {kJobKey, "number-up",
        StdLayoutInfo, 10, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.PrintSettings.PMLayoutDirection..n.",
        StdLayoutDirectionInfo, 10, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.PrintSettings.PMLayoutRows..n.",
        StdLayoutRowInfo, 10, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.PrintSettings.PMLayoutColumns..n.",
        StdLayoutColumnInfo, 10, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.1..n.",
        StdPaperInfoRectOriginXKey, 20, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.0..n.",
        StdPaperInfoRectOriginYKey, 20, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.2..n.",
        StdPaperInfoRectHeightKey, 20, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.3..n.",
        StdPaperInfoRectWidthKey, 20, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.1..n.",
        StdAdobePaperInfoRectOriginXKey, 20, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.0..n.",
        StdAdobePaperInfoRectOriginYKey, 20, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.2..n.",
        StdAdobePaperInfoRectHeightKey, 20, GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.3..n.",
        StdAdobePaperInfoRectWidthKey, 20, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAManageTypeListTicketKey",
        &vqjlOptionJBA.JBAManageTypeListTicketKey, 4, GetTicketInteger},
    {kPanelKey, "JBAUserSettingRadioBtnTicket",
        &vqjlOptionJBA.JBAUserSettingRadioBtnTicket, 4, GetTicketInteger},
    {kPanelKey, "JBAUserIDListCtrlTicket",
        &vqjlOptionJBA.JBAUserIDListCtrlTicket, 4, GetTicketInteger},
    {kPanelKey, "JBAUserIDTextEditTicket",
        &vqjlOptionJBA.JBAUserIDTextEditTicketAbsent, 4, CheckTicketKey},
    {kPanelKey, "JBAUserIDTextEditTicket",
        vqjlOptionJBA.JBAUserIDTextEditTicket, 97, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAUserPasswordTextEditTicket",
        vqjlOptionJBA.JBAUserPasswordTextEditTicket, 255, GetTicketStringConvertedToPrtLang},
};

const TicketDataItem kTicketDomainRows[] = {
    {kPanelKey, "JBADomainNameTextEditTicket",
        vqjlOptionJBA.JBADomainNameTextEditTicket, 65, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputDomainNameTextEditTicket",
        vqjlOptionJBA.JBAInputDomainNameTextEditTicket, 65, GetTicketStringConvertedToPrtLang},
};

const TicketDataItem kTicketAccountRows[] = {
    {kPanelKey, "JBAAccountIDTextEditTicket",
        vqjlOptionJBA.JBAAccountIDTextEditTicket, 33, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAStorageIDTextEditTicket",
        vqjlOptionJBA.JBAStorageIDTextEditTicket, 73, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAStoragePasswordTextEditTicket",
        vqjlOptionJBA.JBAStoragePasswordTextEditTicket, 17, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAUserInputRadioBtnTicket",
        &vqjlOptionJBA.JBAUserInputRadioBtnTicket, 4, GetTicketInteger},
    {kPanelKey, "JBAInputAuthRadioBtnTicketKey",
        &vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, 4, GetTicketInteger},
    {kPanelKey, "JBAInputStrgRadioBtnTicketKey",
        &vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, 4, GetTicketInteger},
    {kPanelKey, "JBAInputStorageIDTextEditTicket",
        vqjlOptionJBA.JBAInputStorageIDTextEditTicket, 73, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputStoragePasswordTextEditTicket",
        vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, 17, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputUserIDTextEditTicket",
        vqjlOptionJBA.JBAInputUserIDTextEditTicket, 97, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputUserPasswordTextEditTicket",
        vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, 255, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputAccountIDTextEditTicket",
        vqjlOptionJBA.JBAInputAccountIDTextEditTicket, 33, GetTicketStringConvertedToPrtLang},
};

const TicketDataItem kTicketInfoRows[] = {
    {kPanelKey, "JBAInfoListTicketKey",
        &vqjlOptionJBA.JBAInfoListTicketKey, 4, GetTicketInteger},
    {kPanelKey, "JBAInfoSetListTicketKey",
        &vqjlOptionJBA.JBAInfoSetListTicketKey, 4, GetTicketInteger},
};

const TicketDataItem kTicketAdminUserRows[] = {
    {kPanelKey, "JBAAdminUserSettingRadioBtnTicket",
        &vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, 4, GetTicketInteger},
    {kPanelKey, "JBAAdminUserIDListCtrlTicket",
        &vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, 4, GetTicketInteger},
    {kPanelKey, "JBAAdminUserIDTextEditTicket",
        vqjlOptionJBA.JBAAdminUserIDTextEditTicket, 97, GetTicketStringConvertedToPrtLang},
};

const TicketDataItem kTicketAdminDomainRow[] = {
    {kPanelKey, "JBAAdminDomainNameTextEditTicket",
        vqjlOptionJBA.JBAAdminDomainNameTextEditTicket, 65, GetTicketStringConvertedToPrtLang},
};

const TicketDataItem kTicketAdminAccountRows[] = {
    {kPanelKey, "JBAAdminUserPasswordTextEditTicket",
        vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, 255, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAAdminAccountIDTextEditTicket",
        vqjlOptionJBA.JBAAdminAccountIDTextEditTicket, 33, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAAdminStorageIDTextEditTicket",
        vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, 73, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAAdminStoragePasswordTextEditTicket",
        vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, 17, GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAAdminUserInputRadioBtnTicket",
        &vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, 4, GetTicketInteger},
};

// ---- Template rows ----

// "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdminLoginUserValues[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminLoginUserPara = Para(kAdminLoginUserValues);
static const ComparationItem kAdminLoginUserIf[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminLoginUserCond = Cond(kAdminLoginUserIf);

const FmtTableItem kAdminLoginUserRow[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdminLoginUserPara, &kAdminLoginUserCond},
};

// "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kAdminUserID1Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminUserID1Para = Para(kAdminUserID1Values);
static const ComparationItem kAdminUserID1If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeEnterNameAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminUserID1Cond = Cond(kAdminUserID1If);

// "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdminUserID2Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminUserID2Para = Para(kAdminUserID2Values);
static const ComparationItem kAdminUserID2If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminUserID2Cond = Cond(kAdminUserID2If);

// "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdminUserID3Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminUserID3Para = Para(kAdminUserID3Values);
static const ComparationItem kAdminUserID3If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeUseLoginAdmin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdminUserID3Cond = Cond(kAdminUserID3If);

// "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kAdminUserID4Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminUserID4Para = Para(kAdminUserID4Values);
static const ComparationItem kAdminUserID4If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeEnterNameAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminUserID4Cond = Cond(kAdminUserID4If);

// "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kAdminUserID5Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminUserID5Para = Para(kAdminUserID5Values);
static const ComparationItem kAdminUserID5If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, &OptionComInUserTypeEnterNameAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdminUserID5Cond = Cond(kAdminUserID5If);

const FmtTableItem kAdminUserIDRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kAdminUserID1Para, &kAdminUserID1Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdminUserID2Para, &kAdminUserID2Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdminUserID3Para, &kAdminUserID3Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kAdminUserID4Para, &kAdminUserID4Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kAdminUserID5Para, &kAdminUserID5Cond},
};

// "@PJL SET JOBATTR=%c@JOAD=%s%c%c%c"
static const void* const kAdminDomainAccount1Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminDomainNameTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminDomainAccount1Para = Para(kAdminDomainAccount1Values);
static const ComparationItem kAdminDomainAccount1If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminDomainNameTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminDomainAccount1Cond = Cond(kAdminDomainAccount1If);

// "@PJL SET JOBATTR=%c@DAID=%s%c%c%c"
static const void* const kAdminDomainAccount2Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminAccountIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminDomainAccount2Para = Para(kAdminDomainAccount2Values);
static const ComparationItem kAdminDomainAccount2If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminDomainAccount2Cond = Cond(kAdminDomainAccount2If);

// "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kAdminDomainAccount3Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminDomainAccount3Para = Para(kAdminDomainAccount3Values);
static const ComparationItem kAdminDomainAccount3If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminAccountIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdminDomainAccount3Cond = Cond(kAdminDomainAccount3If);

// "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kAdminDomainAccount4Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminDomainAccount4Para = Para(kAdminDomainAccount4Values);
static const ComparationItem kAdminDomainAccount4If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminDomainAccount4Cond = Cond(kAdminDomainAccount4If);

const FmtTableItem kAdminDomainAccountRows[] = {
    {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", &kAdminDomainAccount1Para, &kAdminDomainAccount1Cond},
    {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kAdminDomainAccount2Para, &kAdminDomainAccount2Cond},
    {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kAdminDomainAccount3Para, &kAdminDomainAccount3Cond},
    {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kAdminDomainAccount4Para, &kAdminDomainAccount4Cond},
};

// "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kAdminStoragePassword1Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminStoragePassword1Para = Para(kAdminStoragePassword1Values);
static const ComparationItem kAdminStoragePassword1If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminStoragePassword1Cond = Cond(kAdminStoragePassword1If);

// "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kAdminStoragePassword2Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminStoragePassword2Para = Para(kAdminStoragePassword2Values);
static const ComparationItem kAdminStoragePassword2If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdminStoragePassword2Cond = Cond(kAdminStoragePassword2If);

const FmtTableItem kAdminStoragePasswordRows[] = {
    {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kAdminStoragePassword1Para, &kAdminStoragePassword1Cond},
    {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kAdminStoragePassword2Para, &kAdminStoragePassword2Cond},
};

// "@PJL SET JOBATTR=%c@JOAD=%s%c%c%c"
static const void* const kAdminInputDomainValues[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputDomainNameTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminInputDomainPara = Para(kAdminInputDomainValues);
static const ComparationItem kAdminInputDomainIf[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputDomainNameTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminInputDomainCond = Cond(kAdminInputDomainIf);

const FmtTableItem kAdminInputDomainRow[] = {
    {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", &kAdminInputDomainPara, &kAdminInputDomainCond},
};

// "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kAdminInputNoAccountValues[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminInputNoAccountPara = Para(kAdminInputNoAccountValues);
static const ComparationItem kAdminInputNoAccountIf[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdminInputNoAccountCond = Cond(kAdminInputNoAccountIf);

const FmtTableItem kAdminInputNoAccountRow[] = {
    {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kAdminInputNoAccountPara, &kAdminInputNoAccountCond},
};

// "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kAdminInputStorageIDValues[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminInputStorageIDPara = Para(kAdminInputStorageIDValues);
static const ComparationItem kAdminInputStorageIDIf[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminInputStorageIDCond = Cond(kAdminInputStorageIDIf);

const FmtTableItem kAdminInputStorageIDRow[] = {
    {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kAdminInputStorageIDPara, &kAdminInputStorageIDCond},
};

// "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kAdminInputStorage1Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kAdminInputStorage1Para = Para(kAdminInputStorage1Values);
static const ComparationItem kAdminInputStorage1If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kAdminInputStorage1Cond = Cond(kAdminInputStorage1If);

// "@PJL SET JOBATTR=%c@JOEP=%c\n"
static const void* const kAdminInputStorage2Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kAdminInputStorage2Para = Para(kAdminInputStorage2Values);
static const ComparationItem kAdminInputStorage2If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kAdminInputStorage2Cond = Cond(kAdminInputStorage2If);

// "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kAdminInputStorage3Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminInputStorage3Para = Para(kAdminInputStorage3Values);
static const ComparationItem kAdminInputStorage3If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kAdminInputStorage3Cond = Cond(kAdminInputStorage3If);

// "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kAdminInputStorage4Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kAdminInputStorage4Para = Para(kAdminInputStorage4Values);
static const ComparationItem kAdminInputStorage4If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, &OptionUserInputTypeSelectedAdmin, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kAdminInputStorage4Cond = Cond(kAdminInputStorage4If);

const FmtTableItem kAdminInputStorageRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kAdminInputStorage1Para, &kAdminInputStorage1Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%c\n", &kAdminInputStorage2Para, &kAdminInputStorage2Cond},
    {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kAdminInputStorage3Para, &kAdminInputStorage3Cond},
    {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kAdminInputStorage4Para, &kAdminInputStorage4Cond},
};

// "@PJL SET JOBATTR=%c@CNAM=%s%c%c"
static const void* const kUserHostName1Values[] = {&CTRLSym_DOUBLE, HostNameStr, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUserHostName1Para = Para(kUserHostName1Values);
static const ComparationItem kUserHostName1If[] = {
    {HostNameStr, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserHostName1Cond = Cond(kUserHostName1If);

// "@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n"
static const void* const kUserHostName2Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUserHostName2Para = Para(kUserHostName2Values);
static const ComparationItem kUserHostName2If[] = {
    {HostNameStr, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUserHostName2Cond = Cond(kUserHostName2If);

const FmtTableItem kUserHostNameRows[] = {
    {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", &kUserHostName1Para, &kUserHostName1Cond},
    {"@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n", &kUserHostName2Para, &kUserHostName2Cond},
};

// "@PJL SET JOBATTR=%c@LUNA=%s%c%c"
static const void* const kUserLoginName1Values[] = {&CTRLSym_DOUBLE, StdUserName, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUserLoginName1Para = Para(kUserLoginName1Values);
static const ComparationItem kUserLoginName1If[] = {
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserLoginName1Cond = Cond(kUserLoginName1If);

// "@PJL SET JOBATTR=%c@LUNA=UnknownUser%c\n"
static const void* const kUserLoginName2Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUserLoginName2Para = Para(kUserLoginName2Values);
static const ComparationItem kUserLoginName2If[] = {
    {StdUserName, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUserLoginName2Cond = Cond(kUserLoginName2If);

const FmtTableItem kUserLoginNameRows[] = {
    {"@PJL SET JOBATTR=%c@LUNA=%s%c%c", &kUserLoginName1Para, &kUserLoginName1Cond},
    {"@PJL SET JOBATTR=%c@LUNA=UnknownUser%c\n", &kUserLoginName2Para, &kUserLoginName2Cond},
};

// "@PJL SET JOBATTR=%c@HOAD=%s%c%c"
static const void* const kUserHostAddress1Values[] = {&CTRLSym_DOUBLE, IPAddressStr, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUserHostAddress1Para = Para(kUserHostAddress1Values);
static const ComparationItem kUserHostAddress1If[] = {
    {vqjlOptionJBA.JBAIPAddressStringTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserHostAddress1Cond = Cond(kUserHostAddress1If);

// "@PJL SET JOBATTR=%c@HOAD=%s%c%c"
static const void* const kUserHostAddress2Values[] = {&CTRLSym_DOUBLE, IPAddressStr, &CTRLSym_DOUBLE, &CTRLSym_LF};
static const CmdParaTable kUserHostAddress2Para = Para(kUserHostAddress2Values);
static const ComparationItem kUserHostAddress2If[] = {
    {vqjlOptionJBA.JBAIPAddressStringTicket, OptionNULLStr, StrIsNULLCampareFunc},
    {IPAddressStr, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserHostAddress2Cond = Cond(kUserHostAddress2If);

const FmtTableItem kUserHostAddressRows[] = {
    {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", &kUserHostAddress1Para, &kUserHostAddress1Cond},
    {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", &kUserHostAddress2Para, &kUserHostAddress2Cond},
};

// "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUserLoginUserValues[] = {&CTRLSym_DOUBLE, StdJBAUserName, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserLoginUserPara = Para(kUserLoginUserValues);
static const ComparationItem kUserLoginUserIf[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserLoginUserCond = Cond(kUserLoginUserIf);

const FmtTableItem kUserLoginUserRow[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUserLoginUserPara, &kUserLoginUserCond},
};

// "@PJL SET JOBATTR=%c@JOAU=%s%c%c%c"
static const void* const kUserUserID1Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserUserID1Para = Para(kUserUserID1Values);
static const ComparationItem kUserUserID1If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeEnterName, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserUserID1Cond = Cond(kUserUserID1If);

// "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kUserUserID2Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserUserID2Para = Para(kUserUserID2Values);
static const ComparationItem kUserUserID2If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserUserID2Cond = Cond(kUserUserID2If);

// "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUserUserID3Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserUserID3Para = Para(kUserUserID3Values);
static const ComparationItem kUserUserID3If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeUseLogin, IntCampareFunc},
    {StdUserName, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUserUserID3Cond = Cond(kUserUserID3If);

// "@PJL SET JOBATTR=%c@JOEP=%s%c%c%c"
static const void* const kUserUserID4Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAUserPasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserUserID4Para = Para(kUserUserID4Values);
static const ComparationItem kUserUserID4If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeEnterName, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserUserID4Cond = Cond(kUserUserID4If);

// "@PJL SET JOBATTR=%c@JOEP=%c%c%c"
static const void* const kUserUserID5Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserUserID5Para = Para(kUserUserID5Values);
static const ComparationItem kUserUserID5If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserIDListCtrlTicket, &OptionComInUserTypeEnterName, IntCampareFunc},
    {vqjlOptionJBA.JBAUserIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAUserPasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUserUserID5Cond = Cond(kUserUserID5If);

const FmtTableItem kUserUserIDRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", &kUserUserID1Para, &kUserUserID1Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUserUserID2Para, &kUserUserID2Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUserUserID3Para, &kUserUserID3Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", &kUserUserID4Para, &kUserUserID4Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", &kUserUserID5Para, &kUserUserID5Cond},
};

// "@PJL SET JOBATTR=%c@JOAD=%s%c%c%c"
static const void* const kUserDomainAccount1Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBADomainNameTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserDomainAccount1Para = Para(kUserDomainAccount1Values);
static const ComparationItem kUserDomainAccount1If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBADomainNameTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserDomainAccount1Cond = Cond(kUserDomainAccount1If);

// "@PJL SET JOBATTR=%c@DAID=%s%c%c%c"
static const void* const kUserDomainAccount2Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAAccountIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserDomainAccount2Para = Para(kUserDomainAccount2Values);
static const ComparationItem kUserDomainAccount2If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAAccountIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserDomainAccount2Cond = Cond(kUserDomainAccount2If);

// "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kUserDomainAccount3Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserDomainAccount3Para = Para(kUserDomainAccount3Values);
static const ComparationItem kUserDomainAccount3If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAAccountIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUserDomainAccount3Cond = Cond(kUserDomainAccount3If);

// "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kUserDomainAccount4Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserDomainAccount4Para = Para(kUserDomainAccount4Values);
static const ComparationItem kUserDomainAccount4If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserDomainAccount4Cond = Cond(kUserDomainAccount4If);

const FmtTableItem kUserDomainAccountRows[] = {
    {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", &kUserDomainAccount1Para, &kUserDomainAccount1Cond},
    {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", &kUserDomainAccount2Para, &kUserDomainAccount2Cond},
    {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kUserDomainAccount3Para, &kUserDomainAccount3Cond},
    {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kUserDomainAccount4Para, &kUserDomainAccount4Cond},
};

// "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kUserStoragePassword1Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserStoragePassword1Para = Para(kUserStoragePassword1Values);
static const ComparationItem kUserStoragePassword1If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserStoragePassword1Cond = Cond(kUserStoragePassword1If);

// "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kUserStoragePassword2Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserStoragePassword2Para = Para(kUserStoragePassword2Values);
static const ComparationItem kUserStoragePassword2If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserSettingRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUserStoragePassword2Cond = Cond(kUserStoragePassword2If);

const FmtTableItem kUserStoragePasswordRows[] = {
    {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kUserStoragePassword1Para, &kUserStoragePassword1Cond},
    {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kUserStoragePassword2Para, &kUserStoragePassword2Cond},
};

// "@PJL SET JOBATTR=%c@JOAD=%s%c%c%c"
static const void* const kUserInputDomainValues[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputDomainNameTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserInputDomainPara = Para(kUserInputDomainValues);
static const ComparationItem kUserInputDomainIf[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputDomainNameTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserInputDomainCond = Cond(kUserInputDomainIf);

const FmtTableItem kUserInputDomainRow[] = {
    {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", &kUserInputDomainPara, &kUserInputDomainCond},
};

// "@PJL SET JOBATTR=%c@DAID=%c%c%c"
static const void* const kUserInputNoAccountValues[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserInputNoAccountPara = Para(kUserInputNoAccountValues);
static const ComparationItem kUserInputNoAccountIf[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputAccountIDTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUserInputNoAccountCond = Cond(kUserInputNoAccountIf);

const FmtTableItem kUserInputNoAccountRow[] = {
    {"@PJL SET JOBATTR=%c@DAID=%c%c%c", &kUserInputNoAccountPara, &kUserInputNoAccountCond},
};

// "@PJL SET JOBATTR=%c@ACID=%s%c%c%c"
static const void* const kUserInputStorageIDValues[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStorageIDTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserInputStorageIDPara = Para(kUserInputStorageIDValues);
static const ComparationItem kUserInputStorageIDIf[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserInputStorageIDCond = Cond(kUserInputStorageIDIf);

const FmtTableItem kUserInputStorageIDRow[] = {
    {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", &kUserInputStorageIDPara, &kUserInputStorageIDCond},
};

// "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n"
static const void* const kUserInputStorage1Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUserInputStorage1Para = Para(kUserInputStorage1Values);
static const ComparationItem kUserInputStorage1If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kUserInputStorage1Cond = Cond(kUserInputStorage1If);

// "@PJL SET JOBATTR=%c@JOEP=%c\n"
static const void* const kUserInputStorage2Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};
static const CmdParaTable kUserInputStorage2Para = Para(kUserInputStorage2Values);
static const ComparationItem kUserInputStorage2If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc}};
static const ComparationTable kUserInputStorage2Cond = Cond(kUserInputStorage2If);

// "@PJL SET JOBATTR=%c@ACEP=%s%c%c%c"
static const void* const kUserInputStorage3Values[] = {&CTRLSym_DOUBLE, vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserInputStorage3Para = Para(kUserInputStorage3Values);
static const ComparationItem kUserInputStorage3If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc}};
static const ComparationTable kUserInputStorage3Cond = Cond(kUserInputStorage3If);

// "@PJL SET JOBATTR=%c@ACEP=%c%c%c"
static const void* const kUserInputStorage4Values[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
static const CmdParaTable kUserInputStorage4Para = Para(kUserInputStorage4Values);
static const ComparationItem kUserInputStorage4If[] = {
    {&vqjlOptionJBA.JBAManageTypeListTicketKey, &JBAModeListUser, IntCampareFunc},
    {&vqjlOptionJBA.JBAUserInputRadioBtnTicket, &OptionUserInputTypeSelected, IntCampareFunc},
    {&vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, &OptionUserInputTypeSelected, IntCampareFunc},
    {vqjlOptionJBA.JBAInputStorageIDTextEditTicket, OptionNULLStr, StrNoNULLCampareFunc},
    {vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, OptionNULLStr, StrIsNULLCampareFunc}};
static const ComparationTable kUserInputStorage4Cond = Cond(kUserInputStorage4If);

const FmtTableItem kUserInputStorageRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", &kUserInputStorage1Para, &kUserInputStorage1Cond},
    {"@PJL SET JOBATTR=%c@JOEP=%c\n", &kUserInputStorage2Para, &kUserInputStorage2Cond},
    {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", &kUserInputStorage3Para, &kUserInputStorage3Cond},
    {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", &kUserInputStorage4Para, &kUserInputStorage4Cond},
};
