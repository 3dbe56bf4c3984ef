// The job-type panel in the dialog host: storage detection, restoring and
// saving the job-type keys, validation and its alerts, the summary, the
// printer encoding of the stored texts, and the bound controls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Harness.h"

namespace {

namespace fs = std::filesystem;

using namespace quill_test;

// The dump line of the view with this tag.
std::string ViewLine(const std::string& report, int tag) {
  // The blanks on both sides make the number match whole: tag 10 does not find " tag=101 ".
  const std::string needle = " tag=" + std::to_string(tag) + " ";
  for (const auto& l : Section(report, "[view \"Job Type\"]"))
    if (l.find(needle) != std::string::npos) return l;
  // An unknown tag gives the empty text, in which find() returns npos, so a caller's EXPECT_NE
  // against npos fails instead of passing unnoticed.
  return "";
}

// Each test builds its printer description with Ppd(), runs the panel over it with Host(), and
// then reads the report on standard output or the messages on standard error.
class JobType : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process ID keeps test processes running at the same time apart. Tests within one process
    // reuse the name, which works because TearDown removes the directory after each of them.
    dir_ = fs::temp_directory_path() / ("quill-jobtype-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    std::ifstream in(Env("ZOR_FIXTURES") + "/quill/quill.ppd");
    base_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The fixture printer with its storage choice and extra attribute lines;
  // encoding replaces the printer-encoding attribute (empty: none).
  std::string Ppd(const std::string& storage = "True", const std::string& attributes = "",
                  const std::string& encoding = "UTF-8") {
    // Works on a copy, so base_ stays the unchanged fixture for the next call in the same test.
    std::string text = base_;
    // Replaces the first match only. When the text is not found nothing changes and nothing is
    // reported, so the searched lines must stay spelled as in quill.ppd.
    auto replace = [&text](const std::string& from, const std::string& to) {
      size_t at = text.find(from);
      if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    replace("*DefaultZRHardDisk: True", "*DefaultZRHardDisk: " + storage);
    // The searched text includes its line end, so an empty encoding removes the whole attribute
    // line. The extra attributes go in at this spot, which is why callers end each of them with a
    // newline.
    replace("*ZRPrinterLanguageEncoding: \"UTF-8\"\n",
            (encoding.empty() ? "" : "*ZRPrinterLanguageEncoding: \"" + encoding + "\"\n") +
                attributes);
    // The counter gives every call its own file (p0.ppd, p1.ppd, ...), so a test can keep several
    // printers side by side.
    const std::string path = (dir_ / ("p" + std::to_string(count_++) + ".ppd")).string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // pdehost opens the path.
    std::ofstream(path) << text;
    return path;
  }

  HostRun Host(const std::string& ppd, const std::vector<std::string>& script,
               const std::string& settings = "", bool dump = true,
               const std::vector<std::string>& options = {},
               const std::vector<std::pair<std::string, std::string>>& env = {}) {
    // The script file is empty; the steps come from the -e arguments below, one per script line
    // and in order.
    std::vector<std::string> args = {Env("ZOR_PDEHOST"), "--ppd", ppd, "--bundle",
                                     Env("ZOR_JOBTYPE_BUNDLE"), "--script", "/dev/null"};
    for (const auto& line : script) {
      args.push_back("-e");
      args.push_back(line);
    }
    // All settings travel in one argument, as key=value pairs separated by spaces; a value
    // containing blanks is quoted by the caller.
    if (!settings.empty()) {
      args.push_back("--settings");
      args.push_back(settings);
    }
    // The tests that read view or summary sections keep the dump on. The [settings] section is
    // read without it too.
    if (dump) args.push_back("--dump");
    args.insert(args.end(), options.begin(), options.end());
    return RunHost(args, env);
  }

  fs::path dir_;
  std::string base_;
  int count_ = 0;
};

TEST_F(JobType, WithoutStorageTheJobStaysNormal) {
  const std::string ppd = Ppd("None");
  // Both the remembered type 5 and the script ask for a secured job, so the expected type 1 shows
  // that neither gets past the missing storage.
  HostRun r = Host(ppd, {"select 101 4"},
                   kPrefix + "PrintType=5 " + kPrefix + "PrintTypeUserName=ann");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ViewLine(r.out, 101).find("value=\"0\" enabled=0"), std::string::npos) << r.out;
  EXPECT_NE(ViewLine(r.out, 102).find("enabled=0"), std::string::npos);
  // The key is the pop-up index plus one: index 0 is stored as 1, index 4 as 5.
  EXPECT_EQ(Setting(r.out, "PrintType"), "1");
  EXPECT_EQ(Setting(r.out, "SecureVersion"), "201");
}

TEST_F(JobType, TypedValuesReachTheKeysThroughTheBindings) {
  HostRun r = Host(Ppd(), {"select 101 4", "type 102 ann", "type 103 12345678901234",
                           "type 105 Report"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Setting(r.out, "PrintType"), "5");
  EXPECT_EQ(Setting(r.out, "PrintTypeUserName"), "ann");
  // The script never touches pop-up 104, so 2 (an entered name) is what the panel starts with.
  EXPECT_EQ(Setting(r.out, "DocumentNameType"), "2");
  EXPECT_EQ(Setting(r.out, "DocumentName"), "Report");
  const std::string password = Setting(r.out, "PrintTypePassword");
  EXPECT_NE(password, "");
  EXPECT_EQ(password.find("1234"), std::string::npos);  // scrambled, not plain
  // Twelve digits at most reached the field.
  const auto summary = Section(r.out, "[summary \"Job Type\"]");
  // std::find compares whole lines, so exactly twelve asterisks must stand there although fourteen
  // digits were typed.
  EXPECT_NE(std::find(summary.begin(), summary.end(), "Password: ************"), summary.end());
}

TEST_F(JobType, ValidationFailsWithTheLastMessage) {
  struct Case {
    const char* name;
    std::string attributes;
    std::vector<std::string> script;
    std::string settings;
    int status;
    const char* alert;  // the alert shown, or nullptr
  };
  // The blank at the end separates this pair from the one a case appends.
  const std::string sample = kPrefix + "PrintType=3 ";
  const Case cases[] = {
      {"secured, empty password, null not allowed", "*ZRPTAllowNullPassword: \"False\"\n",
       {"select 101 4", "type 102 ann"}, "", 1, "Enter a password."},
      {"secured, empty password, null allowed", "*ZRPTAllowNullPassword: \"True\"\n",
       {"select 101 4", "type 102 ann"}, "", 0, nullptr},
      {"secured, empty password, no attribute", "", {"select 101 4", "type 102 ann"}, "", 0, nullptr},
      {"private mailbox, empty password, null not allowed", "*ZRPTAllowNullPassword: \"False\"\n",
       {"select 101 1", "type 102 ann"}, "", 1, "Enter a password."},
      {"both fail: the user name message is shown", "*ZRPTAllowNullPassword: \"False\"\n",
       {"select 101 4"}, "", 1, "Enter a user name."},
      {"blanks and a tab", "", {}, sample + kPrefix + "PrintTypeUserName=\"  \t\"", 1,
       "Enter a user name."},
      {"a space and a letter", "", {}, sample + kPrefix + "PrintTypeUserName=\" a\"", 0, nullptr},
      {"sample, empty password", "*ZRPTAllowNullPassword: \"False\"\n", {"select 101 2", "type 102 ann"},
       "", 0, nullptr},
      {"sample, empty user", "", {"select 101 2"}, "", 1, "Enter a user name."},
      {"normal job, nothing checked", "*ZRPTAllowNullPassword: \"False\"\n", {}, "", 0, nullptr},
  };
  // Each case gets a new printer and its own pdehost run. A refused save shows as exit status 1,
  // and the alert is looked up on standard error.
  for (const Case& c : cases) {
    HostRun r = Host(Ppd("True", c.attributes), c.script, c.settings, false);
    EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.err;
    if (c.alert)
      EXPECT_NE(r.err.find(std::string("alert shown: \"") + c.alert + "\""), std::string::npos)
          << c.name << "\n" << r.err;
    else
      EXPECT_EQ(r.err.find("alert shown"), std::string::npos) << c.name;
  }
}

TEST_F(JobType, EmptyPasswordIsWrittenAsTheEmptyText) {
  HostRun r = Host(Ppd(), {"select 101 2", "type 102 ann"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Setting(r.out, "PrintType"), "3");
  // Setting() returns "<absent>" for a key that was not written, so this holds only when the key
  // is there with an empty value.
  EXPECT_EQ(Setting(r.out, "PrintTypePassword"), "");
}

TEST_F(JobType, SummaryOfAPublicMailboxJob) {
  HostRun r = Host(Ppd(), {"select 101 3", "type 102 ann", "select 104 0"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The whole section is compared, so a password line or a document name line for this kind of job
  // would fail the test.
  EXPECT_EQ(Section(r.out, "[summary \"Job Type\"]"),
            (std::vector<std::string>{"Job Type: Public Mailbox", "User Name: ann",
                                      "Document Name Type: Automatic"}));
}

TEST_F(JobType, RestoredAutomaticDocumentNameDisablesTheNameField) {
  HostRun r = Host(Ppd(), {},
                   kPrefix + "PrintType=4 " + kPrefix + "PrintTypeUserName=/97/44/98 " + kPrefix +
                       "DocumentNameType=1 " + kPrefix + "DocumentName=old");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ViewLine(r.out, 101).find("value=\"3\" enabled=1"), std::string::npos) << r.out;
  // /97/44/98 lists character codes: 97 is a, 44 the comma, 98 b. The field shows the decoded
  // text, and the save below writes the coded form again.
  EXPECT_NE(ViewLine(r.out, 102).find("value=\"a,b\" enabled=1"), std::string::npos);
  EXPECT_NE(ViewLine(r.out, 104).find("value=\"0\""), std::string::npos);
  EXPECT_NE(ViewLine(r.out, 105).find("enabled=0"), std::string::npos);
  EXPECT_EQ(Setting(r.out, "DocumentNameType"), "1");
  EXPECT_EQ(Setting(r.out, "PrintTypeUserName"), "/97/44/98");
}

TEST_F(JobType, TextsAreStoredInThePrinterEncoding) {
  HostRun r = Host(Ppd("True", "", "WindowsANSI"), {"select 101 2", "type 102 \xc3\xa9,x"}, "", false);
  ASSERT_EQ(r.status, 0) << r.err;
  // In WindowsANSI e-acute is the single byte 233, written as a signed char: 233 - 256 = -23. The
  // comma is 44 and x is 120.
  EXPECT_EQ(Setting(r.out, "PrintTypeUserName"), "/-23/44/120");

  // A Shift-JIS printer cannot hold the user name: that key keeps its old
  // value while the others are written.
  const std::string shiftJis = Ppd("True", "", "");
  // The name comes from the settings and is not typed. It is not blank, so validation lets it
  // through and only the conversion at saving fails.
  r = Host(shiftJis, {"select 101 2"},
           kPrefix + "PrintTypeUserName=\xf0\x9f\x98\x80x " + kPrefix + "DocumentNameType=2", false);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Setting(r.out, "PrintTypeUserName"), "\xf0\x9f\x98\x80x");
  EXPECT_EQ(Setting(r.out, "PrintType"), "3");
  EXPECT_EQ(Setting(r.out, "SecureVersion"), "201");
  EXPECT_NE(r.err.find("CopyEncodedString : CFStringGetCString failed."), std::string::npos);

  // A document name it cannot hold fails the save.
  r = Host(shiftJis, {"select 101 2", "type 102 ann"},
           kPrefix + "DocumentNameType=2 " + kPrefix + "DocumentName=\xf0\x9f\x98\x80", false);
  // Unlike the user name above, which is skipped with status 0, this text makes the whole run end
  // with status 1. Type 2 is set so that the entered name is the one in use.
  EXPECT_EQ(r.status, 1) << r.out;
}

TEST_F(JobType, OnlyOn106TheStaleHelpRegistrationIsDropped) {
  const std::string list = (dir_ / "help.plist").string();
  // The panel's identifier stands once among the books and twice in the order, next to an
  // unrelated book that must survive.
  const std::string stale = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>RegisteredBooks</key>
	<dict>
		<key>com.zor.o.sheetwright.pde.JobType</key>
		<array><dict><key>url</key><string>file:///old/en.lproj/Help/</string></dict></array>
		<key>com.zor.other</key>
		<array><dict><key>url</key><string>file:///other/en.lproj/Help/</string></dict></array>
	</dict>
	<key>RegistrationOrder</key>
	<array>
		<string>com.zor.other</string>
		<string>com.zor.o.sheetwright.pde.JobType</string>
		<string>com.zor.o.sheetwright.pde.JobType</string>
	</array>
</dict>
</plist>
)";
  auto read = [&list] {
    std::ifstream in(list);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // Written once for both runs: the second starts from what the first left, which the comparison
  // below proves to be the same text.
  std::ofstream(list) << stale;
  HostRun r = Host(Ppd(), {}, "", false, {}, {{"ZOR_HELP_LIST", list}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read(), stale);  // a newer system leaves the list alone

  // Darwin 10.8.0 is the kernel release of a Mac OS X 10.6 system, so this run takes the path that
  // edits the list.
  r = Host(Ppd(), {}, "", false, {"--os-release", "10.8.0"}, {{"ZOR_HELP_LIST", list}});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string after = read();
  EXPECT_EQ(after.find("/old/en.lproj"), std::string::npos) << after;
  EXPECT_NE(after.find("com.zor.other"), std::string::npos);
  EXPECT_NE(after.find("/other/en.lproj"), std::string::npos);
  // Only the first of the two order items went.
  size_t first = after.find("<string>com.zor.o.sheetwright.pde.JobType</string>");
  // The search text includes the string tags, so it counts order items only and not the key of the
  // same name among the books.
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(after.find("<string>com.zor.o.sheetwright.pde.JobType</string>", first + 1), std::string::npos);
}

}  // namespace
