// The edit window's colour control around its colour well.

#include "WMEditControls.h"

namespace watermark {

void WMColorSelectCtrl::CreateControl(zor::ui::View* well, const ConstrainArray* constrain,
                                      const AccessInfo* access) {
  BaseControl::CreateControl(well);
  StoreRecords(constrain, access, nullptr);
}

// Takes over the colour the well already shows, so strColor_ and the screen agree before the user
// picks anything.
bool WMColorSelectCtrl::InitializeCtrl(zor::Bundle*, ppd_file_t*) {
  if (auto* well = dynamic_cast<zor::ui::ColorWell*>(ControlPtr)) strColor_ = well->color();
  return true;
}

// strColor_ is refreshed before UIEventHandler runs, so whatever the event sets off already finds
// the new colour.
void WMColorSelectCtrl::RequestControlAction(zor::ui::View* sender) {
  if (auto* well = dynamic_cast<zor::ui::ColorWell*>(sender)) strColor_ = well->color();
  UIEventHandler();
}

void WMColorSelectCtrl::setStrColor(const zor::ui::Color& color) {
  strColor_ = color;
  if (auto* well = dynamic_cast<zor::ui::ColorWell*>(ControlPtr)) well->setColor(color);
}

// Reads nothing from the well: like SetDefaultValueToUI, it puts both strColor_ and the well back
// to standard blue.
bool WMColorSelectCtrl::SetUIValueToIniData() {
  setStrColor(zor::ui::Color::standardBlue());
  return true;
}

bool WMColorSelectCtrl::SetDefaultValueToUI() {
  setStrColor(zor::ui::Color::standardBlue());
  return true;
}

}  // namespace watermark
