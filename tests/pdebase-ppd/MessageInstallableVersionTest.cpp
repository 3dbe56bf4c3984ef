// The error-message window, the installable control and the version label.
#include <gtest/gtest.h>

#include "CommonSource/PDEBase/ErrMsgWindow.h"
#include "CommonSource/PDEBase/InstallableControl.h"
#include "CommonSource/PDEBase/VersionStringSText.h"
#include "PPDTestSupport.h"
#include "platform/modal/Modal.h"
#include "platform/osversion/OSVersion.h"
#include "platform/views/Views.h"

using namespace pdebase;

namespace {

// The text in extra follows the fixed header keywords directly, so it must consist of whole PPD
// lines, each ending in a newline. An empty string gives a PPD with no options at all.
std::string SmallPPD(const std::string& extra) {
  return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
         "*LanguageEncoding: ISOLatin1\n*PCFileName: \"T.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(T)\"\n"
         "*ModelName: \"T\"\n*ShortNickName: \"T\"\n*NickName: \"T\"\n*PSVersion: \"(3010) 0\"\n" +
         extra;
}

// The default choice is False, so marking the defaults alone already selects "Not Installed".
const char* kHardDiskOption =
    "*OpenUI *ZRHardDisk/Hard Disk: Boolean\n*DefaultZRHardDisk: False\n"
    "*ZRHardDisk True/Installed: \"\"\n*ZRHardDisk False/Not Installed: \"\"\n*CloseUI: *ZRHardDisk\n";

// A panel with four buttons (tags 101 to 104) for the tables to disable.
struct ButtonPanel {
  ButtonPanel() {
    panel.CreatePanel(&window);
    for (int tag : {101, 102, 103, 104}) {
      // The local pointer ends with each pass, and the control gets only a raw pointer to the
      // button, so it is the content view that has to keep the button alive.
      auto v = std::make_shared<zor::ui::Button>();
      v->setTag(tag);
      window.contentView()->addSubview(v);
      auto* c = new BaseButton();
      c->CreateControl(v.get(), nullptr);
      panel.RunTimeAddNewControl(c);
    }
  }
  // Gives the number of constraints on the control, not a yes or no: 0 means unconstrained, 1
  // means constrained once. The tag must be one of the four registered in the constructor, because
  // the lookup result is used unchecked.
  int Disabled(int tag) {
    int32_t t = tag;
    return panel.GetPanelControl(&t)->GetConstrainCount();
  }
  // Declared before the panel so that it is destroyed after it, as the panel and its controls are
  // given pointers into this window.
  zor::ui::Window window;
  BasePrintPanel panel;
};

// The answer and the disabling are separate results. A marked "False" answers 1000 and constrains
// tags 101 to 103, "True" answers 1000 too but constrains nothing, and a PPD without the option
// answers 0.
TEST(Installable, HardDiskTableByMarkedChoice) {
  ppdtest::TempDir dir;
  struct Case {
    const char* marked;  // nullptr: option absent
    int answer;
    bool disabled;
  } cases[] = {{"False", 1000, true}, {"True", 1000, false}, {nullptr, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked ? c.marked : "absent");
    ppdtest::WriteText(dir.file("t.ppd"), SmallPPD(c.marked ? kHardDiskOption : ""));
    auto ppd = ppdtest::OpenPPD(dir.file("t.ppd"));
    ASSERT_TRUE(ppd);
    ppdMarkDefaults(ppd.get());
    // Must follow ppdMarkDefaults, which would otherwise put the default False back over a marked
    // "True".
    if (c.marked) ppdMarkOption(ppd.get(), "ZRHardDisk", c.marked);
    ButtonPanel p;
    auto* control = new InstallableControl();
    control->CreateControl(kHardDiskOptionKey, hardDiskOptionConstrainArray);
    p.panel.RunTimeAddNewInstallableControl(control);
    // Applied through the panel, as its constraint step does.
    p.panel.ConstrainPanelControlFromPPD(ppd.get());
    for (int tag : {101, 102, 103}) EXPECT_EQ(p.Disabled(tag), c.disabled ? 1 : 0) << tag;
    // Tag 104 is the control case: it sits in the same panel but must stay untouched whichever
    // choice is marked.
    EXPECT_EQ(p.Disabled(104), 0);
    // This applies the table a second time, so it comes after the counts have been checked; the
    // expected 1 is the result of a single application.
    EXPECT_EQ(control->ConstrainPanelControlFromPPD(ppd.get()), c.answer);
  }
}

// Reuses the hard disk table under another option key, which shows that the key comes from
// CreateControl and not from the table.
TEST(Installable, RowNameMatchesTheStartOfTheMarkedChoice) {
  ppdtest::TempDir dir;
  ppdtest::WriteText(dir.file("t.ppd"),
                     SmallPPD("*OpenUI *ZRDisk/Disk: PickOne\n*DefaultZRDisk: Fa\n*ZRDisk Fa/Short: \"\"\n"
                              "*ZRDisk FalseLong/Long: \"\"\n*CloseUI: *ZRDisk\n"));
  auto ppd = ppdtest::OpenPPD(dir.file("t.ppd"));
  ASSERT_TRUE(ppd);
  ppdMarkDefaults(ppd.get());
  ButtonPanel p;
  auto* control = new InstallableControl();
  control->CreateControl("ZRDisk", hardDiskOptionConstrainArray);
  p.panel.RunTimeAddNewInstallableControl(control);
  EXPECT_EQ(control->ConstrainPanelControlFromPPD(ppd.get()), 0);  // "Fa" is shorter than "False"
  ppdMarkOption(ppd.get(), "ZRDisk", "FalseLong");
  // "FalseLong" begins with the row name "False", so that row applies and tag 101 is constrained,
  // although the names are not equal.
  EXPECT_EQ(control->ConstrainPanelControlFromPPD(ppd.get()), 1000);
  EXPECT_EQ(p.Disabled(101), 1);
}

// Each " Build " turns into a dot, so "1 Build 2 Build 3" gives 1.2.3. A false flag adds a closing
// dot, while a version without " Build " is kept as it is.
TEST(VersionLabel, Text) {
  struct Case {
    const char* version;
    bool cdf;
    const char* text;
  } cases[] = {
      {"1.2 Build 3", true, "Ver.1.2.3"},
      {"1.2 Build 3", false, "Ver.1.2.3."},
      {"2.0", true, "Ver.2.0"},
      {"1 Build 2 Build 3", true, "Ver.1.2.3"},
  };
  for (const Case& c : cases) EXPECT_EQ(VersionLabelText(c.version, c.cdf), c.text) << c.version;
}

// A PPD that names no cache file counts as supported, just like one whose file exists. Only a
// named file that is missing clears the flag and brings the closing dot.
TEST(VersionLabel, HiddenLabelTakesTheBundleVersionAndTheCacheFileFlag) {
  ppdtest::TempDir dir;
  ppdtest::WriteText(dir.file("ok.cdf"), "x\n");
  struct Case {
    std::string cdfLine;
    const char* text;
  } cases[] = {
      {"", "Ver.1.2.3"},
      {"*ZRXCDFSettingFile: \"" + dir.file("ok.cdf") + "\"\n", "Ver.1.2.3"},
      {"*ZRXCDFSettingFile: \"" + dir.file("missing.cdf") + "\"\n", "Ver.1.2.3."},
  };
  zor::PlistValue info = zor::PlistValue::dict({{"CFBundleVersion", zor::PlistValue::string("1.2 Build 3")}});
  auto bundle = zor::Bundle::makeVirtual(info);
  for (const Case& c : cases) {
    ppdtest::WriteText(dir.file("t.ppd"), SmallPPD(c.cdfLine));
    auto ppd = ppdtest::OpenPPD(dir.file("t.ppd"));
    ASSERT_TRUE(ppd);
    zor::ui::StaticText label;
    label.setTitle("nib text");
    VersionStringSText version;
    version.CreateControl(&label, nullptr, CDFFileSupported(ppd.get()));
    EXPECT_TRUE(version.InitializeCtrl(bundle.get(), ppd.get()));
    EXPECT_TRUE(label.isHidden());
    EXPECT_TRUE(version.ReInitializeCtrl(bundle.get(), ppd.get()));
    EXPECT_EQ(label.title(), c.text);
    EXPECT_TRUE(label.isHidden());
  }
}

// Kernel release 10.8.0 belongs to Mac OS X 10.6 and 19.6.0 to macOS 10.15, so the two passes fall
// on either side of the limit.
TEST(VersionLabel, ResetHidesAgainOnlyUpTo106) {
  for (const char* release : {"10.8.0", "19.6.0"}) {
    zor::osversion::SetKernelReleaseForTesting(release);
    // The version is cached, so without this the second pass could still see the release set by
    // the first.
    zor::osversion::ResetVersionCacheForTesting();
    zor::ui::StaticText label;
    VersionStringSText version;
    version.CreateControl(&label, nullptr, true);
    // Shown by hand first, so that a hidden label afterwards can only be the work of ResetStatus.
    label.setHidden(false);
    version.ResetStatus();
    EXPECT_EQ(label.isHidden(), std::string(release) == "10.8.0") << release;
  }
  // The release override and the cache are shared by the whole process; both are put back so that
  // later tests see the real system.
  zor::osversion::SetKernelReleaseForTesting(nullptr);
  zor::osversion::ResetVersionCacheForTesting();
}

TEST(VersionLabel, PrintTypeLabelTakesTheApplicationsShortVersion) {
  zor::ui::StaticText label;
  label.setTitle("nib text");
  PTVerStringSText version;
  version.CreateControl(&label, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The label reads this global bundle, since InitializeTitle is passed null. An empty dictionary
  // has no short version, yet the call still succeeds.
  pluginBundle = zor::Bundle::makeVirtual(zor::PlistValue::dict());
  EXPECT_TRUE(version.InitializeTitle(nullptr));
  EXPECT_EQ(label.title(), "nib text");  // no version: nothing changes
  pluginBundle = zor::Bundle::makeVirtual(
      zor::PlistValue::dict({{"CFBundleShortVersionString", zor::PlistValue::string("2.5")}}));
  EXPECT_TRUE(version.InitializeTitle(nullptr));
  EXPECT_EQ(label.title(), "ver.2.5");
  // Clears the global so that the made-up version does not reach other tests.
  pluginBundle.reset();
}

TEST(ErrMsgWindowTest, ShowsTheMessageAndOKEndsTheRun) {
  // Drops runs left by earlier tests; the count of exactly one run below depends on it.
  zor::ui::resetModalState();
  zor::PlistValue info = zor::PlistValue::dict();
  auto bundle = zor::Bundle::makeVirtual(info);
  zor::ui::Window window;
  window.setTitle("Message");
  auto message = std::make_shared<zor::ui::StaticText>();
  auto ok = std::make_shared<zor::ui::Button>();
  ok->setTag(1);
  window.contentView()->addSubview(message);
  window.contentView()->addSubview(ok);
  ErrMsgWindow errWindow;
  errWindow.SetViews(message.get(), ok.get());
  errWindow.CreatePanel(&window);
  errWindow.SetPanelControlPtr(&window);
  errWindow.InitializeUserPane(bundle.get(), nullptr);

  // Queued before Present, which runs the modal session: the scripted step then presses the button
  // with tag 1, and that ends the run.
  zor::ui::queueModalRun({"Message", {[](zor::ui::Window& w) { w.viewWithTag(1)->sendAction(); }}});
  errWindow.Present(bundle.get(), "Key Without Translation");
  // The bundle's dictionary is empty, so the key has no translation and the fallback text is shown
  // instead of the key itself.
  EXPECT_EQ(message->title(), "no translation");
  auto runs = zor::ui::modalRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].answered);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
