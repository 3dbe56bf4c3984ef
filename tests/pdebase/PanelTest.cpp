// Panel template, broadcasts, control lookup and the counted requests.
#include "TestSupport.h"

namespace {

using Log = std::vector<std::string>;

// A control that records every template step it receives.
class ProbeControl : public pt::BaseControl {
 public:
  // The log belongs to the caller and is shared by several probes; the name prefix tells them
  // apart and the common log gives their relative order.
  ProbeControl(zor::ui::View *view, Log *log, std::string name) : log_(log), name_(std::move(name)) {
    CreateControl(view);
  }
  // These overrides record the call and do not pass it to the base class, so a probe shows who was
  // called and when, but does none of the step's real work.
  bool InitializeCtrl(zor::Bundle *, ppd_file_t *) override { return Note("init"), true; }
  int UpdateConflictsPanelControlFromPPD(ppd_file_t *) override { return Note("conflicts"), 0; }
  int ConstrainPanelControlFromPPD(ppd_file_t *) override { return Note("constrain"), 0; }
  bool SetUIValueToIniData() override { return Note("ini"), true; }
  bool GetValueToPreset() override { return Note("preset"), presetAnswer; }
  bool SetControlValueToDefault() override { return Note("default"), true; }
  bool SetControlValueToUI() override { return Note("show"), true; }
  bool SimulationUIEventHandler() override { return Note("replay"), true; }
  bool SetValueToPreference() override { return Note("remember"), rememberAnswer; }
  bool SetValueToPreferenceWithPrinterSettings() override { return Note("rememberPS"), rememberAnswer; }
  bool GetValueFromPreference() override { return Note("recall"), recallAnswer; }
  bool GetValueFromPreferenceWithPrinterSettings() override { return Note("recallPS"), recallAnswer; }
  void ResetStatus() override { Note("reset"); }
  int Update() override { return Note("update"), 0; }

  // Answers a test can change after the probe is added, to play a control that has no stored value
  // or cannot save one.
  bool presetAnswer = true;
  bool rememberAnswer = true;
  bool recallAnswer = true;

 private:
  void Note(const char *what) { log_->push_back(name_ + ":" + what); }
  Log *log_;
  std::string name_;
};

// A child window with a fixed answer, where any value but 0 means failure. The initial-data and
// preset steps still run the base version, so controls inside the window get their turn; the
// remember step just answers. As the preset step returns a bool, the answer 5 becomes false there.
class ProbeWindow : public pt::PopupWinInPanel {
 public:
  ProbeWindow(Log *log, std::string name, int answer) : log_(log), name_(std::move(name)), answer_(answer) {
    CreateWindow(nullptr, nullptr);
  }
  int SetUIDataToIniData() override {
    log_->push_back(name_ + ":ini");
    pt::PopupWinInPanel::SetUIDataToIniData();
    return answer_;
  }
  int SetValueToPreference() override {
    log_->push_back(name_ + ":remember");
    return answer_;
  }
  bool GetValueFromPreset() override {
    log_->push_back(name_ + ":preset");
    pt::PopupWinInPanel::GetValueFromPreset();
    return answer_ == 0;
  }

 private:
  Log *log_;
  std::string name_;
  int answer_;
};

class PanelTest : public PDEBaseTest {
 protected:
  // Returns the probe so that a test can set its answers; the panel has it from then on.
  ProbeControl *AddProbe(int tag, const std::string &name) {
    auto *c = new ProbeControl(AddView<zor::ui::View>(tag), &log_, name);
    panel_->RunTimeAddNewControl(c);
    return c;
  }
  // One pass of the panel template as a panel subclass drives it.
  void TemplatePass(bool first, ppd_file_t *ppd) {
    // The controls are initialized before anything is read, and the print settings are set before
    // the presets, which are looked up in them.
    if (first) panel_->InitializeUserPane(bundle_.get(), ppd);
    panel_->SetCurrentPrintSettings(&settings_, ppd, nullptr, &session_);
    // The initial data is applied once. Later passes start from the values the controls already
    // have and load the presets over them.
    if (first) panel_->SetUIDataToIniData();
    panel_->GetValueFromPreset();
    panel_->SetCurrentValueToUI();
    // The PPD's conflicts are checked from the second pass on and come last, after the values are
    // shown.
    if (!first) panel_->UpdateConflictsPanelControlFromPPD(ppd);
  }
  Log log_;
};

TEST_F(PanelTest, CountedDisableAndHideRequests) {
  auto *view = AddView<zor::ui::View>(7);
  auto *c = new pt::BaseControl();
  c->CreateControl(view);
  ASSERT_EQ(0, panel_->RunTimeAddNewControl(c));

  // Two requests need two releases: the count goes 2, then 1, and the view stays disabled until it
  // reaches 0.
  c->Disable();
  c->Disable();
  c->Enable();
  EXPECT_FALSE(view->isEnabled());
  c->Enable();
  EXPECT_TRUE(view->isEnabled());

  // The count is not held at 0, so a surplus Enable cancels the next Disable. Code that releases
  // more than it requested would lose a later request in this way.
  c->Enable();  // unmatched: count -1
  c->Disable();  // back to 0, stays enabled
  EXPECT_TRUE(view->isEnabled());
  EXPECT_EQ(0, c->GetConstrainCount());

  c->Hide();
  c->Hide();
  c->Show();
  EXPECT_TRUE(view->isHidden());
  // One call drops what is left of the count, here 1, and shows the view without a matching Show.
  c->ResetStatus();
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(0, c->GetHideCount());

  // The PPD's hiding acts on the view directly and leaves the count at 0, so it is separate from
  // the requests made by constraints.
  c->PPDCtrlHide();
  EXPECT_TRUE(view->isHidden());
  EXPECT_EQ(0, c->GetHideCount());
  c->PPDCtrlShow();
  EXPECT_FALSE(view->isHidden());
}

TEST_F(PanelTest, AddingControlsAndLookupAcrossControlsInstallablesAndWindows) {
  AddProbe(101, "a");
  AddProbe(102, "b");
  auto *installable = new ProbeControl(AddView<zor::ui::View>(150), &log_, "i");
  EXPECT_EQ(0, panel_->RunTimeAddNewInstallableControl(installable));

  auto *win = new ProbeWindow(&log_, "w", 0);
  EXPECT_EQ(0, panel_->RunTimeAddNewWindow(win));
  auto *winCtrl = new ProbeControl(AddView<zor::ui::View>(103), &log_, "wc");
  // Added after the window joined the panel, and still found through the panel: the lookup walks
  // the windows' controls as they are at the time of the call.
  win->RunTimeAddNewControl(winCtrl);
  EXPECT_EQ(panel_.get(), win->GetParentWnd());

  // The id is handed over by pointer, and an id that nobody has gives null instead of an error.
  int32_t id = 103;
  EXPECT_EQ(winCtrl, panel_->GetPanelControl(&id));
  id = 150;
  EXPECT_EQ(installable, panel_->GetPanelControl(&id));
  id = 104;
  EXPECT_EQ(nullptr, panel_->GetPanelControl(&id));

  // A control without a view is refused and the count stays.
  auto *viewless = new pt::BaseControl();
  viewless->CreateControl(nullptr);
  // The answer is the new control's index, as the first add gives 0. A refused control gets the
  // unchanged count, 2, and the next accepted one also gets 2, so the answer alone does not reveal
  // a refusal.
  EXPECT_EQ(2, panel_->RunTimeAddNewControl(viewless));
  EXPECT_EQ(2, panel_->RunTimeAddNewControl(new ProbeControl(AddView<zor::ui::View>(105), &log_, "c")));
}

TEST_F(PanelTest, FirstAndLaterTemplatePasses) {
  AddProbe(101, "a");
  // With no preset, b must fall back to its default at once, before the values are shown.
  AddProbe(102, "b")->presetAnswer = false;

  TemplatePass(true, nullptr);
  // A step goes through all the controls before the next step starts. The default is the
  // exception, since it directly follows the preset that failed, and a, whose preset succeeded,
  // gets none.
  EXPECT_EQ((Log{"a:init", "b:init", "a:ini", "b:ini", "a:preset", "b:preset", "b:default", "a:show", "b:show",
                 "a:replay", "b:replay"}),
            log_);
  log_.clear();
  TemplatePass(false, nullptr);
  EXPECT_EQ((Log{"a:preset", "b:preset", "b:default", "a:show", "b:show", "a:replay", "b:replay", "a:conflicts",
                 "b:conflicts"}),
            log_);
  EXPECT_EQ("Office_Printer", *panel_->GetCurrentPrinterString());
  // The session is not stored by SetCurrentPrintSettings.
  EXPECT_EQ(nullptr, panel_->GetPPDRefFromCurrentPrintSession());
}

TEST_F(PanelTest, ChildWindowBroadcastStopsAtFirstNonZeroAnswer) {
  // The panel's own control comes before the windows. The second window fails, so w3 must not
  // appear in any of the logs.
  AddProbe(101, "a");
  panel_->RunTimeAddNewWindow(new ProbeWindow(&log_, "w1", 0));
  panel_->RunTimeAddNewWindow(new ProbeWindow(&log_, "w2", 5));
  panel_->RunTimeAddNewWindow(new ProbeWindow(&log_, "w3", 0));

  panel_->SetUIDataToIniData();
  EXPECT_EQ((Log{"a:ini", "w1:ini", "w2:ini"}), log_);
  log_.clear();
  EXPECT_TRUE(panel_->GetValueFromPreset());  // always YES
  EXPECT_EQ((Log{"a:preset", "w1:preset", "w2:preset"}), log_);
  log_.clear();
  // Unlike the preset step, which hides the window's failure, this one hands the window's own code
  // 5 to the caller.
  EXPECT_EQ(5, panel_->SetValueToPreference());
  EXPECT_EQ((Log{"a:remember", "w1:remember", "w2:remember"}), log_);
}

TEST_F(PanelTest, RememberedValueAnswerKeepsAnEarlierFailure) {
  AddProbe(101, "a")->rememberAnswer = false;
  AddProbe(102, "b");
  // The failing control comes first and the succeeding one last, so an answer taken from the last
  // control alone would wrongly be 0.
  EXPECT_EQ(1, panel_->SetValueToPreference());
  EXPECT_EQ(1, panel_->SetValueToPreferenceWithPrinterSettings());

  // A child window that succeeds does not hide the panel's own failure.
  panel_->RunTimeAddNewWindow(new ProbeWindow(&log_, "w", 0));
  EXPECT_EQ(1, panel_->SetValueToPreference());

  log_.clear();
  // A second panel is needed because the fixture's already holds a failing control. It shows the 0
  // of full success and then the 1 after the same control starts to fail.
  pt::BasePrintPanel ok;
  ok.CreatePanel(nullptr);
  auto *c = new ProbeControl(AddView<zor::ui::View>(110), &log_, "c");
  ok.RunTimeAddNewControl(c);
  EXPECT_EQ(0, ok.SetValueToPreference());
  c->rememberAnswer = false;
  EXPECT_EQ(1, ok.SetValueToPreference());
}

TEST_F(PanelTest, SetCurrentValueToUIShowsEveryValueBeforeAnyReplay) {
  AddProbe(101, "a");
  AddProbe(102, "b");
  // A replay can disable or hide other controls, so it has to find them all with their new values
  // already shown.
  panel_->SetCurrentValueToUI();
  EXPECT_EQ((Log{"a:show", "b:show", "a:replay", "b:replay"}), log_);
}

TEST_F(PanelTest, ConstraintListSkipsUnknownIdsAndUpdatesTheOthers) {
  IdLists ids;
  auto *a = AddProbe(101, "a");
  AddProbe(102, "b");
  // A null list is accepted and changes nothing.
  a->EnableControlConstrains(nullptr);
  // The unknown id stands first on purpose: if the walk ended there, 102 would stay enabled.
  pt::ControlIDList list = ids.Make({999, 102});
  a->DisableControlConstrains(list);
  int32_t id = 102;
  EXPECT_FALSE(panel_->GetPanelControl(&id)->GetControlPtr()->isEnabled());

  // The third table names the controls to update. 102 exists and 555 does not, so one update is
  // expected.
  pt::ConstrainArray constrain = {{nullptr, nullptr, ids.Table({ids.Make({102, 555})}), nullptr}};
  auto *u = new ProbeControl(AddView<zor::ui::View>(120), &log_, "u");
  u->CreateControl(u->GetControlPtr());
  panel_->RunTimeAddNewControl(u);
  // A base control uses update list 0.
  struct Updater : pt::BaseControl {
    // StoreRecords is not open to the test, so this passes the table on from inside the class.
    void Set(const pt::ConstrainArray *c) { StoreRecords(c, nullptr, nullptr); }
  };
  auto *up = new Updater();
  up->CreateControl(AddView<zor::ui::View>(121));
  up->Set(&constrain);
  panel_->RunTimeAddNewControl(up);
  // Clears what the setup recorded, so that the log holds nothing but the effect of the event.
  log_.clear();
  up->UIEventHandler();
  EXPECT_EQ((Log{"b:update"}), log_);
}

TEST_F(PanelTest, SetPrinterStringFailsWithoutCurrentPrinter) {
  session_.clearCurrentPrinter();
  // The settings are stored before the printer is looked up, so they remain in place although the
  // call answers false. A caller must not take false to mean that nothing changed.
  EXPECT_FALSE(panel_->SetCurrentPrintSettings(&settings_, nullptr, nullptr, &session_));
  EXPECT_EQ(&settings_, panel_->GetCurrentPMPrintSettings());  // stays set
  EXPECT_FALSE(panel_->SetCurrentPrinterString(&session_));
}

TEST_F(PanelTest, SubWindowOpensWithCommittedValuesAndTablesFromScratch) {
  IdLists ids;
  auto *win = new pt::PopupWinInPanel();
  auto winWindow = std::make_shared<zor::ui::Window>();
  win->CreateWindow(winWindow.get(), "Window Title");
  panel_->RunTimeAddNewWindow(win);

  auto check = std::make_shared<zor::ui::Button>(zor::ui::ButtonType::Switch);
  check->setTag(301);
  auto target = std::make_shared<zor::ui::View>();
  target->setTag(302);
  winWindow->contentView()->addSubview(check);
  winWindow->contentView()->addSubview(target);

  static pt::CheckBoxCtrlIniData ini = {0, 1, -1, "Check Title"};
  // The entry is chosen by the box's state: off has no list, on disables 302. The default is on,
  // so the constraint is active as soon as the values are replayed.
  pt::ConstrainArray constrain = {{ids.Table({nullptr, ids.Make({302})}), nullptr, nullptr, nullptr}};
  auto *box = new pt::CheckBox();
  box->CreateControl(check.get(), &ini, &constrain, nullptr, nullptr);
  win->RunTimeAddNewControl(box);
  auto *other = new pt::BaseControl();
  other->CreateControl(target.get());
  win->RunTimeAddNewControl(other);

  ppd_file_t *ppd = ppdOpenFile(FixturePath("zor-test.ppd").c_str());
  ASSERT_NE(nullptr, ppd);
  // Initializing the panel reaches its windows as well. The window then has a string table, and
  // the title it was created with turns out to be a key that is replaced by the text found there.
  panel_->InitializeUserPane(bundle_.get(), ppd);
  EXPECT_EQ("LocalizableJ", win->GetLocalizeTableName());
  EXPECT_EQ("Margin Settings", winWindow->title());
  EXPECT_EQ("Digits only (J).", win->LocalizedPanelString("Warning32"));

  panel_->SetCurrentPrintSettings(&settings_, ppd, nullptr, &session_);
  EXPECT_EQ("Office_Printer", *win->GetCurrentPrinterString());
  panel_->GetValueFromPreset();  // no key: the default (on)

  for (int opening = 0; opening < 2; ++opening) {
    // The modal run blocks inside ActivateWindow, so the action that closes the window has to be
    // queued beforehand.
    zor::ui::queueModalRun({"", {[win](zor::ui::Window &) { win->DeactivateWindow(); }}});
    EXPECT_EQ(0, win->ActivateWindow());
    EXPECT_EQ(1, check->state());
    EXPECT_FALSE(target->isEnabled()) << opening;
    // Opening the window replays the ticked box, which adds one request. The count is 1 on the
    // second opening too because the counts restart each time; otherwise it would grow to 2 and a
    // single untick could no longer enable the target.
    EXPECT_EQ(1, other->GetConstrainCount()) << opening;
  }
  // Both queued actions were used, so the window really ran its modal loop twice.
  EXPECT_EQ(0, zor::ui::unansweredModalRuns());
  // The panel was given this PPD, so it is closed after the last call that may read it.
  ppdClose(ppd);
}

// The host side of a dialog: the printer's PPD, the job's print settings
// and session.
struct Host : zor::pde::HostCallback {
  Host(ppd_file_t *p, zor::PrintSession *s, zor::PrintSettings *t) : ppd(p), session(s), settings(t) {}
  ppd_file_t *ppdFile() override { return ppd; }
  zor::PrintSession *printSession() override { return session; }
  zor::PrintSettings *printSettings() override { return settings; }
  zor::PageFormat *pageFormat() override { return nullptr; }
  bool willChangePPDOptionKeyValue(const std::string &, const std::string &) override { return false; }
  // Left open to change: the panel asks the host again at each opening, so a test can start
  // without a PPD and supply one later.
  ppd_file_t *ppd;
  zor::PrintSession *session;
  zor::PrintSettings *settings;
};

// A panel opened by the library's template: its nib gives it its view, its
// CreatePanel adds two probes (the second without a preset or a remembered
// value), its help book answers as told.
class TemplatePanel : public pt::BasePrintPanel {
 public:
  TemplatePanel(Host *host, Log *log, zor::ui::View *view, zor::ui::View *a, zor::ui::View *b, bool remembers)
      : log_(log), view_(view), a_(a), b_(b) {
    // The host has to be known before the template runs, because the template takes the PPD, the
    // session and the settings from it.
    initWithCallback(host);
    remembersValues = remembers;
  }
  using pt::BasePrintPanel::SimulationOpenPDE;
  void CreatePanel(zor::ui::Window *window) override {
    // The log also tells whether the template passed the window that holds the panel's view, as a
    // wrong one leaves a different entry.
    log_->push_back(window == view_->window() ? "create" : "create elsewhere");
    // The base version sets the panel up before controls are added to it.
    pt::BasePrintPanel::CreatePanel(window);
    RunTimeAddNewControl(new ProbeControl(a_, log_, "a"));
    auto *b = new ProbeControl(b_, log_, "b");
    b->presetAnswer = b->recallAnswer = false;
    RunTimeAddNewControl(b);
  }
  zor::OSStatus help = zor::noErr;

 protected:
  // Null until the nib is loaded, which is how the template can tell that the panel still has to
  // be built.
  zor::ui::View *PanelView() const override { return loaded_ ? view_ : nullptr; }
  void LoadPanelNib() override {
    log_->push_back("nib");
    loaded_ = true;
  }
  zor::OSStatus RegisterMyHelpBook() override { return log_->push_back("help"), help; }

 private:
  Log *log_;
  zor::ui::View *view_;
  zor::ui::View *a_;
  zor::ui::View *b_;
  bool loaded_ = false;
};

TEST_F(PanelTest, TheLibraryTemplateOpensAPanel) {
  ppd_file_t *ppd = ppdOpenFile(FixturePath("zor-test.ppd").c_str());
  ASSERT_NE(nullptr, ppd);
  // The build happens once per panel: the nib supplies the view, and the controls must exist
  // before they can be initialized. These entries are expected in front of the first pass and
  // never in a later one.
  const Log build = {"nib", "create", "help", "a:init", "b:init"};
  struct Case {
    const char *name;
    // Chooses the source of the values: presets when false, remembered values when true. For
    // remembered values the release then decides between the print settings and the preferences.
    bool remembers;
    const char *release;
    Log first;  // after the build
    // With remembered values the later pass applies the initial data again and resets the controls
    // before recalling. The reset drops the earlier requests, which the replay at the end makes
    // anew.
    Log later;
  } const cases[] = {
      {"presets: the initial data once, the PPD's conflicts from the second pass on", false, "19.6.0",
       {"a:ini", "b:ini", "a:preset", "b:preset", "b:default", "a:show", "b:show", "a:replay", "b:replay"},
       {"a:preset", "b:preset", "b:default", "a:show", "b:show", "a:replay", "b:replay", "a:conflicts",
        "b:conflicts"}},
      {"remembered values in the print settings from 10.7 on, every pass from the initial data", true, "19.6.0",
       {"a:ini", "b:ini", "a:recallPS", "b:recallPS", "b:default", "a:show", "b:show", "a:replay", "b:replay"},
       {"a:ini", "b:ini", "a:reset", "b:reset", "a:recallPS", "b:recallPS", "b:default", "a:show", "b:show",
        "a:replay", "b:replay"}},
      {"remembered values in the preferences up to 10.6", true, "10.8.0",
       {"a:ini", "b:ini", "a:recall", "b:recall", "b:default", "a:show", "b:show", "a:replay", "b:replay"},
       {"a:ini", "b:ini", "a:reset", "b:reset", "a:recall", "b:recall", "b:default", "a:show", "b:show",
        "a:replay", "b:replay"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetRelease(c.release);
    Host host(ppd, &session_, &settings_);
    log_.clear();
    // A fresh panel for each case, because one that is already built would skip the build steps.
    TemplatePanel panel(&host, &log_, AddView<zor::ui::View>(400), AddView<zor::ui::View>(401),
                        AddView<zor::ui::View>(402), c.remembers);
    EXPECT_TRUE(panel.SimulationOpenPDE("restore"));
    Log first = build;
    first.insert(first.end(), c.first.begin(), c.first.end());
    EXPECT_EQ(first, log_);
    EXPECT_EQ("Office_Printer", *panel.GetCurrentPrinterString());
    EXPECT_EQ(ppd, panel.GetCurrentPPD());
    EXPECT_EQ(&settings_, panel.GetCurrentPMPrintSettings());

    log_.clear();
    // The same panel is opened again, so the log shows a later pass without the build.
    EXPECT_TRUE(panel.SimulationOpenPDE("restore"));
    EXPECT_EQ(c.later, log_);
  }
  ppdClose(ppd);
}

TEST_F(PanelTest, TheLibraryTemplateWithoutAPPDOrAHelpBook) {
  ppd_file_t *ppd = ppdOpenFile(FixturePath("zor-test.ppd").c_str());
  ASSERT_NE(nullptr, ppd);
  // The host starts without a PPD. Opening then answers true and leaves the panel unbuilt, so the
  // opening after the PPD arrives still counts as the first.
  Host host(nullptr, &session_, &settings_);
  TemplatePanel panel(&host, &log_, AddView<zor::ui::View>(400), AddView<zor::ui::View>(401),
                      AddView<zor::ui::View>(402), false);
  // Without a PPD nothing is done, not even the nib.
  EXPECT_TRUE(panel.SimulationOpenPDE("restore"));
  EXPECT_TRUE(log_.empty());

  // A help book that does not register: the panel is built all the same,
  // the first pass answers false and says why; the next pass answers true.
  host.ppd = ppd;
  panel.help = zor::kFileNotFound;
  zor::pde::Error error;
  EXPECT_FALSE(panel.SimulationOpenPDE("restore", &error));
  EXPECT_EQ(zor::kFileNotFound, error.code);
  EXPECT_EQ("the help book could not be registered", error.message);
  // The controls are there in spite of the false answer. The count is still 2 after the next
  // opening, so the failure does not cause a second build that would add them twice.
  EXPECT_EQ(2u, panel.getCtrlGroupArrayRef()->size());
  zor::pde::Error later;
  EXPECT_TRUE(panel.SimulationOpenPDE("restore", &later));
  EXPECT_TRUE(later.message.empty());
  EXPECT_EQ(2u, panel.getCtrlGroupArrayRef()->size());
  ppdClose(ppd);
}

}  // namespace
