/*
 * Ties each key to a field of the object and gives the fields their starting values by key. It
 * holds no rule linking settings to flags; VmbController works the flags out.
 */
#include "VmbModel.h"

namespace ZOR_PLUGIN_NS {

VmbModel::VmbModel() {
  declareNumberProperty("printType", &printType);
  declareTextProperty("userName", &userName);
  declareTextProperty("password", &password);
  declareNumberProperty("documentNameType", &documentNameType);
  declareTextProperty("documentName", &documentName);
  declareNumberProperty("canStore", &canStore);
  declareNumberProperty("isStored", &isStored);
  declareNumberProperty("isSecure", &isSecure);
  declareNumberProperty("isCustomDocName", &isCustomDocName);
  declareColorProperty("canStoreColor", &canStoreColor);
  declareColorProperty("isStoredColor", &isStoredColor);
  declareColorProperty("isSecureColor", &isSecureColor);
  declareColorProperty("isCustomDocNameColor", &isCustomDocNameColor);
  // Must follow the declarations, because setDefaults reaches the fields by key name.
  setDefaults();
}

// Runs at construction and again from awakeFromNib, so a value set in between is lost, canStore
// included.
void VmbModel::setDefaults() {
  using zor::ui::Value;
  const Value grey = Value::color(zor::ui::Color::lightGray());
  setValueForKey("printType", Value::number(0));
  setValueForKey("userName", Value::text(""));
  setValueForKey("password", Value::text(""));
  setValueForKey("documentNameType", Value::number(1));
  setValueForKey("documentName", Value::text(""));
  setValueForKey("canStore", Value::number(0));
  setValueForKey("isStored", Value::number(0));
  setValueForKey("isSecure", Value::number(0));
  // Agrees with documentNameType 1, but the controller's updateFlags lowers it to 0 for job type
  // 0.
  setValueForKey("isCustomDocName", Value::number(1));
  for (const char* key : {"canStoreColor", "isStoredColor", "isSecureColor", "isCustomDocNameColor"})
    setValueForKey(key, grey);
}

}  // namespace ZOR_PLUGIN_NS
