#pragma once
// What the account plug-in's principal object does: offers the accounting
// panel and the print-type panel for the printers whose PPD names a product
// for them, when the bundle holds the panel's nib and help page for it. An
// edition's principal object (PluginSource/<edition>/Account/PlugIn.cpp, in
// the edition's namespace) derives from AccountPlugIn with its record.

#include <memory>
#include <optional>
#include <string>

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/FamilyPlugIn.h"
#include "LibraryNamespace.h"

namespace account {

class AccountPlugIn : public FamilyPlugIn<AccountEdition, SetEdition> {
 public:
  using FamilyPlugIn::FamilyPlugIn;
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string &type,
                                                      zor::pde::HostCallback *host) override;
  // YES unless the attribute exists with the value "False".
  static bool CheckLoadCondition(ppd_file_t *ppd, const char *attribute);
  // YES when the first attribute named so has exactly the value "Tessane".
  static bool CheckDeviceModelFromPPD(ppd_file_t *ppd, const char *attribute);

 private:
  static bool Enabled(ppd_file_t *ppd, const char *switchName);
  static bool RUVPDFDriver(ppd_file_t *ppd);
  // The product part of the enabling value when the panel qualifies.
  std::optional<std::string> Qualifies(ppd_file_t *ppd, const char *attribute, const char *helpPrefix,
                                       const char *nibPrefix);
};

// An edition's principal object, in the edition's namespace, is this class
// with the edition's record:
//   class PrintAccountZRPDEPlugIn : public account::EditionPlugIn<account_edition::kEdition> {};
template <const AccountEdition &kEdition>
using EditionPlugIn = pdebase::EditionPlugIn<AccountPlugIn, kEdition>;

}  // namespace account
