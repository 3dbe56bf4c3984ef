#pragma once
// An edition of the print-features panel as one value. The panel's code is
// built once and linked by every edition's plug-in; what tells the editions
// apart is this record (PluginSource/<edition>/Features/Edition.h), which
// the plug-in's principal object hands over when its bundle is loaded,
// before any panel exists. Every plug-in links its own hidden copy of the
// panel code, so each keeps its own edition.

#include "CommonSource/PDEBase/LibraryForm.h"
#include "FeaturesForm.h"

namespace features {

// The panel's code names the control library's classes without a prefix,
// as the plug-ins' own code does (LibraryNamespace.h).
using namespace pdebase;

struct FeaturesEdition {
  const char* bundleIdentifier = nullptr;  // "com.zor.m15.pde.Features"
  const char* panelKind = nullptr;         // the panel's kind for the print dialog
  // The prefix of every print-settings key the panel writes and reads.
  const char* keyPrefix = nullptr;
  const char* editionName = nullptr;  // "m15"
  // The standard claimed keyword lists name ZRMixSizeRotation.
  bool claimsMixSizeRotation = false;
  // Switches, tables and layout of the panel.
  FeaturesForm form;
  // The control library's form the edition ships with.
  LibraryForm libraryForm;
};

// The edition in use. Reading it before a plug-in (or a test) has set one
// is a fault of the caller: the program stops with a message.
const FeaturesEdition& Edition();
// Sets the edition; the record must outlive the plug-in.
void SetEdition(const FeaturesEdition& edition);

}  // namespace features
