// The Auto Fit check box.
#include "NumberEntry.h"

#include "FeaturesPanel.h"
#include "PPDSupport.h"

namespace features {

// ---------------------------------------------------------------------------
// AutoFitCheckBox

bool AutoFitCheckBox::GetValueToPreset() {
  // A false return leaves the value block as it was, both here and when the key cannot be read.
  if (!ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string text;
  if (!ReadTicketText(ctrlDataAccessInfoPtr->ticketKey, &text) || !ctrlDataBlkPtr) return false;
  // Any non-zero number counts as on, so a stored "2" becomes 1 and "0" stays 0.
  ctrlDataBlkPtr->setIntValue(SaturatingAtoi(text) ? 1 : 0);
  return true;
}

int AutoFitCheckBox::GetSummaryText(SummaryDictionary* dict, SummaryOrder* order) {
  FinishingWindow* w = WindowOf(this);
  PrintFeaturesZRPDE* panel = PanelOf(this);
  // The summary has no Auto Fit line while the window's feature is off. The result is 0 with or
  // without a line.
  if (!dict || !order || !panel || !w->featureOn()) return 0;
  const std::string title = panel->localized("Booklet Margin Auto Fit Text");
  (*dict)[title] = panel->localized(committed() ? "On" : "Off");
  order->push_back(title);
  return 0;
}

}  // namespace features
