// Byte-exact golden streams of the k15 prefilter.
//
// Each folder under tests/fixtures/prefilter-k15/<case>/ holds one job:
//   options.txt  the options argument (one line)
//   printer.ppd  the printer's PPD (absent: the job runs without a PPD)
//   job.ps       the PostScript job
//   case.txt     optional "name=value" lines: user, title, host, address
//                (address may repeat; "address=" alone: the lookup fails),
//                models (comma-separated PCFileName codes that take the
//                job-information block; replaces the edition's list)
//   expected.out the stream the prefilter must write, byte for byte
// ZOR_UPDATE_GOLDENS=1 rewrites expected.out from the current output (read
// every rewritten file before committing it).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CommonSource/FilterFrame/FilterEdition.h"
#include "K15TestUtil.h"

namespace {

using namespace k15test;

struct Case {
  Job job;
  std::vector<std::string> models;  // empty: the edition's own list
  bool ownModels = false;
};

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

Case Load(const std::string& dir) {
  Case c;
  c.job.options = Trimmed(ReadFile(dir + "/options.txt"));
  if (FileExists(dir + "/printer.ppd")) c.job.ppdPath = dir + "/printer.ppd";
  c.job.jobPath = dir + "/job.ps";
  if (!FileExists(dir + "/case.txt")) return c;
  std::istringstream lines(ReadFile(dir + "/case.txt"));
  std::string line;
  bool addressGiven = false;
  while (std::getline(lines, line)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string name = line.substr(0, eq), value = line.substr(eq + 1);
    if (name == "user") c.job.user = value;
    if (name == "title") c.job.title = value;
    if (name == "host") c.job.client.host = value;
    if (name == "address") {
      if (!addressGiven) c.job.client.addresses.clear();
      addressGiven = true;
      if (!value.empty()) c.job.client.addresses.push_back(value);
    }
    if (name == "models") {
      c.ownModels = true;
      std::istringstream codes(value);
      std::string code;
      while (std::getline(codes, code, ',')) c.models.push_back(code);
    }
  }
  return c;
}

class Golden : public ::testing::TestWithParam<const char*> {};

TEST_P(Golden, StreamIsByteExact) {
  const std::string dir = Fixtures() + "/" + GetParam();
  ASSERT_TRUE(FileExists(dir + "/options.txt")) << dir;
  Case c = Load(dir);

  // The model list is a setting of the edition: a case may bring its own.
  FilterEdition edition = kEditionK15;
  std::vector<const char*> models;
  if (c.ownModels) {
    for (const std::string& m : c.models) models.push_back(m.c_str());
    models.push_back(nullptr);
    edition.modelsWithComment = models.data();
  }

  int status = -1;
  const std::string out = RunJob(edition, c.job, &status);
  EXPECT_EQ(status, 0);

  const std::string expectedPath = dir + "/expected.out";
  const char* update = getenv("ZOR_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    WriteFile(expectedPath, out);
    return;
  }
  ASSERT_TRUE(FileExists(expectedPath)) << expectedPath;
  const std::string expected = ReadFile(expectedPath);
  EXPECT_EQ(Visible(out), Visible(expected)) << "case " << GetParam();
  EXPECT_EQ(out, expected) << "case " << GetParam();
}

// The resolver can take seconds: it runs only when a line uses the address,
// and once however many lines read it.
TEST(ClientAddress, LookedUpOnlyWhenALineUsesIt) {
  // The edition without its PJL-table lines: nothing reads the address.
  FilterModules noTables = *kEditionK15.modules;
  noTables.OutputVQJLCommandFromFilter = nullptr;
  FilterEdition withoutTables = kEditionK15;
  withoutTables.modules = &noTables;
  const struct {
    const char* what;
    const FilterEdition* edition;
    int lookups;
  } cases[] = {{"accounting lines", &kEditionK15, 1}, {"no line reads it", &withoutTables, 0}};
  for (const auto& k : cases) {
    Case c = Load(Fixtures() + "/minimal");
    int lookups = 0;
    c.job.client.lookups = &lookups;
    int status = -1;
    const std::string out = RunJob(*k.edition, c.job, &status);
    EXPECT_EQ(status, 0) << k.what;
    EXPECT_EQ(lookups, k.lookups) << k.what;
    EXPECT_EQ(out.find("@HOAD=IC0A8010A") != std::string::npos, k.lookups == 1) << k.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    K15, Golden,
    ::testing::Values("minimal", "minimal-no-address", "minimal-stored-address",
                      "printtype-normal", "printtype-secure", "printtype-sample",
                      "printtype-delayed", "printtype-mailbox", "accounting-admin",
                      "accounting-user", "accounting-user-input", "finishing-on",
                      "finishing-off", "finishing-coil-tab", "perfect-binding-a4",
                      "perfect-binding-left", "separator-pages", "separator-pages-nup",
                      "auto-fit", "watermark-angle0", "watermark-angle90", "watermark-cups-form", "jobinfo",
                      "jobinfo-utf8-booklet", "jobinfo-model", "special-pages",
                      "bad-input"),
    [](const ::testing::TestParamInfo<const char*>& info) {
      std::string name = info.param;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace
