// Modal runs answer from queued scripts, nest, and never wait.
#include <gtest/gtest.h>

#include "platform/modal/Modal.h"

using namespace zor::ui;

namespace {

// Runs dialogs, alerts and open panels without a user: each test queues scripts or answers, starts
// the run, then checks its return code and the records left behind. Queues, records and beep
// counts are shared by the whole process, so the fixture resets them before and after each test. A
// script must be queued before the run it answers, since a run that finds none ends at once with a
// default answer.
struct ModalTest : ::testing::Test {
  void SetUp() override { resetModalState(); }
  void TearDown() override { resetModalState(); }
};

// A window with OK (stops with OK) and Cancel (stops with Cancel) buttons.
struct Dialog {
  Window window;
  std::shared_ptr<Button> ok = std::make_shared<Button>();
  std::shared_ptr<Button> cancel = std::make_shared<Button>();
  std::shared_ptr<TextField> field = std::make_shared<TextField>();
  explicit Dialog(const std::string& title) {
    window.setTitle(title);
    ok->setTag(1);
    cancel->setTag(2);
    field->setTag(3);
    window.contentView()->addSubview(ok);
    window.contentView()->addSubview(cancel);
    window.contentView()->addSubview(field);
    // The stop call names no window; it ends the innermost run, so these buttons work the same in
    // nested dialogs.
    ok->setAction([](View&) { stopModalWithCode(kModalResponseOK); });
    cancel->setAction([](View&) { stopModalWithCode(kModalResponseCancel); });
  }
};

// Builds a script step that looks the button up when it runs. The tag must belong to a Button in
// that window, as the cast is unchecked: in Dialog that means 1 or 2, since 3 is the text field.
ModalStep click(int tag) {
  return [tag](Window& w) { static_cast<Button*>(w.viewWithTag(tag))->userClick(); };
}

}  // namespace

TEST_F(ModalTest, ScriptedOkAndCancel) {
  Dialog d("Setup");
  // An empty title fits any window, while the "Setup" script below is matched by title.
  queueModalRun({"", {[](Window& w) { static_cast<TextField*>(w.viewWithTag(3))->userType("42"); },
                      click(1)}});
  EXPECT_EQ(runModalForWindow(d.window), kModalResponseOK);
  EXPECT_EQ(d.field->stringValue(), "42");
  EXPECT_FALSE(d.window.isVisible());
  queueModalRun({"Setup", {click(2)}});
  EXPECT_EQ(runModalForWindow(d.window), kModalResponseCancel);
  ASSERT_EQ(modalRuns().size(), 2u);
  EXPECT_TRUE(modalRuns()[1].answered);
  EXPECT_EQ(unansweredModalRuns(), 0);
}

TEST_F(ModalTest, UnansweredRunEndsAsCancelAndIsRecorded) {
  Dialog d("Lonely");
  // A script for another window does not fit.
  queueModalRun({"Other", {click(1)}});
  EXPECT_EQ(runModalForWindow(d.window), kModalResponseCancel);
  // Steps that never stop the run also end as Cancel.
  queueModalRun({"", {[](Window&) {}}});
  EXPECT_EQ(runModalForWindow(d.window), kModalResponseCancel);
  // Both runs count: the one that found no script, and the one whose script ran out without
  // stopping it.
  EXPECT_EQ(unansweredModalRuns(), 2);
  // The "Other" script is still queued. The second run passed over it to take the untitled one, so
  // a script that does not fit does not block those behind it.
  EXPECT_EQ(pendingModalRuns(), 1u);
  EXPECT_FALSE(stopModal());  // nothing running
}

TEST_F(ModalTest, OkMayKeepWindowOpenAndLeftoverStepsAreDropped) {
  Dialog d("Validate");
  int okClicks = 0;
  d.ok->setAction([&](View&) {
    if (++okClicks == 2) stopModalWithCode(kModalResponseOK);  // first OK fails validation
  });
  // The first click only raises okClicks to 1, the second stops the run, and the third is never
  // performed: two steps run, one dropped.
  queueModalRun({"", {click(1), click(1), click(2)}});
  EXPECT_EQ(runModalForWindow(d.window), kModalResponseOK);
  EXPECT_EQ(modalRuns()[0].stepsRun, 2u);
  EXPECT_EQ(modalRuns()[0].stepsDropped, 1u);
}

TEST_F(ModalTest, RunsNestAndStopEndsTheInnermost) {
  Dialog outer("Print time"), middle("Setup"), inner("Confirm");
  std::vector<int> answers;
  // Outer's first step opens the setup window, whose step opens the
  // confirmation; each carries on after its child returns.
  queueModalRun({"Print time", {[&](Window&) { answers.push_back(runModalForWindow(middle.window)); },
                                click(1)}});
  queueModalRun({"Setup", {[&](Window&) {
                             // The outer run counts as depth 1, so the setup window's step runs at
                             // 2 and the confirmation at 3.
                             EXPECT_EQ(modalDepth(), 2);
                             answers.push_back(runModalForWindow(inner.window));
                             // Once the inner run has returned, the setup window is the current
                             // one again.
                             EXPECT_EQ(modalWindow(), &middle.window);
                           },
                           click(2)}});
  queueModalRun({"Confirm", {click(1)}});
  EXPECT_EQ(runModalForWindow(outer.window), kModalResponseOK);
  // Answers are pushed as runs return, innermost first: OK from the confirmation, then Cancel from
  // the setup window.
  EXPECT_EQ(answers, (std::vector<int>{kModalResponseOK, kModalResponseCancel}));
  ASSERT_EQ(modalRuns().size(), 3u);
  // Records are kept in starting order, so the confirmation is at index 2 although it finished
  // first.
  EXPECT_EQ(modalRuns()[2].depth, 3);
  EXPECT_EQ(modalDepth(), 0);
}

TEST_F(ModalTest, ClosingTheWindowEndsTheRunAsCancel) {
  Dialog d("Closable");
  // Closing ends the run by itself, so the click that follows is dropped.
  queueModalRun({"", {[](Window& w) { w.close(); }, click(1)}});
  EXPECT_EQ(runModalForWindow(d.window), kModalResponseCancel);
  EXPECT_TRUE(modalRuns()[0].closed);
  EXPECT_EQ(modalRuns()[0].stepsDropped, 1u);
  // stopModal then close (the usual OK handling) keeps the stop's answer.
  d.ok->setAction([&](View&) {
    // The stop comes first so that its code is already set when the window closes; closing alone
    // would answer Cancel, as above.
    stopModal();
    d.window.close();
  });
  queueModalRun({"", {click(1)}});
  EXPECT_EQ(runModalForWindow(d.window), kModalResponseStop);
}

TEST_F(ModalTest, AlertsRecordAndAnswerScriptedButtons) {
  Alert a;
  a.setIcon(Image{"/b/Resources/AlertIcon.png", 0, 0});
  a.setInformativeText("String too long.");
  a.setInformativeKey("Message22b");
  a.addButtonWithTitle("OK");
  EXPECT_EQ(a.runModal(), kAlertFirstButtonReturn);  // default: first button

  Alert b;
  b.addButtonWithTitle("Alert OK Btn");
  b.addButtonWithTitle("Alert Cancel Btn");
  // Queued answers are zero-based button indexes, so 1 picks the Cancel button.
  queueAlertAnswer(1);
  EXPECT_EQ(b.runModal(), kAlertSecondButtonReturn);
  queueAlertAnswerTitle("Alert OK Btn");
  EXPECT_EQ(b.runModal(), kAlertFirstButtonReturn);
  queueAlertAnswer(5);  // no such button: the first
  EXPECT_EQ(b.runModal(), kAlertFirstButtonReturn);

  Alert empty;
  int sheetAnswer = 0;
  Window w;
  w.setTitle("Edit");
  // An alert without buttons gets a single "OK". The handler has run by the time this call
  // returns, which is why the answer can be checked on the next line.
  empty.beginSheetModalForWindow(&w, [&](int code) { sheetAnswer = code; });
  EXPECT_EQ(sheetAnswer, kAlertFirstButtonReturn);

  const auto& rec = alerts();
  // Five records: one for a, three for b and one for the sheet, so index 1 is b's first run and
  // index 4 the sheet.
  ASSERT_EQ(rec.size(), 5u);
  EXPECT_EQ(rec[0].iconPath, "/b/Resources/AlertIcon.png");
  EXPECT_EQ(rec[0].messageText, "");
  EXPECT_EQ(rec[0].informativeKey, "Message22b");
  EXPECT_EQ(rec[0].style, AlertStyle::Warning);
  EXPECT_FALSE(rec[0].scripted);
  EXPECT_EQ(rec[1].answerIndex, 1);
  EXPECT_EQ(rec[4].buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(rec[4].sheet);
  EXPECT_EQ(rec[4].windowTitle, "Edit");
}

TEST_F(ModalTest, OpenPanelAndBeeps) {
  OpenPanel p;
  p.setDirectory("/home/u");
  p.setAllowedFileTypes({"tiff", "jpg"});
  EXPECT_EQ(p.runModal(), kModalResponseCancel);  // nothing queued
  queueOpenPanelAnswer(true, "/home/u/logo.jpg");
  int code = -1;
  // The sheet form needs no window here and also calls its handler before returning; -1 would
  // remain if it had not.
  p.beginSheetModalForWindow(nullptr, [&](int c) { code = c; });
  EXPECT_EQ(code, kModalResponseOK);
  EXPECT_EQ(p.path(), "/home/u/logo.jpg");
  ASSERT_EQ(openPanels().size(), 2u);
  EXPECT_EQ(openPanels()[1].allowedFileTypes, (std::vector<std::string>{"tiff", "jpg"}));

  beep("String too long.");
  beep();
  EXPECT_EQ(beepCount(), 2);
  EXPECT_EQ(beepReasons()[0], "String too long.");
  // A run of beeps for one reason is counted, its reason kept once.
  for (int i = 0; i < 1000; ++i) beep("Out of range.");
  beep("String too long.");
  // 2 beeps before the loop, 1000 in it and 1 after give 1003.
  EXPECT_EQ(beepCount(), 1003);
  // Only consecutive repeats are merged, so "String too long." appears again after other reasons
  // came between. A beep without a reason is kept as an empty entry.
  EXPECT_EQ(beepReasons(), (std::vector<std::string>{"String too long.", "", "Out of range.", "String too long."}));
  resetModalState();
  EXPECT_EQ(beepCount(), 0);
}
