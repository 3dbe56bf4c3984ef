#include "BundleSearch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#ifndef ZOR_PLUGIN_DIR_FROM_BIN
#define ZOR_PLUGIN_DIR_FROM_BIN "../lib/zor/plugins"
#endif
// The build tree's program and bundle folders.
#ifndef ZOR_BUILD_BIN_DIR
#define ZOR_BUILD_BIN_DIR ""
#endif
#ifndef ZOR_BUILD_PLUGIN_DIR
#define ZOR_BUILD_PLUGIN_DIR ""
#endif

namespace pdehost {

namespace {

bool isDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder of the running program, with links resolved.
std::string programFolder() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  buf[n] = '\0';
  return std::filesystem::path(buf).parent_path().string();
}

// Whether two paths name the same existing folder.
bool sameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

std::vector<std::string> bundleSearchFolders() {
  const std::string bin = programFolder();
  if (bin.empty()) return {};
  // The program the build made takes the bundles built with it, never those
  // an install put elsewhere (of another build, perhaps).
  if (sameFolder(bin, ZOR_BUILD_BIN_DIR)) return {ZOR_BUILD_PLUGIN_DIR};
  return {(std::filesystem::path(bin) / ZOR_PLUGIN_DIR_FROM_BIN).lexically_normal().string()};
}

bool findBundle(const std::string& arg, std::string* path, std::string* why) {
  if (arg.empty()) {
    *why = "--bundle needs a bundle name or folder";
    return false;
  }
  if (arg.find('/') != std::string::npos || isDirectory(arg)) {
    *path = arg;
    return true;
  }
  const std::string suffix = ".plugin";
  bool hasSuffix = arg.size() > suffix.size() && arg.compare(arg.size() - suffix.size(), suffix.size(), suffix) == 0;
  std::string name = hasSuffix ? arg : arg + suffix;
  std::vector<std::string> folders = bundleSearchFolders();
  std::string searched;
  for (const auto& folder : folders) {
    std::string candidate = folder + "/" + name;
    if (isDirectory(candidate)) {
      *path = candidate;
      return true;
    }
    searched += (searched.empty() ? "" : ", ") + folder;
  }
  *why = "no bundle \"" + arg + "\": not a bundle folder, and not in the plug-in folders searched: " +
         (searched.empty() ? std::string("(no plug-in folder known)") : searched);
  return false;
}

}  // namespace pdehost
