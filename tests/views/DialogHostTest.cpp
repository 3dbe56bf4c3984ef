// The host callback: marks PPD choices under its refusal policy.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/pde/DialogHost.h"

using namespace zor;
using namespace zor::pde;

namespace {

// Opens PPD fixtures through a DialogHost, asks it to mark choices, and checks the answer, the
// resulting mark, the panels told and the logged reason. The policy test uses one host throughout,
// so marks and log entries carry over from step to step and reordering the steps changes the
// results. Fixtures are found under ZOR_FIXTURES, or under tests/fixtures relative to the working
// directory when it is unset.
std::string fixture(const char* name) {
  const char* root = std::getenv("ZOR_FIXTURES");
  return std::string(root ? root : "tests/fixtures") + "/pdehost/" + name;
}

struct Listener : Panel {
  std::vector<std::string> changes;
  ui::View* panelView() override { return nullptr; }
  std::string panelName() override { return "L"; }
  std::string panelKind() override { return "L"; }
  bool saveValuesAndReturnError(Error*) override { return true; }
  bool restoreValuesAndReturnError(Error*) override { return true; }
  void PPDOptionKeyValueDidChange(const std::string& o, const std::string& c) override {
    changes.push_back(o + "=" + c);
  }
};

}  // namespace

TEST(DialogHost, OpenErrors) {
  DialogHost host;
  std::string error;
  EXPECT_EQ(host.openPPD(fixture("missing.ppd"), &error), kFileNotFound);
  EXPECT_EQ(host.openPPD(fixture("broken.ppd"), &error), kBadFormatErr);
  EXPECT_NE(error.find("line"), std::string::npos) << error;
  EXPECT_EQ(host.ppdFile(), nullptr);
  EXPECT_FALSE(host.willChangePPDOptionKeyValue("Staple", "True"));
  // A request refused for want of a PPD is still logged, with its reason.
  EXPECT_EQ(host.markRequests().back().reason, "no PPD");
}

TEST(DialogHost, RefusalPolicies) {
  DialogHost host;
  std::string error;
  ASSERT_EQ(host.openPPD(fixture("test.ppd"), &error), noErr) << error;
  EXPECT_EQ(host.printSession()->ppd(), host.ppdFile());
  EXPECT_EQ(host.markedChoice("Staple"), "False");  // defaults marked
  Listener a, b;
  host.addPanel(&a);
  host.addPanel(&b);
  // The requesting panel is not told of its own change: below, only b records "Staple=True".
  host.setRequestingPanel(&a);

  EXPECT_TRUE(host.willChangePPDOptionKeyValue("Staple", "True"));
  EXPECT_EQ(host.markedChoice("Staple"), "True");
  EXPECT_TRUE(a.changes.empty());
  EXPECT_EQ(b.changes, std::vector<std::string>{"Staple=True"});
  EXPECT_TRUE(host.willChangePPDOptionKeyValue("Staple", "True"));  // no change: no news
  EXPECT_EQ(b.changes.size(), 1u);

  EXPECT_FALSE(host.willChangePPDOptionKeyValue("Staple", "Maybe"));
  EXPECT_FALSE(host.willChangePPDOptionKeyValue("NoSuch", "True"));

  host.setRefusalPolicy(RefusalPolicy::Listed);
  // This policy refuses just the listed pair. Staple is still True when MediaType goes to Thick
  // below, and that is accepted, so conflicts are not considered here.
  host.refuseChoice("ColorModel", "Gray");
  EXPECT_FALSE(host.willChangePPDOptionKeyValue("ColorModel", "Gray"));
  EXPECT_EQ(host.markedChoice("ColorModel"), "CMYK");
  EXPECT_TRUE(host.willChangePPDOptionKeyValue("MediaType", "Thick"));

  // The fixture forbids stapling thick paper.
  host.setRefusalPolicy(RefusalPolicy::Conflicting);
  // Thick was marked under the previous policy, so Plain is restored first; otherwise the conflict
  // would already be in place before the refusal being tested.
  EXPECT_TRUE(host.willChangePPDOptionKeyValue("MediaType", "Plain"));
  EXPECT_TRUE(host.willChangePPDOptionKeyValue("Staple", "True"));
  EXPECT_FALSE(host.willChangePPDOptionKeyValue("MediaType", "Thick"));
  EXPECT_EQ(host.markedChoice("MediaType"), "Plain");  // old mark kept
  EXPECT_EQ(host.markRequests().back().reason, "conflict");

  auto marks = host.markedChoices();
  ASSERT_FALSE(marks.empty());
  EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end()));
  // One entry for each of the nine requests above, in call order. Accepted requests have an empty
  // reason, including those that repeat the current mark.
  const std::vector<std::string> reasons = {"", "", "unknown choice", "unknown option", "listed",
                                            "", "", "",               "conflict"};
  // Asserted, not just expected, because the loop indexes the log by this size.
  ASSERT_EQ(host.markRequests().size(), reasons.size());
  for (size_t i = 0; i < reasons.size(); ++i) EXPECT_EQ(host.markRequests()[i].reason, reasons[i]) << i;
}
