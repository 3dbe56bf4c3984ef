#include "BundleSearch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#ifndef ZOR_PLUGIN_DIR_FROM_BIN
#define ZOR_PLUGIN_DIR_FROM_BIN "../lib/zor/plugins"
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

}  // namespace

std::vector<std::string> bundleSearchFolders() {
  std::vector<std::string> folders;
  std::string bin = programFolder();
  if (!bin.empty())
    folders.push_back((std::filesystem::path(bin) / ZOR_PLUGIN_DIR_FROM_BIN).lexically_normal().string());
  return folders;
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
