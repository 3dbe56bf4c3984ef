#pragma once
// The print-dialog plug-in protocol: what the dialog host asks of a plug-in
// and of its panels, and what a panel may ask of the host.
//
// A plug-in bundle exports one C entry point (ZOR_PDE_ENTRY_POINT) that makes
// its principal object. The host then calls initWithBundle and
// PDEPanelsForType; the panels it gets back live until the dialog ends. All
// calls happen on one thread. Texts are UTF-8.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bundle/Bundle.h"
#include "platform/cups/Cups.h"
#include "platform/printing/Printing.h"
#include "platform/views/Views.h"

namespace zor {
namespace pde {

// The print dialog's panel type; plug-ins answer only for it.
constexpr const char* kPrintDialogTypeID = "BDB091F4-E57F-11D3-B5CC-0050E4603277";
// Raised when the protocol classes change incompatibly; the host refuses a
// bundle built against another version.
constexpr int kProtocolVersion = 2;

// The error a save or restore reports (code 0: none).
struct Error {
  int code = 0;
  std::string domain;
  std::string message;
};

// What a panel contributes to the dialog's summary: title -> value, shown in
// displayOrder (the titles, in the order the panel listed them).
struct SummaryInfo {
  std::map<std::string, std::string> values;
  std::vector<std::string> displayOrder;
  // The dictionary key the order list travels under.
  static constexpr const char* kDisplayOrderKey = "Summary Display Order";
};

// The host side, handed to every panel.
class HostCallback {
 public:
  virtual ~HostCallback();
  // The printer's PPD opened by the host (real libcups); nullptr when none.
  virtual ppd_file_t* ppdFile() = 0;
  virtual PrintSession* printSession() = 0;
  virtual PrintSettings* printSettings() = 0;
  virtual PageFormat* pageFormat() = 0;
  // A panel asks to mark choice of option in the PPD. The host marks it
  // (ppdMarkOption) and answers true, or refuses (the mark stays as it was)
  // and answers false.
  virtual bool willChangePPDOptionKeyValue(const std::string& option,
                                           const std::string& choice) = 0;
};

class Panel {
 public:
  virtual ~Panel();
  // The panel's view (made on the first call, typically from its nib);
  // nullptr when it cannot be made. The panel keeps owning it.
  virtual ui::View* panelView() = 0;
  // Why panelView answered nullptr, for the host to tell the user: what the
  // nib loader said (the nib, the line, the fault), or what else kept the
  // view from being made. Empty when there is a view, or no reason known.
  virtual std::string panelViewError() { return std::string(); }
  virtual std::string panelName() = 0;
  virtual std::string panelKind() = 0;
  // PPD option keywords the panel handles itself (the host shows no generic
  // control for them).
  virtual std::vector<std::string> supportedPPDOptionKeys() { return {}; }
  // The panel is about to be shown / hidden. shouldHide answers false to keep
  // the panel on screen.
  virtual bool willShow() { return true; }
  virtual bool shouldHide() { return true; }
  // Before the job is printed; false cancels the print.
  virtual bool shouldPrint() { return true; }
  // The help button; true when the panel showed its help.
  virtual bool shouldShowHelp() { return false; }
  // Write the panel's values into the print settings / read them back.
  // False with *error filled when it cannot.
  virtual bool saveValuesAndReturnError(Error* error) = 0;
  virtual bool restoreValuesAndReturnError(Error* error) = 0;
  virtual SummaryInfo summaryInfo() { return {}; }
  // Another panel or the host changed a PPD mark the panel may show.
  virtual void PPDOptionKeyValueDidChange(const std::string& option, const std::string& choice) {
    (void)option;
    (void)choice;
  }
};

using PanelList = std::vector<std::unique_ptr<Panel>>;

class PlugIn {
 public:
  virtual ~PlugIn();
  // The bundle the plug-in was loaded from; false when the plug-in cannot
  // work with it (the host then drops the plug-in).
  virtual bool initWithBundle(const std::shared_ptr<Bundle>& bundle) = 0;
  // The panels for a dialog type. std::nullopt ("nil") when no panel
  // qualifies; an empty list is a valid answer too. The host owns the panels.
  virtual std::optional<PanelList> PDEPanelsForType(const std::string& type,
                                                    HostCallback* host) = 0;
};

}  // namespace pde
}  // namespace zor

// The one exported entry point of a plug-in bundle:
//   extern "C" zor::pde::PlugIn* ZorPDECreatePlugIn(int hostProtocolVersion);
// It answers a new principal object (the host deletes it), or nullptr when
// hostProtocolVersion is not the version the plug-in was built with.
// Define it with ZOR_PDE_EXPORT_PLUGIN(MyPlugInClass) in one source file.
#define ZOR_PDE_ENTRY_POINT "ZorPDECreatePlugIn"
extern "C" {
typedef zor::pde::PlugIn* (*ZorPDECreatePlugInFn)(int hostProtocolVersion);
}
#define ZOR_PDE_EXPORT_PLUGIN(ClassName)                                               \
  extern "C" __attribute__((visibility("default"))) zor::pde::PlugIn* ZorPDECreatePlugIn( \
      int hostProtocolVersion) {                                                       \
    if (hostProtocolVersion != zor::pde::kProtocolVersion) return nullptr;             \
    return new ClassName();                                                            \
  }
