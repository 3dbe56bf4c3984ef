// The keys the watermark panel writes, handed as job options to the
// edition's prefilter (as the printing system does): the prefilter draws
// the watermark the panel described.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "WatermarkHost.h"

using namespace wmtest;

namespace {

std::string RunPrefilter(const std::string& edition, const std::string& options) {
  const std::string build = Env("ZOR_BUILD_DIR", "build");
  const std::string source = Env("ZOR_SOURCE_DIR", ".");
  const std::string cmd = "PPD=" + Quote(Host::fixture("wm-a4.ppd")) +
                          " ZOR_JOBCOPY_SWITCH=/nonexistent/zor-jobcopy-switch " + build + "/bin/prefilter-" +
                          edition + " 1 user title 1 " + Quote(options) + " " + Quote(source + "/samples/sample.ps") +
                          " 2>/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

}  // namespace

TEST(WatermarkEndToEnd, PrefiltersDrawTheWatermarkThePanelWrote) {
  struct Case {
    const char* edition;
    const char* text;
    const char* shown;
  } cases[] = {
      {"w15", "A(B)", "(A\\(B\\)) show"},
      {"w15", "50%", "(50%) show"},  // doubled by the panel, single after the prefilter's writer
      {"m15", "50%", "(50%) show"},
  };
  for (const auto& c : cases) {
    Host host;
    Stored s;
    s.name = "Red";
    s.text = c.text;
    s.density = "50";
    // The store of printer wm-a4 (the PPD's name is the printer).
    host.seed(c.edition, {{"wm-a4", {s}}});
    std::string options = host.run(c.edition, "wm-a4.ppd", "--printer wm-a4 -e 'select 1003 1' --options");
    while (!options.empty() && options.back() == '\n') options.pop_back();
    const std::string out = RunPrefilter(c.edition, options);
    EXPECT_TRUE(Has(out, "1.00 0.50 0.50 setrgbcolor\n")) << c.edition << " " << c.text << "\n" << options;
    EXPECT_TRUE(Has(out, "/Helvetica 72 selectfont\n")) << c.edition;
    EXPECT_TRUE(Has(out, std::string(c.shown) + "\n")) << c.edition << " " << c.text;
    EXPECT_TRUE(Has(out, "45 rotate\n"));
    // The written box (width and height keys) centred on the A4 sheet at 45
    // degrees gives the start point.
    const std::string prefix = Prefix(c.edition);
    auto key = [&](const std::string& name) {
      const size_t p = options.find(prefix + name + "=");
      return p == std::string::npos ? 0.0 : std::atof(options.c_str() + p + prefix.size() + name.size() + 2);
    };
    const double u = key("WMARKWidthTicket") / 2, t = key("WMARKHeightTicket") / 2, a = 45 * 3.1415926 / 180;
    char moveto[64];
    std::snprintf(moveto, sizeof moveto, "%.2f %.2f moveto\n", 297.5 - (u * std::cos(a) - t * std::sin(a)),
                  421 - (u * std::sin(a) + t * std::cos(a)));
    EXPECT_GT(u, 0);
    EXPECT_TRUE(Has(out, moveto)) << moveto << out.substr(0, 2000);
  }
}
