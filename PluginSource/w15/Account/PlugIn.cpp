// The edition's principal object: the account plug-in with this edition's record.
#include "AccountEdition.h"
#include "CommonSource/PDEPrintJBA/Offering.h"

namespace ZOR_PLUGIN_NS {
class PrintAccountZRPDEPlugIn : public account::EditionPlugIn<account_edition::kEdition> {};
}  // namespace ZOR_PLUGIN_NS

ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::PrintAccountZRPDEPlugIn)
