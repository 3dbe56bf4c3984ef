// pdehost end to end: the test plug-in bundle loaded through dlopen, driven
// by scripts; output, errors and the options round trip.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/cups/Cups.h"
#include "tests/support/Subprocess.h"

namespace {

using testsupport::Result;

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string fixture(const std::string& name) { return env("ZOR_FIXTURES") + "/pdehost/" + name; }
std::string ppd() { return fixture("test.ppd"); }
std::string bundle() { return env("ZOR_TEST_BUNDLE"); }

// Runs pdehost with the arguments; the script (if any) goes to standard input.
Result run(std::vector<std::string> args, const std::string& script = std::string()) {
  std::vector<std::string> full{env("ZOR_PDEHOST")};
  if (!script.empty()) {
    full.push_back("--script");
    full.push_back("-");
  }
  full.insert(full.end(), args.begin(), args.end());
  return testsupport::Run(full, {}, script);
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of one [section] of the report.
std::vector<std::string> section(const std::string& report, const std::string& name) {
  return testsupport::Section(report, "[" + name + "]");
}

std::map<std::string, std::string> settings(const std::string& report) {
  std::map<std::string, std::string> m;
  for (const auto& l : section(report, "settings")) {
    size_t eq = l.find('=');
    // Values escape backslash, newline and carriage return.
    std::string v, raw = l.substr(eq + 1);
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\\' && i + 1 < raw.size()) {
        char e = raw[++i];
        v += e == 'n' ? '\n' : e == 'r' ? '\r' : e;
      } else {
        v += raw[i];
      }
    }
    m[l.substr(0, eq)] = v;
  }
  return m;
}

const std::string K = "com.zor.test.printsettings.";

const char* kSetupOk =
    "modal Setup\n"
    "  clear 201\n"
    "  type 201 3\n"
    "  click 202\n"
    "end\n";

}  // namespace

TEST(Pdehost, LoadsBundleAndDumpsThePanel) {
  Result r = run({"--ppd", ppd(), "--bundle", bundle(), "--dump"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(has(r.out, "result: saved\n")) << r.out;
  // Strings table texts reached the views; the PPD filled the media list.
  EXPECT_TRUE(has(r.out, "[view \"Test Panel\"]\n")) << r.out;
  EXPECT_TRUE(has(r.out, "  statictext tag=100 title=\"Quality:\" value=\"Quality:\" enabled=1 hidden=0\n"))
      << r.out;
  EXPECT_TRUE(has(r.out, "popup tag=101 items=[\"Draft\",\"Normal\",\"Best\"] value=\"1\""));
  EXPECT_TRUE(has(r.out, "popup tag=105 items=[\"Plain Paper\",\"Thick Paper\",\"Recycled Paper\"] value=\"0\""));
  auto s = settings(r.out);
  EXPECT_EQ(s[K + "QualityTicket"], "2");
  EXPECT_EQ(s[K + "CopiesTicket"], "1");
  EXPECT_EQ(section(r.out, "summary \"Test Panel\""),
            (std::vector<std::string>{"Quality: Normal", "Name: ", "Copies: 1", "System: 0x10F6",
                                      "Printer: test"}));
}

TEST(Pdehost, RunsThePanelLifeInThePrintDialogsOrder) {
  // Claimed keys first, restore before show, a hide from the script, then
  // print, save and the hide as the dialog closes.
  Result r = run({"--ppd", ppd(), "--bundle", bundle(), "--print"}, "hide\nshow\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(settings(r.out)[K + "LifeTicket"], "keys view restore show hide show print save hide");
  EXPECT_TRUE(has(r.out, "hide \"Test Panel\" yes\nshow \"Test Panel\" yes\nhide \"Test Panel\" yes\n"))
      << r.out;
  // What the panel claims is its own; the dialog offers the rest.
  EXPECT_EQ(section(r.out, "claims"),
            (std::vector<std::string>{"\"Test Panel\": Staple MediaType",
                                      "dialog: ColorModel PageRegion PageSize"}));
}

TEST(Pdehost, TheDialogMarksOnlyOptionsNoPanelClaims) {
  Result r = run({"--ppd", ppd(), "--bundle", bundle()}, "mark ColorModel Gray\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto marks = section(r.out, "ppd");
  EXPECT_NE(std::find(marks.begin(), marks.end(), "ColorModel=Gray"), marks.end());
  EXPECT_EQ(section(r.out, "requests"), std::vector<std::string>{"ColorModel=Gray accepted"});
  // The panel hears of the dialog's change.
  EXPECT_TRUE(has(settings(r.out)[K + "LifeTicket"], "changed:ColorModel=Gray")) << r.out;

  for (const auto& [line, error] : std::vector<std::pair<std::string, std::string>>{
           {"mark Staple True\n", "PPD option Staple is shown by panel \"Test Panel\", not by the dialog"},
           {"mark Duplex None\n", "the PPD has no option Duplex"},
           {"mark ColorModel RGB\n", "PPD option ColorModel has no choice RGB"}}) {
    Result bad = run({"--ppd", ppd(), "--bundle", bundle()}, line);
    EXPECT_EQ(bad.status, 1) << line;
    EXPECT_TRUE(has(bad.err, error)) << bad.err;
  }
}

TEST(Pdehost, ScriptSelectsTypesClicksAndAnswersModalOk) {
  Result r = run({"--ppd", ppd(), "--bundle", bundle(), "--printer", "Office_1", "--os-release",
                  "10.8.0"},
                 std::string("select 101 2\n"
                             "type 103 \"ab!cdefghij\"\n"
                             "check 102 on\n"
                             "choose 105 \"Recycled Paper\"\n") +
                     kSetupOk + "click 104\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto s = settings(r.out);
  EXPECT_EQ(s[K + "QualityTicket"], "3");
  EXPECT_EQ(s[K + "NameTicket"], "abcdefgh");  // "!" and the 9th, 10th keys refused
  EXPECT_EQ(s[K + "CopiesTicket"], "3");
  auto marks = section(r.out, "ppd");
  EXPECT_NE(std::find(marks.begin(), marks.end(), "Staple=True"), marks.end());
  EXPECT_NE(std::find(marks.begin(), marks.end(), "MediaType=Recycled"), marks.end());
  EXPECT_EQ(section(r.out, "modal"), std::vector<std::string>{"window=\"Setup\" depth=1 response=OK"});
  EXPECT_TRUE(has(r.out, "beeps=3\n"));
  EXPECT_TRUE(has(r.out, "refused line 2: type: 3 of 11 characters refused by the field\n")) << r.out;
  EXPECT_TRUE(has(r.out, "System: 0x1068\nPrinter: Office_1\n")) << r.out;
}

TEST(Pdehost, ModalCancelValidationAlertAndUnanswered) {
  // Cancel drops the edit.
  Result c = run({"--ppd", ppd(), "--bundle", bundle()},
                 "modal\n  clear 201\n  type 201 9\n  click 203\nend\nclick 104\n");
  ASSERT_EQ(c.status, 0) << c.err;
  EXPECT_EQ(settings(c.out)[K + "CopiesTicket"], "1");
  EXPECT_EQ(section(c.out, "modal"), std::vector<std::string>{"window=\"Setup\" depth=1 response=Cancel"});

  // OK on an empty field keeps the window open with the alert; the second OK ends it.
  Result v = run({"--ppd", ppd(), "--bundle", bundle()},
                 "modal\n  clear 201\n  click 202\n  type 201 4\n  click 202\nend\nclick 104\n");
  ASSERT_EQ(v.status, 0) << v.err;
  EXPECT_EQ(settings(v.out)[K + "CopiesTicket"], "4");
  auto alerts = section(v.out, "alerts");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_TRUE(has(alerts[0], "style=warning icon=\"")) << alerts[0];
  EXPECT_TRUE(has(alerts[0], "/Resources/AlertIcon.png\" message=\"\" "
                             "informative=\"Enter the number of copies.\" buttons=[\"OK\"] answer=0 "
                             "window=\"Setup\""))
      << alerts[0];

  // Nothing queued: the host presses the window's Cancel button, the run
  // is reported, and the host goes on.
  Result u = run({"--ppd", ppd(), "--bundle", bundle()}, "click 104\n");
  ASSERT_EQ(u.status, 0) << u.err;
  EXPECT_TRUE(has(u.err, "modal window \"Setup\" had no answer; it ended as Cancel (its Cancel button pressed)\n"))
      << u.err;
  EXPECT_EQ(section(u.out, "modal"),
            std::vector<std::string>{"window=\"Setup\" depth=1 response=Cancel unanswered cancel-pressed"});

  // A window without a Cancel button ends as Cancel all the same.
  Result d = run({"--ppd", ppd(), "--bundle", bundle()}, kSetupOk + std::string("select 108 1\nclick 104\n"));
  ASSERT_EQ(d.status, 0) << d.err;
  EXPECT_TRUE(has(d.err, "modal window \"Details\" had no answer; it ended as Cancel\n")) << d.err;
  EXPECT_EQ(section(d.out, "modal"),
            (std::vector<std::string>{"window=\"Setup\" depth=1 response=OK",
                                      "window=\"Details\" depth=1 response=Cancel unanswered"}));
}

// A person ends a window only by a button: one the script leaves unanswered
// ends by its Cancel button, whose rules then run. Secure Print chosen with
// no answer in its setup window (no user name, no passcode) goes back to
// no print type, rather than a secure job without its hold printing at once.
TEST(Pdehost, AnUnansweredWindowEndsByItsOwnCancelButton) {
  testsupport::TempDir box("pdehost-cancel");
  const std::vector<std::string> vars{"ZOR_PREFS_ROOT=" + box.path() + "/prefs",
                                      "ZOR_PREFS_SYSTEM_ROOT=" + box.path() + "/system-prefs",
                                      "ZOR_HELP_LIST=" + box.path() + "/help.plist", "HOME=" + box.path(),
                                      "ZOR_SECRETS_BACKEND=memory"};
  const std::string key = "com.zor.qet.printsettings.PrintTypeTicketKey";
  Result r = testsupport::Run({env("ZOR_PDEHOST"), "--ppd", env("ZOR_SOURCE_DIR") + "/samples/sample-m15.ppd",
                               "--bundle", "account-m15", "--print", "-e", "select 101 1"},
                              vars);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(settings(r.out)[key], "1") << r.out;
  EXPECT_TRUE(has(r.err, "pdehost: modal window \"Print Type Setup\" had no answer; it ended as Cancel (its "
                         "Cancel button pressed)\n"))
      << r.err;
  EXPECT_EQ(section(r.out, "modal"),
            std::vector<std::string>{"window=\"Print Type Setup\" depth=1 response=Stop unanswered cancel-pressed"});
}

TEST(Pdehost, RefusedPPDChangesKeepTheOldMark) {
  Result r = run({"--ppd", ppd(), "--bundle", bundle(), "--refuse", "Staple=True", "--dump"},
                 "check 102 on\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto marks = section(r.out, "ppd");
  EXPECT_NE(std::find(marks.begin(), marks.end(), "Staple=False"), marks.end());
  EXPECT_EQ(section(r.out, "requests"), std::vector<std::string>{"Staple=True refused (listed)"});
  EXPECT_TRUE(has(r.out, "button tag=102 title=\"Staple\" value=\"0\"")) << r.out;

  // Under the PPD's constraints thick paper cannot be stapled.
  Result c = run({"--ppd", ppd(), "--bundle", bundle(), "--refuse-conflicts", "--dump"},
                 "check 102 on\nchoose 105 \"Thick Paper\"\n");
  ASSERT_EQ(c.status, 0) << c.err;
  marks = section(c.out, "ppd");
  EXPECT_NE(std::find(marks.begin(), marks.end(), "MediaType=Plain"), marks.end());
  EXPECT_NE(std::find(marks.begin(), marks.end(), "Staple=True"), marks.end());
  EXPECT_EQ(section(c.out, "requests"),
            (std::vector<std::string>{"Staple=True accepted", "MediaType=Thick refused (conflict)"}));
  EXPECT_TRUE(has(c.out, "popup tag=105 items=[\"Plain Paper\",\"Thick Paper\",\"Recycled Paper\"] value=\"0\""));
}

TEST(Pdehost, OptionsStringParsesBackToTheSameSettings) {
  // Start from settings whose values need quoting.
  std::string start = "com.zor.other=\"a b, \\\"c\\\" \\\\ d\" " + K + "QualityTicket=3 empty=\"\"";
  std::string script = std::string("type 103 Zed9\n") + kSetupOk + "click 104\n";
  Result lines = run({"--ppd", ppd(), "--bundle", bundle(), "--settings", start}, script);
  Result opts = run({"--ppd", ppd(), "--bundle", bundle(), "--settings", start, "--options"}, script);
  ASSERT_EQ(lines.status, 0) << lines.err;
  ASSERT_EQ(opts.status, 0) << opts.err;
  ASSERT_EQ(opts.out.back(), '\n');
  ASSERT_EQ(opts.out.find('\n'), opts.out.size() - 1) << "one line only";

  cups_option_t* options = nullptr;
  int n = cupsParseOptions(opts.out.substr(0, opts.out.size() - 1).c_str(), 0, &options);
  std::map<std::string, std::string> parsed;
  for (int i = 0; i < n; ++i) parsed[options[i].name] = options[i].value;
  cupsFreeOptions(n, options);

  auto expected = settings(lines.out);
  EXPECT_EQ(parsed, expected);
  EXPECT_EQ(parsed["com.zor.other"], "a b, \"c\" \\ d");
  EXPECT_EQ(parsed[K + "QualityTicket"], "3");  // restored from --settings and saved again
  EXPECT_EQ(parsed[K + "NameTicket"], "Zed9");
  EXPECT_EQ(parsed["empty"], "");

}

// --with-marks writes the PPD choices the user changed, never a default
// nobody chose (which would override an option given beside the line: lp -o
// collate=true -o "$opts"), and every choice the starting settings named; a
// later run reads the line back to the same marks.
TEST(Pdehost, WithMarksWritesTheChoicesThatAreNotDefaultsOrThatTheDialogStartedFrom) {
  auto ppdEntries = [](const std::string& line) {
    std::vector<std::string> found;
    for (const char* option : {"PageSize=", "PageRegion=", "MediaType=", "Staple=", "ColorModel="})
      if (has(" " + line, std::string(" ") + option)) found.push_back(option);
    return found;
  };
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> args;
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {"untouched", "", {}, {}},
      {"a panel's choice", "check 102 on\n", {}, {"Staple="}},
      {"the dialog's own choice", "mark ColorModel Gray\n", {}, {"ColorModel="}},
      // A choice the dialog started from was somebody's: set back to the
      // default, or left at it, it is still written, else the starting
      // choice (a queue's default) would print.
      {"a starting choice set back to its default", "check 102 off\n", {"--settings", "Staple=True"}, {"Staple="}},
      {"a starting choice left at its default", "", {"--settings", "MediaType=Plain"}, {"MediaType="}},
      {"a starting choice left as it was", "", {"--settings", "mediatype=Thick"}, {"MediaType="}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--ppd", ppd(), "--bundle", bundle(), "--options", "--with-marks"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Result r = run(args, c.script);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    EXPECT_EQ(ppdEntries(r.out), c.written) << c.name << ": " << r.out;
  }

  Result line = run({"--ppd", ppd(), "--bundle", bundle(), "--options", "--with-marks"},
                    "check 102 on\nchoose 105 \"Recycled Paper\"\n");
  ASSERT_EQ(line.status, 0) << line.err;
  EXPECT_TRUE(has(line.out, "MediaType=\"Recycled\"") && has(line.out, "Staple=\"True\"")) << line.out;
  Result back = run({"--ppd", ppd(), "--bundle", bundle(), "--settings", line.out.substr(0, line.out.size() - 1)});
  ASSERT_EQ(back.status, 0) << back.err;
  const auto marks = section(back.out, "ppd");
  for (const char* mark : {"MediaType=Recycled", "Staple=True", "ColorModel=CMYK", "PageSize=A4"})
    EXPECT_NE(std::find(marks.begin(), marks.end(), mark), marks.end()) << mark << "\n" << back.out;
  EXPECT_EQ(settings(back.out).count("Staple"), 0u) << "a mark again, not a print setting";
}

// A b14 mailbox job: the features panel forces the paper type to Plain, the
// PPD's default. Started from Thick paper (an earlier line, a queue's
// lpoptions), the line must say Plain, or Thick prints.
TEST(Pdehost, WithMarksWritesAStartingChoiceTheMailboxPanelSetBackToTheDefault) {
  testsupport::TempDir prefs("pdehost-prefs");
  // The printer's remembered print type 4, the mailbox, as the print-type
  // panel stores it for this PPD's printer.
  testsupport::WriteFile(prefs / "AnyApplication.CurrentHost.plist",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<plist version=\"1.0\"><dict><key>sample-b14com.zor.qoh.printsettings.PrintTypeReference"
                         "</key><string>4</string></dict></plist>\n");
  Result r = testsupport::Run({env("ZOR_PDEHOST"), "--ppd", env("ZOR_SOURCE_DIR") + "/samples/sample-b14.ppd",
                               "--bundle", "features-b14", "--settings", "MediaType=Thick", "--print", "--options",
                               "--with-marks"},
                              {"ZOR_PREFS_ROOT=" + prefs.path()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(" " + r.out, " MediaType=\"Plain\" ")) << r.out;
}

// A bundle of another edition on one of our printers writes keys its
// prefilter never reads: standard error says so, and which bundle to use,
// before the options line, which the run still writes. A printer whose PPD
// names no prefilter of ours is left alone.
TEST(Pdehost, ABundleOfAnotherEditionIsToldWithTheBundleToUse) {
  const std::string samples = env("ZOR_SOURCE_DIR") + "/samples/";
  testsupport::TempDir dir("pdehost-editions");
  // The sample w15 printer with its filter line in another form.
  const auto w15With = [&](const std::string& name, const std::string& filterLine) {
    std::string text = testsupport::ReadFile(samples + "sample-w15.ppd");
    const std::string line =
        "*cupsFilter2: \"application/vnd.cups-postscript application/vnd.zor-w15 0 prefilter-w15\"\n";
    const size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, line.size(), filterLine + "\n");
    testsupport::WriteFile(dir / name, text);
    return dir / name;
  };
  const std::string wrong = "pdehost: warning: watermark-m15 is not a panel for this printer: its PPD prints "
                            "through prefilter-w15, whose watermark panel is watermark-w15\n";
  const struct {
    const char* name;
    std::string ppd, bundle, warning;
  } cases[] = {
      {"the printer's own bundle", samples + "sample-w15.ppd", "watermark-w15", ""},
      {"a bundle the edition takes from another", samples + "sample-quill.ppd", "watermark-m15", ""},
      {"another edition's bundle", samples + "sample-w15.ppd", "watermark-m15", wrong},
      {"the other way round", samples + "sample-quill.ppd", "watermark-w15",
       "pdehost: warning: watermark-w15 is not a panel for this printer: its PPD prints through prefilter-quill, "
       "whose watermark panel is watermark-m15\n"},
      {"a panel the edition has none of", samples + "sample-w15.ppd", "features-m15",
       "pdehost: warning: features-m15 is not a panel for this printer: its PPD prints through prefilter-w15, "
       "which has no features panel\n"},
      {"the older filter line, the program by its path",
       w15With("old.ppd", "*cupsFilter: \"application/vnd.cups-postscript 0 /usr/lib/cups/filter/prefilter-w15\""),
       "watermark-m15", wrong},
      {"a filter of another maker", w15With("other.ppd", "*cupsFilter2: \"application/vnd.cups-postscript "
                                                         "application/vnd.other 0 prefilter-x99\""),
       "watermark-m15", ""},
      // CUPS reads the *cupsFilter lines only when the PPD has no
      // *cupsFilter2 line; among the lines it reads, any may be ours.
      {"an older line of another edition before the printer's own",
       w15With("older-first.ppd",
               "*cupsFilter: \"application/vnd.cups-postscript 0 prefilter-quill\"\n"
               "*cupsFilter2: \"application/vnd.cups-postscript application/vnd.zor-w15 0 prefilter-w15\""),
       "watermark-m15", wrong},
      {"an older line of another edition after the printer's own",
       w15With("older-after.ppd",
               "*cupsFilter2: \"application/vnd.cups-postscript application/vnd.zor-w15 0 prefilter-w15\"\n"
               "*cupsFilter: \"application/vnd.cups-postscript 0 prefilter-quill\""),
       "watermark-m15", wrong},
      {"only an older line, which CUPS ignores beside a line of another maker",
       w15With("older-ignored.ppd",
               "*cupsFilter: \"application/vnd.cups-postscript 0 prefilter-w15\"\n"
               "*cupsFilter2: \"application/vnd.cups-postscript application/vnd.other 0 prefilter-x99\""),
       "watermark-m15", ""},
      {"another maker's filter first, ours second",
       w15With("ours-second.ppd",
               "*cupsFilter2: \"application/pdf application/vnd.other 0 other-filter\"\n"
               "*cupsFilter2: \"application/vnd.cups-postscript application/vnd.zor-w15 0 prefilter-w15\""),
       "watermark-m15", wrong},
      {"older lines only, ours second",
       w15With("older-second.ppd",
               "*cupsFilter: \"application/pdf 0 other-filter\"\n"
               "*cupsFilter: \"application/vnd.cups-postscript 0 prefilter-w15\""),
       "watermark-m15", wrong},
      {"a PPD naming no filter", ppd(), "watermark-m15", ""},
  };
  for (const auto& c : cases) {
    // Both streams in one, to see which comes first.
    Result r = testsupport::Run({env("ZOR_PDEHOST"), "--ppd", c.ppd, "--bundle", c.bundle, "--print", "--options"},
                                {}, "", [] { dup2(1, 2); });
    if (c.warning.empty()) {
      EXPECT_FALSE(has(r.out, "warning")) << c.name << "\n" << r.out;
      continue;
    }
    EXPECT_TRUE(has(r.out, c.warning)) << c.name << "\n" << r.out;
  }

  // The run goes on: the options line follows, the status is the run's.
  Result r = testsupport::Run({env("ZOR_PDEHOST"), "--ppd", samples + "sample-w15.ppd", "--bundle", "watermark-m15",
                               "--print", "--options"},
                              {}, "", [] { dup2(1, 2); });
  EXPECT_EQ(r.status, 0) << r.out;
  const size_t warning = r.out.find(wrong), line = r.out.find("com.zor.qet.printsettings.WMARKNameTicket=");
  ASSERT_NE(line, std::string::npos) << r.out;
  EXPECT_LT(warning, line) << r.out;
}

// Output that cannot be written is lost work: the run fails and says so,
// with the cause, whatever it was to write (the report, the options line,
// the nib list, the help text) and however long (a report far over any
// buffer fails long before the end of the run).
TEST(Pdehost, StandardOutputThatCannotBeWrittenFailsTheRunAndNamesTheCause) {
  const auto fullDevice = [] {
    const int fd = open("/dev/full", O_WRONLY);
    if (fd >= 0) dup2(fd, 1);
  };
  std::string manyDumps;
  for (int i = 0; i < 300; ++i) manyDumps += "dump\n";
  const struct {
    std::vector<std::string> args;
    std::string script;
  } runs[] = {
      {{"--ppd", ppd(), "--bundle", bundle(), "--print", "--options"}, ""},
      {{"--ppd", ppd(), "--bundle", bundle(), "--print", "--dump"}, ""},
      {{"--ppd", ppd(), "--bundle", bundle(), "--script", "-"}, manyDumps},
      {{"--describe", "--bundle", bundle()}, ""},
      {{"--describe", "--bundle", bundle(), "--ppd", ppd()}, ""},
      {{"--help"}, ""},
  };
  for (const auto& run : runs) {
    std::vector<std::string> full{env("ZOR_PDEHOST")};
    full.insert(full.end(), run.args.begin(), run.args.end());
    Result r = testsupport::Run(full, {}, run.script, fullDevice);
    const std::string name = run.args[0] + " " + run.args.back();
    EXPECT_EQ(r.status, 1) << name << "\n" << r.err;
    EXPECT_TRUE(has(r.err, "pdehost: cannot write standard output: No space left on device\n"))
        << name << "\n" << r.err;
  }
}

TEST(Pdehost, PrintAsksThePanelsFirst) {
  Result cancelled = run({"--ppd", ppd(), "--bundle", bundle(), "--print"},
                         "check 106 on\nmodal\n  click 203\nend\n");
  EXPECT_EQ(cancelled.status, 3) << cancelled.err;
  EXPECT_TRUE(has(cancelled.out, "result: print cancelled\n"));
  EXPECT_EQ(settings(cancelled.out).count(K + "AskTicket"), 0u);  // nothing saved

  Result printed = run({"--ppd", ppd(), "--bundle", bundle(), "--print"},
                       std::string("check 106 on\n") + kSetupOk);
  ASSERT_EQ(printed.status, 0) << printed.err;
  EXPECT_TRUE(has(printed.out, "result: printed\n"));
  EXPECT_EQ(settings(printed.out)[K + "CopiesTicket"], "3");
}

TEST(Pdehost, TwoPlugInsWithTheSameClassNamesLoadSideBySide) {
  Result r = run({"--ppd", ppd(), "--bundle", bundle(), "--bundle", env("ZOR_TEST_TWIN_BUNDLE")},
                 "panel 2\nselect 101 0\npanel 1\nselect 101 2\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // Both panels answer; each kept its own views.
  std::vector<std::string> qualities;
  std::istringstream in(r.out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Quality: ", 0) == 0) qualities.push_back(line);
  }
  EXPECT_EQ(qualities, (std::vector<std::string>{"Quality: Best", "Quality: Draft"}));
  // The twin saves last.
  EXPECT_EQ(settings(r.out)[K + "QualityTicket"], "1");

  Result bad = run({"--ppd", ppd(), "--bundle", bundle()}, "panel 3\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_TRUE(has(bad.err, "script line 1: no panel \"3\"")) << bad.err;
}

// A PPD listing one option keyword twice (a stray choice line between two
// other option blocks) still ends, with each option listed once.
TEST(Pdehost, APPDListingAKeywordTwiceEnds) {
  Result r = run({"--ppd", fixture("duplicate-keyword.ppd"), "--bundle", bundle()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(section(r.out, "claims").back(), "dialog: ColorModel PageRegion PageSize");
  const std::vector<std::string> marks = section(r.out, "ppd");
  EXPECT_EQ(std::count(marks.begin(), marks.end(), "PageSize=A4"), 1);
}

TEST(Pdehost, ClearErrorsAndExitCodes) {
  char dir[] = "/tmp/zor-pdehost-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string empty = std::string(dir) + "/empty.plugin";
  std::string junk = std::string(dir) + "/junk.plugin";
  mkdir(empty.c_str(), 0755);
  mkdir((empty + "/Contents").c_str(), 0755);
  mkdir(junk.c_str(), 0755);
  mkdir((junk + "/Contents").c_str(), 0755);
  mkdir((junk + "/Contents/Linux").c_str(), 0755);
  std::ofstream(junk + "/Contents/Linux/junk.so") << "not a shared object";
  // An information dictionary with a NUL byte inside a text: malformed,
  // reported, never an abort.
  std::string nul = std::string(dir) + "/nul.plugin";
  mkdir(nul.c_str(), 0755);
  mkdir((nul + "/Contents").c_str(), 0755);
  std::ofstream(nul + "/Contents/Info.plist")
      << std::string("<plist version=\"1.0\"><dict><key>CFBundleExecutable</key><string>nul\0x</string>"
                     "</dict></plist>", 93);

  struct Case {
    std::vector<std::string> args;
    std::string script;
    int status;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--ppd", fixture("missing.ppd"), "--bundle", bundle()}, "", 1, "no PPD file at"},
      {{"--ppd", fixture("broken.ppd"), "--bundle", bundle()}, "", 1, "cannot read PPD"},
      {{"--ppd", ppd(), "--bundle", std::string(dir) + "/none.plugin"}, "", 1, "cannot load bundle"},
      {{"--ppd", ppd(), "--bundle", empty}, "", 1, "has no code at"},
      {{"--ppd", ppd(), "--bundle", junk}, "", 1, "cannot load " + junk},
      {{"--ppd", ppd(), "--bundle", nul}, "", 1, "bundle " + nul + " has a malformed Info.plist"},
      {{"--ppd", ppd(), "--bundle", bundle()}, "click 999\n", 1, "script line 1: no view with tag 999"},
      {{"--ppd", ppd(), "--bundle", bundle()}, "type 101 x\n", 1, "tag 101 is a popup, not a text field"},
      {{"--ppd", ppd(), "--bundle", bundle()}, "modal\n  click 777\nend\nclick 104\n", 1,
       "script line 2: no view with tag 777 in window \"Setup\""},
      {{"--ppd", ppd(), "--bundle", bundle()}, "click 104\nwiggle 3\n", 2, "bad script: line 2: unknown command"},
      {{"--ppd", ppd(), "--bundle", bundle()}, "choose 105 Cardboard\n", 1, "has no item \"Cardboard\""},
      {{"--bundle", bundle()}, "", 2, "no PPD given"},
      {{"--ppd", ppd(), "--queue", "office", "--bundle", bundle()}, "", 2, "--ppd and --queue cannot be combined"},
      {{"--queue=", "--bundle", bundle()}, "", 2, "--queue needs a queue name"},
      {{"--ppd", ppd()}, "", 2, "no plug-in bundle given"},
      {{"--ppd", ppd(), "--bundle", bundle(), "--frobnicate"}, "", 2, "unknown argument"},
      {{"--ppd", ppd(), "--bundle", bundle(), "--refuse", "Staple"}, "", 2, "OPTION=CHOICE"},
  };
  for (const Case& c : cases) {
    Result r = run(c.args, c.script);
    EXPECT_EQ(r.status, c.status) << c.message << "\n" << r.err;
    EXPECT_TRUE(has(r.err, c.message)) << c.message << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.message;
  }
  std::remove((junk + "/Contents/Linux/junk.so").c_str());
  std::remove((nul + "/Contents/Info.plist").c_str());
  for (std::string d : {junk + "/Contents/Linux", junk + "/Contents", junk, empty + "/Contents", empty,
                        nul + "/Contents", nul, std::string(dir)})
    rmdir(d.c_str());
}

TEST(Pdehost, TheBuildsProgramFindsTheBuildsBundlesByName) {
  // ZOR_PDEHOST is the program the build made: a name is a bundle of the
  // build's plug-in folder, nothing installed needed.
  const std::string folder = bundle().substr(0, bundle().rfind('/'));
  Result r = run({"--ppd", ppd(), "--bundle", "pdehost_testpanel"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "[summary \"Test Panel\"]\n")) << r.out;
  Result none = run({"--ppd", ppd(), "--bundle", "no-such-panel"});
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(has(none.err, "not in the plug-in folders searched: " + folder + "\n")) << none.err;
}

TEST(Pdehost, OptionsTakeTheirValueAfterAnEqualsSignAndHelpTellsTheDefaults) {
  Result r = run({"--ppd=" + ppd(), "--bundle=" + bundle(), "--printer=Desk", "-e", "select 101 2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(settings(r.out)[K + "QualityTicket"], "3");
  EXPECT_TRUE(has(r.out, "Printer: Desk\n")) << r.out;

  Result paper = run({"--ppd", ppd(), "--bundle", bundle(), "--paper=100", "200"});
  EXPECT_EQ(paper.status, 0) << paper.err;

  Result help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(has(help.out, "PPD's marked page size")) << help.out;
  EXPECT_FALSE(has(help.out, "612 792")) << help.out;
  EXPECT_TRUE(has(help.out, "--describe")) << help.out;

  for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--ppd", ppd(), "--bundle"}, "--bundle needs a value"},
           {{"--ppd", ppd(), "--bundle", bundle(), "--paper", "100"}, "--paper needs a width and a height"},
           {{"--ppd", ppd(), "--bundle", bundle(), "stray"}, "unknown argument \"stray\""},
           {{"--ppd", ppd(), "--bundle", bundle(), "--print=yes"}, "unknown argument \"--print=yes\""},
       }) {
    Result bad = run(args);
    EXPECT_EQ(bad.status, 2) << message;
    EXPECT_TRUE(has(bad.err, message)) << bad.err;
  }
}

TEST(Pdehost, ARefusedSaveStillWritesTheReportAndNamesTheAlert) {
  for (const bool print : {false, true}) {
    std::vector<std::string> args{"--ppd", ppd(), "--bundle", bundle()};
    if (print) args.push_back("--print");
    Result r = run(args, "type 103 nosave\n");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(has(r.err, "panel \"Test Panel\" refused to save its values: name refused (-2)")) << r.err;
    EXPECT_TRUE(has(r.err, "pdehost: alert shown: \"This name cannot be used.\" (key \"Message2\")\n")) << r.err;
    EXPECT_TRUE(has(r.out, "result: save refused\n")) << r.out;
    auto alerts = section(r.out, "alerts");
    ASSERT_EQ(alerts.size(), 1u) << r.out;
    EXPECT_TRUE(has(alerts[0], "informative=\"This name cannot be used.\"")) << alerts[0];
  }
  // The options line is not written for settings the panel refused.
  Result o = run({"--ppd", ppd(), "--bundle", bundle(), "--options"}, "type 103 nosave\n");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");

  // Without an error message the refusal names the alert, else the status.
  const std::pair<std::string, std::string> reasons[] = {
      {"alert", ": alert \"This name cannot be used.\" (key \"Message2\")\n"
                "pdehost: alert shown: \"This name cannot be used.\" (key \"Message2\")\n"},
      {"status", ": status -3\n"},
      {"silent", " and gave no reason (no message, no alert, status 0)\n"},
  };
  for (const auto& [name, reason] : reasons) {
    Result r = run({"--ppd", ppd(), "--bundle", bundle()}, "type 103 " + name + "\n");
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.err, "pdehost: panel \"Test Panel\" refused to save its values" + reason) << name;
    EXPECT_TRUE(has(r.out, "result: save refused\n")) << name;
  }
}

TEST(Pdehost, CommandsQueuedAfterTheWindowClosedAreListedAsRefused) {
  Result r = run({"--ppd", ppd(), "--bundle", bundle()},
                 "modal Setup\n"
                 "  click 203\n"
                 "  type 201 7\n"
                 "  click 202\n"
                 "end\n"
                 "click 104\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(settings(r.out)[K + "CopiesTicket"], "1");
  auto events = section(r.out, "events");
  for (const char* line :
       {"refused line 3: type refused: window \"Setup\" had closed (its run ended at line 2)",
        "refused line 4: click refused: window \"Setup\" had closed (its run ended at line 2)"})
    EXPECT_NE(std::find(events.begin(), events.end(), line), events.end()) << line << "\n" << r.out;
}

// A block no window took is a script that did not run whole: whatever it
// was to answer or fill in never happened. The run fails, naming the
// block's line, and writes nothing (as for a tag that names no control).
TEST(Pdehost, AModalBlockNoWindowTookFailsTheRun) {
  const struct {
    const char* name;
    std::string script;
    std::string error;  // empty: the script runs whole
  } cases[] = {
      {"a title no window has", std::string(kSetupOk) + "click 104\nmodal Other\n  click 1\nend\n",
       "pdehost: script line 7: modal \"Other\": no window \"Other\" opened to take the block (its 1 command(s) "
       "never ran)\n"},
      {"a block for any window, none opening", "modal\n  click 202\nend\ntype 103 x\n",
       "pdehost: script line 1: modal: no window opened to take the block (its 1 command(s) never ran)\n"},
      {"an empty block", "modal Setup\nend\n",
       "pdehost: script line 1: modal \"Setup\": no window \"Setup\" opened to take the block (its 0 command(s) "
       "never ran)\n"},
      {"two blocks for one window", std::string(kSetupOk) + kSetupOk + "click 104\n",
       "pdehost: script line 6: modal \"Setup\": no window \"Setup\" opened to take the block (its 3 command(s) "
       "never ran)\n"},
      {"an empty block its window took", "modal Setup\nend\nclick 104\n", ""},
      {"a block its window closed before it ended", "modal Setup\n  click 203\n  click 202\nend\nclick 104\n", ""},
  };
  for (const auto& c : cases) {
    for (const bool options : {false, true}) {
      std::vector<std::string> args{"--ppd", ppd(), "--bundle", bundle()};
      if (options) args.push_back("--options");
      Result r = run(args, c.script);
      if (c.error.empty()) {
        EXPECT_EQ(r.status, 0) << c.name << "\n" << r.err;
        EXPECT_NE(r.out, "") << c.name;
        continue;
      }
      EXPECT_EQ(r.status, 1) << c.name;
      EXPECT_TRUE(has(r.err, c.error)) << c.name << "\n" << r.err;
      EXPECT_EQ(r.out, "") << c.name;
    }
  }
}

TEST(Pdehost, SelectingAnItemThatDoesNotExistIsAnError) {
  for (const char* line : {"select 101 3\n", "select 101 -1\n"}) {
    Result r = run({"--ppd", ppd(), "--bundle", bundle()}, line);
    EXPECT_EQ(r.status, 1) << line;
    EXPECT_TRUE(has(r.err, "script line 1: pop-up 101 has no item")) << r.err;
    EXPECT_TRUE(has(r.err, "(its items are 0 to 2)")) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(Pdehost, APPDNoBundleServesNamesWhatEachBundleLookedFor) {
  // The fixture offers the test panel; the same PPD without its attribute
  // does not.
  char path[] = "/tmp/zor-pdehost-ppd-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  {
    std::ifstream in(ppd());
    std::ofstream out(path);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("*ZRXTestSettings", 0) != 0) out << line << "\n";
  }
  Result none = run({"--ppd", path, "--bundle", bundle()});
  std::remove(path);
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_TRUE(has(none.err, "no plug-in offered a panel for this PPD\n")) << none.err;
  EXPECT_TRUE(has(none.err, "pdehost: com.zor.test.pde.HostTest looked for *ZRXTestSettings (absent)\n")) << none.err;
}

TEST(Pdehost, AScriptPipedInIsReadWithoutScriptOption) {
  // No --script and no -e: standard input (a pipe here) is the script.
  Result r = testsupport::Run({env("ZOR_PDEHOST"), "--ppd", ppd(), "--bundle", bundle()}, {}, "select 101 0\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(settings(r.out)[K + "QualityTicket"], "1");
  // With -e, standard input is left alone.
  Result e = testsupport::Run({env("ZOR_PDEHOST"), "--ppd", ppd(), "--bundle", bundle(), "-e", "select 101 2"},
                              {}, "select 101 0\n");
  ASSERT_EQ(e.status, 0) << e.err;
  EXPECT_EQ(settings(e.out)[K + "QualityTicket"], "3");
}

TEST(Pdehost, DumpShowsTheViewTreeAtThatLine) {
  Result r = run({"--ppd", ppd(), "--bundle", bundle()},
                 "select 101 0\n"
                 "dump\n"
                 "select 101 2\n"
                 "dump 101\n"
                 "modal Setup\n"
                 "  clear 201\n"
                 "  type 201 5\n"
                 "  dump\n"
                 "  click 202\n"
                 "end\n"
                 "click 104\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto panel = section(r.out, "dump line 2 view \"Test Panel\"");
  ASSERT_FALSE(panel.empty()) << r.out;
  EXPECT_NE(std::find_if(panel.begin(), panel.end(),
                         [](const std::string& l) { return has(l, "popup tag=101") && has(l, "value=\"0\""); }),
            panel.end())
      << r.out;
  const auto one = section(r.out, "dump line 4 tag 101");
  ASSERT_EQ(one.size(), 1u) << r.out;
  EXPECT_TRUE(has(one[0], "popup tag=101") && has(one[0], "value=\"2\"")) << one[0];
  const auto window = section(r.out, "dump line 8 window \"Setup\"");
  EXPECT_NE(std::find_if(window.begin(), window.end(),
                         [](const std::string& l) { return has(l, "textfield tag=201") && has(l, "value=\"5\""); }),
            window.end())
      << r.out;

  // With --options the line stays alone; the dump goes to standard error.
  Result o = run({"--ppd", ppd(), "--bundle", bundle(), "--options"}, "dump 101\n");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.find('\n'), o.out.size() - 1);
  EXPECT_TRUE(has(o.err, "[dump line 1 tag 101]\n")) << o.err;
}

TEST(Pdehost, DescribeListsNibsTagsAndTheWindowsButtonsOpen) {
  Result nibs = run({"--describe", "--bundle", bundle()});
  ASSERT_EQ(nibs.status, 0) << nibs.err;
  for (const char* line : {"[nib \"TestPanel\"]\n", "view id=\"panelView\" outlet=view\n",
                           "  statictext tag=100 title=\"Quality\"\n",
                           "  popup tag=101 id=\"quality\" outlet=quality\n",
                           "  button(switch) tag=102 title=\"Staple\"\n",
                           "window id=\"setupWindow\" title=\"Setup\"\n",
                           "  textfield tag=201 id=\"copies\" outlet=SetupController.copies\n",
                           "  button tag=202 title=\"OK\"\n"})
    EXPECT_TRUE(has(nibs.out, line)) << line << "\n" << nibs.out;
  // Without a PPD no panel is offered, so no button is tried.
  EXPECT_FALSE(has(nibs.out, "[opens")) << nibs.out;

  // Every window the panel opens, found by driving its controls: a button,
  // a pop-up choice that opens one at once, a button that opens another
  // after that choice. The choices that open nothing (quality, paper type,
  // the check boxes) are not listed.
  Result opens = run({"--describe", "--bundle", bundle(), "--ppd", ppd()});
  ASSERT_EQ(opens.status, 0) << opens.err;
  EXPECT_EQ(section(opens.out, "opens \"Test Panel\""),
            (std::vector<std::string>{
                "button tag=104 title=\"Setup...\" opens window \"Setup\" id=\"setupWindow\"",
                "popup tag=108 item 1 \"Custom\" opens window \"Setup\" id=\"setupWindow\"",
                "button tag=104 title=\"Setup...\" with popup tag=108 item 1 \"Custom\" opens window \"Details\" "
                "id=\"detailsWindow\""}));
  EXPECT_FALSE(has(opens.out, "[settings]")) << opens.out;
}

// A window is listed by the title it opens with, as a script's modal
// block names it: the print-type setup windows' nib says "Job Type Setup",
// their panel titles them "Print Type Setup"; the QuillMark nibs' titles
// are strings keys. The nib's id stays.
TEST(Pdehost, DescribeListsEachWindowByTheTitleItOpensWith) {
  const std::string samples = env("ZOR_SOURCE_DIR") + "/samples/";
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string line, raw;
  } cases[] = {
      {"a title the panel gives", {"--bundle", "account-m15", "--ppd", samples + "sample-m15.ppd"},
       "window id=\"PrintTypeSecurePrintWindow\" title=\"Print Type Setup\"\n", "title=\"Job Type Setup\""},
      {"a strings key, opened", {"--bundle", "jobaccount-quill", "--ppd", samples + "sample-quill.ppd"},
       "window id=\"adminWindow\" title=\"Administrator Settings\"\n", "title=\"JBA Admin Settings Title\""},
      {"a strings key, without a PPD", {"--bundle", "jobaccount-quill"},
       "window id=\"userWindow\" title=\"User Settings\"\n", "title=\"JBA User Settings Title\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--describe"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Result r = run(args);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    EXPECT_TRUE(has(r.out, c.line)) << c.name << "\n" << r.out;
    EXPECT_FALSE(has(r.out, c.raw)) << c.name << "\n" << r.out;
  }
}

TEST(Pdehost, SnapshotDrawsAPanelUnderThePageSelectorAndAWindowAtItsSize) {
  const std::string dir = testing::TempDir();
  const std::string panel = dir + "pdehost-panel.png", window = dir + "pdehost-window.png";
  std::remove(panel.c_str());
  std::remove(window.c_str());
  // What is drawn is checked here; where the drawing library is found from,
  // by the install and run-path tests: the build's library folder is named.
  Result r = testsupport::Run({env("ZOR_PDEHOST"), "--ppd", ppd(), "--bundle", bundle(), "-e",
                               "snapshot 0 " + panel + " 2", "-e", "modal", "-e", "snapshot 0 " + window, "-e",
                               "click 203", "-e", "end", "-e", "click 104"},
                              {"LD_LIBRARY_PATH=" + env("ZOR_BUILD_DIR") + "/lib"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Width and height from the PNG header: the panel (480 x 260 points) at
  // two pixels per point with the 36-point selector; the window 300 x 120.
  auto size = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    auto word = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return std::make_pair(word(16), word(20));
  };
  EXPECT_EQ(size(panel), std::make_pair(960, 592));
  EXPECT_EQ(size(window), std::make_pair(300, 120));
  std::remove(panel.c_str());
  std::remove(window.c_str());

  // A picture larger than the drawing makes is named with its size.
  Result large = run({"--ppd", ppd(), "--bundle", bundle()}, "snapshot 0 " + dir + "never.png 64\n");
  EXPECT_EQ(large.status, 1);
  EXPECT_TRUE(has(large.err, "script line 1: view 0 at scale 64 would be 30720 x 16640 pixels; a picture has "
                             "at most 16384 on a side"))
      << large.err;

  // A picture that cannot be written is named with the cause.
  for (const auto& [path, why] : {std::make_pair(std::string("/dev/full"), "No space left on device"),
                                  std::make_pair(dir + "no-such-folder/never.png", "No such file or directory")}) {
    Result failed = testsupport::Run({env("ZOR_PDEHOST"), "--ppd", ppd(), "--bundle", bundle(), "-e",
                                      "snapshot 0 " + path},
                                     {"LD_LIBRARY_PATH=" + env("ZOR_BUILD_DIR") + "/lib"});
    EXPECT_EQ(failed.status, 1) << path;
    EXPECT_TRUE(has(failed.err, "script line 1: cannot write the snapshot \"" + path + "\": " + why + "\n"))
        << failed.err;
  }

  // A view without a frame says so, not that the file cannot be written.
  Result empty = run({"--ppd", ppd(), "--bundle", bundle()},
                     "modal\n  snapshot 202 " + dir + "never.png\n  click 203\nend\nclick 104\n");
  EXPECT_EQ(empty.status, 1);
  EXPECT_TRUE(has(empty.err, "script line 2: view 202 has no size to draw")) << empty.err;
}

TEST(Pdehost, ARepeatedRefusedEventIsCountedNotKeptEachTime) {
  // Stepper 107 is disabled: every click on it is refused. What a run keeps
  // grows with the script's lines, not with the clicks.
  std::string script;
  for (int i = 0; i < 3; ++i) script += "step 107 up 100000\n";
  script += "step 107 down\n";
  Result r = run({"--ppd", ppd(), "--bundle", bundle()}, script);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> refused;
  for (const auto& l : section(r.out, "events"))
    if (l.rfind("refused ", 0) == 0) refused.push_back(l);
  const std::string why = "step refused (tag 107 disabled, hidden or not applicable)";
  EXPECT_EQ(refused, (std::vector<std::string>{"refused line 1: " + why + ", 100000 times",
                                               "refused line 2: " + why + ", 100000 times",
                                               "refused line 3: " + why + ", 100000 times",
                                               "refused line 4: " + why}));
}
