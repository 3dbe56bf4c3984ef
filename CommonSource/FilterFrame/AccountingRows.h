// The accounting rows that several editions share, once each: ticket rows
// (which job option fills which field) and template rows (which PJL line
// is written when).
//
// An edition's accounting tables (<edition>/TicketTables*.cpp and
// AccountingTables*.cpp) are runs of these rows and of the edition's own
// rows, joined in the edition's row order (JoinFmtRows, ModuleTables.h).
// Each run here is a stretch of rows that stands unchanged, in this order,
// in every edition that uses it.
//
// The administrator settings (JBAFmtTableAdmin) and the user settings
// (JBAFmtTableCommon) write the same lines, each from its own fields and
// under its own manage type: those rows are written once, over a side
// (AdminSide, UserSide), and every edition takes the same list for both
// sides, so the two can never drift apart.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/OptionTables.h"

// ---- The two sides of the accounting settings ----

// The administrator settings: manage type 1 and the administrator's fields.
struct AdminSide {
  static constexpr const int& manageType = JBAModeListAdmin;
  static constexpr const int& selected = OptionUserInputTypeSelectedAdmin;  // a side's radio button chosen
  static constexpr const int& useLogin = OptionComInUserTypeUseLoginAdmin;
  static constexpr const int& enterName = OptionComInUserTypeEnterNameAdmin;
  static constexpr auto settingRadio = &VqjlOptionJBA::JBAAdminUserSettingRadioBtnTicket;
  static constexpr auto inputRadio = &VqjlOptionJBA::JBAAdminUserInputRadioBtnTicket;
  static constexpr auto userIDList = &VqjlOptionJBA::JBAAdminUserIDListCtrlTicket;
  static constexpr auto userID = &VqjlOptionJBA::JBAAdminUserIDTextEditTicket;
  static constexpr auto password = &VqjlOptionJBA::JBAAdminUserPasswordTextEditTicket;
  static constexpr auto domain = &VqjlOptionJBA::JBAAdminDomainNameTextEditTicket;
  static constexpr auto accountID = &VqjlOptionJBA::JBAAdminAccountIDTextEditTicket;
  static constexpr auto storageID = &VqjlOptionJBA::JBAAdminStorageIDTextEditTicket;
  static constexpr auto storagePassword = &VqjlOptionJBA::JBAAdminStoragePasswordTextEditTicket;
};

// The user settings: manage type 2 and the user's fields.
struct UserSide {
  static constexpr const int& manageType = JBAModeListUser;
  static constexpr const int& selected = OptionUserInputTypeSelected;
  static constexpr const int& useLogin = OptionComInUserTypeUseLogin;
  static constexpr const int& enterName = OptionComInUserTypeEnterName;
  static constexpr auto settingRadio = &VqjlOptionJBA::JBAUserSettingRadioBtnTicket;
  static constexpr auto inputRadio = &VqjlOptionJBA::JBAUserInputRadioBtnTicket;
  static constexpr auto userIDList = &VqjlOptionJBA::JBAUserIDListCtrlTicket;
  static constexpr auto userID = &VqjlOptionJBA::JBAUserIDTextEditTicket;
  static constexpr auto password = &VqjlOptionJBA::JBAUserPasswordTextEditTicket;
  static constexpr auto domain = &VqjlOptionJBA::JBADomainNameTextEditTicket;
  static constexpr auto accountID = &VqjlOptionJBA::JBAAccountIDTextEditTicket;
  static constexpr auto storageID = &VqjlOptionJBA::JBAStorageIDTextEditTicket;
  static constexpr auto storagePassword = &VqjlOptionJBA::JBAStoragePasswordTextEditTicket;
};

// A field of the side a row template is written over (`Side`), for the
// value and condition forms of ModuleTables.h: TEXT(JBA_SIDE(userID)).
#define JBA_SIDE(field) vqjlOptionJBA.*Side::field

// The condition items every row of a side's settings opens with.
#define JBA_SETTINGS_OF_SIDE                                           \
  INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, Side::manageType), \
      INT_IS(JBA_SIDE(settingRadio), Side::selected)
// ... of a side's values entered at print time.
#define JBA_INPUT_OF_SIDE                                              \
  INT_IS(vqjlOptionJBA.JBAManageTypeListTicketKey, Side::manageType), \
      INT_IS(JBA_SIDE(inputRadio), Side::selected)

// ---- Template rows of both sides ----

// @JOAU from the login name.
template <class Side>
inline const FmtTableItem kLoginUserRow[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(StdJBAUserName), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, INT_IS(JBA_SIDE(userIDList), Side::useLogin), NOT_EMPTY(StdUserName)}},
};

// @JOAU of the entered user ID, and the @JOEP lines of the login name and
// of the entered ID (the password, or empty).
template <class Side>
inline const FmtTableItem kUserIDRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=%s%c%c%c", {DQ, TEXT(JBA_SIDE(userID)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, INT_IS(JBA_SIDE(userIDList), Side::enterName), NOT_EMPTY(JBA_SIDE(userID))}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(JBA_SIDE(password)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, INT_IS(JBA_SIDE(userIDList), Side::useLogin), NOT_EMPTY(StdUserName),
      NOT_EMPTY(JBA_SIDE(password))}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, INT_IS(JBA_SIDE(userIDList), Side::useLogin), NOT_EMPTY(StdUserName),
      EMPTY(JBA_SIDE(password))}},
    {"@PJL SET JOBATTR=%c@JOEP=%s%c%c%c", {DQ, TEXT(JBA_SIDE(password)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, INT_IS(JBA_SIDE(userIDList), Side::enterName), NOT_EMPTY(JBA_SIDE(userID)),
      NOT_EMPTY(JBA_SIDE(password))}},
    {"@PJL SET JOBATTR=%c@JOEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, INT_IS(JBA_SIDE(userIDList), Side::enterName), NOT_EMPTY(JBA_SIDE(userID)),
      EMPTY(JBA_SIDE(password))}},
};

// @JOAD, @DAID (or an empty one) and @ACID of the side's settings.
template <class Side>
inline const FmtTableItem kDomainAccountRows[] = {
    {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", {DQ, TEXT(JBA_SIDE(domain)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, NOT_EMPTY(JBA_SIDE(domain))}},
    {"@PJL SET JOBATTR=%c@DAID=%s%c%c%c", {DQ, TEXT(JBA_SIDE(accountID)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, NOT_EMPTY(JBA_SIDE(accountID))}},
    {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, EMPTY(JBA_SIDE(accountID))}},
    {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {DQ, TEXT(JBA_SIDE(storageID)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, NOT_EMPTY(JBA_SIDE(storageID))}},
};

// @ACEP of the side's storage ID (the password, or empty).
template <class Side>
inline const FmtTableItem kStoragePasswordRows[] = {
    {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", {DQ, TEXT(JBA_SIDE(storagePassword)), DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, NOT_EMPTY(JBA_SIDE(storageID)), NOT_EMPTY(JBA_SIDE(storagePassword))}},
    {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_SETTINGS_OF_SIDE, NOT_EMPTY(JBA_SIDE(storageID)), EMPTY(JBA_SIDE(storagePassword))}},
};

// The values entered at print time (one set of fields for both sides),
// written under the side's manage type and input choice.
template <class Side>
inline const FmtTableItem kInputDomainRow[] = {
    {"@PJL SET JOBATTR=%c@JOAD=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputDomainNameTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputDomainNameTextEditTicket)}},
};

template <class Side>
inline const FmtTableItem kInputNoAccountRow[] = {
    {"@PJL SET JOBATTR=%c@DAID=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey, OptionUserInputTypeSelected),
      EMPTY(vqjlOptionJBA.JBAInputAccountIDTextEditTicket)}},
};

template <class Side>
inline const FmtTableItem kInputStorageIDRow[] = {
    {"@PJL SET JOBATTR=%c@ACID=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputStorageIDTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket)}},
};

// A storage entered at print time: no user, an empty password, and @ACEP.
template <class Side>
inline const FmtTableItem kInputStorageRows[] = {
    {"@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n", {DQ, DQ},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected)}},
    {"@PJL SET JOBATTR=%c@JOEP=%c\n", {DQ, DQ},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected)}},
    {"@PJL SET JOBATTR=%c@ACEP=%s%c%c%c", {DQ, TEXT(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket), DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket),
      NOT_EMPTY(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket)}},
    {"@PJL SET JOBATTR=%c@ACEP=%c%c%c", {DQ, DQ, CR, LF},
     {JBA_INPUT_OF_SIDE, INT_IS(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey, OptionUserInputTypeSelected),
      NOT_EMPTY(vqjlOptionJBA.JBAInputStorageIDTextEditTicket),
      EMPTY(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket)}},
};

// ---- Template rows of the user settings only (AccountingRows.cpp) ----

extern const FmtTableRef kUserHostNameRows;     // @CNAM: the client host name, or UnknownHost
extern const FmtTableRef kUserLoginNameRows;    // @LUNA: the login name, or UnknownUser
extern const FmtTableRef kUserHostAddressRows;  // @HOAD: the client address

// ---- Ticket rows (AccountingRows.cpp) ----

// The rows of the runs, one after another.
std::vector<TicketDataItem> JoinTicketRows(std::initializer_list<TicketTableRef> runs);

// An edition's ticket set: its accounting tables among the tables every
// edition shares (features, watermark, perfect binding, comments), with the
// shared print-type and special-page tables unless it names its own.
EditionTickets TicketsWithAccounting(TicketTableRef common, TicketTableRef admin,
                                     TicketTableRef printType = kPrintTypeTickets,
                                     TicketTableRef specialPage = kSpecialPageTickets);
// The same set with the UTF-8 twins (UTF8Twin) of its print-type and
// accounting tables, for printers whose texts are UTF-8. The twins are kept
// for the life of the program.
EditionTickets TicketsForUTF8(const EditionTickets& tickets);

// User settings (JBAticketDataCommon).
extern const TicketTableRef kTicketClientRows;         // computer name, address
extern const TicketTableRef kTicketLayoutAndUserRows;  // n-up, layout, paper, manage type, user ID
extern const TicketTableRef kTicketDomainRows;         // domain names
extern const TicketTableRef kTicketAccountRows;        // account, storage, values entered at print time
extern const TicketTableRef kTicketInfoRows;           // account-information choice and case
// Administrator settings (JBAticketDataAdmin).
extern const TicketTableRef kTicketAdminUserRows;
extern const TicketTableRef kTicketAdminDomainRow;
extern const TicketTableRef kTicketAdminAccountRows;
