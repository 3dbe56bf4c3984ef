// The accounting ticket tables of edition w15: the user settings (36 rows:
// k15's without the two domain names, with the account-information choice
// and case after the client address and the print date and time last) and
// the administrator settings (8 rows: k15's without the domain name). The
// other tables are the shared ones; the special pages are not read.
#include "CommonSource/FilterFrame/FilterGlobals.h"
#include "CommonSource/FilterFrame/OptionRecords.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/w15/EditionW15.h"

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
    /* 24 */ {kPanelKey, "JBAAccountIDTextEditTicket",
            vqjlOptionJBA.JBAAccountIDTextEditTicket, 33, GetTicketStringConvertedToPrtLang},
    /* 25 */ {kPanelKey, "JBAStorageIDTextEditTicket",
            vqjlOptionJBA.JBAStorageIDTextEditTicket, 73, GetTicketStringConvertedToPrtLang},
    /* 26 */ {kPanelKey, "JBAStoragePasswordTextEditTicket",
            vqjlOptionJBA.JBAStoragePasswordTextEditTicket, 17, GetTicketStringConvertedToPrtLang},
    /* 27 */ {kPanelKey, "JBAUserInputRadioBtnTicket",
            &vqjlOptionJBA.JBAUserInputRadioBtnTicket, 4, GetTicketInteger},
    /* 28 */ {kPanelKey, "JBAInputAuthRadioBtnTicketKey",
            &vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, 4, GetTicketInteger},
    /* 29 */ {kPanelKey, "JBAInputStrgRadioBtnTicketKey",
            &vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, 4, GetTicketInteger},
    /* 30 */ {kPanelKey, "JBAInputStorageIDTextEditTicket",
            vqjlOptionJBA.JBAInputStorageIDTextEditTicket, 73, GetTicketStringConvertedToPrtLang},
    /* 31 */ {kPanelKey, "JBAInputStoragePasswordTextEditTicket",
            vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket, 17, GetTicketStringConvertedToPrtLang},
    /* 32 */ {kPanelKey, "JBAInputUserIDTextEditTicket",
            vqjlOptionJBA.JBAInputUserIDTextEditTicket, 97, GetTicketStringConvertedToPrtLang},
    /* 33 */ {kPanelKey, "JBAInputUserPasswordTextEditTicket",
            vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, 255, GetTicketStringConvertedToPrtLang},
    /* 34 */ {kPanelKey, "JBAInputAccountIDTextEditTicket",
            vqjlOptionJBA.JBAInputAccountIDTextEditTicket, 33, GetTicketStringConvertedToPrtLang},
    /* 35 */ {kPanelKey, "JBATssnPrintDateTicketKey",
            vqjlOptionJBA.JBATssnPrintDateTicketKey, 17, GetTicketStringConvertedToPrtLang},
    /* 36 */ {kPanelKey, "JBATssnPrintTimeTicketKey",
            vqjlOptionJBA.JBATssnPrintTimeTicketKey, 17, GetTicketStringConvertedToPrtLang},
};
static const int JBAticketDataCommonNum = 36;
static_assert(sizeof(JBAticketDataCommon) / sizeof(JBAticketDataCommon[0]) == 36, "JBAticketDataCommon has 36 rows");

// JBAticketDataAdmin (8 rows)
static const TicketDataItem JBAticketDataAdmin[] = {
    /*  1 */ {kPanelKey, "JBAAdminUserSettingRadioBtnTicket",
            &vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket, 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "JBAAdminUserIDListCtrlTicket",
            &vqjlOptionJBA.JBAAdminUserIDListCtrlTicket, 4, GetTicketInteger},
    /*  3 */ {kPanelKey, "JBAAdminUserIDTextEditTicket",
            vqjlOptionJBA.JBAAdminUserIDTextEditTicket, 97, GetTicketStringConvertedToPrtLang},
    /*  4 */ {kPanelKey, "JBAAdminUserPasswordTextEditTicket",
            vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, 255, GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "JBAAdminAccountIDTextEditTicket",
            vqjlOptionJBA.JBAAdminAccountIDTextEditTicket, 33, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "JBAAdminStorageIDTextEditTicket",
            vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, 73, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "JBAAdminStoragePasswordTextEditTicket",
            vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket, 17, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "JBAAdminUserInputRadioBtnTicket",
            &vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket, 4, GetTicketInteger},
};
static const int JBAticketDataAdminNum = 8;
static_assert(sizeof(JBAticketDataAdmin) / sizeof(JBAticketDataAdmin[0]) == 8, "JBAticketDataAdmin has 8 rows");

const EditionTickets kTicketsW15 = {
    kPrintTypeTickets,
    {JBAticketDataCommon, JBAticketDataCommonNum},
    {JBAticketDataAdmin, JBAticketDataAdminNum},
    kFeaturesTickets,
    kWatermarkTickets,
    kPBindTickets,
    kCommentTickets,
    {nullptr, 0},  // special pages: not read
};
