#pragma once
// Running the dialog host on the image-options bundles and reading its
// report: sections, the view dump's attributes, and PPD variants made from
// our fixture printer description.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace imagetest {

inline std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline const std::string& BasePPD() {
  static const std::string path = Env("ZOR_FIXTURES") + "/imageoptions/image-all.ppd";
  return path;
}
constexpr const char* kPrinter = "P1";

struct HostRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs pdehost with one bundle on a PPD; -e lines are the script.
inline HostRun PdehostWith(const std::string& bundle, const std::string& ppd, const std::vector<std::string>& lines,
                           const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {Env("ZOR_PDEHOST"), "--ppd", ppd, "--bundle", bundle, "--printer", kPrinter, "--dump"};
  args.insert(args.end(), extra.begin(), extra.end());
  for (const auto& l : lines) {
    args.push_back("-e");
    args.push_back(l);
  }
  int outPipe[2], errPipe[2];
  HostRun r;
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return r;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  auto drain = [](int fd, std::string* to) {
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) to->append(buf, static_cast<size_t>(n));
    close(fd);
  };
  drain(outPipe[0], &r.out);
  drain(errPipe[0], &r.err);
  int st = 0;
  waitpid(pid, &st, 0);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

inline std::vector<std::string> Section(const std::string& report, const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      inside = line.compare(0, name.size(), name) == 0;
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

inline bool HasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const auto& l : lines)
    if (l.compare(0, prefix.size(), prefix) == 0) return true;
  return false;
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

// A private folder, removed with its files at the end.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/zorimageoptions.XXXXXX";
    const char* d = mkdtemp(tmpl);
    path_ = d ? d : "";
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string Write(const std::string& text) {
    const std::string file = path_ + "/v" + std::to_string(++count_) + ".ppd";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::string path_;
  int count_ = 0;
};

}  // namespace imagetest
