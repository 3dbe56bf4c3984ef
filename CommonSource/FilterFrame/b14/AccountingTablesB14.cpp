// The PJL template tables of edition b14: the print type (the shared rows,
// with the b14 mailbox read from print type 4), the administrator settings
// and the user settings (opened by the print date, time and document-name
// comments and the computer name, login name and address the account panel
// stored); the two write the same lines, each from its own side of the
// settings. No finishing table is written.
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/AccountingRows.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/b14/EditionB14.h"

static const int kValue1 = 1;
// The b14 print-type panel stores its mailbox item as print type 4 with a
// box number; a delayed job is print type 4 with a delay time.
static const int kValue4 = 4;

// ---- PrintTypeFmtTable: the b14 mailbox rows ----

// The b14 mailbox rows, which stand before the shared mailbox rows (print
// type 5, which the b14 panel never stores): the shared table is taken
// whole, in its order, around them.
static const FmtTableItem kMailboxRowsB14[] = {
    {"@PJL SET HOLD=BOXSTORE\n", {},
     {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, kValue4),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNTicketKey)}},
    {"@PJL SET HOLDTYPE=PRIVATE\n", {},
     {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, kValue4),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNTicketKey),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey)}},
    {"@PJL SET BOXNUMBER=%s%c%c", {TEXT(vqjlOptionPrintType.PrintTypeMBNTicketKey), CR, LF},
     {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, kValue4),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNTicketKey)}},
    {"@PJL SET BOXENCRYPTKEY=%c%s%c%c%c", {DQ, TEXT(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey), DQ, CR, LF},
     {INT_IS(vqjlOptionPrintType.PrintTypeTicketKey, kValue4),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNTicketKey),
      NOT_EMPTY(vqjlOptionPrintType.PrintTypeMBNPasswordTicketKey)}},
};
// The shared rows before the mailbox: HOLD=STORE, HOLDTYPE=PRIVATE, HOLD=PROOF.
static const int kSharedRowsBeforeMailbox = 3;
static const std::vector<FmtTableItem> PrintTypeFmtTableB14 =
    JoinFmtRows({FmtSlice(PrintTypeFmtTable, 0, kSharedRowsBeforeMailbox), FmtRows(kMailboxRowsB14),
                 FmtSlice(PrintTypeFmtTable, kSharedRowsBeforeMailbox)});

// ---- The rows of both sides (administrator settings rows 1-17, user
// settings rows 9-25) ----

namespace {

template <class Side>
const FmtTableItem kSideRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdUserName), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::useLogin),
      NOT_EMPTY(StdUserName)}},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(JBA_SIDE(userID)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::enterName),
      NOT_EMPTY(JBA_SIDE(userID))}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(JBA_SIDE(password)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::useLogin),
      NOT_EMPTY(StdUserName),
      NOT_EMPTY(JBA_SIDE(password))}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::useLogin),
      NOT_EMPTY(StdUserName),
      EMPTY(JBA_SIDE(password))}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(JBA_SIDE(password)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::enterName),
      NOT_EMPTY(JBA_SIDE(userID)),
      NOT_EMPTY(JBA_SIDE(password))}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      INT_IS(JBA_SIDE(userIDList), Side::enterName),
      NOT_EMPTY(JBA_SIDE(userID)),
      EMPTY(JBA_SIDE(password))}},
    {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {DQ, TEXT(JBA_SIDE(storageID)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      NOT_EMPTY(JBA_SIDE(storageID))}},
    {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", {DQ, TEXT(JBA_SIDE(storagePassword)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      NOT_EMPTY(JBA_SIDE(storageID)),
      NOT_EMPTY(JBA_SIDE(storagePassword))}},
    {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE,
      NOT_EMPTY(JBA_SIDE(storageID)),
      EMPTY(JBA_SIDE(storagePassword))}},
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserIDTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, kValue1),
      EMPTY(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputUserIDTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputStorageIDTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1),
      NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1)}},
    {"@PJL SET JOBATTR=%c@JOEP=%c\n", {DQ, DQ},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1)}},
    {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1),
      NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE,
      INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, kValue1),
      NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket),
      EMPTY(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket)}},
};

// The user settings' own rows: the print date, time and document name, the
// computer name the account panel stored (rows 1-5), and its address (row 8).
const FmtTableItem kUserOwnRows[] = {
    {"@PJL COMMENT DATE=%s%c", {TEXT(vqjlOptionJBA.JBATssnPrintDateTicketKey), LF},
     {NOT_EMPTY(vqjlOptionJBA.JBATssnPrintDateTicketKey)}},
    {"@PJL COMMENT TIME=%s%c", {TEXT(vqjlOptionJBA.JBATssnPrintTimeTicketKey), LF},
     {NOT_EMPTY(vqjlOptionJBA.JBATssnPrintTimeTicketKey)}},
    {"@PJL COMMENT DNAME=%s%c", {TEXT(StdDocumentName), LF},
     {NOT_EMPTY(StdDocumentName)}},
    {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAMacHostNameStringTicket), DQ, LF},
     {NOT_EMPTY(vqjlOptionJBA.JBAMacHostNameStringTicket)}},
    {"@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n", {DQ, DQ},
     {EMPTY(vqjlOptionJBA.JBAMacHostNameStringTicket)}},
};
const FmtTableItem kUserAddressRow[] = {
    {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", {DQ, TEXT(vqjlOptionJBA.JBAIPAddressStringTicket), DQ, LF},
     {NOT_EMPTY(vqjlOptionJBA.JBAIPAddressStringTicket)}},
};

}  // namespace

static const std::vector<FmtTableItem> JBAFmtTableCommonB14 =
    JoinFmtRows({FmtRows(kUserOwnRows), kUserLoginNameRows, FmtRows(kUserAddressRow), FmtRows(kSideRows<UserSide>)});

// The b14 template tables in header order: no finishing table.
const EditionPJLTables kPJLTablesB14 = {
    FmtRef(PrintTypeFmtTableB14),
    FmtRows(kSideRows<AdminSide>),
    FmtRef(JBAFmtTableCommonB14),
    {nullptr, 0},
};
