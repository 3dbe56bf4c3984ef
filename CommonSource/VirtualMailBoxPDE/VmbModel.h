#pragma once
// The job-type panel's model: the five settings as the controls show them
// (the password plain), the flags that enable the controls and the colours
// of their labels.

#include <string>

#include "platform/views/Object.h"

namespace ZOR_PLUGIN_NS {

class VmbModel : public zor::ui::Object {
 public:
  VmbModel();
  std::string className() const override { return "VmbModel"; }
  void awakeFromNib() override { setDefaults(); }
  void setDefaults();

  // Keys: printType, userName, password, documentNameType, documentName;
  // canStore, isStored, isSecure, isCustomDocName; canStoreColor,
  // isStoredColor, isSecureColor, isCustomDocNameColor.
  double printType = 0;
  std::string userName;
  std::string password;
  double documentNameType = 1;
  std::string documentName;
  double canStore = 0, isStored = 0, isSecure = 0, isCustomDocName = 1;
  zor::ui::Color canStoreColor, isStoredColor, isSecureColor, isCustomDocNameColor;
};

}  // namespace ZOR_PLUGIN_NS
