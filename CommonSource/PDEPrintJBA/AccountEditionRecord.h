#pragma once
// What tells one edition of the account plug-in (accounting and print-type
// panels) from another, as one record: identifiers, the print-settings key
// prefix, switches, product tables, the print-type panel's data and the
// form of the control library. An edition defines its record as data in
// PluginSource/<edition>/Account/AccountEdition.h; its principal object
// hands it over when the bundle is loaded, before any panel exists, and
// the panel code reads nothing else that differs between editions.

#include "CommonSource/PDEBase/LibraryForm.h"
#include "JBAWindowTables.h"
#include "LibraryNamespace.h"
#include "PrintTypeEdition.h"
#include "ProductInfo.h"

namespace account {

// Which resolved address the host keys carry.
enum class AddressChoice {
  // The first address of the lookup.
  First,
  // The first IPv4 address other than 127.0.0.1, else the last IPv6
  // address whose text lacks "fe80::1".
  FirstIPv4ElseLastIPv6,
};

// An edition sets every identifier and table; a switch it leaves alone keeps
// the value given here.
struct AccountEdition {
  // The form of the control library the edition's panels are built on (a
  // copy of the edition's PluginSource/<edition>/LibraryForm.h record).
  pdebase::LibraryForm libraryForm{};

  const char *bundleIdentifier = nullptr;
  // The panels' kinds.
  const char *accountKind = nullptr;
  const char *printTypeKind = nullptr;
  // Print-settings key prefix, joined to every key the panels write and
  // remember.
  const char *keyPrefix = nullptr;

  // ZRDeviceModel "Tessane" turns the RUV PDF-driver mode of both panels on
  // (off: the mode is never active; the offering hands NO to the panels and
  // they keep no flag).
  bool keepsRUVPDFDriverFlag = false;
  // The offering asks CheckLoadCondition before offering a panel
  // (ZRXEnableAccounting / ZRXEnablePrintType "False" suppress it).
  bool checksLoadCondition = false;
  // A printed job also carries the print date and time.
  bool writesPrintDateAndTime = false;

  // The accounting panel's account-information list and case list (and
  // with them the customised user prompt of ZRSelectID).
  bool hasAccountInfoLists = false;
  // The accounting windows' control families, and the characters the
  // user-ID and password fields take.
  unsigned jbaWindowFamilies = kJBAIdentity;
  JBACharset jbaUserIDCharset = JBACharset::UserID;
  JBACharset jbaPasswordCharset = JBACharset::PasswordChars;
  // Window classes and rules that differ between editions: the account ID
  // as a plain accounting field (else the field with its empty-output
  // rule), the input window's two-state authentication radio, the copy
  // between plain and masked input fields only when the billing fields
  // exist, and the input window's keyboard order following the format
  // boxes.
  bool jbaPlainAccountIDField = false;
  bool jbaTwoStateAuthRadio = true;
  bool jbaInputCopyNeedsBilling = true;
  bool jbaInputFocusFollowsFormatBoxes = false;

  // The earlier generation of the plug-in: PPD attributes found by their
  // exact name, no customised-prompt case table, the panels open their help
  // pages themselves, remembered values that fail to store do not stop a
  // job, and the accounting windows' reduced control tables.
  bool earlierGeneration = false;
  AddressChoice addressChoice = AddressChoice::First;

  // Product tables: product name of the enabling value, product type, nib.
  ProductTable jbaProducts;
  ProductTable ptProducts;

  PrintTypeEdition printType{};
};

// The edition the plug-in set. Reading it before SetEdition is a
// programming error: it reports and aborts.
const AccountEdition &Edition();
// Sets the edition, once for the life of the plug-in (tables built from it
// are kept); the record must outlive the plug-in. A record that is not
// fit to use, or a second, different record, reports and aborts.
void SetEdition(const AccountEdition &edition);

// The edition's print-settings key prefix + suffix, kept for the life of
// the plug-in (controls hold on to the keys of their binding records).
const char *AccountKey(const char *suffix);

}  // namespace account
