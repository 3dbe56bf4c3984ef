#pragma once
// The job-type panel's controller: hands the panel object's values to the
// model through its own keys (printType answers the normal job while the
// printer has no storage; password travels scrambled), keeps the model's
// flags and colours in step, localises the view and opens the help page.

#include <memory>
#include <string>

#include "CommonSource/KBWLib/BasicPdeView.h"
#include "CommonSource/KBWLib/InputStringChecker.h"
#include "CommonSource/KBWLib/KbwUtilities.h"
#include "VmbModel.h"
#include "platform/bundle/Bundle.h"
#include "platform/ppd/PPDModel.h"

namespace ZOR_PLUGIN_NS {

class VmbController : public zor::ui::Object {
 public:
  VmbController();
  ~VmbController() override;
  std::string className() const override { return "VmbController"; }
  void awakeFromNib() override;

  void restoreDefaults();
  BasicPdeView* mainView() const { return vmbView_; }
  VmbModel* model() const { return vmbModel_; }
  void localizeView();
  void setBundle(std::shared_ptr<zor::Bundle> bundle) { bundle_ = std::move(bundle); }
  const std::shared_ptr<zor::Bundle>& bundle() const { return bundle_; }
  // Keeps the PPD and tests the printer's storage.
  void setPPD(ppd_file_t* ppd);
  void showHelpBook();

  // The controller's keys, as the panel object reads and sets them (the
  // nib binds the same keys).
  zor::ui::Value printType() const { return valueForKey("printType"); }
  zor::ui::Value password() const { return valueForKey("password"); }

 private:
  void updateFlags();
  // The printer's encoding for the password; UTF-8 without a PPD.
  Encoding passwordEncoding() const;

  BasicPdeView* vmbView_ = nullptr;
  VmbModel* vmbModel_ = nullptr;
  zor::ui::TextField* userNameTextField_ = nullptr;
  zor::ui::TextField* passwordTextField_ = nullptr;
  zor::ui::TextField* docNameTextField_ = nullptr;
  std::shared_ptr<zor::Bundle> bundle_;
  ppd_file_t* ppd_ = nullptr;
  std::shared_ptr<InputStringChecker> userNameFormatter_, passwordFormatter_, docNameFormatter_;
  // The model may go first when the nib's objects are released.
  std::weak_ptr<zor::ui::Object> observedModel_;
  zor::ui::Object::ObserverId modelObserver_ = 0;
};

}  // namespace ZOR_PLUGIN_NS
