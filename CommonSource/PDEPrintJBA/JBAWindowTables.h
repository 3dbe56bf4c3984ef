#pragma once
// Data of the accounting windows: the control rows of the two settings
// windows (one table, tags and keys made per window) and of the print-time
// input window, the text-field records, and what each case disables and
// hides. Later editions take the same rows with other switches.

#include <cstdint>

#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "LibraryNamespace.h"

namespace account {

enum class JBAKind {
  RadioGroup,
  Label,
  InfoRadio,         // job-info radio (settings windows)
  InputRadio,        // job-input radio (settings windows)
  AuthRadio,         // authentication radio (input window)
  BillingRadio,      // billing radio (input window)
  SourceList,        // user-ID source list
  UserID,
  Login,
  Password,
  BillingID,
  BillingPassword,
  Domain,
  AccountID,
  LastInputBox,
  UserFormatBox,
  AccountFormatBox,
  InputText,         // plain input-window field
  InputTextExt,      // input-window field with the width pre-check
  InputBillingID,
  InputBillingPassword,
  InputCaseList,
  OK,
  Cancel,
  Restore,
  Help,
};

// What a control becomes in the RUV PDF-driver mode.
enum class JBARuv { Kept, Unbound, NotCreated };

// Families of window controls. Every edition has the identity family; the
// edition's data names the others it has (kJBAWindowFamilies).
enum JBAFamily : unsigned {
  kJBAIdentity = 1u << 0,     // job-information choice, user ID, login name, password, buttons
  kJBABilling = 1u << 1,      // billing ID and password, the input window's billing radio
  kJBADomainLabel = 1u << 2,  // the settings windows' domain-name label
  kJBADomainField = 1u << 3,  // the settings windows' domain-name field
  kJBAAccount = 1u << 4,      // account-ID label and fields
  kJBABoxes = 1u << 5,        // last-input and format check boxes
  kJBAInputExtra = 1u << 6,   // input window: masked user ID, domain-name label and fields
  kJBAInputAuth = 1u << 7,    // input window: radio group and authentication radio
  kJBAInputCase = 1u << 8,    // input window: the case list copy
  kJBAAllFamilies = 0x1ffu,
};

// Field data: widths in display units, allowed characters, message.
enum class JBACharset { UserID, PasswordChars, PrintableASCII, AccountChars, HalfWidthKana, Digits };
struct JBAFieldData {
  uint32_t minWidth, maxWidth;
  JBACharset chars;
  const char *messageKey;
  bool canAllSpace;
};

struct JBARow {
  JBAKind kind;
  int tag;              // settings windows: the last two digits (base added)
  const char *text;     // label key, title key or help key
  const char *keyName;  // settings windows: name between "JBA[Admin]" and "Ticket";
                        // input window: the whole ticket key name
  const char *prefName; // input window: the preference key name
  const char *summaryKey;
  JBARuv ruv;
  const JBAFieldData *field;
  const int *validate;  // validation tags (0-terminated, settings rows: offsets)
  unsigned family = kJBAIdentity;
};

// The row is built in this edition.
bool JBARowInEdition(const JBARow &row);

extern const JBARow kJBASettingsRows[];
extern const int kJBASettingsRowCount;
extern const JBARow kJBAInputRows[];
extern const int kJBAInputRowCount;

// Product types 5 and 6 use the long password and the domain form.
bool JBAUsesLongPassword(int productType);
extern const JBAFieldData kJBALongPassword;
extern const JBAFieldData kJBASettingsBillingIDType1;
extern const JBAFieldData kJBAInputBillingIDType1;
// The earlier generation's input-window billing password: 0 to 12 digits.
extern const JBAFieldData kJBAEarlierBillingPassword;

// Fills a filter record with the ranges of a character set (the user-ID and
// password sets as the edition defines them).
void JBAFillFilter(JBACharset chars, const char *messageKey, TextEditFilterData *filter);

// The settings-window controls (offsets) a case disables, 0-terminated.
const int *JBACaseSettingsDisabled(int caseNumber);
// The input-window tags a case hides / disables; the radio it forces
// (0 none, 1 authentication, 2 billing).
const int *JBACaseInputHidden(int caseNumber);
const int *JBACaseInputDisabled(int caseNumber);
int JBACaseForcedRadio(int caseNumber);

// Input-window tags.
constexpr int kJBAInUserID = 4006, kJBAInUserIDMasked = 4015, kJBAInDomain = 4021, kJBAInDomainMasked = 4022,
              kJBAInAccount = 4017, kJBAInAccountMasked = 4018, kJBAInBilling = 4011, kJBAInBillingMasked = 4014,
              kJBAInPassword = 4008, kJBAInBillingPassword = 4013, kJBAInAuthRadio = 4004, kJBAInBillingRadio = 4009,
              kJBAInHelp = 4003;
// The input window's default list (every identity field).
extern const int kJBAInputDefaultList[];

}  // namespace account
