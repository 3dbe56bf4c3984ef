// The accounting ticket tables of edition m15: the user settings (36 rows:
// k15's with the account-information choice and case as rows 3 and 4) and
// the administrator settings (k15's 9 rows), each with its UTF-8 twin for
// UTF-8 printers. The other tables are the shared ones.
#include <vector>

#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/m15/EditionM15.h"

// JBAticketDataCommon (36 rows)
static const TicketDataItem JBAticketDataCommon[] = {
    /*  1 */ {kPanelKey, "JBAMacHostNameStringTicket",
            vqjlOptionJBA.JBAMacHostNameStringTicket, 33, GetTicketStringConvertedToPrtLang},
    /*  2 */ {kPanelKey, "JBAIPAddressStringTicket",
            vqjlOptionJBA.JBAIPAddressStringTicket, 46, GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPanelKey, "JBAInfoListTicketKey",
            &vqjlOptionJBA.JBAInfoListTicketKey, 4, GetTicketInteger},
    /*  4 */ {kPanelKey, "JBAInfoSetListTicketKey",
            &vqjlOptionJBA.JBAInfoSetListTicketKey, 4, GetTicketInteger},
    /*  5 */ {kJobKey, "number-up",
            StdNUpInfo, 10, GetNumberUpTicketString},
    /*  6 */ {kJobKey, "number-up",
            StdLayoutInfo, 10, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kJobKey, "com.apple.print.PrintSettings.PMLayoutDirection..n.",
            StdLayoutDirectionInfo, 10, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kJobKey, "com.apple.print.PrintSettings.PMLayoutRows..n.",
            StdLayoutRowInfo, 10, GetTicketStringConvertedToPrtLang},
    /*  9 */ {kJobKey, "com.apple.print.PrintSettings.PMLayoutColumns..n.",
            StdLayoutColumnInfo, 10, GetTicketStringConvertedToPrtLang},
    /* 10 */ {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.1..n.",
            StdPaperInfoRectOriginXKey, 20, GetTicketStringConvertedToPrtLang},
    /* 11 */ {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.0..n.",
            StdPaperInfoRectOriginYKey, 20, GetTicketStringConvertedToPrtLang},
    /* 12 */ {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.2..n.",
            StdPaperInfoRectHeightKey, 20, GetTicketStringConvertedToPrtLang},
    /* 13 */ {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.3..n.",
            StdPaperInfoRectWidthKey, 20, GetTicketStringConvertedToPrtLang},
    /* 14 */ {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.1..n.",
            StdAdobePaperInfoRectOriginXKey, 20, GetTicketStringConvertedToPrtLang},
    /* 15 */ {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.0..n.",
            StdAdobePaperInfoRectOriginYKey, 20, GetTicketStringConvertedToPrtLang},
    /* 16 */ {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.2..n.",
            StdAdobePaperInfoRectHeightKey, 20, GetTicketStringConvertedToPrtLang},
    /* 17 */ {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.3..n.",
            StdAdobePaperInfoRectWidthKey, 20, GetTicketStringConvertedToPrtLang},
    /* 18 */ {kPanelKey, "JBAManageTypeListTicketKey",
            &vqjlOptionJBA.JBAManageTypeListTicketKey, 4, GetTicketInteger},
    /* 19 */ {kPanelKey, "JBAUserSettingRadioBtnTicket",
            &vqjlOptionJBA.JBAUserSettingRadioBtnTicket, 4, GetTicketInteger},
    /* 20 */ {kPanelKey, "JBAUserIDListCtrlTicket",
            &vqjlOptionJBA.JBAUserIDListCtrlTicket, 4, GetTicketInteger},
    /* 21 */ {kPanelKey, "JBAUserIDTextEditTicket",
            &vqjlOptionJBA.JBAUserIDTextEditTicketAbsent, 4, CheckTicketKey},
    /* 22 */ {kPanelKey, "JBAUserIDTextEditTicket",
            vqjlOptionJBA.JBAUserIDTextEditTicket, 97, GetTicketStringConvertedToPrtLang},
    /* 23 */ {kPanelKey, "JBAUserPasswordTextEditTicket",
            vqjlOptionJBA.JBAUserPasswordTextEditTicket, 255, GetTicketStringConvertedToPrtLang},
    /* 24 */ {kPanelKey, "JBADomainNameTextEditTicket",
            vqjlOptionJBA.JBADomainNameTextEditTicket, 65, GetTicketStringConvertedToPrtLang},
    /* 25 */ {kPanelKey, "JBAInputDomainNameTextEditTicket",
            vqjlOptionJBA.JBAInputDomainNameTextEditTicket, 65, GetTicketStringConvertedToPrtLang},
    /* 26 */ {kPanelKey, "JBAAccountIDTextEditTicket",
            vqjlOptionJBA.JBAAccountIDTextEditTicket, 33, GetTicketStringConvertedToPrtLang},
    /* 27 */ {kPanelKey, "JBAStorageIDTextEditTicket",
            vqjlOptionJBA.JBAStorageIDTextEditTicket, 73, GetTicketStringConvertedToPrtLang},
    /* 28 */ {kPanelKey, "JBAStoragePasswordTextEditTicket",
            vqjlOptionJBA.JBAStoragePasswordTextEditTicket, 17, GetTicketStringConvertedToPrtLang},
    /* 29 */ {kPanelKey, "JBAUserInputRadioBtnTicket",
            &vqjlOptionJBA.JBAUserInputRadioBtnTicket, 4, GetTicketInteger},
    /* 30 */ {kPanelKey, "JBAInputAuthRadioBtnTicketKey",
            &vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, 4, GetTicketInteger},
    /* 31 */ {kPanelKey, "JBAInputStrgRadioBtnTicketKey",
            &vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, 4, GetTicketInteger},
    /* 32 */ {kPanelKey, "JBAInputStorageIDTextEditTicket",
            vqjlOptionJBA.JBAInputStorageIDTextEditTicket, 73, GetTicketStringConvertedToPrtLang},
    /* 33 */ {kPanelKey, "JBAInputStoragePasswordTextEditTicket",
            vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, 17, GetTicketStringConvertedToPrtLang},
    /* 34 */ {kPanelKey, "JBAInputUserIDTextEditTicket",
            vqjlOptionJBA.JBAInputUserIDTextEditTicket, 97, GetTicketStringConvertedToPrtLang},
    /* 35 */ {kPanelKey, "JBAInputUserPasswordTextEditTicket",
            vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, 255, GetTicketStringConvertedToPrtLang},
    /* 36 */ {kPanelKey, "JBAInputAccountIDTextEditTicket",
            vqjlOptionJBA.JBAInputAccountIDTextEditTicket, 33, GetTicketStringConvertedToPrtLang},
};
static const int JBAticketDataCommonNum = 36;
static_assert(sizeof(JBAticketDataCommon) / sizeof(JBAticketDataCommon[0]) == 36, "JBAticketDataCommon has 36 rows");

// JBAticketDataAdmin (9 rows)
static const TicketDataItem JBAticketDataAdmin[] = {
    /*  1 */ {kPanelKey, "JBAAdminUserSettingRadioBtnTicket",
            &vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "JBAAdminUserIDListCtrlTicket",
            &vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, 4, GetTicketInteger},
    /*  3 */ {kPanelKey, "JBAAdminUserIDTextEditTicket",
            vqjlOptionJBA.JBAAdminUserIDTextEditTicket, 97, GetTicketStringConvertedToPrtLang},
    /*  4 */ {kPanelKey, "JBAAdminDomainNameTextEditTicket",
            vqjlOptionJBA.JBAAdminDomainNameTextEditTicket, 65, GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "JBAAdminUserPasswordTextEditTicket",
            vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, 255, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "JBAAdminAccountIDTextEditTicket",
            vqjlOptionJBA.JBAAdminAccountIDTextEditTicket, 33, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "JBAAdminStorageIDTextEditTicket",
            vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, 73, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "JBAAdminStoragePasswordTextEditTicket",
            vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, 17, GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPanelKey, "JBAAdminUserInputRadioBtnTicket",
            &vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, 4, GetTicketInteger},
};
static const int JBAticketDataAdminNum = 9;
static_assert(sizeof(JBAticketDataAdmin) / sizeof(JBAticketDataAdmin[0]) == 9, "JBAticketDataAdmin has 9 rows");

namespace {
const std::vector<TicketDataItem> JBAticketDataCommonForUTF8 = UTF8Twin(JBAticketDataCommon, JBAticketDataCommonNum);
const std::vector<TicketDataItem> JBAticketDataAdminForUTF8 = UTF8Twin(JBAticketDataAdmin, JBAticketDataAdminNum);
}  // namespace

const EditionTickets kTicketsM15 = {
    kPrintTypeTickets,
    {JBAticketDataCommon, JBAticketDataCommonNum},
    {JBAticketDataAdmin, JBAticketDataAdminNum},
    kFeaturesTickets,
    kWatermarkTickets,
    kPBindTickets,
    kCommentTickets,
    kSpecialPageTickets,
};

const EditionTickets kTicketsM15ForUTF8 = {
    PrintTypeTicketsForUTF8(),
    TableRef(JBAticketDataCommonForUTF8),
    TableRef(JBAticketDataAdminForUTF8),
    kFeaturesTickets,
    kWatermarkTickets,
    kPBindTickets,
    kCommentTickets,
    kSpecialPageTickets,
};
