/*
 * Builds the records that tie the panel's controls to their stored values. Each pairs two type
 * codes with a print-settings key and a remembered-value key, and the windows hand it to a control
 * when they create it. The password type code matters beyond storage: the fields' summary code
 * tests it to show dots instead of text. The constraint table at the end links the print-type list
 * to the setup button.
 */
#include "PrintTypeTables.h"

#include "AccountEditionRecord.h"

namespace account {

const AccessInfo &printTypeListAccessInfo() {
  static const AccessInfo info = {kAccessTypeNumber, kAccessTypeNumber, AccountKey("PrintTypeTicketKey"),
                                  AccountKey("PrintTypeReference")};
  return info;
}
const AccessInfo &documentNameListAccessInfo() {
  static const AccessInfo info = {kAccessTypeNumber, kAccessTypeNumber, AccountKey("DocumentNameTypeTicketKey"),
                                  AccountKey("DocumentNameTypeReference")};
  return info;
}
const AccessInfo &documentNameAccessInfo() {
  static const AccessInfo info = {kAccessTypeText, kAccessTypeText, AccountKey("DocumentNameTicketKey"),
                                  AccountKey("DocumentNameReference")};
  return info;
}
const AccessInfo &printTypeUserNameAccessInfo() {
  static const AccessInfo info = {kAccessTypeText, kAccessTypeText, AccountKey("PrintTypeUserNameTicketKey"),
                                  AccountKey("PrintTypeUserNameReference")};
  return info;
}
const AccessInfo &printTypePasswordAccessInfo() {
  static const AccessInfo info = {kAccessTypePassword, kAccessTypePassword, AccountKey("PrintTypePasswordTicketKey"),
                                  AccountKey("PrintTypePasswordReference")};
  return info;
}
const AccessInfo &printTypeMBNAccessInfo() {
  static const AccessInfo info = {kAccessTypeText, kAccessTypeText, AccountKey("PrintTypeMBNTicketKey"),
                                  AccountKey("PrintTypeMBNReference")};
  return info;
}
const AccessInfo &printTypeMBNPasswordAccessInfo() {
  static const AccessInfo info = {kAccessTypePassword, kAccessTypePassword, AccountKey("PrintTypeMBNPasswordTicketKey"),
                                  AccountKey("PrintTypeMBNPasswordReference")};
  return info;
}
const AccessInfo &delayprintAccessInfo() {
  static const AccessInfo info = {kAccessTypeDate, kAccessTypeDate, AccountKey("DelayPrintTicketKey"),
                                  AccountKey("DelayPrintReference")};
  return info;
}

// A bare key without a binding record, since no control holds the product type.
const char *PrintTypeProductTypeTicketKey() { return AccountKey("PrintTypeProductTypeTicketKey"); }

namespace {
// The constraint rows hold pointers to tags, so the tag needs an object of its own that lives as
// long as the table.
const int32_t kSetupButton = kSetupButtonTag;
const int32_t *const kDisablesSetupButton[] = {&kSetupButton, nullptr};
// One row per print type, in list order. The first disables the setup button; the other four are
// null and disable nothing.
const ControlIDList kPrintTypeDisable[] = {kDisablesSetupButton, nullptr, nullptr, nullptr, nullptr};
}  // namespace

// Of the four constraint tables just the first is filled, so the list's choice has no other kind
// of effect on the panel.
const ConstrainArray printTypeConstrainInfo = {{ConstraintTable(kPrintTypeDisable), nullptr, nullptr, nullptr}};

}  // namespace account
