#pragma once
// Running pdehost from the QuillMark-line tests and reading its report.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Subprocess.h"

namespace quill_test {

inline const std::string kPrefix = "com.zor.m.quillmark.printsettings.";

using testsupport::Env;
using testsupport::Section;
using HostRun = testsupport::Result;

// Runs pdehost with `env` set on top of the test's own environment.
inline HostRun RunHost(const std::vector<std::string>& args,
                       const std::vector<std::pair<std::string, std::string>>& env = {}) {
  std::vector<std::string> vars;
  for (const auto& e : env) vars.push_back(e.first + "=" + e.second);
  return testsupport::Run(args, vars);
}

// The stored value of a job-type key; "<absent>" when not written.
inline std::string Setting(const std::string& report, const std::string& name) {
  for (const auto& l : Section(report, "[settings]"))
    if (l.rfind(kPrefix + name + "=", 0) == 0) return l.substr(kPrefix.size() + name.size() + 1);
  return "<absent>";
}

}  // namespace quill_test
