/*
 * Each Host owns a fresh directory under /tmp holding a prefs and a tmp folder, and removes it
 * when destroyed. A test may seed the property list there, then calls run, which points the host
 * program at those folders through environment variables and captures its output. What a run
 * leaves behind is examined through storedList, exitCode and the text helpers Setting and Has. Any
 * seeding has to come before the run that should see it, and files under root() must be read while
 * the Host is alive.
 */
#pragma once
// Runs the watermark plug-ins in the dialog host program with a private
// preferences root, temporary folder and font configuration, and seeds and
// reads the per-printer watermark store there.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace wmtest {

// A variable set to an empty string counts as unset and yields the fallback.
inline std::string Env(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

// Makes one shell word of any text. A single quote cannot be escaped inside single quotes, so it
// closes the word, adds an escaped quote and reopens: it's becomes 'it'\''s'.
inline std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// One stored watermark: the 18 texts in store order.
struct Stored {
  std::string name, text, path = "", type = "0", red = "1.000000", green = "0.000000", blue = "0.000000",
                                   alpha = "1.000000", font = "Helvetica", size = "72.000000", angle = "45",
                                   density = "25", scale = "100", unit = "0", h = "0", v = "0", hmm = "0",
                                   vmm = "0";
  // The order must match Suffixes() position by position, because storeEntries pairs the two by
  // index.
  std::vector<std::string> fields() const {
    return {name, text, path, type, red, green, blue, alpha, font, size, angle, density, scale, unit, h, v, hmm, vmm};
  }
};

inline const std::vector<std::string>& Suffixes() {
  static const std::vector<std::string> s = {
      "WMARKNAMEARRAYReference",    "WMARKTEXTARRAYReference",     "WMARKPATHARRAYReference",
      "WMARKTYPEARRAYReference",    "WMARKREDARRAYReference",      "WMARKGREENARRAYReference",
      "WMARKBLUEARRAYReference",    "WMARKALPHAARRAYReference",    "WMARKFONTNAMEARRAYReference",
      "WMARKSIZEARRAYReference",    "WMARKANGELARRAYReference",    "WMARKDENSITYARRAYReference",
      "WMARKSCALEARRAYReference",   "WMARKSIZERADIOARRAYReference", "WMARKHOFFSETARRAYReference",
      "WMARKVOFFSETARRAYReference", "WMARKHMMOFFSETARRAYReference", "WMARKVMMOFFSETARRAYReference"};
  return s;
}

// Any edition other than m15 gets the second prefix.
inline std::string Prefix(const std::string& edition) {
  return edition == "m15" ? "com.zor.qet.printsettings." : "com.zor.qoh.printsettings.";
}

inline std::string XmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return out;
}

// The ampersand entity is decoded last, so an escaped "&lt;", stored as "&amp;lt;", comes back as
// "&lt;" and not as "<". Searching on from p + 1 keeps a decoded ampersand from being decoded
// again.
inline std::string XmlUnescape(std::string s) {
  for (auto [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + 1)) s.replace(p, from.size(), to);
  }
  return s;
}

class Host {
 public:
  Host() {
    // mkdtemp fills in the X characters in place, so the template must be a writable array.
    char tmpl[] = "/tmp/wmtest.XXXXXX";
    root_ = mkdtemp(tmpl);
    mkdir((root_ + "/prefs").c_str(), 0700);
    mkdir((root_ + "/tmp").c_str(), 0700);
  }
  ~Host() { std::system(("rm -rf " + Quote(root_)).c_str()); }

  const std::string& root() const { return root_; }
  std::string tmpFolder() const { return root_ + "/tmp"; }
  std::string prefsFile() const { return root_ + "/prefs/AnyApplication.CurrentHost.plist"; }
  std::string bundle(const std::string& edition) const {
    return Env("ZOR_BUILD_DIR", "build") + "/plugins/watermark-" + edition + ".plugin";
  }
  static std::string fixture(const std::string& name) {
    return Env("ZOR_FIXTURES", "tests/fixtures") + "/watermark/" + name;
  }

  // Extra preference entries written with the next seed (raw plist XML).
  void addRawEntry(const std::string& xml) { raw_ += xml; }

  using Printers = std::vector<std::pair<std::string, std::vector<Stored>>>;

  // The store entries of each printer given: key = printer + prefix + suffix.
  static std::string storeEntries(const std::string& edition, const Printers& printers) {
    std::ostringstream x;
    for (const auto& [printer, records] : printers) {
      // The store is kept by column: one array per field, with entry i of every array belonging to
      // record i. Two records give 18 arrays of two strings; a printer without records still gets
      // its 18 keys, each with an empty array.
      for (size_t list = 0; list < Suffixes().size(); ++list) {
        x << "<key>" << XmlEscape(printer + Prefix(edition) + Suffixes()[list]) << "</key>\n<array>\n";
        for (const auto& r : records) x << "<string>" << XmlEscape(r.fields()[list]) << "</string>\n";
        x << "</array>\n";
      }
    }
    return x.str();
  }

  // Writes the store of each printer given.
  void seed(const std::string& edition, const Printers& printers) {
    // Replaces the whole file, so printers from an earlier seed are gone while raw entries are
    // written again. The temporary stream closes at the end of the statement, leaving the file
    // complete before a run starts.
    std::ofstream(prefsFile()) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                               << storeEntries(edition, printers) << raw_ << "</dict>\n</plist>\n";
  }

  // The stored list under key; absent: nullopt-like (present = false).
  std::vector<std::string> storedList(const std::string& key, bool* present = nullptr) const {
    // A file that does not exist reads as empty text, so the key is reported as absent.
    std::ifstream in(prefsFile());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    std::vector<std::string> out;
    const size_t k = s.find("<key>" + XmlEscape(key) + "</key>");
    if (present) *present = k != std::string::npos;
    if (k == std::string::npos) return out;
    size_t at = s.find('<', k + key.size() + 11);
    if (s.compare(at, 8, "<array/>") == 0) return out;
    // Bounds the scans below to this key's array; without it they would run on into the lists of
    // later keys.
    const size_t end = s.find("</array>", at);
    for (size_t p = s.find("<string>", at); p != std::string::npos && p < end; p = s.find("<string>", p + 1)) {
      const size_t e = s.find("</string>", p);
      out.push_back(XmlUnescape(s.substr(p + 8, e - p - 8)));
    }
    for (size_t p = s.find("<string/>", at); p != std::string::npos && p < end; p = s.find("<string/>", p + 1))
      out.push_back("");
    return out;
  }

  // Runs pdehost (a fixture PPD by name, or one by its absolute path);
  // answers standard output and error together. A run that hangs is ended
  // after a minute (exit code 124).
  std::string run(const std::string& edition, const std::string& ppd, const std::string& args,
                  const std::string& bundleDir = "") {
    const std::string build = Env("ZOR_BUILD_DIR", "build");
    const std::string ppdPath = !ppd.empty() && ppd[0] == '/' ? ppd : fixture(ppd);
    // args goes into the shell command unquoted so that it can carry several options; callers must
    // Quote the parts that need it.
    const std::string cmd = "ZOR_PREFS_ROOT=" + Quote(root_ + "/prefs") + " TMPDIR=" + Quote(tmpFolder()) +
                            " timeout 60 " + build + "/bin/pdehost --ppd " + Quote(ppdPath) + " --bundle " +
                            Quote(bundleDir.empty() ? bundle(edition) : bundleDir) + " --printer wm " + args +
                            " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    // pclose waits for the command to end and gives a wait status, not an exit code; exitCode()
    // decodes it.
    status_ = pclose(p);
    return out;
  }
  // Gives -1 when the shell was ended by a signal, and 0 before the first run.
  int exitCode() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

 private:
  std::string root_;
  std::string raw_;
  int status_ = 0;
};

// The value of a "[settings]" line; "<absent>" when the key is not there.
inline std::string Setting(const std::string& out, const std::string& key) {
  // The leading newline ties the key to the start of a line, so "size" does not match inside
  // "fontsize=".
  const std::string needle = "\n" + key + "=";
  const size_t p = out.find(needle);
  if (p == std::string::npos) return "<absent>";
  const size_t start = p + needle.size();
  // On a last line without a newline the length becomes huge and substr cuts it at the end of the
  // text. A key with nothing after the equals sign gives an empty string, distinct from
  // "<absent>".
  return out.substr(start, out.find('\n', start) - start);
}

inline bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

}  // namespace wmtest
