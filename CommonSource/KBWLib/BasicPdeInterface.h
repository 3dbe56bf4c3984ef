#pragma once
// The base panel object of the QuillMark-line plug-ins and their principal
// object. A panel object keeps a flat copy of its settings and does all
// reading and writing of print settings; its controller and model live in
// its nib, which it owns (and which names it as owner).

#include <memory>
#include <optional>
#include <string>

#include "CommonSource/KBWLib/LibraryNamespace.h"
#include "platform/bundle/Bundle.h"
#include "platform/nib/Nib.h"
#include "platform/pde/PDEProtocol.h"
#include "platform/views/Object.h"

namespace kbwlib {

class BasicPdeInterface : public zor::pde::Panel, public zor::ui::Object {
 public:
  BasicPdeInterface(zor::pde::HostCallback* callback, std::shared_ptr<zor::Bundle> bundle);
  ~BasicPdeInterface() override;

  zor::ui::View* panelView() override { return nullptr; }
  std::string panelViewError() override { return viewLoadError_; }
  // "Custom PDE Title" from the panel's strings table, made on first use.
  std::string panelName() override;
  // The plug-in bundle's identifier.
  std::string panelKind() override;
  // The system's own help: this panel shows none itself.
  bool shouldShowHelp() override { return false; }
  bool saveValuesAndReturnError(zor::pde::Error*) override { return true; }
  bool restoreValuesAndReturnError(zor::pde::Error*) override { return true; }

  const std::shared_ptr<zor::Bundle>& pluginBundle() const { return pluginBundle_; }
  zor::pde::HostCallback* callback() const { return callback_; }
  ppd_file_t* ppd() const { return ppd_; }
  zor::PrintSettings* printSettings() const;
  const std::string& localizedFileName() const { return localizedFileName_; }

 protected:
  // Loads the panel's nib once: the name is the PPD attribute's value when
  // the PPD has it, else defaultName. False when the nib cannot be loaded
  // (the reason goes to the system log, and to the host: panelViewError).
  bool loadPanelNib(const char* nibAttribute, const std::string& defaultName,
                    const zor::nib::ClassRegistry& registry);
  // The panel's view as panelView answers it: with none, why (the loader's
  // reason kept by loadPanelNib, else that the nib connected no outlet).
  zor::ui::View* answerView(zor::ui::View* view, const char* outlet);
  // After the controller has its bundle and PPD: on 10.6 the stale help
  // registration of the bundle is dropped, then its help book registered.
  void finishPanelLoad();

  std::unique_ptr<zor::nib::TopLevelObjects> topLevelObjs_;

 private:
  std::string viewLoadError_;
  std::shared_ptr<zor::Bundle> pluginBundle_;
  zor::pde::HostCallback* callback_ = nullptr;
  std::optional<std::string> thePDEName_;
  ppd_file_t* ppd_ = nullptr;
  std::string localizedFileName_;
};

// A panel's save into the print settings: every key is written that can be,
// and the first one the settings refuse is kept, for the save to answer.
class SettingsWriter {
 public:
  explicit SettingsWriter(zor::PrintSettings* settings) : settings_(settings) {}
  void set(const std::string& key, const std::string& text);
  // True when every key was stored; else false, with *error (when given)
  // naming the first key refused and the settings' answer.
  bool succeeded(zor::pde::Error* error) const;

 private:
  zor::PrintSettings* settings_;
  zor::OSStatus refusal_ = zor::noErr;
  std::string refusedKey_;
};

// The principal object: keeps its bundle and always offers its one panel for
// the print dialog's type; an empty list for any other type.
template <class PanelInterface>
class BasicPdePlugin : public zor::pde::PlugIn {
 public:
  bool initWithBundle(const std::shared_ptr<zor::Bundle>& bundle) override {
    if (!theBundle_) theBundle_ = bundle;
    return true;
  }
  std::optional<zor::pde::PanelList> PDEPanelsForType(const std::string& type,
                                                      zor::pde::HostCallback* host) override {
    zor::pde::PanelList panels;
    if (type != zor::pde::kPrintDialogTypeID) return panels;
    auto panel = std::make_unique<PanelInterface>(host, theBundle_);
    if (!panel) return std::nullopt;
    panels.push_back(std::move(panel));
    return panels;
  }

 private:
  std::shared_ptr<zor::Bundle> theBundle_;
};

}  // namespace kbwlib
