#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/ppd/PPDModel.h"

namespace zor {
namespace {

std::string Listed(const std::vector<ppd::AttributeLookup>& lookups) {
  std::string out;
  for (const ppd::AttributeLookup& l : lookups)
    out += " " + l.name + (l.found ? "=" + l.value : "(absent)");
  return out;
}

TEST(PPDModel, RecordsEachAttributeLookedForOnceInTheOrderFirstAsked) {
  const std::string path = std::string(std::getenv("ZOR_FIXTURES")) + "/ppd/testpanel.ppd";
  std::unique_ptr<ppd_file_t, void (*)(ppd_file_t*)> ppd(ppdOpenFile(path.c_str()), ppdClose);
  ASSERT_TRUE(ppd) << path;

  ppd::AttributeLookupRecorder dialog;
  // A prefix finds the longer name; the exact lookup of the same name does
  // not, and the name stays recorded as first found.
  ppd_attr_t* byPrefix = ppd::FindAttributeByPrefix(ppd.get(), "ZRPWMin");
  ASSERT_TRUE(byPrefix);
  EXPECT_STREQ("ZRPWMinLengthSetting", byPrefix->name);
  EXPECT_FALSE(ppd::FindAttribute(ppd.get(), "ZRPWMin"));
  EXPECT_TRUE(ppd::FindAttribute(ppd.get(), "ZRLocalizableFileIndex"));
  {
    ppd::AttributeLookupRecorder inner;  // takes over while it lives
    EXPECT_FALSE(ppd::FindAttribute(ppd.get(), "ZRNothing"));
    EXPECT_EQ(" ZRNothing(absent)", Listed(inner.lookups()));
  }
  EXPECT_FALSE(ppd::FindAttributeByPrefix(ppd.get(), "ZRNothing"));
  EXPECT_FALSE(ppd::FindAttribute(nullptr, nullptr));
  EXPECT_EQ(" ZRPWMin=Min:4 ZRLocalizableFileIndex=01 ZRNothing(absent)", Listed(dialog.lookups()));
}

}  // namespace
}  // namespace zor
