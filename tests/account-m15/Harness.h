#pragma once
// Runs pdehost with the account-m15 bundle on a PPD written by the test, in
// a private folder (preferences, help list, HOME), and reads its report.
#include <grp.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Subprocess.h"

namespace accounttest {

inline std::string Env(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v ? v : fallback;
}
inline std::string BuildDir() { return Env("ZOR_BUILD_DIR", "build"); }
inline std::string Fixture(const std::string& name) {
  return Env("ZOR_FIXTURES", "tests/fixtures") + "/account-m15/" + name;
}
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct Run {
  int status = -1;
  std::string out;
  std::string err;
  bool Has(const std::string& text) const { return out.find(text) != std::string::npos; }
  // The value of a [settings] line "key=value"; "<absent>" when none.
  std::string Setting(const std::string& key) const {
    const std::string head = "\n" + key + "=";
    size_t at = ("\n" + out).find(head);
    if (at == std::string::npos) return "<absent>";
    size_t start = at + head.size() - 1;
    size_t end = out.find('\n', start);
    return out.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
};

// A private folder per test: preferences, help list and HOME point into it.
class Sandbox {
 public:
  Sandbox() {
    char tmpl[] = "/tmp/account-m15-test.XXXXXX";
    const char* d = mkdtemp(tmpl);
    dir_ = d ? d : "/tmp";
    env_["ZOR_PREFS_ROOT"] = dir_ + "/user-prefs";
    env_["ZOR_PREFS_SYSTEM_ROOT"] = dir_ + "/system-prefs";
    env_["ZOR_HELP_LIST"] = dir_ + "/help.plist";
    env_["HOME"] = dir_;
    env_["ZOR_SECRETS_BACKEND"] = "memory";
    env_["ZOR_ADMIN_GROUP"] = "zor-test-no-such-group";
  }
  ~Sandbox() {
    std::error_code ec;
    if (dir_ != "/tmp") std::filesystem::remove_all(dir_, ec);
  }
  const std::string& dir() const { return dir_; }
  void SetEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  void UnsetEnv(const std::string& name) { env_[name] = kUnset; }
  // The process user is (or is not) an administrator: the group of root
  // holds the process user when the tests run as root; otherwise the
  // user's own primary group stands in.
  void SetAdministrator(bool admin) { env_["ZOR_ADMIN_GROUP"] = admin ? PrimaryGroup() : "zor-test-no-such-group"; }

  // The account test PPD with the enabling lines replaced by `enabling`
  // and `extra` appended.
  std::string WritePPD(const std::string& enabling, const std::string& extra = "") {
    std::string text = ReadFile(Fixture("account.ppd"));
    const std::string a = "*ZRXAccountingSettings: \"Default03-Default03\"\n";
    const std::string p = "*ZRXPrintTypeSettings: \"Default00-Default00\"\n";
    size_t at = text.find(a);
    text.replace(at, a.size() + p.size(), enabling);
    text += extra;
    const std::string path = dir_ + "/Account_Printer.ppd";
    WriteFile(path, text);
    return path;
  }

  Run Host(const std::string& ppd, std::vector<std::string> args,
           const std::string& bundle = BuildDir() + "/plugins/account-m15.plugin") {
    std::vector<std::string> argv = {BuildDir() + "/bin/pdehost", "--ppd", ppd, "--bundle", bundle};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> vars;
    for (const auto& kv : env_) vars.push_back(kv.second == kUnset ? kv.first : kv.first + "=" + kv.second);
    testsupport::Result r = testsupport::Run(argv, vars);
    Run run;
    run.status = r.status;
    run.out = std::move(r.out);
    run.err = std::move(r.err);
    return run;
  }

  // The printer stream `program` (a prefilter in the build) makes of a
  // one-page job with the options line a `--options` run printed, on the
  // PPD of the last WritePPD; "<prefilter failed>" when it fails.
  std::string Prefilter(const std::string& program, const Run& options) const {
    const std::string job = dir_ + "/job.ps";
    WriteFile(job, "%!PS\nshowpage\n");
    const testsupport::Result r =
        testsupport::Run({BuildDir() + "/bin/" + program, "1", "alice", "title", "1",
                          options.out.substr(0, options.out.find('\n')), job},
                         {"PPD=" + dir_ + "/Account_Printer.ppd"});
    return r.status == 0 ? r.out : "<prefilter failed>";
  }

 private:
  static std::string PrimaryGroup() {
    struct group* g = getgrgid(getgid());
    return g ? g->gr_name : "root";
  }
  static constexpr const char* kUnset = "\x01unset";
  std::string dir_;
  std::map<std::string, std::string> env_;
};

// a, then b.
inline std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Remembered values of the test printer as print settings, keys under the
// edition's prefix: the --settings arguments of one CUPS options string.
inline std::vector<std::string> Seed(const std::string& prefix, const std::vector<std::string>& pairs) {
  std::string text;
  for (const std::string& p : pairs) text += (text.empty() ? "" : " ") + ("Account_Printer" + prefix) + p;
  return {"--settings", text};
}

}  // namespace accounttest
