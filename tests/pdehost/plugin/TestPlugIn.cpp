// A small print-dialog plug-in for the dialog-host tests: one panel from a
// nib, texts from a strings table, a setup window run modally, and two
// controls bound to PPD options through the host.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/modal/Modal.h"
#include "platform/nib/Nib.h"
#include "platform/osversion/OSVersion.h"
#include "platform/pde/PDEProtocol.h"
#include "platform/ppd/PPDModel.h"
#include "platform/views/Views.h"

namespace ZOR_PLUGIN_NS {

using namespace zor;

// Every key the panel reads or writes in the print settings starts with this, so restoring and
// saving must build their names from the same text.
const char* const kPrefix = "com.zor.test.printsettings.";

// Letters and digits, at most 8: what the name field accepts while typing.
class NameFormatter : public ui::Formatter {
 public:
  bool isPartialStringValid(const std::string& partial, std::string*, std::string* error) override {
    // An empty text passes, so the field can be cleared while typing. Length is counted in bytes,
    // which equals characters here because a byte outside ASCII fails the test below anyway.
    bool ok = partial.size() <= 8;
    for (char c : partial) {
      ok = ok && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    }
    if (!ok) {
      *error = "String too long.";
      ui::beep("String too long.");
    }
    return ok;
  }
};

// Owns nothing; the nib's list owns it. Ends the setup window's run.
class SetupController : public ui::Object {
 public:
  // The window and the field are set through the outlets when the nib loads, and run() uses them
  // without a check. The bundle is not an outlet: TestPanel hands it over right after loading.
  ui::Window* window = nullptr;
  ui::TextField* copies = nullptr;
  std::shared_ptr<Bundle> bundle;

  SetupController() {
    // The nib connects by these texts, so an outlet or action renamed here must be renamed in the
    // nib too.
    declareOutlet<ui::Window>("window", &window);
    declareOutlet<ui::TextField>("copies", &copies);
    declareAction("ok:", [this](ui::View*) { ok(); });
    declareAction("cancel:", [](ui::View*) { ui::stopModalWithCode(ui::kModalResponseCancel); });
  }
  std::string className() const override { return "SetupController"; }

  // Runs the window; true with the copies text on OK.
  bool run(const std::string& current, std::string* result) {
    // The field is filled on each run, so text left from a cancelled run does not come back. The
    // call below blocks until ok() or the cancel action stops the modal run, and on anything but
    // OK the result is left untouched.
    copies->setStringValue(current);
    if (ui::runModalForWindow(*window) != ui::kModalResponseOK) return false;
    *result = copies->stringValue();
    return true;
  }

 private:
  void ok() {
    // Only an empty text is refused; what is in it is not checked, so "abc" would be accepted as
    // copies.
    if (copies->stringValue().empty()) {
      // The window stays open with the alert, as a failed validation does.
      ui::Alert alert;
      std::string icon;
      // The icon is optional: without a bundle or the file, the alert runs without one.
      if (bundle && bundle->resourcePath("AlertIcon", "png", "", &icon) == noErr)
        alert.setIcon(ui::Image{icon, 1, 1});
      alert.setMessageText("");
      alert.setInformativeText(bundle ? bundle->localizedString("Message1", "no translation") : "");
      alert.setInformativeKey("Message1");
      alert.addButtonWithTitle(bundle ? bundle->localizedString("Alert OK Btn", "no translation") : "OK");
      alert.setAlertStyle(ui::AlertStyle::Warning);
      alert.runModal();
      // The alert's own modal run is over by now. Returning without stopping the outer run keeps
      // the setup window open, with the cursor back in the field to be filled.
      window->makeFirstResponder(copies);
      return;
    }
    // This ends the run that SetupController::run() is waiting in; the text is read there, after
    // the window's run has returned.
    ui::stopModalWithCode(ui::kModalResponseOK);
  }
};

// The panel the host talks to is also the owner object the nib connects to. Its control pointers
// stay null until panelView() has loaded the nib, which is why several methods test view_ first.
// Quality, name, copies and the ask button are kept in the print settings, while staple and media
// follow the marks in the host's PPD.
class TestPanel : public pde::Panel, public ui::Object {
 public:
  TestPanel(std::shared_ptr<Bundle> bundle, pde::HostCallback* host)
      : bundle_(std::move(bundle)), host_(host) {
    declareOutlet<ui::View>("view", &view_);
    declareOutlet<ui::PopUpButton>("quality", &quality_);
    declareOutlet<ui::TextField>("name", &name_);
    declareOutlet<ui::PopUpButton>("media", &media_);
    declareOutlet<SetupController>("setup", &setup_);
    declareOutlet<ui::PopUpButton>("mode", &mode_);
    declareOutlet<ui::Window>("details", &details_);
    // Nothing to do at once: the choice is read from the menu when the panel saves or gives its
    // summary.
    declareAction("qualityChanged:", [](ui::View*) {});
    declareAction("stapleChanged:", [this](ui::View* sender) { stapleChanged(sender); });
    declareAction("mediaChanged:", [this](ui::View*) { mediaChanged(); });
    // The custom mode opens the setup window as it is chosen; the setup
    // button then opens the details window instead.
    declareAction("modeChanged:", [this](ui::View*) {
      // Index 1 is "Custom", as build() fills this menu; a change of order there must be made here
      // and in the action below.
      if (mode_->indexOfSelectedItem() == 1) openSetup();
    });
    declareAction("openSetup:", [this](ui::View*) {
      if (mode_->indexOfSelectedItem() == 1)
        ui::runModalForWindow(*details_);
      else
        openSetup();
    });
    // The loader can create the controller named in the nib only if its class is known, so this
    // has to come before panelView() loads.
    registry_.registerClass<SetupController>("SetupController");
  }

  ui::View* panelView() override {
    life("view");
    // The nib is loaded on the first call and kept, so later calls return the same view with its
    // control values intact.
    if (!nib_) {
      std::string error;
      if (nib::loadNibNamedOnce(*bundle_, "TestPanel", this, &nib_, &registry_, &error) != noErr)
        return nullptr;
      // The outlets are connected by now, so the controller can be given its bundle and build()
      // can fill the controls.
      setup_->bundle = bundle_;
      build();
    }
    return view_;
  }
  std::string panelName() override { return text("Panel Name"); }
  std::string panelKind() override { return "com.zor.test.pde.HostTestKind"; }
  std::vector<std::string> supportedPPDOptionKeys() override {
    life("keys");
    // These are the two options behind the staple button and the media menu, the same names that
    // showMarks() looks up.
    return {"Staple", "MediaType"};
  }
  bool willShow() override {
    life("show");
    return true;
  }
  bool shouldHide() override {
    life("hide");
    return true;
  }

  bool shouldPrint() override {
    life("print");
    // Tag 106 is the button that asks for setup at print time. With it off, or with no view
    // loaded, printing goes on; otherwise the setup window runs first and cancelling it answers
    // false. The new copies text is kept only in the panel here and reaches the settings with the
    // next save.
    if (!view_ || static_cast<ui::Button*>(view_->viewWithTag(106))->state() == 0) return true;
    std::string result;
    if (!setup_->run(copies_, &result)) return false;
    copies_ = result;
    return true;
  }

  bool restoreValuesAndReturnError(pde::Error* error) override {
    life("restore");
    if (!view_) {
      if (error) *error = pde::Error{-1, "test", "no view"};
      return false;
    }
    std::string v;
    PrintSettings* s = host_->printSettings();
    // Quality is stored counting from 1 but the menu counts from 0: a stored "3" selects index 2,
    // "Best". With no stored value, 2 gives index 1, "Normal".
    int q = 2;
    if (s->getValue(std::string(kPrefix) + "QualityTicket", &v) == noErr) q = std::atoi(v.c_str());
    quality_->selectItemAtIndex(q - 1);
    // A missing key sets the default instead of leaving the control alone, so values from an
    // earlier restore do not linger.
    name_->setStringValue(s->getValue(std::string(kPrefix) + "NameTicket", &v) == noErr ? v : "");
    copies_ = s->getValue(std::string(kPrefix) + "CopiesTicket", &v) == noErr ? v : "1";
    auto* ask = static_cast<ui::Button*>(view_->viewWithTag(106));
    ask->setState(s->getValue(std::string(kPrefix) + "AskTicket", &v) == noErr ? std::atoi(v.c_str()) : 0);
    // Staple and media have no key of their own in these settings; they are shown from the PPD
    // marks.
    showMarks();
    return true;
  }

  bool saveValuesAndReturnError(pde::Error* error) override {
    life("save");
    if (!view_) {
      if (error) *error = pde::Error{-1, "test", "no view"};
      return false;
    }
    // Names the panel will not save, each refused its own way: with an
    // alert and an error ("nosave"), an alert only ("alert"), a status only
    // ("status") or nothing at all ("silent").
    const std::string name = name_->stringValue();
    if (name == "nosave" || name == "alert") {
      ui::Alert alert;
      alert.setMessageText("");
      alert.setInformativeText(text("Message2"));
      alert.setInformativeKey("Message2");
      alert.addButtonWithTitle("OK");
      alert.runModal();
      if (error && name == "nosave") *error = pde::Error{-2, "test", "name refused"};
      return false;
    }
    if (name == "status" || name == "silent") {
      if (error && name == "status") *error = pde::Error{-3, "test", ""};
      return false;
    }
    PrintSettings* s = host_->printSettings();
    // The first refusal skips the remaining keys, and its status is what the error carries; keys
    // written before it stay written. The 1 added to the index mirrors the 1 taken off when
    // restoring.
    OSStatus st = s->setValue(std::string(kPrefix) + "QualityTicket", std::to_string(quality_->indexOfSelectedItem() + 1));
    if (st == noErr) st = s->setValue(std::string(kPrefix) + "NameTicket", name_->stringValue());
    if (st == noErr) st = s->setValue(std::string(kPrefix) + "CopiesTicket", copies_);
    if (st == noErr)
      st = s->setValue(std::string(kPrefix) + "AskTicket",
                       std::to_string(static_cast<ui::Button*>(view_->viewWithTag(106))->state()));
    if (st != noErr && error) *error = pde::Error{st, "test", "the print settings refused a key"};
    return st == noErr;
  }

  pde::SummaryInfo summaryInfo() override {
    pde::SummaryInfo info;
    // A summary may be asked for before the nib is loaded, so the controls are tested for null;
    // copies_ has a value from the start.
    info.values["Quality"] = quality_ ? quality_->titleOfSelectedItem() : "";
    info.values["Name"] = name_ ? name_->stringValue() : "";
    info.values["Copies"] = copies_;
    // Sixteen bytes are enough for a 32-bit value: "0x", up to 8 hex digits and the ending NUL
    // make 11.
    char code[16];
    std::snprintf(code, sizeof code, "0x%X", static_cast<unsigned>(osversion::VersionCode()));
    info.values["System"] = code;
    const Printer* printer = nullptr;
    // Without a session or a current printer there is no "Printer" entry in the values, though the
    // display order still names it.
    if (host_->printSession() && host_->printSession()->currentPrinter(&printer) == noErr)
      info.values["Printer"] = printer->id;
    info.displayOrder = {"Quality", "Name", "Copies", "System", "Printer"};
    return info;
  }

  void PPDOptionKeyValueDidChange(const std::string& option, const std::string& choice) override {
    // The record gets an entry such as "changed:Staple=True", then both bound controls are read
    // afresh from the PPD. This needs the nib loaded, as showMarks() uses the view directly.
    life("changed:" + option + "=" + choice);
    showMarks();
  }

 private:
  void openSetup() {
    std::string result;
    // Cancelling leaves copies_ as it was, since the result is taken over only on OK.
    if (setup_->run(copies_, &result)) copies_ = result;
  }

  // The host's calls in order, for the tests: LifeTicket.
  void life(const std::string& call) {
    // The whole history is written again each time, so after a view and a restore the key holds
    // "view restore".
    life_ += (life_.empty() ? "" : " ") + call;
    (void)host_->printSettings()->setValue(std::string(kPrefix) + "LifeTicket", life_);  // a record only
  }

  std::string text(const char* key) { return bundle_->localizedString(key, "no translation"); }

  void build() {
    // The nib's placeholder title and menu items are replaced with texts from the strings table.
    // This runs once, after loading and before any restore, which selects by index in the menus
    // filled here.
    static_cast<ui::StaticText*>(view_->viewWithTag(100))->setTitle(text("Quality Title"));
    quality_->removeAllItems();
    // The order is part of the saved format: Draft is stored as 1, Normal as 2 and Best as 3.
    for (const char* key : {"Draft", "Normal", "Best"}) quality_->addItemWithTitle(text(key));
    name_->setFormatter(std::make_shared<NameFormatter>());
    mode_->removeAllItems();
    mode_->addItemsWithTitles({"Plain", "Custom"});
    mode_->selectItemAtIndex(0);
    media_->removeAllItems();
    media_->setAutoenablesItems(false);
    if (ppd_file_t* ppd = host_->ppdFile()) {
      if (ppd_option_t* o = zor::ppd::FindOption(ppd, "MediaType")) {
        for (int i = 0; i < o->num_choices; ++i) {
          media_->addItemWithTitle(o->choices[i].text);
          // The item shows the readable text but carries the PPD keyword, which is what the host
          // and the marks compare. It must be stored as a std::string, because the any_cast in
          // showMarks() and mediaChanged() throws for any other type. The index fits because the
          // menu was emptied first.
          media_->itemAtIndex(i)->representedObject = std::string(o->choices[i].choice);
        }
      }
    }
  }

  std::string marked(const char* option) {
    ppd_file_t* ppd = host_->ppdFile();
    // No PPD and no marked choice both give an empty text, which the callers treat as simply not
    // matching.
    ppd_choice_t* c = ppd ? zor::ppd::MarkedChoice(ppd, option) : nullptr;
    return c ? c->choice : "";
  }

  void showMarks() {
    // Only the choice "True" shows as on; an option without a mark shows as off.
    static_cast<ui::Button*>(view_->viewWithTag(102))->setState(marked("Staple") == "True" ? 1 : 0);
    std::string m = marked("MediaType");
    for (int i = 0; i < media_->numberOfItems(); ++i) {
      // Compared by keyword, not by title. If no item matches, the selection stays where it was.
      if (std::any_cast<std::string>(media_->itemAtIndex(i)->representedObject) == m)
        media_->selectItemAtIndex(i);
    }
  }

  void stapleChanged(ui::View* sender) {
    auto* b = static_cast<ui::Button*>(sender);
    // The button has already flipped when its action arrives, so its state is the wanted new one;
    // a refusal flips it back.
    if (!host_->willChangePPDOptionKeyValue("Staple", b->state() ? "True" : "False"))
      b->setState(b->state() ? 0 : 1);  // refused: the old state stays
  }

  void mediaChanged() {
    const ui::MenuItem* item = media_->selectedItem();
    if (!item) return;
    if (!host_->willChangePPDOptionKeyValue("MediaType", std::any_cast<std::string>(item->representedObject)))
      showMarks();  // refused: back to the marked choice
  }

  std::shared_ptr<Bundle> bundle_;
  // Not owned: the host has to outlive the panel, which calls it in nearly every method.
  pde::HostCallback* host_;
  nib::ClassRegistry registry_;
  // Keeps the nib's top-level objects alive; the plain pointers below are connected by the nib and
  // own nothing. Members are destroyed in reverse order, so this list goes before the registry
  // above it.
  std::unique_ptr<nib::TopLevelObjects> nib_;
  ui::View* view_ = nullptr;
  ui::PopUpButton* quality_ = nullptr;
  ui::TextField* name_ = nullptr;
  ui::PopUpButton* media_ = nullptr;
  SetupController* setup_ = nullptr;
  ui::PopUpButton* mode_ = nullptr;
  ui::Window* details_ = nullptr;
  // The copies text between runs of the setup window, which has no control on the panel itself.
  // Restore and the setup window set it; save and the summary read it.
  std::string copies_ = "1";
  std::string life_;
};

class TestPlugIn : public pde::PlugIn {
 public:
  bool initWithBundle(const std::shared_ptr<Bundle>& bundle) override {
    bundle_ = bundle;
    return bundle_ != nullptr;
  }
  std::optional<pde::PanelList> PDEPanelsForType(const std::string& type,
                                                 pde::HostCallback* host) override {
    // No list means this plug-in has nothing for the dialog. The order matters: the host is tested
    // before it is asked for its PPD, and the PPD before the attribute is looked up in it.
    if (type != pde::kPrintDialogTypeID || !host || !host->ppdFile()) return std::nullopt;
    // Only printers whose PPD carries this attribute get the panel.
    if (!zor::ppd::FindAttribute(host->ppdFile(), "ZRXTestSettings")) return std::nullopt;
    pde::PanelList list;
    // The list owns the panel, while the bundle is shared between the plug-in and each panel it
    // makes.
    list.push_back(std::make_unique<TestPanel>(bundle_, host));
    return list;
  }

 private:
  std::shared_ptr<Bundle> bundle_;
};

}  // namespace ZOR_PLUGIN_NS

// The class is named with its namespace because the macro stands outside it, at file scope.
ZOR_PDE_EXPORT_PLUGIN(ZOR_PLUGIN_NS::TestPlugIn)
