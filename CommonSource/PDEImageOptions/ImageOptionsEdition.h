#pragma once
// What tells one edition of the image-options plug-in from another. The
// family's code is built once for every edition; an edition is a value of
// this record (PluginSource/<edition>/ImageOptions/ImageOptionsEdition.h),
// handed over by the edition's principal object when its bundle is loaded.
// Each plug-in links its own hidden copy of the family, so the record in
// use is per plug-in.

#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEImageOptions/LibraryNamespace.h"

namespace imageoptions {

struct ImageOptionsEdition {
  // The plug-in's bundle (looked up first for the nib and help pages).
  const char *bundleIdentifier = nullptr;
  // The panel kind reported to the print dialog.
  const char *panelKind = nullptr;
  // The prefix of the print-settings keys the panel writes.
  const char *keyPrefix = nullptr;
  // The PPD attribute whose value follows "Localizable" in the strings
  // table's name.
  const char *localizableIndexAttribute = nullptr;
  // The panel carries a CMYK correction list (108) of its own.
  bool hasPanelCMYKList = false;
  // The adjustment window with the extra group: the plain window's lists
  // and a black-overprint box (true), or the RGB lists and a colour-profile
  // box.
  bool blackOverprintGroup = false;
  // The form of the control library the plug-in is built on.
  LibraryForm libraryForm;
};

// The edition in use. Asking before the plug-in set one is a programming
// error: it names the family on stderr and aborts.
const ImageOptionsEdition &Edition();
// Sets the edition; the record must outlive the plug-in (an edition's
// record is a constant of its data header).
void SetEdition(const ImageOptionsEdition &edition);

}  // namespace imageoptions
