#include "PrintTypeTables.h"

#include "AccountEdition.h"

namespace ZOR_PLUGIN_NS {

#define PT_KEY(suffix) ZOR_ACCOUNT_KEY_PREFIX suffix

const AccessInfo printTypeListAccessInfo = {kAccessTypeNumber, kAccessTypeNumber, PT_KEY("PrintTypeTicketKey"),
                                            PT_KEY("PrintTypeReference")};
const AccessInfo documentNameListAccessInfo = {
    kAccessTypeNumber, kAccessTypeNumber, PT_KEY("DocumentNameTypeTicketKey"), PT_KEY("DocumentNameTypeReference")};
const AccessInfo documentNameAccessInfo = {kAccessTypeText, kAccessTypeText, PT_KEY("DocumentNameTicketKey"),
                                           PT_KEY("DocumentNameReference")};
const AccessInfo printTypeUserNameAccessInfo = {kAccessTypeText, kAccessTypeText, PT_KEY("PrintTypeUserNameTicketKey"),
                                                PT_KEY("PrintTypeUserNameReference")};
const AccessInfo printTypePasswordAccessInfo = {kAccessTypePassword, kAccessTypePassword,
                                                PT_KEY("PrintTypePasswordTicketKey"),
                                                PT_KEY("PrintTypePasswordReference")};
const AccessInfo printTypeMBNAccessInfo = {kAccessTypeText, kAccessTypeText, PT_KEY("PrintTypeMBNTicketKey"),
                                           PT_KEY("PrintTypeMBNReference")};
const AccessInfo printTypeMBNPasswordAccessInfo = {kAccessTypePassword, kAccessTypePassword,
                                                   PT_KEY("PrintTypeMBNPasswordTicketKey"),
                                                   PT_KEY("PrintTypeMBNPasswordReference")};
const AccessInfo delayprintAccessInfo = {kAccessTypeDate, kAccessTypeDate, PT_KEY("DelayPrintTicketKey"),
                                         PT_KEY("DelayPrintReference")};

const char *const kPrintTypeProductTypeTicketKey = PT_KEY("PrintTypeProductTypeTicketKey");

namespace {
const int32_t kSetupButton = kSetupButtonTag;
const int32_t *const kDisablesSetupButton[] = {&kSetupButton, nullptr};
const ControlIDList kPrintTypeDisable[] = {kDisablesSetupButton, nullptr, nullptr, nullptr, nullptr};
}  // namespace

const ConstrainArray printTypeConstrainInfo = {{ConstraintTable(kPrintTypeDisable), nullptr, nullptr, nullptr}};

}  // namespace ZOR_PLUGIN_NS
