#pragma once
// Running the dialog host on the image-options bundles and reading its
// report: sections, the view dump's attributes, and PPD variants made from
// our fixture printer description.
#include <string>
#include <vector>

#include "tests/support/Subprocess.h"

namespace imagetest {

using testsupport::Env;
using testsupport::Has;
using testsupport::HasPrefix;
using testsupport::ReadFile;
using HostRun = testsupport::Result;

inline const std::string& BasePPD() {
  static const std::string path = Env("ZOR_FIXTURES") + "/imageoptions/image-all.ppd";
  return path;
}
constexpr const char* kPrinter = "P1";

// Runs pdehost with one bundle on a PPD; -e lines are the script.
inline HostRun PdehostWith(const std::string& bundle, const std::string& ppd, const std::vector<std::string>& lines,
                           const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {Env("ZOR_PDEHOST"), "--ppd", ppd, "--bundle", bundle, "--printer", kPrinter, "--dump"};
  args.insert(args.end(), extra.begin(), extra.end());
  for (const auto& l : lines) {
    args.push_back("-e");
    args.push_back(l);
  }
  return testsupport::Run(args);
}

// Report sections by the start of their line ("[summary" takes every
// panel's summary).
inline std::vector<std::string> Section(const std::string& report, const std::string& stem) {
  return testsupport::SectionsStartingWith(report, stem);
}

// The dump line of the view with this tag ("" when none).
inline std::string View(const HostRun& r, int tag) {
  const std::string key = " tag=" + std::to_string(tag) + " ";
  for (const auto& l : Section(r.out, "[view"))
    if (l.find(key) != std::string::npos) return l;
  return "";
}

// The text of attribute name in a dump line: value="x" gives x, enabled=1
// gives 1.
inline std::string Attr(const std::string& line, const std::string& name) {
  const std::string key = " " + name + "=";
  size_t at = line.find(key);
  if (at == std::string::npos) return "<none>";
  at += key.size();
  if (line[at] == '"') {
    size_t end = line.find('"', at + 1);
    return line.substr(at + 1, end - at - 1);
  }
  if (line[at] == '[') return line.substr(at, line.find(']', at) - at + 1);
  size_t end = line.find(' ', at);
  return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

inline std::string Value(const HostRun& r, int tag) { return Attr(View(r, tag), "value"); }
inline bool Enabled(const HostRun& r, int tag) { return Attr(View(r, tag), "enabled") == "1"; }
inline bool Hidden(const HostRun& r, int tag) { return Attr(View(r, tag), "hidden") == "1"; }

// ---- PPD variants ----

inline std::string OptionBlock(const std::string& key, const std::string& title, const std::string& def,
                        const std::vector<std::pair<std::string, std::string>>& choices) {
  std::string s = "*OpenUI *" + key + "/" + title + ": PickOne\n*OrderDependency: 50 AnySetup *" + key +
                  "\n*Default" + key + ": " + def + "\n";
  for (const auto& c : choices) s += "*" + key + " " + c.first + "/" + c.second + ": \"\"\n";
  return s + "*CloseUI: *" + key + "\n\n";
}

// The base description with an option removed (replacement empty) or
// replaced by another block.
inline std::string WithOption(std::string text, const std::string& key, const std::string& replacement) {
  const std::string open = "*OpenUI *" + key + "/";
  const std::string close = "*CloseUI: *" + key + "\n\n";
  size_t from = text.find(open);
  size_t to = text.find(close, from);
  if (from == std::string::npos || to == std::string::npos) return text;
  return text.replace(from, to + close.size() - from, replacement);
}

// A private folder, removed with its files at the end; Write adds a PPD.
class TempDir : public testsupport::TempDir {
 public:
  TempDir() : testsupport::TempDir("zorimageoptions") {}
  std::string Write(const std::string& text) {
    const std::string file = *this / ("v" + std::to_string(++count_) + ".ppd");
    testsupport::WriteFile(file, text);
    return file;
  }

 private:
  int count_ = 0;
};

}  // namespace imagetest
