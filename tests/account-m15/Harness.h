#pragma once
// Runs pdehost with the account-m15 bundle on a PPD written by the test, in
// a private folder (preferences, help list, HOME), and reads its report.
#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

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
  void UnsetEnv(const std::string& name) { env_[name] = std::string("\x01unset"); }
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
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string kv = *e;
      size_t eq = kv.find('=');
      if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& kv : env_) {
      if (kv.second == "\x01unset")
        env.erase(kv.first);
      else
        env[kv.first] = kv.second;
    }
    std::vector<std::string> envText;
    for (const auto& kv : env) envText.push_back(kv.first + "=" + kv.second);
    std::vector<char*> cargv, cenv;
    for (auto& s : argv) cargv.push_back(s.data());
    cargv.push_back(nullptr);
    for (auto& s : envText) cenv.push_back(s.data());
    cenv.push_back(nullptr);
    const std::string outPath = dir_ + "/stdout", errPath = dir_ + "/stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) == 0) {
      int st = 0;
      waitpid(pid, &st, 0);
      run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
  }

 private:
  static std::string PrimaryGroup() {
    struct group* g = getgrgid(getgid());
    return g ? g->gr_name : "root";
  }
  std::string dir_;
  std::map<std::string, std::string> env_;
};

}  // namespace accounttest
