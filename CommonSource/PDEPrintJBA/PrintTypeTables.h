#pragma once
// Static records of the print-type panel: the binding records of its keys
// (print-settings key and remembered-value key), the list's records and
// the tags of the windows' buttons. The keys join the edition's prefix: a
// binding record is made at its first use, once the plug-in has set its
// edition, and kept (the controls hold on to it).

#include "CommonSource/PDEBase/PDEBaseTypes.h"
#include "LibraryNamespace.h"

namespace account {

const AccessInfo &printTypeListAccessInfo();
const AccessInfo &documentNameListAccessInfo();
const AccessInfo &documentNameAccessInfo();
const AccessInfo &printTypeUserNameAccessInfo();
const AccessInfo &printTypePasswordAccessInfo();
const AccessInfo &printTypeMBNAccessInfo();
const AccessInfo &printTypeMBNPasswordAccessInfo();
const AccessInfo &delayprintAccessInfo();

// Keys the panel writes itself (full print-settings keys).
const char *PrintTypeProductTypeTicketKey();

// Value 1 ("none") disables the setup button.
extern const ConstrainArray printTypeConstrainInfo;

// View tags of the panel.
constexpr int kPrintTypePopupListTag = 101;
constexpr int kPrintTypePopupListTitleTag = 102;
constexpr int kSetupButtonTag = 103;
constexpr int kPrintTypeDefaultButtonTag = 104;
constexpr int kPrintTypeHelpButtonTag = 109;
constexpr int kVersionStringTag = 110;

// The setup windows' buttons: base + offset.
constexpr int kSampleButtonBase = 5100;
constexpr int kSecureButtonBase = 5200;
constexpr int kDelayedButtonBase = 5300;
constexpr int kMailBoxButtonBase = 5400;
constexpr int kOKButtonOffset = 1;
constexpr int kCancelButtonOffset = 2;
constexpr int kRestoreButtonOffset = 3;
constexpr int kHelpButtonOffset = 4;

// The error-message window's views.
constexpr int kErrMessageTag = 301;
constexpr int kErrOKButtonTag = 302;

}  // namespace account
