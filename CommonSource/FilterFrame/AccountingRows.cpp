// The accounting rows that several editions share (see the header): the
// ticket rows, and the template rows the user settings alone write. Each
// template row is its line template, the values of its directives and the
// condition items that must all hold, as in the editions' own tables.
#include "CommonSource/FilterFrame/AccountingRows.h"

#include <list>
#include <vector>

#include "CommonSource/FilterFrame/AccountingPJL.h"
#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/ModuleTables.h"
#include "CommonSource/FilterFrame/TicketTables.h"

// Copies the rows of each run, in argument order, into one vector that owns them. A table
// reference taken from the result points into that vector, so the vector must outlive the
// reference and must not grow afterwards. Joining kTicketClientRows (2 rows) and kTicketDomainRows
// (2 rows) gives 4 rows, with the first domain row at index 2.
std::vector<TicketDataItem> JoinTicketRows(std::initializer_list<TicketTableRef> runs) {
  std::vector<TicketDataItem> rows;
  // The range is bounded by the run's own count, as the arrays carry no end marker; a run with
  // count 0 adds nothing.
  for (const TicketTableRef& run : runs) rows.insert(rows.end(), run.rows, run.rows + run.count);
  return rows;
}

// The parameters do not follow the order of the set's members: the print type comes third here but
// first in the set, so that it can have a default value.
EditionTickets TicketsWithAccounting(TicketTableRef common, TicketTableRef admin,
                                     TicketTableRef printType, TicketTableRef specialPage) {
  // The members are filled by position. The four parameters share one type, so swapping two of
  // them, say common and admin, would still compile and would put the rows into the wrong table.
  return EditionTickets{printType,         common,        admin,          kFeaturesTickets,
                        kWatermarkTickets, kPBindTickets, kCommentTickets, specialPage};
}

// Builds a second set beside the given one, which stays unchanged. Nothing is looked up from
// earlier calls: each call adds two more vectors to the list, so two calls with the same set leave
// four. The list is shared by all callers and has no lock, so calls must not overlap between
// threads.
EditionTickets TicketsForUTF8(const EditionTickets& tickets) {
  // A list, so the twins already handed out never move.
  static std::list<std::vector<TicketDataItem>> twins;
  // Stores the converted rows first and only then takes the reference, from the stored vector. A
  // reference to the temporary that UTF8Twin returns would dangle as soon as the statement ended.
  auto twin = [](TicketTableRef table) {
    twins.push_back(UTF8Twin(table));
    return TableRef(twins.back());
  };
  // Starting from a copy keeps the tables not replaced below, such as features, watermark and
  // special page, pointing at the same rows as in the given set.
  EditionTickets utf8 = tickets;
  // This call takes no argument, so the print-type table of the result does not depend on
  // tickets.printType; the two accounting tables, by contrast, are converted from the ones passed
  // in.
  utf8.printType = PrintTypeTicketsForUTF8();
  utf8.jbaCommon = twin(tickets.jbaCommon);
  utf8.jbaAdmin = twin(tickets.jbaAdmin);
  return utf8;
}

// The template-row counterpart of JoinTicketRows, with the same ownership rule: the returned
// vector must live as long as any table reference made from it. The order of the runs becomes the
// order of the rows, so joining the host name, login name and host address runs (2 rows each) puts
// the address rows at indexes 4 and 5.
std::vector<FmtTableItem> JoinFmtRows(std::initializer_list<FmtTableRef> runs) {
  std::vector<FmtTableItem> rows;
  for (const FmtTableRef& run : runs) rows.insert(rows.end(), run.rows, run.rows + run.count);
  return rows;
}

// ---- Ticket rows ----

// The runs' rows; each run is handed out with its row count.
namespace rows {

const TicketDataItem kTicketClientRows[] = {
    {kPanelKey, "JBAMacHostNameStringTicket",
        JOB_FIELD(vqjlOptionJBA.JBAMacHostNameStringTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAIPAddressStringTicket",
        JOB_FIELD(vqjlOptionJBA.JBAIPAddressStringTicket), GetTicketStringConvertedToPrtLang},
};

// Two keys are read twice, into different fields: "number-up" through two different readers, and
// the user ID once by CheckTicketKey and once as text. The paper rectangle is read from two ticket
// paths, into the Std and the StdAdobe fields. Its indexes put the vertical value first in each
// pair: 0 fills Y, 1 fills X, 2 the height and 3 the width. The manage type read here is also
// tested by the administrator template rows, so those depend on this run too.
const TicketDataItem kTicketLayoutAndUserRows[] = {
    {kCupsKey, "number-up",
        JOB_FIELD_CUT(StdNUpInfo, 10), GetNumberUpTicketString},
    {kCupsKey, "number-up",
        JOB_FIELD_CUT(StdLayoutInfo, 10), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.PrintSettings.PMLayoutDirection..n.",
        JOB_FIELD_CUT(StdLayoutDirectionInfo, 10), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.PrintSettings.PMLayoutRows..n.",
        JOB_FIELD_CUT(StdLayoutRowInfo, 10), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.PrintSettings.PMLayoutColumns..n.",
        JOB_FIELD_CUT(StdLayoutColumnInfo, 10), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.1..n.",
        JOB_FIELD_CUT(StdPaperInfoRectOriginXKey, 20), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.0..n.",
        JOB_FIELD_CUT(StdPaperInfoRectOriginYKey, 20), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.2..n.",
        JOB_FIELD_CUT(StdPaperInfoRectHeightKey, 20), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.page_format_ticket..d.com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.3..n.",
        JOB_FIELD_CUT(StdPaperInfoRectWidthKey, 20), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.1..n.",
        JOB_FIELD_CUT(StdAdobePaperInfoRectOriginXKey, 20), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.0..n.",
        JOB_FIELD_CUT(StdAdobePaperInfoRectOriginYKey, 20), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.2..n.",
        JOB_FIELD_CUT(StdAdobePaperInfoRectHeightKey, 20), GetTicketStringConvertedToPrtLang},
    {kJobKey, "com.apple.print.subTicket.paper_info_ticket..d.com.apple.print.PaperInfo.PMUnadjustedPaperRect..a.3..n.",
        JOB_FIELD_CUT(StdAdobePaperInfoRectWidthKey, 20), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAManageTypeListTicketKey",
        JOB_FIELD(vqjlOptionJBA.JBAManageTypeListTicketKey), GetTicketInteger},
    {kPanelKey, "JBAUserSettingRadioBtnTicket",
        JOB_FIELD(vqjlOptionJBA.JBAUserSettingRadioBtnTicket), GetTicketInteger},
    {kPanelKey, "JBAUserIDListCtrlTicket",
        JOB_FIELD(vqjlOptionJBA.JBAUserIDListCtrlTicket), GetTicketInteger},
    {kPanelKey, "JBAUserIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAUserIDTextEditTicketAbsent), CheckTicketKey},
    {kPanelKey, "JBAUserIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAUserIDTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAUserPasswordTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAUserPasswordTextEditTicket), GetTicketStringConvertedToPrtLang},
};

// The first field is the user side's own domain. The second is the one entered at print time,
// which kInputDomainRow writes for either side, so an administrator table using that row needs
// this run as well.
const TicketDataItem kTicketDomainRows[] = {
    {kPanelKey, "JBADomainNameTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBADomainNameTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputDomainNameTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAInputDomainNameTextEditTicket), GetTicketStringConvertedToPrtLang},
};

// The JBAInput fields exist once and serve both sides: the print-time template rows read them
// whether the manage type is administrator or user. Only the radio button that enables those rows
// differs, JBAUserInputRadioBtnTicket being the user side's. Choices are read as integers because
// the conditions compare them with INT_IS; the texts are tested with NOT_EMPTY or EMPTY.
const TicketDataItem kTicketAccountRows[] = {
    {kPanelKey, "JBAAccountIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAccountIDTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAStorageIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAStorageIDTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAStoragePasswordTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAStoragePasswordTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAUserInputRadioBtnTicket",
        JOB_FIELD(vqjlOptionJBA.JBAUserInputRadioBtnTicket), GetTicketInteger},
    {kPanelKey, "JBAInputAuthRadioBtnTicketKey",
        JOB_FIELD(vqjlOptionJBA.JBAInputAuthRadioBtnTicketKey), GetTicketInteger},
    {kPanelKey, "JBAInputStrgRadioBtnTicketKey",
        JOB_FIELD(vqjlOptionJBA.JBAInputStrgRadioBtnTicketKey), GetTicketInteger},
    {kPanelKey, "JBAInputStorageIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAInputStorageIDTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputStoragePasswordTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAInputStoragePasswordTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputUserIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAInputUserIDTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputUserPasswordTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAInputUserPasswordTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAInputAccountIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAInputAccountIDTextEditTicket), GetTicketStringConvertedToPrtLang},
};

const TicketDataItem kTicketInfoRows[] = {
    {kPanelKey, "JBAInfoListTicketKey",
        JOB_FIELD(vqjlOptionJBA.JBAInfoListTicketKey), GetTicketInteger},
    {kPanelKey, "JBAInfoSetListTicketKey",
        JOB_FIELD(vqjlOptionJBA.JBAInfoSetListTicketKey), GetTicketInteger},
};

// These fill settingRadio, userIDList and userID of AdminSide. The radio button matters most:
// every row opening with JBA_SETTINGS_OF_SIDE needs it, together with the manage type from
// kTicketLayoutAndUserRows.
const TicketDataItem kTicketAdminUserRows[] = {
    {kPanelKey, "JBAAdminUserSettingRadioBtnTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAdminUserSettingRadioBtnTicket), GetTicketInteger},
    {kPanelKey, "JBAAdminUserIDListCtrlTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAdminUserIDListCtrlTicket), GetTicketInteger},
    {kPanelKey, "JBAAdminUserIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAdminUserIDTextEditTicket), GetTicketStringConvertedToPrtLang},
};

// A run of a single row, so that a table can be joined with or without the administrator's domain
// between the user ID and the password rows.
const TicketDataItem kTicketAdminDomainRow[] = {
    {kPanelKey, "JBAAdminDomainNameTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAdminDomainNameTextEditTicket), GetTicketStringConvertedToPrtLang},
};

// The last row fills AdminSide::inputRadio, which enables the administrator's print-time lines.
// The values those lines write are not read here but in kTicketDomainRows and kTicketAccountRows.
const TicketDataItem kTicketAdminAccountRows[] = {
    {kPanelKey, "JBAAdminUserPasswordTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAdminUserPasswordTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAAdminAccountIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAdminAccountIDTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAAdminStorageIDTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAdminStorageIDTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAAdminStoragePasswordTextEditTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAdminStoragePasswordTextEditTicket), GetTicketStringConvertedToPrtLang},
    {kPanelKey, "JBAAdminUserInputRadioBtnTicket",
        JOB_FIELD(vqjlOptionJBA.JBAAdminUserInputRadioBtnTicket), GetTicketInteger},
};

}  // namespace rows

// The references below are what the header exports; the arrays can bear the same names because
// they sit in namespace rows, and being const they stay local to this source. The references do
// not copy the rows, and a row added to an array needs no count changed by hand.
const TicketTableRef kTicketClientRows = TicketRows(rows::kTicketClientRows);
const TicketTableRef kTicketLayoutAndUserRows = TicketRows(rows::kTicketLayoutAndUserRows);
const TicketTableRef kTicketDomainRows = TicketRows(rows::kTicketDomainRows);
const TicketTableRef kTicketAccountRows = TicketRows(rows::kTicketAccountRows);
const TicketTableRef kTicketInfoRows = TicketRows(rows::kTicketInfoRows);
const TicketTableRef kTicketAdminUserRows = TicketRows(rows::kTicketAdminUserRows);
const TicketTableRef kTicketAdminDomainRow = TicketRows(rows::kTicketAdminDomainRow);
const TicketTableRef kTicketAdminAccountRows = TicketRows(rows::kTicketAdminAccountRows);

// ---- Template rows of the user settings only ----

namespace rows {
// The two conditions exclude each other, so exactly one @CNAM line applies: the host name if there
// is one, otherwise UnknownHost. The values must match the directives in number and order: the
// first template has four and takes its line end from the last, while the second has two and ends
// in a literal newline.
const FmtTableItem kUserHostNameRows[] = {
    {"@PJL SET JOBATTR=%c@CNAM=%s%c%c", {DQ, TEXT(HostNameStr), DQ, LF},
     {NOT_EMPTY(HostNameStr)}},
    {"@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n", {DQ, DQ},
     {EMPTY(HostNameStr)}},
};
}  // namespace rows
const FmtTableRef kUserHostNameRows = FmtRows(rows::kUserHostNameRows);

namespace rows {
// Works as the host name pair does, on StdUserName: a login name "anna" selects the first row and
// gives @LUNA=anna, an empty one selects the second and gives @LUNA=UnknownUser.
const FmtTableItem kUserLoginNameRows[] = {
    {"@PJL SET JOBATTR=%c@LUNA=%s%c%c", {DQ, TEXT(StdUserName), DQ, LF},
     {NOT_EMPTY(StdUserName)}},
    {"@PJL SET JOBATTR=%c@LUNA=UnknownUser%c\n", {DQ, DQ},
     {EMPTY(StdUserName)}},
};
}  // namespace rows
const FmtTableRef kUserLoginNameRows = FmtRows(rows::kUserLoginNameRows);

namespace rows {
// Both rows write IPAddressStr; the ticket field only decides which of them applies, and never
// both. With the ticket field empty, the second row still writes the line if IPAddressStr holds
// text. With both empty, no @HOAD line is written, as there is no "Unknown" row here.
const FmtTableItem kUserHostAddressRows[] = {
    {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", {DQ, TEXT(IPAddressStr), DQ, LF},
     {NOT_EMPTY(vqjlOptionJBA.JBAIPAddressStringTicket)}},
    {"@PJL SET JOBATTR=%c@HOAD=%s%c%c", {DQ, TEXT(IPAddressStr), DQ, LF},
     {EMPTY(vqjlOptionJBA.JBAIPAddressStringTicket),
      NOT_EMPTY(IPAddressStr)}},
};
}  // namespace rows
const FmtTableRef kUserHostAddressRows = FmtRows(rows::kUserHostAddressRows);
