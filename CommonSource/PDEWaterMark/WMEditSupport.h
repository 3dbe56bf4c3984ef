#pragma once
// What the edit window's value controls share: the window a control sits
// in, decimal parsing, the filter test, the warning alert and the window's
// strings. Private to the watermark panel's sources.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommonSource/PDEBase/TextEditCtrl.h"
#include "CommonSource/PDEBase/Utility.h"
#include "WMEditWindow.h"
#include "platform/modal/Modal.h"

namespace watermark {
namespace wmedit {

inline constexpr const char* kStringTooLong = "String too long.";

inline WatermarkEditPanel* EditWindow(const BaseControl* c) {
  return dynamic_cast<WatermarkEditPanel*>(c->GetParentPanel());
}

// Integer of a decimal text, 0 when none; saturated.
inline int32_t DecimalInt(const std::string& text) {
  const long v = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
}

inline bool PassesFilter(const std::string& text, const TextEditFilterData* filter) {
  return !filter || validateInput(text, filter);
}

inline void ShowAlert(BaseControl* control, const std::string& informative, const char* key) {
  BasePrintPanel* window = control->GetParentPanel();
  zor::Bundle* bundle = window ? window->GetPDEBundleRef() : nullptr;
  if (!bundle) bundle = pluginBundle.get();
  if (!bundle) return;
  zor::ui::Alert alert;
  alert.addButtonWithTitle(LocalizedStringOrNoTranslation(bundle, "Alert OK Btn", std::string()));
  alert.setMessageText(std::string());
  alert.setIcon(zor::ui::Image{bundle->resourcesPath() + "/AlertIcon.png", 0, 0});
  alert.setInformativeText(informative);
  if (key) alert.setInformativeKey(key);
  alert.setAlertStyle(zor::ui::AlertStyle::Warning);
  alert.runModal();
}

inline std::string Localized(const BaseControl* c, const std::string& key) {
  BasePrintPanel* w = c->GetParentPanel();
  zor::Bundle* bundle = w && w->GetPDEBundleRef() ? w->GetPDEBundleRef() : pluginBundle.get();
  return LocalizedStringOrNoTranslation(bundle, key.c_str(), std::string());
}

}  // namespace wmedit
}  // namespace watermark
