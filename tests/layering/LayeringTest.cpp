// The layers as the sources show them: libcups is included by the platform
// (the PPD model among it) and the prefilter frame only, and a panel reads
// the PPD through the platform's PPD model, never through libcups.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Source {
  std::string path;  // from the top of the tree
  std::string text;  // line comments removed
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string WithoutLineComments(const std::string& text) {
  static const std::regex comment("//[^\n]*");
  return std::regex_replace(text, comment, "");
}

// Every C and C++ source of the tree's code folders.
const std::vector<Source>& TreeSources() {
  static const std::vector<Source> sources = [] {
    const fs::path top = std::getenv("ZOR_SOURCE_DIR");
    const std::set<std::string> extensions = {".h", ".hpp", ".c", ".cc", ".cpp"};
    std::vector<Source> all;
    for (const char* folder : {"platform", "CommonSource", "PluginSource", "tools", "tests", "bench"}) {
      for (const auto& e : fs::recursive_directory_iterator(top / folder)) {
        if (!e.is_regular_file() || !extensions.count(e.path().extension().string())) continue;
        all.push_back({fs::relative(e.path(), top).string(), WithoutLineComments(ReadFile(e.path()))});
      }
    }
    return all;
  }();
  return sources;
}

bool Below(const std::string& path, const std::vector<std::string>& folders) {
  for (const std::string& f : folders)
    if (path.rfind(f, 0) == 0) return true;
  return false;
}

// The panels and their libraries: the dialog's code, which asks the model.
bool IsPanelCode(const std::string& path) {
  return Below(path, {"CommonSource/", "PluginSource/"}) &&
         !Below(path, {"CommonSource/FilterFrame/", "CommonSource/EncryptLib/"});
}

// libcups's PPD functions, by the names its header declares.
std::string LibcupsPPDFunctions() {
  const char* header = std::getenv("ZOR_CUPS_PPD_HEADER");
  const std::string text = header ? ReadFile(header) : "";
  static const std::regex declared(R"(\b(_?ppd[A-Z]\w*)\s*\()");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1]);
  std::string alternatives;
  for (const std::string& n : names) alternatives += (alternatives.empty() ? "" : "|") + n;
  return alternatives;
}

TEST(Layering, LibcupsIsReachedThroughThePlatformOnly) {
  const std::string functions = LibcupsPPDFunctions();
  ASSERT_NE(functions.find("ppdFindOption"), std::string::npos) << "no PPD functions in libcups's header";
  struct Rule {
    const char* what;
    std::regex pattern;
    bool (*applies)(const std::string& path);
  };
  const Rule rules[] = {
      {"includes a libcups header", std::regex(R"(#\s*include\s*<cups/)"),
       [](const std::string& p) { return !Below(p, {"platform/", "CommonSource/FilterFrame/"}); }},
      {"includes libcups through the platform, not the PPD model", std::regex(R"(#\s*include\s*"platform/cups/)"),
       IsPanelCode},
      // A member of our own named like one (->ppdFile(), ::ppdTitle()) is not a call of libcups.
      {"calls libcups's PPD functions instead of the PPD model",
       std::regex("(^|[^.>:\\w])(" + functions + ")\\s*\\("), IsPanelCode},
  };
  for (const Rule& rule : rules) {
    for (const Source& s : TreeSources()) {
      if (!rule.applies(s.path)) continue;
      EXPECT_FALSE(std::regex_search(s.text, rule.pattern)) << s.path << " " << rule.what;
    }
  }
}

}  // namespace
