/*
 * Supplies the fixed data from which the panel's three lists are built: item names, starting
 * values, binding records and update tables. The tag lists hold pointers and end with a null one,
 * so the tags they point at are kept here as constants. The prompt index and the account-info item
 * together select a case, which is why a change in the account-info list updates the case list.
 */
#include "JBATables.h"

#include "AccountEditionRecord.h"

namespace account {

namespace {
const char *const kManageTypeItems[] = {"Job Authentication Type User Mode",
                                        "Job Authentication Type Administration Mode", nullptr};
const char *const kInfoItems[] = {"User ID Fixed Text", "Billing ID Fixed Text", "Switch Enabled Text", nullptr};
const char *const kCaseItems[] = {"Case_1", "Case_2", "Case_3", "Case_4", "Case_5",
                                  "Case_6", "Case_7", "Case_8", "Case_9", nullptr};

// The administrator window's controls, in the order they are disabled.
const int32_t kAdmin[] = {2003, 2005, 2010, 2006, 2011, 2007, 2008, 2012, 2009, 2023, 2024,
                          2015, 2013, 2016, 2014, 2017, 2019, 2018, 2020, 2021, 2022};

const int32_t kCaseListTag = kJBAInfoSetListTag;
const int32_t *const kUpdatesCase[] = {&kCaseListTag, nullptr};
// One entry for each of the three items, all alike, so the choice made does not matter.
const ControlIDList kInfoUpdate[] = {kUpdatesCase, kUpdatesCase, kUpdatesCase};

// Case by prompt index (rows: UserID_AccountID, UserID, AccountID, None)
// and account-info item (columns 1 to 3).
const int kCaseTable[4][3] = {{5, 9, 1}, {6, 9, 2}, {7, 9, 3}, {8, 9, 4}};
}  // namespace

ListCtrlIniData gJBAManageTypeIni = {0, 2, -1, kManageTypeItems};
const AccessInfo &kJBAManageTypeAccess() {
  static const AccessInfo info = {kAccessTypeNumber, 0, AccountKey("JBAManageTypeListTicketKey"),
                                  AccountKey("JBAManageTypeListReference")};
  return info;
}
const int32_t *const kJBAAdminControlList[] = {
    &kAdmin[0],  &kAdmin[1],  &kAdmin[2],  &kAdmin[3],  &kAdmin[4],  &kAdmin[5],  &kAdmin[6],  &kAdmin[7],
    &kAdmin[8],  &kAdmin[9],  &kAdmin[10], &kAdmin[11], &kAdmin[12], &kAdmin[13], &kAdmin[14], &kAdmin[15],
    &kAdmin[16], &kAdmin[17], &kAdmin[18], &kAdmin[19], &kAdmin[20], nullptr};
// This counts the tags only. A tag added to the array also needs its pointer in the list above.
static_assert(sizeof kAdmin / sizeof kAdmin[0] == 21, "administrator window has 21 controls to disable");
// Restore button, job-information radio, user-ID list label and list, user-ID
// label and field, login name, password label and field, job-input radio.
const int32_t *const kJBAAdminControlListEarlier[] = {&kAdmin[0], &kAdmin[1], &kAdmin[2], &kAdmin[3],
                                                      &kAdmin[4], &kAdmin[5], &kAdmin[6], &kAdmin[7],
                                                      &kAdmin[8], &kAdmin[15], nullptr};

ListCtrlIniData gJBAInfoListIni = {0, 1, -1, kInfoItems};
const AccessInfo &kJBAInfoListAccess() {
  static const AccessInfo info = {kAccessTypeNumber, 0, AccountKey("JBAInfoListTicketKey"),
                                  AccountKey("JBAInfoListReference")};
  return info;
}
const ConstrainArray kJBAInfoListConstrain = {{nullptr, nullptr, kInfoUpdate, nullptr}};

ListCtrlIniData gJBAInfoSetListIni = {0, 1, -1, kCaseItems};
const AccessInfo &kJBAInfoSetListAccess() {
  // There is no reference key, so the case has nothing to be remembered under.
  static const AccessInfo info = {kAccessTypeNumber, 0, AccountKey("JBAInfoSetListTicketKey"), nullptr};
  return info;
}

// The position of a choice is its row in the case table, so the two must keep the same order.
const char *const kJBASelectIDChoices[4] = {"UserID_AccountID", "UserID", "AccountID", "None"};

// "None" is index 3, so with item 1 it gives kCaseTable[3][0], case 8. Item 2 gives case 9 for any
// prompt. An index of -1, or an item of 0, falls back to case 1.
int JBACaseFor(int promptIndex, int infoItem) {
  if (promptIndex < 0 || promptIndex > 3 || infoItem < 1 || infoItem > 3) return 1;
  return kCaseTable[promptIndex][infoItem - 1];
}

}  // namespace account
