// The ticket tables of edition b14: the print type (the shared keys, the
// user and document names at 25 bytes), the account panel's user settings
// (18 rows: its stored computer name and address, no domain or account IDs,
// the print date and time last) and administrator settings (7 rows). The
// features are the shared table; watermark, perfect binding, comments and
// special pages are not read.
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/TicketTables.h"
#include "CommonSource/FilterFrame/b14/EditionB14.h"

// PrintTypeticketDataB14 (8 rows)
static const TicketDataItem PrintTypeticketDataB14[] = {
    /*  1 */ {kPanelKey, "PrintTypeTicketKey", JOB_FIELD(vqjlOptionPrintType.PrintTypeTicketKey), 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "PrintTypeUserNameTicketKey", JOB_FIELD(vqjlOptionPrintType.PrintTypeUserNameTicketKey), 25, GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPanelKey, "PrintTypePasswordTicketKey", JOB_FIELD(vqjlOptionPrintType.PrintTypePasswordTicketKey), 17, GetTicketStringConvertedToPrtLang},
    /*  4 */ {kPanelKey, "DocumentNameTypeTicketKey", JOB_FIELD(vqjlOptionPrintType.DocumentNameTypeTicketKey), 4, GetTicketInteger},
    /*  5 */ {kPanelKey, "DocumentNameTicketKey", JOB_FIELD(vqjlOptionPrintType.DocumentNameTicketKey), 25, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "DelayPrintTicketKey", JOB_FIELD(vqjlOptionPrintType.DelayPrintTicketKey), 17, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "PrintTypeMBNTicketKey", JOB_FIELD(vqjlOptionPrintType.PrintTypeMBNTicketKey), 5, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "PrintTypeMBNPasswordTicketKey", JOB_FIELD(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey), 30, GetTicketStringConvertedToPrtLang},
};
static_assert(RowCount(PrintTypeticketDataB14) == 8, "PrintTypeticketDataB14 has 8 rows");

// JBAticketDataCommonB14 (18 rows)
static const TicketDataItem JBAticketDataCommonB14[] = {
    /*  1 */ {kPanelKey, "JBAMacHostNameStringTicket", JOB_FIELD(vqjlOptionJBA.JBAMacHostNameStringTicket), 33, GetTicketStringConvertedToPrtLang},
    /*  2 */ {kPanelKey, "JBAIPAddressStringTicket", JOB_FIELD(vqjlOptionJBA.JBAIPAddressStringTicket), 46, GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPanelKey, "JBAManageTypeListTicketKey", JOB_FIELD(vqjlOptionJBA.JBAManageTypeListTicketKey), 4, GetTicketInteger},
    /*  4 */ {kPanelKey, "JBAUserSettingRadioBtnTicket", JOB_FIELD(vqjlOptionJBA.JBAUserSettingRadioBtnTicket), 4, GetTicketInteger},
    /*  5 */ {kPanelKey, "JBAUserIDListCtrlTicket", JOB_FIELD(vqjlOptionJBA.JBAUserIDListCtrlTicket), 4, GetTicketInteger},
    /*  6 */ {kPanelKey, "JBAUserIDTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAUserIDTextEditTicket), 33, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "JBAUserPasswordTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAUserPasswordTextEditTicket), 17, GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "JBAStorageIDTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAStorageIDTextEditTicket), 25, GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPanelKey, "JBAStoragePasswordTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAStoragePasswordTextEditTicket), 17, GetTicketStringConvertedToPrtLang},
    /* 10 */ {kPanelKey, "JBAUserInputRadioBtnTicket", JOB_FIELD(vqjlOptionJBA.JBAUserInputRadioBtnTicket), 4, GetTicketInteger},
    /* 11 */ {kPanelKey, "JBAInputAuthRadioBtnTicketKey", JOB_FIELD(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey), 4, GetTicketInteger},
    /* 12 */ {kPanelKey, "JBAInputStrgRadioBtnTicketKey", JOB_FIELD(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey), 4, GetTicketInteger},
    /* 13 */ {kPanelKey, "JBAInputStorageIDTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAInputStorageIDTextEditTicket), 25, GetTicketStringConvertedToPrtLang},
    /* 14 */ {kPanelKey, "JBAInputStoragePasswordTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket), 17, GetTicketStringConvertedToPrtLang},
    /* 15 */ {kPanelKey, "JBAInputUserIDTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAInputUserIDTextEditTicket), 33, GetTicketStringConvertedToPrtLang},
    /* 16 */ {kPanelKey, "JBAInputUserPasswordTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), 17, GetTicketStringConvertedToPrtLang},
    /* 17 */ {kPanelKey, "JBATssnPrintDateTicketKey", JOB_FIELD(vqjlOptionJBA.JBATssnPrintDateTicketKey), 17, GetTicketStringConvertedToPrtLang},
    /* 18 */ {kPanelKey, "JBATssnPrintTimeTicketKey", JOB_FIELD(vqjlOptionJBA.JBATssnPrintTimeTicketKey), 17, GetTicketStringConvertedToPrtLang},
};
static_assert(RowCount(JBAticketDataCommonB14) == 18, "JBAticketDataCommonB14 has 18 rows");

// JBAticketDataAdminB14 (7 rows)
static const TicketDataItem JBAticketDataAdminB14[] = {
    /*  1 */ {kPanelKey, "JBAAdminUserSettingRadioBtnTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket), 4, GetTicketInteger},
    /*  2 */ {kPanelKey, "JBAAdminUserIDListCtrlTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket), 4, GetTicketInteger},
    /*  3 */ {kPanelKey, "JBAAdminUserIDTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminUserIDTextEditTicket), 33, GetTicketStringConvertedToPrtLang},
    /*  4 */ {kPanelKey, "JBAAdminUserPasswordTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), 17, GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "JBAAdminStorageIDTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminStorageIDTextEditTicket), 25, GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "JBAAdminStoragePasswordTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket), 17, GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "JBAAdminUserInputRadioBtnTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket), 4, GetTicketInteger},
};
static_assert(RowCount(JBAticketDataAdminB14) == 7, "JBAticketDataAdminB14 has 7 rows");

const EditionTickets kTicketsB14 = {
    {PrintTypeticketDataB14, RowCount(PrintTypeticketDataB14)},
    {JBAticketDataCommonB14, RowCount(JBAticketDataCommonB14)},
    {JBAticketDataAdminB14, RowCount(JBAticketDataAdminB14)},
    kFeaturesTickets,
    {nullptr, 0},  // watermark: none
    {nullptr, 0},  // perfect binding: none
    {nullptr, 0},  // job-information comments: none
    {nullptr, 0},  // special pages: none
};
