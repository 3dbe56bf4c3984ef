/*
 * Lets a control reach the image panel and its neighbours from the parent it sits in, and tells
 * from the stored print type whether a job goes to a mailbox.
 */
#include "CommonSource/PDEImageOptions/ImagePanel.h"

#include <cstdlib>

#include "CommonSource/PDEBase/Utility.h"
#include "platform/prefs/Preferences.h"
#include "platform/text/Text.h"

namespace imageoptions {

ImagePanel *FindImagePanel(BasePrintPanel *parent) {
  // The search starts with the given panel itself and climbs window by window; the cast works
  // across because the panel implements both classes.
  for (BasePrintPanel *p = parent; p; p = p->GetParentWnd())
    if (auto *image = dynamic_cast<ImagePanel *>(p)) return image;
  return nullptr;
}

BaseControl *FindImageControl(BasePrintPanel *parent, int32_t tag) {
  if (!parent) return nullptr;
  // The nearest control wins, and only one level up is tried after that.
  if (BaseControl *c = parent->GetPanelControl(&tag)) return c;
  BasePrintPanel *owner = parent->GetParentWnd();
  return owner ? owner->GetPanelControl(&tag) : nullptr;
}

bool IsJobTypeMailbox(BasePrintPanel *panel, const char *printTypeKey) {
  if (!panel || !printTypeKey) return false;
  const std::string *printer = panel->GetCurrentPrinterString();
  if (!printer) return false;
  // The printer's identifier in the key keeps one printer's print type from being taken for
  // another's.
  const std::string key = *printer + printTypeKey;
  std::string value;
  if (SystemVersionCode() < 0x1070) {
    if (zor::prefsCopyString(key, zor::PrefsUser::Current, &value) != 0) return false;
  } else {
    zor::PrintSettings *settings = panel->GetCurrentPMPrintSettings();
    if (!settings || settings->getValue(key, &value) != 0) return false;
  }
  // Text that doesn't start with a number reads as 0 and so counts as no mailbox.
  return std::atoi(zor::text::CutUTF8(value, 255).c_str()) == 5;
}

}  // namespace imageoptions
