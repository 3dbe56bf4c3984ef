// The edition bundles in pdehost with a panel nib that does not load: every
// panel family (the control library's panels, the account panels, the b14
// library form, the QuillMark base layer) tells the host why it has no
// view, and the run fails instead of printing what nobody could choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Subprocess.h"

namespace {

using testsupport::Env;
using testsupport::Result;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Case {
  const char* bundle;
  const char* edition;  // of the sample printer
  const char* nib;
  const char* panel;
  const char* viewOutlet;  // the owner's outlet that hands the panel its view
  const char* noView;      // why, when the nib loads without that outlet
};

const char* kNoView = "the nib loaded, but connected no view to the panel";

const Case kCases[] = {
    {"features-k15", "k15", "ZRPrintFeature", "Finishing Features", "PrintFeaturesView", kNoView},
    {"features-b14", "b14", "ZRPrintFeature", "Finishing Features", "PrintFeaturesView", kNoView},
    {"account-m15", "m15", "ZRPrintJBA_Default00", "Job Authentication", "jbaView", kNoView},
    {"account-b14", "b14", "ZRPrintType_Default00", "Print Type", "PrintTypeView", kNoView},
    {"watermark-w15", "w15", "ZRWaterMark_Default01", "Watermark", "waterMarkView", kNoView},
    {"imageoptions-w15", "w15", "ZRImageOptions_Default02", "Image Options", "ImageOptionsView", kNoView},
    {"jobtype-quill", "quill", "SecurePrint", "Job Type", "vmbController",
     "the nib loaded, but connected no vmbController with a view"},
    {"jobaccount-quill", "quill", "JobAuthentication", "Colour Accounting", "tnController",
     "the nib loaded, but connected no tnController with a view"},
};

// A copy of the built bundle in dir, to spoil.
std::string copyBundle(const testsupport::TempDir& dir, const std::string& name) {
  const std::string copy = dir / (name + ".plugin");
  std::filesystem::remove_all(copy);
  std::filesystem::copy(Env("ZOR_PLUGIN_DIR") + "/" + name + ".plugin", copy,
                        std::filesystem::copy_options::recursive);
  return copy;
}

Result runHost(const testsupport::TempDir& dir, const Case& c, const std::string& bundle,
               const std::vector<std::string>& extra) {
  std::vector<std::string> args{Env("ZOR_PDEHOST"), "--ppd",
                                Env("ZOR_SOURCE_DIR") + "/samples/sample-" + c.edition + ".ppd", "--bundle",
                                bundle, "--print"};
  args.insert(args.end(), extra.begin(), extra.end());
  // Whatever the panels remember stays in the test's folder.
  return testsupport::Run(args, {"ZOR_PREFS_ROOT=" + dir / "prefs", "ZOR_PREFS_SYSTEM_ROOT=" + dir / "system-prefs",
                                 "ZOR_CACHE_ROOT=" + dir / "cache", "ZOR_CACHE_SYSTEM_ROOT=" + dir / "system-cache",
                                 "ZOR_HELP_LIST=" + dir / "help.plist", "ZOR_SECRETS_BACKEND=memory"});
}

}  // namespace

TEST(PdehostBundles, EveryPanelFamilyPrintsWithItsNibAsBuilt) {
  testsupport::TempDir dir("zor-pdehost-nib");
  for (const Case& c : kCases) {
    Result r = runHost(dir, c, Env("ZOR_PLUGIN_DIR") + "/" + c.bundle + ".plugin", {});
    EXPECT_EQ(r.status, 0) << c.bundle << "\n" << r.err;
    EXPECT_FALSE(has(r.err, "has no view")) << c.bundle << "\n" << r.err;
  }
}

// A nib that is not JSON: the message names the nib's file, the line and
// the column where the parser stopped, and the parser's reason; the run
// writes nothing that could pass for a print.
TEST(PdehostBundles, ANibThatDoesNotParseFailsTheRunWithTheNibTheLineAndTheReason) {
  testsupport::TempDir dir("zor-pdehost-nib");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.bundle);
    const std::string bundle = copyBundle(dir, c.bundle);
    const std::string nib = bundle + "/Contents/Resources/" + c.nib + ".nib.json";
    std::string text = testsupport::ReadFile(nib);
    // Line 3 of every nib opens its object list: its key loses a quote.
    const size_t objects = text.find("\"objects\"");
    ASSERT_NE(objects, std::string::npos);
    ASSERT_EQ(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(objects), '\n'), 2);
    text.erase(objects, 1);
    testsupport::WriteFile(nib, text);

    for (const bool options : {false, true}) {
      Result r = runHost(dir, c, bundle, options ? std::vector<std::string>{"--options"} : std::vector<std::string>{});
      EXPECT_EQ(r.status, 1) << r.err;
      EXPECT_EQ(r.out, "") << "nothing that passes for a print";
      EXPECT_TRUE(has(r.err, std::string("pdehost: panel \"") + c.panel + "\" has no view: cannot load the nib: " +
                                 nib + ": line 3, column "))
          << r.err;
      EXPECT_TRUE(has(r.err, ": not valid JSON: syntax error while parsing object key")) << r.err;
    }
    // Listing the bundle's nibs stops at it too.
    Result described = testsupport::Run({Env("ZOR_PDEHOST"), "--describe", "--bundle", bundle});
    EXPECT_EQ(described.status, 1) << described.err;
    EXPECT_TRUE(has(described.err, "pdehost: cannot read the nib " + nib + ": parse error at line 3, column "))
        << described.err;
  }
}

// A nib that loads but gives the panel no view: the panel says so.
TEST(PdehostBundles, ANibWithoutThePanelsViewFailsTheRunAndSaysSo) {
  testsupport::TempDir dir("zor-pdehost-nib");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.bundle);
    const std::string bundle = copyBundle(dir, c.bundle);
    const std::string nib = bundle + "/Contents/Resources/" + c.nib + ".nib.json";
    nlohmann::json j = nlohmann::json::parse(testsupport::ReadFile(nib));
    ASSERT_EQ(j["owner"]["outlets"].erase(c.viewOutlet), 1u);
    testsupport::WriteFile(nib, j.dump(1));

    Result r = runHost(dir, c, bundle, {});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(has(r.err, std::string("pdehost: panel \"") + c.panel + "\" has no view: " + c.noView + "\n")) << r.err;
  }
}
