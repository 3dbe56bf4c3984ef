/*
 * Reads version strings from a bundle's info and puts them on labels, with a trailing dot as the
 * mark of an unreadable constraint-cache file. CreateControl stores the flags that the title and
 * initialisation steps read later, so it has to run first. Form().earlierVersionLabel switches
 * title, initialisation and reset to the earlier form's behaviour.
 */
#include "CommonSource/PDEBase/VersionStringSText.h"

#include <cstdio>

#include "CommonSource/PDEBase/ConstraintCache.h"
#include "CommonSource/PDEBase/LibraryForm.h"
#include "CommonSource/PDEBase/Utility.h"
#include "platform/bundle/Bundle.h"

namespace pdebase {

std::string VersionLabelText(const std::string &bundleVersion, bool cdfSupported) {
  static const std::string kBuild = " Build ";
  std::string version;
  for (size_t i = 0; i < bundleVersion.size();) {
    // "4.2 Build 7" becomes "Ver.4.2.7", or "Ver.4.2.7." without cache support. Near the end
    // compare sees a shorter piece, which cannot match, so it never reads past the text.
    if (bundleVersion.compare(i, kBuild.size(), kBuild) == 0) {
      version.push_back('.');
      i += kBuild.size();
    } else {
      version.push_back(bundleVersion[i++]);
    }
  }
  std::string text = "Ver." + version;
  if (!cdfSupported) text.push_back('.');
  return text;
}

bool CDFFileSupported(ppd_file_t *ppd) {
  ppd_attr_t *attr = ppdFindAttr_ALT(ppd, "ZRXCDFSetting", nullptr);
  if (!attr || !attr->value || !*attr->value) return true;
  return CDFFileReadable(attr->value);
}

void VersionStringSText::CreateControl(zor::ui::View *label, const char *titleKey, bool cdfSupported, bool shown) {
  StaticTextEditControl::CreateControl(label, nullptr, nullptr, nullptr, nullptr, nullptr, titleKey);
  IsCDFSupported = cdfSupported;
  IsShown = shown;
}

bool VersionStringSText::InitializeTitle(zor::Bundle *bundle) {
  if (!bundle) return false;
  std::string version;
  if (Form().earlierVersionLabel) {
    if (bundle->infoString("CFBundleShortVersionString", &version) != zor::noErr) return false;
    if (ControlPtr) ControlPtr->setTitle("ver." + version + (IsCDFSupported ? "" : "."));
    return true;
  }
  if (bundle->infoString("CFBundleVersion", &version) != zor::noErr) return false;
  if (ControlPtr) ControlPtr->setTitle(VersionLabelText(version, IsCDFSupported));
  return true;
}

bool VersionStringSText::InitializeCtrl(zor::Bundle *bundle, ppd_file_t *ppd) {
  if (Form().earlierVersionLabel) return StaticTextEditControl::InitializeCtrl(bundle, ppd);
  (void)ppd;
  if (IsShown) {
    if (ControlPtr) ControlPtr->setHidden(false);
    return InitializeTitle(bundle);
  }
  // This path sets no title and does not need a bundle; the hidden label carries the version only
  // once InitializeTitle is called separately.
  if (ControlPtr) ControlPtr->setHidden(true);
  return true;
}

void VersionStringSText::ResetStatus() {
  if (Form().earlierVersionLabel) return StaticTextEditControl::ResetStatus();
  if (SystemVersionCode() <= kSysvUpTo106 && ControlPtr) ControlPtr->setHidden(true);
}

bool PTVerStringSText::InitializeTitle(zor::Bundle *bundle) {
  (void)bundle;
  zor::Bundle *app = GetAppBundleRef();
  std::string version;
  // A missing bundle or version still counts as success and leaves the title alone, whereas
  // VersionStringSText::InitializeTitle answers false.
  if (!app || app->infoString("CFBundleShortVersionString", &version) != zor::noErr) return true;
  if (ControlPtr) ControlPtr->setTitle("ver." + version);
  return true;
}

}  // namespace pdebase
