#pragma once
// VersionStringSText: a hidden label that carries the plug-in's version,
// "Ver." and the bundle's CFBundleVersion with " Build " read as "." (a
// further "." when the panel's constraint-cache file cannot be read).
// Nothing in the panels shows it; it is there to be found. In the earlier
// library form it is a visible label: "ver." + CFBundleShortVersionString.

#include "CommonSource/PDEBase/LibraryNamespace.h"
#include "CommonSource/PDEBase/TextEditCtrl.h"

namespace pdebase {

class VersionStringSText : public StaticTextEditControl {
 public:
  // shown: the panel shows its version (the image-options panel); the label
  // then takes its text at initialisation and stays visible.
  void CreateControl(zor::ui::View *label, const char *titleKey, bool cdfSupported, bool shown = false);
  using StaticTextEditControl::CreateControl;

  bool InitializeTitle(zor::Bundle *bundle) override;
  // Hides the label (a shown one takes its text instead); no library
  // initialisation.
  bool InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) override;
  // Up to 10.6 the label is hidden again; later systems leave it as it is.
  void ResetStatus() override;

  bool GetCDFSupported() const { return IsCDFSupported; }

 protected:
  bool IsCDFSupported = true;
  bool IsShown = false;
};

// The print-type panels' version label: "ver." and the short version
// (CFBundleShortVersionString) of the library's application bundle
// (GetAppBundleRef); nothing without one.
class PTVerStringSText : public StaticTextEditControl {
 public:
  bool InitializeTitle(zor::Bundle *bundle) override;
};

// The version text: "Ver." + version with " Build " -> ".", "." appended
// when the cache file is not supported.
std::string VersionLabelText(const std::string &bundleVersion, bool cdfSupported);

// The CDF flag of a panel: false only when the PPD names a constraint-cache
// file (ZRXCDFSetting, by name prefix, with a value) that cannot be opened
// for reading.
bool CDFFileSupported(ppd_file_t *ppd);

}  // namespace pdebase
