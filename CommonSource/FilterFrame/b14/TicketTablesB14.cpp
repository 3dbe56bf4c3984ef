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
    /*  1 */ {kPanelKey, "PrintTypeTicketKey", JOB_FIELD(vqjlOptionPrintType.PrintTypeTicketKey), GetTicketInteger},
    /*  2 */ {kPanelKey, "PrintTypeUserNameTicketKey", JOB_FIELD_CUT(vqjlOptionPrintType.PrintTypeUserNameTicketKey, 25), GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPanelKey, "PrintTypePasswordTicketKey", JOB_FIELD(vqjlOptionPrintType.PrintTypePasswordTicketKey), GetTicketStringConvertedToPrtLang},
    /*  4 */ {kPanelKey, "DocumentNameTypeTicketKey", JOB_FIELD(vqjlOptionPrintType.DocumentNameTypeTicketKey), GetTicketInteger},
    /*  5 */ {kPanelKey, "DocumentNameTicketKey", JOB_FIELD_CUT(vqjlOptionPrintType.DocumentNameTicketKey, 25), GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "DelayPrintTicketKey", JOB_FIELD(vqjlOptionPrintType.DelayPrintTicketKey), GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "PrintTypeMBNTicketKey", JOB_FIELD(vqjlOptionPrintType.PrintTypeMBNTicketKey), GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "PrintTypeMBNPasswordTicketKey", JOB_FIELD(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey), GetTicketStringConvertedToPrtLang},
};
// RowCount also supplies the length stored in kTicketsB14, so an added or dropped row would change
// what is read without any other sign; this check turns that into a build error. It sees only the
// number of rows: a key paired with another row's field, or a reader that doesn't suit its field,
// still passes. Rows 1 and 4 go through GetTicketInteger, the other six through
// GetTicketStringConvertedToPrtLang. A deliberate change updates the count, the message and the
// row numbers together.
static_assert(RowCount(PrintTypeticketDataB14) == 8, "PrintTypeticketDataB14 has 8 rows");

// JBAticketDataCommonB14 (18 rows)
static const TicketDataItem JBAticketDataCommonB14[] = {
    /*  1 */ {kPanelKey, "JBAMacHostNameStringTicket", JOB_FIELD(vqjlOptionJBA.JBAMacHostNameStringTicket), GetTicketStringConvertedToPrtLang},
    /*  2 */ {kPanelKey, "JBAIPAddressStringTicket", JOB_FIELD(vqjlOptionJBA.JBAIPAddressStringTicket), GetTicketStringConvertedToPrtLang},
    /*  3 */ {kPanelKey, "JBAManageTypeListTicketKey", JOB_FIELD(vqjlOptionJBA.JBAManageTypeListTicketKey), GetTicketInteger},
    /*  4 */ {kPanelKey, "JBAUserSettingRadioBtnTicket", JOB_FIELD(vqjlOptionJBA.JBAUserSettingRadioBtnTicket), GetTicketInteger},
    /*  5 */ {kPanelKey, "JBAUserIDListCtrlTicket", JOB_FIELD(vqjlOptionJBA.JBAUserIDListCtrlTicket), GetTicketInteger},
    /*  6 */ {kPanelKey, "JBAUserIDTextEditTicket", JOB_FIELD_CUT(vqjlOptionJBA.JBAUserIDTextEditTicket, 33), GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "JBAUserPasswordTextEditTicket", JOB_FIELD_CUT(vqjlOptionJBA.JBAUserPasswordTextEditTicket, 17), GetTicketStringConvertedToPrtLang},
    /*  8 */ {kPanelKey, "JBAStorageIDTextEditTicket", JOB_FIELD_CUT(vqjlOptionJBA.JBAStorageIDTextEditTicket, 25), GetTicketStringConvertedToPrtLang},
    /*  9 */ {kPanelKey, "JBAStoragePasswordTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAStoragePasswordTextEditTicket), GetTicketStringConvertedToPrtLang},
    /* 10 */ {kPanelKey, "JBAUserInputRadioBtnTicket", JOB_FIELD(vqjlOptionJBA.JBAUserInputRadioBtnTicket), GetTicketInteger},
    /* 11 */ {kPanelKey, "JBAInputAuthRadioBtnTicketKey", JOB_FIELD(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey), GetTicketInteger},
    /* 12 */ {kPanelKey, "JBAInputStrgRadioBtnTicketKey", JOB_FIELD(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey), GetTicketInteger},
    /* 13 */ {kPanelKey, "JBAInputStorageIDTextEditTicket", JOB_FIELD_CUT(vqjlOptionJBA.JBAInputStorageIDTextEditTicket, 25), GetTicketStringConvertedToPrtLang},
    /* 14 */ {kPanelKey, "JBAInputStoragePasswordTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket), GetTicketStringConvertedToPrtLang},
    /* 15 */ {kPanelKey, "JBAInputUserIDTextEditTicket", JOB_FIELD_CUT(vqjlOptionJBA.JBAInputUserIDTextEditTicket, 33), GetTicketStringConvertedToPrtLang},
    /* 16 */ {kPanelKey, "JBAInputUserPasswordTextEditTicket", JOB_FIELD_CUT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket, 17), GetTicketStringConvertedToPrtLang},
    /* 17 */ {kPanelKey, "JBATssnPrintDateTicketKey", JOB_FIELD(vqjlOptionJBA.JBATssnPrintDateTicketKey), GetTicketStringConvertedToPrtLang},
    /* 18 */ {kPanelKey, "JBATssnPrintTimeTicketKey", JOB_FIELD(vqjlOptionJBA.JBATssnPrintTimeTicketKey), GetTicketStringConvertedToPrtLang},
};
// Rows 6-9 and 13-16 hold matching sets of user and storage values, but in opposite order: the
// first set starts with the user ID and password, the JBAInput set with the storage ID and
// password. Match them by field name and not by position. Both sets use the same limits, 33 for
// the user ID, 17 for its password and 25 for the storage ID, so a new limit belongs in both.
// Storage passwords go through plain JOB_FIELD and state no limit here.
static_assert(RowCount(JBAticketDataCommonB14) == 18, "JBAticketDataCommonB14 has 18 rows");

// JBAticketDataAdminB14 (7 rows)
static const TicketDataItem JBAticketDataAdminB14[] = {
    /*  1 */ {kPanelKey, "JBAAdminUserSettingRadioBtnTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket), GetTicketInteger},
    /*  2 */ {kPanelKey, "JBAAdminUserIDListCtrlTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket), GetTicketInteger},
    /*  3 */ {kPanelKey, "JBAAdminUserIDTextEditTicket", JOB_FIELD_CUT(vqjlOptionJBA.JBAAdminUserIDTextEditTicket, 33), GetTicketStringConvertedToPrtLang},
    /*  4 */ {kPanelKey, "JBAAdminUserPasswordTextEditTicket", JOB_FIELD_CUT(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket, 17), GetTicketStringConvertedToPrtLang},
    /*  5 */ {kPanelKey, "JBAAdminStorageIDTextEditTicket", JOB_FIELD_CUT(vqjlOptionJBA.JBAAdminStorageIDTextEditTicket, 25), GetTicketStringConvertedToPrtLang},
    /*  6 */ {kPanelKey, "JBAAdminStoragePasswordTextEditTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket), GetTicketStringConvertedToPrtLang},
    /*  7 */ {kPanelKey, "JBAAdminUserInputRadioBtnTicket", JOB_FIELD(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket), GetTicketInteger},
};
// These rows name JBAAdmin fields of the same vqjlOptionJBA record that the user table uses, and
// no field appears in both tables, so the two sets of settings can't overwrite each other. Rows 3,
// 4 and 5 repeat the limits 33, 17 and 25 of user rows 6, 7 and 8; change them in step to keep
// both sides alike. The JBAInput fields have no administrator twin and are listed in the user
// table alone.
static_assert(RowCount(JBAticketDataAdminB14) == 7, "JBAticketDataAdminB14 has 7 rows");

// Entries are matched by position, and here the user settings come before the administrator
// settings, while the k15 and m15 PJL tables put the administrator first. Both entries have the
// same form, a row pointer and a count, so swapping them would still compile. Each count must
// describe its own array, here 8, 18 and 7; an unused table is a null pointer with count 0, and
// the two change together. kEditionB14 stores the address of this object, and the static row
// arrays behind it last for the whole run.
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
