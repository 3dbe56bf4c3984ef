/*
 * Describes the controls of the accounting settings and input windows as constant tables, and
 * answers lookups on them by edition and by case number. A row ties a control number to its keys,
 * its edition family and, for text fields, a rule with width limits, character set and message
 * key; JBAFillFilter turns such a set and key into a typing filter. The case functions map a case
 * number to zero-terminated lists of control numbers, so those numbers must match the rows.
 * Nothing here changes at run time, and the functions can be called in any order.
 */
#include "JBAWindowTables.h"

#include <cstring>

#include "AccountEditionRecord.h"

namespace account {

namespace {

// The first two numbers are the smallest and largest width, so a user ID of width 1 to 32 passes
// and an empty one fails.
const JBAFieldData kUserID = {1, 32, JBACharset::UserID, "Warning32", false};
const JBAFieldData kPassword = {4, 12, JBACharset::PasswordChars, "Warning33", true};
const JBAFieldData kBillingID = {0, 24, JBACharset::UserID, "Warning38", false};
// The minimum of 0 leaves the lower limit to the PPD, which the billing-password control reads for
// itself; the table fixes just the maximum of 12.
const JBAFieldData kBillingPassword = {0, 12, JBACharset::Digits, "Message60", false};
const JBAFieldData kDomain = {1, 64, JBACharset::PrintableASCII, "Warning35", false};
const JBAFieldData kAccountID = {0, 32, JBACharset::AccountChars, "Warning34", false};
// Differs from kBillingID in its minimum: the settings windows accept an empty billing ID, the
// input window needs at least one character and reports with its own message key.
const JBAFieldData kInBillingID = {1, 24, JBACharset::UserID, "Warning38A", false};

// Offsets the job-input radio needs valid before it is chosen.
const int kInputRadioValidate[] = {7, 9, 18, 13, 0};
// The authentication radio checks the two billing ID fields, which belong to the opposite choice,
// and not the user fields. The closing 0 ends the list.
const int kAuthValidate[] = {4011, 4014, 0};
// The counterpart for the billing radio: user ID, password, domain and account fields. Both
// controls of a doubled field are listed (4006 and 4015, 4021 and 4022, 4017 and 4018), so
// whichever one is in use gets checked.
const int kBillingValidate[] = {4006, 4008, 4015, 4021, 4022, 4017, 4018, 0};

using K = JBAKind;
using R = JBARuv;

}  // namespace

// No row points at this rule; the password rows carry kPassword with 4 to 12. Code that wants the
// 128 limit has to put this rule in place of the row's own.
const JBAFieldData kJBALongPassword = {1, 128, JBACharset::PasswordChars, "Warning36", true};
// This rule and the next differ as kBillingID and kInBillingID do: the same width of 8, but empty
// is accepted in the settings and refused in the input window.
const JBAFieldData kJBASettingsBillingIDType1 = {0, 8, JBACharset::HalfWidthKana, "Warning38b", false};
const JBAFieldData kJBAInputBillingIDType1 = {1, 8, JBACharset::HalfWidthKana, "Warning38c", false};
const JBAFieldData kJBAEarlierBillingPassword = {0, 12, JBACharset::Digits, "Warning39", false};

// Just 5 and 6 give true; any other number, zero and negatives included, gives false.
bool JBAUsesLongPassword(int productType) { return productType == 5 || productType == 6; }

// The administrator window's order; the user window puts the four buttons
// first.
const JBARow kJBASettingsRows[] = {
    {K::RadioGroup, 0, nullptr, nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::InfoRadio, 5, "JBA Common User Info Type", "UserSettingRadioBtn", nullptr, "Detailed User Settings",
     R::Unbound, nullptr, nullptr},
    {K::Label, 10, "JBA Specify Name text", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::SourceList, 6, nullptr, "UserIDListCtrl", nullptr, "JBA Specify Name", R::Unbound, nullptr, nullptr},
    {K::Label, 11, "User ID text", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::UserID, 7, nullptr, "UserIDTextEdit", nullptr, "User ID", R::Unbound, &kUserID, nullptr},
    {K::Login, 8, nullptr, "LoginTextEdit", nullptr, "User ID", R::Unbound, &kUserID, nullptr},
    {K::Label, 12, "User ID Password text", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::Password, 9, nullptr, "UserPasswordTextEdit", nullptr, "User ID Password", R::Unbound, &kPassword, nullptr},
    {K::Label, 15, "Billing ID text", nullptr, nullptr, nullptr, R::NotCreated, nullptr, nullptr, kJBABilling},
    {K::BillingID, 13, nullptr, "StorageIDTextEdit", nullptr, "Billing ID", R::NotCreated, &kBillingID, nullptr, kJBABilling},
    {K::Label, 16, "Billing ID Password text", nullptr, nullptr, nullptr, R::NotCreated, nullptr, nullptr, kJBABilling},
    {K::BillingPassword, 14, nullptr, "StoragePasswordTextEdit", nullptr, "Billing ID Password", R::NotCreated,
     &kBillingPassword, nullptr, kJBABilling},
    {K::InputRadio, 17, "JBA Job User Type", "UserInputRadioBtn", nullptr, "Detailed User Settings", R::Unbound,
     nullptr, kInputRadioValidate},
    {K::Label, 23, "Domain Name text", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr, kJBADomainLabel},
    {K::Label, 19, "Account ID text", nullptr, nullptr, nullptr, R::NotCreated, nullptr, nullptr, kJBAAccount},
    {K::Domain, 24, nullptr, "DomainNameTextEdit", nullptr, "Domain Name", R::Kept, &kDomain, nullptr, kJBADomainField},
    {K::AccountID, 18, nullptr, "AccountIDTextEdit", nullptr, "Account ID", R::NotCreated, &kAccountID, nullptr, kJBAAccount},
    {K::LastInputBox, 20, "JBA Last Info Setting", "LastInfoCheckbox", nullptr, nullptr, R::NotCreated, nullptr,
     nullptr, kJBABoxes},
    {K::UserFormatBox, 21, "JBA User ID Format", "UserIDFormatCheckbox", nullptr, nullptr, R::NotCreated, nullptr,
     nullptr, kJBABoxes},
    {K::AccountFormatBox, 22, "JBA Account ID Format", "AccountIDFormatCheckbox", nullptr, nullptr, R::NotCreated,
     nullptr, nullptr, kJBABoxes},
    {K::OK, 1, "JBA Info OK Btn", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::Restore, 3, "JBA Info RESTORE Btn", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::Cancel, 2, "JBA Info CANCEL Btn", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::Help, 4, "DetailedUS.htm", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
};
const int kJBASettingsRowCount = sizeof kJBASettingsRows / sizeof kJBASettingsRows[0];
// Stops the build when a row is added or removed without updating the number. The 25 counts every
// row, before JBARowInEdition drops those of other families.
static_assert(sizeof kJBASettingsRows / sizeof kJBASettingsRows[0] == 25, "settings windows have 25 controls");

// Some fields appear twice under different numbers but with the same keys and rule, such as 4011
// and 4014 for the billing ID. Both controls of a pair therefore stand for one stored value, and a
// change to the keys of one must be made to the other.
const JBARow kJBAInputRows[] = {
    {K::OK, 4001, "JBA Input OK Btn", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::Cancel, 4002, "JBA Input CANCEL Btn", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::Help, 4003, "EnterUD.htm", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::RadioGroup, 0, nullptr, nullptr, nullptr, nullptr, R::NotCreated, nullptr, nullptr, kJBAInputAuth},
    {K::AuthRadio, 4004, "JBA Auth Radio", "JBAInputAuthRadioBtnTicketKey", "JBAInputAuthRadioBtnReference",
     nullptr, R::NotCreated, nullptr, kAuthValidate, kJBAInputAuth},
    {K::BillingRadio, 4009, "JBA Strg Radio", "JBAInputStrgRadioBtnTicketKey", "JBAInputStrgRadioBtnReference",
     nullptr, R::NotCreated, nullptr, kBillingValidate, kJBABilling},
    {K::Label, 4005, "User ID text", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::InputTextExt, 4006, nullptr, "JBAInputUserIDTextEditTicket", "JBAInputUserIDTextEditReference", nullptr,
     R::Unbound, &kUserID, nullptr},
    {K::Label, 4007, "User ID Password text", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr},
    {K::InputText, 4008, nullptr, "JBAInputUserPasswordTextEditTicket", "JBAInputUserPasswordTextEditReference",
     nullptr, R::Unbound, &kPassword, nullptr},
    {K::InputTextExt, 4015, nullptr, "JBAInputUserIDTextEditTicket", "JBAInputUserIDTextEditReference", nullptr,
     R::NotCreated, &kUserID, nullptr, kJBAInputExtra},
    {K::Label, 4020, "Domain Name text", nullptr, nullptr, nullptr, R::Kept, nullptr, nullptr, kJBAInputExtra},
    {K::InputText, 4021, nullptr, "JBAInputDomainNameTextEditTicket", "JBAInputDomainNameTextEditReference",
     nullptr, R::Kept, &kDomain, nullptr, kJBAInputExtra},
    {K::InputText, 4022, nullptr, "JBAInputDomainNameTextEditTicket", "JBAInputDomainNameTextEditReference",
     nullptr, R::Kept, &kDomain, nullptr, kJBAInputExtra},
    {K::Label, 4016, "Account ID text", nullptr, nullptr, nullptr, R::NotCreated, nullptr, nullptr, kJBAAccount},
    {K::InputText, 4017, nullptr, "JBAInputAccountIDTextEditTicket", "JBAInputAccountIDTextEditReference", nullptr,
     R::NotCreated, &kAccountID, nullptr, kJBAAccount},
    {K::InputText, 4018, nullptr, "JBAInputAccountIDTextEditTicket", "JBAInputAccountIDTextEditReference", nullptr,
     R::NotCreated, &kAccountID, nullptr, kJBAAccount},
    {K::Label, 4010, "Billing ID text", nullptr, nullptr, nullptr, R::NotCreated, nullptr, nullptr, kJBABilling},
    {K::InputBillingID, 4011, nullptr, "JBAInputStorageIDTextEditTicket", "JBAInputStorageIDTextEditReference",
     nullptr, R::NotCreated, &kInBillingID, nullptr, kJBABilling},
    {K::InputBillingID, 4014, nullptr, "JBAInputStorageIDTextEditTicket", "JBAInputStorageIDTextEditReference",
     nullptr, R::NotCreated, &kInBillingID, nullptr, kJBABilling},
    {K::Label, 4012, "Billing ID Password text", nullptr, nullptr, nullptr, R::NotCreated, nullptr, nullptr, kJBABilling},
    {K::InputBillingPassword, 4013, nullptr, "JBAInputStoragePasswordTextEditTicket",
     "JBAInputStoragePasswordTextEditReference", nullptr, R::NotCreated, &kBillingPassword, nullptr, kJBABilling},
    {K::InputCaseList, 4019, nullptr, nullptr, nullptr, nullptr, R::NotCreated, nullptr, nullptr, kJBAInputCase},
};
const int kJBAInputRowCount = sizeof kJBAInputRows / sizeof kJBAInputRows[0];
static_assert(sizeof kJBAInputRows / sizeof kJBAInputRows[0] == 23, "input window has 23 controls");

// Holds the ten text fields of the input window, both controls of each pair included. Labels,
// radios, buttons and the case list 4019 are left out, so a new text field has to be added here as
// well as to the rows.
const int kJBAInputDefaultList[] = {4006, 4008, 4011, 4013, 4014, 4015, 4021, 4022, 4017, 4018, 0};

// One shared bit is enough: family 4 against an edition mask of 6 gives 4, so the row is in. A row
// whose family is 0 would never be included.
bool JBARowInEdition(const JBARow &row) { return (row.family & Edition().jbaWindowFamilies) != 0; }

// Fills the whole filter from a character set and a message key. It sets no length, since the
// width limits stay in the field rule.
void JBAFillFilter(JBACharset chars, const char *messageKey, TextEditFilterData *filter) {
  // The order of these two lines matters. If the edition maps UserID to PasswordChars, the next
  // line maps it again to the edition's password set; a password set mapped to UserID is not
  // mapped back and gets the six user ranges.
  if (chars == JBACharset::UserID) chars = Edition().jbaUserIDCharset;
  if (chars == JBACharset::PasswordChars) chars = Edition().jbaPasswordCharset;
  static const InputFilterRange kUserRanges[] = {{0x20, 0x7e},     {0xa5, 0xa5},     {0x3040, 0x309f},
                                                 {0x30a0, 0x30ff}, {0x4e00, 0x9fff}, {0xff01, 0xff9d}};
  static const InputFilterRange kPasswordRanges[] = {{0x20, 0x7e}, {0xa5, 0xa5}};
  static const InputFilterRange kAsciiRanges[] = {{0x20, 0x7e}};
  static const InputFilterRange kKanaRanges[] = {{0x20, 0x7e}, {0xff61, 0xff9f}};
  static const InputFilterRange kDigitRanges[] = {{0x30, 0x39}};
  // The printable ASCII range is the starting value, so PrintableASCII needs no assignment below
  // and a set without a case of its own also ends up with it.
  const InputFilterRange *ranges = kAsciiRanges;
  int count = 1;
  switch (chars) {
    case JBACharset::UserID: ranges = kUserRanges; count = 6; break;
    case JBACharset::PasswordChars:
    // Account IDs share the password ranges but skip the edition mapping above, so they keep these
    // two ranges in every edition.
    case JBACharset::AccountChars: ranges = kPasswordRanges; count = 2; break;
    case JBACharset::PrintableASCII: break;
    case JBACharset::HalfWidthKana: ranges = kKanaRanges; count = 2; break;
    case JBACharset::Digits: ranges = kDigitRanges; count = 1; break;
  }
  // Must come before the assignments below, which it would otherwise erase. It also leaves the
  // range slots past count at zero.
  std::memset(filter, 0, sizeof *filter);
  filter->keyFilter.inputItemCount = count;
  filter->validFilter.inputItemCount = count;
  // The key filter and the valid filter get identical ranges, so both accept the same characters.
  // Their arrays must have room for six entries, the size of the user-ID set.
  for (int i = 0; i < count; ++i) {
    filter->keyFilter.inputScale[i] = ranges[i];
    filter->validFilter.inputScale[i] = ranges[i];
  }
  filter->errorMessageKey = messageKey;
}

namespace {
// Settings windows (offsets; labels with their fields).
const int kSNone[] = {0};
// The 0 ends each list, which is why the radio group, whose number is 0, can't be named in one.
const int kS2[] = {19, 18, 0};
const int kS3[] = {10, 6, 11, 7, 8, 12, 9, 23, 24, 0};
// Names the same controls as kS9, with 8 in a different place. Cases 4 and 9 thus disable the same
// settings and differ only in the input window.
const int kS4[] = {23, 24, 19, 18, 10, 6, 11, 7, 12, 9, 8, 0};
const int kS5[] = {15, 13, 16, 14, 0};
const int kS6[] = {19, 18, 15, 13, 16, 14, 0};
const int kS7[] = {10, 6, 11, 7, 8, 12, 9, 23, 24, 15, 13, 16, 14, 0};
// The longest settings list: source, user, password, domain, account and billing controls with
// their labels. The radios, check boxes and buttons are not in it.
const int kS8[] = {10, 6, 11, 7, 8, 12, 9, 15, 13, 16, 14, 23, 24, 19, 18, 0};
const int kS9[] = {23, 24, 19, 18, 10, 6, 11, 7, 8, 12, 9, 0};
const int *const kSettingsCases[9] = {kSNone, kS2, kS3, kS4, kS5, kS6, kS7, kS8, kS9};

// Input window (labels follow their fields).
const int kRadios[] = {4004, 4009, 0};
// Both controls of a pair are listed along with their label; leaving one out would keep it on
// screen when the case hides the field.
const int kH2[] = {4017, 4018, 4016, 0};
const int kH3[] = {4006, 4015, 4005, 4021, 4022, 4020, 4008, 4007, 0};
const int kH6[] = {4004, 4009, 4017, 4018, 4016, 0};
const int kH7[] = {4004, 4009, 4006, 4015, 4005, 4021, 4022, 4020, 4008, 4007, 0};
// Hides both radios and every field and label; OK, Cancel and Help (4001 to 4003) are not listed.
const int kH8[] = {4004, 4009, 4005, 4006, 4007, 4008, 4015, 4020, 4021, 4022,
                   4016, 4017, 4018, 4010, 4011, 4014, 4012, 4013, 0};
// Indexed by case number minus 1, like the tables around it, so all of them must keep nine entries
// in the same order. Case 6, for instance, is entry 5 and hides the radios and the account fields.
const int *const kInputHidden[9] = {kSNone, kH2, kH3, kSNone, kRadios, kH6, kH7, kH8, kRadios};
// Case 4 alone has an entry: its radios stay visible but can't be changed, where cases 5 to 9 hide
// them.
const int *const kInputDisabled[9] = {kSNone, kSNone, kSNone, kRadios, kSNone, kSNone, kSNone, kSNone, kSNone};
// 1 stands for the authentication radio, 2 for billing and 0 for no forced choice. Every case that
// hides or disables the radios has a nonzero entry, because the user can't choose there.
const int kForced[9] = {0, 0, 0, 2, 1, 1, 1, 1, 2};

// Numbers outside 1 to 9 fall back to case 1, which disables, hides and forces nothing: 9 gives
// index 8, while 0 and 10 both give 0. This keeps the lookups below within their tables.
int CaseIndex(int caseNumber) { return (caseNumber >= 1 && caseNumber <= 9) ? caseNumber - 1 : 0; }
}  // namespace

// The result is never null: a case with nothing to disable returns a list holding just the closing
// 0. The lists are static, so callers may keep the pointer and must not free it.
const int *JBACaseSettingsDisabled(int caseNumber) { return kSettingsCases[CaseIndex(caseNumber)]; }
const int *JBACaseInputHidden(int caseNumber) { return kInputHidden[CaseIndex(caseNumber)]; }
const int *JBACaseInputDisabled(int caseNumber) { return kInputDisabled[CaseIndex(caseNumber)]; }
int JBACaseForcedRadio(int caseNumber) { return kForced[CaseIndex(caseNumber)]; }

}  // namespace account
