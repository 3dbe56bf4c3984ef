#pragma once
// In-process account tests: the plug-in keeps the first bundle it is given,
// so each test program loads one copy of a built bundle, with extra
// resources made by copying some of its own under other names.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Harness.h"
#include "platform/bundle/Bundle.h"

namespace accounttest {

// Copies build/plugins/<name>.plugin into `dir`, copies each pair's
// resource (relative to Contents/Resources) to the pair's second name, and
// loads the copy; later calls answer the same bundle.
inline std::shared_ptr<zor::Bundle> LoadBundleCopyOnce(
    const std::string& dir, const std::string& name,
    const std::vector<std::pair<std::string, std::string>>& resourceCopies) {
  static std::shared_ptr<zor::Bundle> bundle;
  if (bundle) return bundle;
  const std::string path = dir + "/" + name + ".plugin";
  std::filesystem::copy(BuildDir() + "/plugins/" + name + ".plugin", path, std::filesystem::copy_options::recursive);
  const std::string resources = path + "/Contents/Resources/";
  for (const auto& copy : resourceCopies) std::filesystem::copy(resources + copy.first, resources + copy.second);
  EXPECT_EQ(zor::noErr, zor::loadBundle(path, &bundle)) << path;
  return bundle;
}

}  // namespace accounttest
