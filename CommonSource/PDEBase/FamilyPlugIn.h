#pragma once
// The principal object of a panel family's plug-in. A family's code is built
// once for every edition; the edition's plug-in hands its record over when
// the dialog gives it its bundle, before any panel exists: the record's form
// of the control library, then the record itself to the family (its
// EditionSlot). A family derives its plug-in class from FamilyPlugIn and
// adds what it offers; an edition's principal object is that class with the
// edition's record fixed (EditionPlugIn).

#include <memory>

#include "CommonSource/PDEBase/BasePrintPanel.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "platform/pde/PDEProtocol.h"

namespace pdebase {

// Record: the family's edition record (with its `libraryForm`);
// SetFamilyEdition: the family's setter.
template <typename Record, void (*SetFamilyEdition)(const Record &)>
class FamilyPlugIn : public zor::pde::PlugIn {
 public:
  // The record must outlive the plug-in (an edition's constant).
  explicit FamilyPlugIn(const Record &edition) : edition_(edition) {}

  bool initWithBundle(const std::shared_ptr<zor::Bundle> &bundle) override {
    SetLibraryForm(edition_.libraryForm);
    SetFamilyEdition(edition_);
    if (!pluginBundle) pluginBundle = bundle;
    return true;
  }

 protected:
  const Record &edition_;
};

// An edition's principal object, declared in the edition's namespace by its
// PlugIn.cpp through the family's alias of this template.
template <typename FamilyPlugInClass, const auto &kEdition>
class EditionPlugIn : public FamilyPlugInClass {
 public:
  EditionPlugIn() : FamilyPlugInClass(kEdition) {}
};

}  // namespace pdebase
