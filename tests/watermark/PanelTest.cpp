// The watermark panel as a person meets it in the dialog host: which
// printers get it, the stored watermarks it lists, and the print-settings
// keys it writes for the prefilters. Stores are seeded in a private
// preferences root; fonts come from the fixture configuration.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "WatermarkHost.h"

using namespace wmtest;

namespace {

// The fixture font: every advance 1233/2048 em, line height 2384/2048 em.
std::string MeasuredText(size_t chars, double size, double rate) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(static_cast<float>(chars * size * 1233 / 2048 / rate)));
  return buf;
}
std::string MeasuredHeight(double size, double rate) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(static_cast<float>(size * 2384 / 2048 / rate)));
  return buf;
}

Stored Text(const std::string& name, const std::string& text = "SAMPLE", const std::string& font = "Helvetica") {
  Stored s;
  s.name = name;
  s.text = text;
  s.font = font;
  return s;
}

// A 24-bit BMP of w x h pixels at the given pixels per metre.
void WriteBMP(const std::string& path, int32_t w, int32_t h, uint32_t ppm) {
  const uint32_t row = (w * 3 + 3) / 4 * 4;
  std::vector<uint8_t> d(54 + row * h, 0x80);
  std::fill(d.begin(), d.begin() + 54, 0);
  auto dw = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) d[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  d[0] = 'B';
  d[1] = 'M';
  dw(2, static_cast<uint32_t>(d.size()));
  dw(10, 54);
  dw(14, 40);
  dw(18, static_cast<uint32_t>(w));
  dw(22, static_cast<uint32_t>(h));
  d[26] = 1;
  d[28] = 24;
  dw(30, 0);
  dw(34, row * h);
  dw(38, ppm);
  dw(42, ppm);
  dw(46, 0);
  dw(50, 0);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), d.size());
}

// The library's escaped form read back ("/" and a decimal value per byte).
std::string Unescape(const std::string& escaped) {
  std::string out;
  for (size_t p = 0; p < escaped.size();) {
    const size_t q = escaped.find('/', p + 1);
    out.push_back(static_cast<char>(std::stoi(escaped.substr(p + 1, q == std::string::npos ? q : q - p - 1))));
    p = q == std::string::npos ? escaped.size() : q;
  }
  return out;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

uint32_t Dword(const std::string& d, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(d[at + i]);
  return v;
}

const std::string K = "com.zor.qoh.printsettings.";
const std::string M = "com.zor.qet.printsettings.";

}  // namespace

TEST(WatermarkOffer, PanelOnlyWithAttributeNibAndHelpPage) {
  Host host;
  struct Case {
    const char* ppd;
    bool panel;
  } cases[] = {
      {"wm-default01.ppd", true},   {"wm-default00.ppd", true}, {"wm-noattr.ppd", false},
      {"wm-nohelp.ppd", false},     {"wm-nonib.ppd", false},
  };
  for (const auto& c : cases) {
    const std::string out = host.run("w15", c.ppd, "");
    EXPECT_EQ(!Has(out, "no plug-in offered a panel"), c.panel) << c.ppd << "\n" << out;
  }
}

// The constraint cache file the PPD names is only tested for reading: a FIFO
// or a folder there is unreadable, and never blocks the dialog.
TEST(WatermarkOffer, ACacheFileThatIsNoRegularFileDoesNotBlock) {
  Host host;
  const std::string fifo = host.root() + "/cdf-fifo";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  std::ifstream in(Host::fixture("wm-default01.ppd"));
  std::stringstream ppd;
  ppd << in.rdbuf();
  for (const std::string& target : {fifo, host.root()}) {
    const std::string path = host.root() + "/cdf.ppd";
    std::ofstream(path) << ppd.str() << "*ZRXCDFSetting: \"" << target << "\"\n";
    for (const char* edition : {"w15", "m15"}) {
      SCOPED_TRACE(std::string(edition) + " " + target);
      const std::string out = host.run(edition, path, "--dump");
      EXPECT_EQ(host.exitCode(), 0) << out;
      EXPECT_FALSE(Has(out, "no plug-in offered a panel")) << out;
    }
  }
}

TEST(WatermarkOffer, ProductTypeDecidesWhetherPicturesMayBeChosen) {
  Host host;
  Stored picture = Text("Logo", "logo.bmp", "");
  picture.type = "1";
  picture.path = host.root() + "/logo.bmp";
  WriteBMP(picture.path, 4, 2, 2835);
  host.seed("w15", {{"wm", {Text("Draft"), picture}}});
  // A product the table does not hold gets type 0, as Default00 does: the
  // picture watermark's item is disabled. Its nib is added to a copy of the
  // bundle.
  const std::string copy = host.root() + "/watermark-w15.plugin";
  std::system(("cp -r " + Quote(host.bundle("w15")) + " " + Quote(copy) + " && cp " +
               Quote(copy + "/Contents/Resources/ZRWaterMark_Default01.nib.json") + " " +
               Quote(copy + "/Contents/Resources/ZRWaterMark_Special.nib.json"))
                  .c_str());
  struct Case {
    const char* ppd;
    const char* bundle;
    const char* items;
  } cases[] = {
      {"wm-default01.ppd", "", "items=[\"None\",\"Draft\",\"Logo\"]"},
      {"wm-default00.ppd", "", "items=[\"None\",\"Draft\",\"Logo\"(disabled)]"},
      {"wm-otherproduct.ppd", "copy", "items=[\"None\",\"Draft\",\"Logo\"(disabled)]"},
  };
  for (const auto& c : cases) {
    const std::string out = host.run("w15", c.ppd, "--dump", *c.bundle ? copy : "");
    EXPECT_TRUE(Has(out, c.items)) << c.ppd << "\n" << out;
  }
  // A stored choice of the disabled picture comes back as "None".
  const std::string out = host.run("w15", "wm-default00.ppd", "--settings " + Quote(K + "WMARKNameTicket=Logo"));
  EXPECT_EQ(Setting(out, K + "WMARKNameTicket"), "");
}

TEST(WatermarkPane, NoneDisablesEditAndDeleteAndWritesOnlyTheControlKeys) {
  Host host;
  host.seed("w15", {{"wm", {Text("Draft")}}});
  std::string out = host.run("w15", "wm-default01.ppd", "--dump");
  EXPECT_TRUE(Has(out, "button tag=1004 title=\"Edit...\" enabled=0")) << out;
  EXPECT_TRUE(Has(out, "button tag=1005 title=\"Delete\" enabled=0"));
  EXPECT_EQ(Setting(out, K + "WMARKNameTicket"), "");
  EXPECT_EQ(Setting(out, K + "WMARKOptionsTicket"), "1");
  EXPECT_EQ(Setting(out, K + "WMARKOnlyFirstTicket"), "0");
  EXPECT_EQ(Setting(out, K + "WMARKTypeTicket"), "<absent>");
  EXPECT_TRUE(Has(out, "[summary \"Watermark\"]\n[alerts]")) << "nothing summarised for None";

  out = host.run("w15", "wm-default01.ppd", "--dump -e 'select 1003 1' -e 'check 1009 on'");
  EXPECT_TRUE(Has(out, "button tag=1004 title=\"Edit...\" enabled=1")) << out;
  EXPECT_TRUE(Has(out, "button tag=1005 title=\"Delete\" enabled=1"));
  EXPECT_EQ(Setting(out, K + "WMARKNameTicket"), "Draft");
  EXPECT_TRUE(Has(out, "[summary \"Watermark\"]\nWatermark: Draft\nFirst Page Only: On\n")) << out;

  // Back to None: the keys of the earlier choice stay, the empty name says
  // there is no watermark.
  out = host.run("w15", "wm-default01.ppd",
                 "--settings " + Quote(K + "WMARKNameTicket=Draft " + K + "WMARKTypeTicket=0") +
                     " -e 'select 1003 0'");
  EXPECT_EQ(Setting(out, K + "WMARKNameTicket"), "");
  EXPECT_EQ(Setting(out, K + "WMARKTypeTicket"), "0");
}

TEST(WatermarkPane, NewAtTheLimitShowsTheAlert) {
  Host host;
  std::vector<Stored> many;
  for (int i = 0; i < 32; ++i) many.push_back(Text("W" + std::to_string(i)));
  host.seed("w15", {{"wm", many}});
  const std::string out = host.run("w15", "wm-default01.ppd", "-e 'click 1006'");
  EXPECT_TRUE(Has(out, "informative=\"You cannot make more than 32 watermarks.\"")) << out;
  EXPECT_TRUE(Has(out, "buttons=[\"OK\"]"));
  EXPECT_TRUE(Has(out, "AlertIcon.png"));
}

TEST(WatermarkStore, ListsAreReadPerPrinterAndRepairedWhenUneven) {
  Host host;
  host.addRawEntry("<key>other" + K + "WMARKNAMEARRAYReference</key><array><string>X</string><integer>3</integer>"
                   "<string>Y</string></array>\n");
  host.seed("w15", {{"wm", {Text("A"), Text("B")}}, {"wmB", {Text("OnlyB")}}});
  // A name list longer than the others is cut to their length.
  std::string plist = ReadAll(host.prefsFile());
  const std::string key = "<key>wm" + K + "WMARKNAMEARRAYReference</key>\n<array>\n";
  plist.replace(plist.find(key), key.size(), key + "<string>Extra</string>\n");
  std::ofstream(host.prefsFile()) << plist;
  EXPECT_TRUE(Has(host.run("w15", "wm-default01.ppd", "--dump"), "items=[\"None\",\"Extra\",\"A\"]"));
  // Each printer has its own store; printer "other" has a name list broken
  // by a number and no other lists: nothing usable.
  EXPECT_TRUE(Has(host.run("w15", "wm-default01.ppd", "--dump --printer wmB"), "items=[\"None\",\"OnlyB\"]"));
  EXPECT_TRUE(Has(host.run("w15", "wm-default01.ppd", "--dump --printer other"), "items=[\"None\"]"));
  EXPECT_TRUE(Has(host.run("w15", "wm-default01.ppd", "--dump --printer nobody"), "items=[\"None\"]"));
}

TEST(WatermarkStore, AListWithATextThatIsNotUTF8EndsThereSoTheListsStayInStep) {
  Host host;
  Stored second = Text("B");
  second.size = "\xff" "36";  // not UTF-8: could never be stored back
  host.seed("w15", {{"wm", {Text("A"), second, Text("C")}}});
  // The size list ends before B's size, so the store holds A alone; deleting
  // it leaves every list empty, none with sizes of watermarks gone.
  std::string out = host.run("w15", "wm-default01.ppd", "--dump -e 'select 1003 1' -e 'click 1005'");
  EXPECT_TRUE(Has(out, "items=[\"None\"]")) << out;
  for (size_t list = 0; list < Suffixes().size(); ++list)
    EXPECT_TRUE(host.storedList("wm" + K + Suffixes()[list]).empty()) << Suffixes()[list];
}

TEST(WatermarkStore, DeletingTheSecondOfThreeIsStoredWhenTheDialogCloses) {
  Host host;
  Stored third = Text("C", "THIRD", "Courier");
  third.angle = "90";
  host.seed("w15", {{"wm", {Text("A"), Text("B"), third}}, {"wmB", {Text("Other")}}});
  const std::string out = host.run("w15", "wm-default01.ppd", "--dump -e 'select 1003 2' -e 'click 1005'");
  EXPECT_TRUE(Has(out, "items=[\"None\",\"A\",\"C\"]")) << out;
  EXPECT_TRUE(Has(out, "button tag=1004 title=\"Edit...\" enabled=0")) << "None chosen after the delete";
  for (size_t list = 0; list < Suffixes().size(); ++list)
    EXPECT_EQ(host.storedList("wm" + K + Suffixes()[list]).size(), 2u) << Suffixes()[list];
  EXPECT_EQ(host.storedList("wm" + K + "WMARKTEXTARRAYReference"), (std::vector<std::string>{"SAMPLE", "THIRD"}));
  EXPECT_EQ(host.storedList("wm" + K + "WMARKANGELARRAYReference"), (std::vector<std::string>{"45", "90"}));
  EXPECT_EQ(host.storedList("wmB" + K + "WMARKNAMEARRAYReference"), (std::vector<std::string>{"Other"}));
}

TEST(WatermarkKeys, TextWatermarkKeysInOrderAndForm) {
  Host host;
  host.seed("w15", {{"wm", {Text("Red")}}});
  const std::string out = host.run("w15", "wm-default01.ppd", "--paper 595 842 -e 'select 1003 1'");
  const std::pair<const char*, std::string> expected[] = {
      {"WMARKTypeTicket", "0"},
      {"WMARKColorRTicket", "1.000000"},
      {"WMARKColorGTicket", "0.000000"},
      {"WMARKColorBTicket", "0.000000"},
      {"WMARKColorATicket", "1.000000"},
      {"WMARKFontSizeTicket", "72.000000"},
      {"WMARKAngleTicket", "45"},
      {"WMARKDensityTicket", "25"},
      {"WMARKScaleTicket", "100"},
      {"WMARKOrientationTicket", "1"},
      {"WMARKPaperHeightTicket", "842"},
      {"WMARKPaperWidthTicket", "595"},
      {"WMARKFontTicket", "Helvetica"},
      {"WMARKFontTypeTicket", "0"},
      {"WMARKTextTicket", "(SAMPLE)"},
      {"WMARKhOffsetTicket", "0.00"},
      {"WMARKvOffsetTicket", "0.00"},
      // Helvetica is present through the fixture's strong alias.
      {"WMARKWidthTicket", MeasuredText(6, 72, 1.0067)},
      {"WMARKHeightTicket", MeasuredHeight(72, 1.6393)},
      {"WMARKNameTicket", "Red"},
      {"WMARKFilePathTicket", "<absent>"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(Setting(out, K + key), value) << key << "\n" << out;
}

TEST(WatermarkKeys, PaperFromPageFormatOrMarkedPageSize) {
  Host host;
  host.seed("w15", {{"wm", {Text("Red")}}});
  struct Case {
    const char* ppd;
    std::string args;
    const char* height;
    const char* width;
  } cases[] = {
      {"wm-default01.ppd", "--paper 1000 1400", "1383", "935"},  // clamped
      {"wm-default01.ppd", "--paper 100.9 200.7", "200", "100"},  // fraction cut
      {"wm-a4.ppd", "--paper 612 792", "842", "595"},             // the page size's own sheet
      {"wm-custom.ppd", "--settings com.apple.print.PageToPaperMappingMediaName=Custom_300x400", "400", "300"},
  };
  for (const auto& c : cases) {
    const std::string out = host.run("w15", c.ppd, c.args + " -e 'select 1003 1'");
    EXPECT_EQ(Setting(out, K + "WMARKPaperHeightTicket"), c.height) << c.ppd << " " << c.args << "\n" << out;
    EXPECT_EQ(Setting(out, K + "WMARKPaperWidthTicket"), c.width) << c.ppd << " " << c.args;
  }
}

TEST(WatermarkKeys, TextFormsPerFontTypeAndEdition) {
  Host host;
  struct Case {
    const char* edition;
    const char* text;
    const char* font;
    const char* written;
  } cases[] = {
      {"w15", "A(B)", "Helvetica", "/40/65/92/40/66/92/41/41"},  // backslashes force the escaped form
      {"w15", "50%", "Helvetica", "(50%%)"},
      {"m15", "50%", "Helvetica", "(50%)"},
      {"w15", "AB", "Jun101-Light-78-RKSJ-H", "<4142>"},
      {"m15", "\xE3\x81\x82", "Ryumin-Light-78-RKSJ-H", "<82a0>"},
      // Shift-JIS bytes in a Latin font are not UTF-8: written escaped.
      {"m15", "\xE3\x81\x82", "Courier", "/40/130/160/41"},
      {"w15", "a~b", "Courier", "(a~b)"},
  };
  for (const auto& c : cases) {
    host.seed(c.edition, {{"wm", {Text("T", c.text, c.font)}}});
    const std::string out = host.run(c.edition, "wm-default01.ppd", "-e 'select 1003 1'");
    EXPECT_EQ(Setting(out, Prefix(c.edition) + "WMARKTextTicket"), c.written) << c.edition << " " << c.text;
  }
}

TEST(WatermarkKeys, NamesAndTheirPresetsRoundTrip) {
  Host host;
  // w15 writes the name in the escaped form when it must; m15 in hexadecimal.
  host.seed("w15", {{"wm", {Text("Plain"), Text("It's")}}});
  std::string out = host.run("w15", "wm-default01.ppd", "-e 'select 1003 2'");
  EXPECT_EQ(Setting(out, K + "WMARKNameTicket"), "/73/116/39/115");
  out = host.run("w15", "wm-default01.ppd", "--settings " + Quote(K + "WMARKNameTicket=/73/116/39/115"));
  EXPECT_EQ(Setting(out, K + "WMARKNameTicket"), "/73/116/39/115") << "the saved choice is found again";

  host.seed("m15", {{"wm", {Text("ABC"), Text("\xE3\x81\x82\xE3\x81\x84")}}});
  out = host.run("m15", "wm-default01.ppd", "-e 'select 1003 1'");
  EXPECT_EQ(Setting(out, M + "WMARKNameTicket"), "414243");
  out = host.run("m15", "wm-default01.ppd", "-e 'select 1003 2'");
  EXPECT_EQ(Setting(out, M + "WMARKNameTicket"), "e38182e38184");
  out = host.run("m15", "wm-default01.ppd", "--settings " + M + "WMARKNameTicket=414243 --dump");
  EXPECT_EQ(Setting(out, M + "WMARKNameTicket"), "414243");
  EXPECT_TRUE(Has(out, "popup tag=1003 items=[\"None\",\"ABC\",\"\xE3\x81\x82\xE3\x81\x84\"] value=\"1\"")) << out;
}

TEST(WatermarkKeys, OffsetsInPointsClampedToHalfThePaper) {
  Host host;
  struct Case {
    const char* unit;
    const char* h;
    const char* v;
    const char* orientation;
    const char* hWritten;
    const char* vWritten;
  } cases[] = {
      {"0", "20", "0", "1", "144.00", "0.00"},
      {"0", "50", "-500", "1", "296.50", "-420.00"},  // half width 297.5, half height 421
      {"0", "-500", "500", "1", "-296.50", "420.00"},
      {"1", "-10", "10", "1", "-28.35", "28.35"},
      {"0", "50", "50", "2", "360.00", "296.50"},     // landscape swaps the halves
      {"0", "50", "50", "4", "360.00", "296.50"},
  };
  for (const auto& c : cases) {
    Stored s = Text("P");
    s.unit = c.unit;
    (std::string(c.unit) == "1" ? s.hmm : s.h) = c.h;
    (std::string(c.unit) == "1" ? s.vmm : s.v) = c.v;
    // The other unit's values must not be read.
    (std::string(c.unit) == "1" ? s.h : s.hmm) = "999";
    host.seed("w15", {{"wm", {s}}});
    const std::string out =
        host.run("w15", "wm-default01.ppd", std::string("--paper 595 842 --orientation ") + c.orientation +
                                                " -e 'select 1003 1'");
    EXPECT_EQ(Setting(out, K + "WMARKhOffsetTicket"), c.hWritten) << c.h << " " << c.orientation;
    EXPECT_EQ(Setting(out, K + "WMARKvOffsetTicket"), c.vWritten) << c.v << " " << c.orientation;
    EXPECT_EQ(Setting(out, K + "WMARKOrientationTicket"), c.orientation);
  }
}

TEST(WatermarkKeys, TextMeasuredInTheScreenFontOrCourier) {
  Host host;
  struct Case {
    const char* font;
    const char* printer;
    double xRate, yRate;
  } cases[] = {
      {"Times-Roman", "Times-Roman", 1.0132, 1.7843},   // screen font "Times Roman" present
      {"AlbertusMT", "AlbertusMT", 1.0495, 1.2065},     // "Albertus MT" absent: Courier
      {"StoneSans", "StoneSans", 1.0, 1.0},             // outside the table: own name, rates 1
  };
  for (const auto& c : cases) {
    Stored s = Text("M", "Hello", c.font);
    s.size = "36.700000";  // measured at the size taken as an integer
    host.seed("w15", {{"wm", {s}}});
    const std::string out = host.run("w15", "wm-default01.ppd", "-e 'select 1003 1'");
    EXPECT_EQ(Setting(out, K + "WMARKFontTicket"), c.printer);
    EXPECT_EQ(Setting(out, K + "WMARKFontTypeTicket"), "0");
    EXPECT_EQ(Setting(out, K + "WMARKWidthTicket"), MeasuredText(5, 36, c.xRate)) << c.font;
    EXPECT_EQ(Setting(out, K + "WMARKHeightTicket"), MeasuredHeight(36, c.yRate)) << c.font;
  }
}

// The screen font is fontconfig's best face for the family and style its
// name means: "Palatino Roman" and "Palatino" are the fixture's regular
// DejaVu Serif (through the strong alias Palatino), not the bold face listed
// first nor Courier; "Palatino-Bold" is the bold face.
// Where neither the screen font nor the stand-in Courier exists, fontconfig's
// own substitute measures the text: never a width or height of 0.
TEST(WatermarkKeys, TextMeasuredInTheBestFaceOrASubstitute) {
  Host host;
  struct Case {
    const char* font;
    const char* config;  // fixture font configuration
    const char* width;   // "" : any but 0
    const char* height;
  } cases[] = {
      // DejaVu Serif "Hello" at 36: 97.40 x 41.91 points, bold 108.28 x 42.29.
      {"Palatino-Roman", "fonts.conf", "84.39", "24.53"},  // screen font "Palatino Roman", rates 1.1542, 1.7081
      {"Palatino", "fonts.conf", "97.40", "41.91"},        // outside the table: own name, rates 1
      {"Palatino-Bold", "fonts.conf", "108.28", "42.29"},
      {"Helvetica", "fonts-plain.conf", "", ""},
      {"StoneSans", "fonts-plain.conf", "", ""},
  };
  const std::string fonts = Env("ZOR_FIXTURES", "tests/fixtures") + "/fonts/";
  const std::string saved = Env("FONTCONFIG_FILE", "");
  for (const auto& c : cases) {
    Stored s = Text("M", "Hello", c.font);
    s.size = "36.000000";
    host.seed("w15", {{"wm", {s}}});
    setenv("FONTCONFIG_FILE", (fonts + c.config).c_str(), 1);
    const std::string out = host.run("w15", "wm-default01.ppd", "-e 'select 1003 1'");
    const std::string width = Setting(out, K + "WMARKWidthTicket");
    const std::string height = Setting(out, K + "WMARKHeightTicket");
    if (*c.width) {
      EXPECT_EQ(width, c.width) << c.font << "\n" << out;
      EXPECT_EQ(height, c.height) << c.font;
    } else {
      EXPECT_GT(std::atof(width.c_str()), 1.0) << c.font << " " << c.config << "\n" << out;
      EXPECT_GT(std::atof(height.c_str()), 1.0) << c.font << " " << c.config;
    }
  }
  setenv("FONTCONFIG_FILE", saved.c_str(), 1);
}

TEST(WatermarkKeys, PictureWatermarkWritesAPrivateBottomUpCopy) {
  Host host;
  Stored pic;
  pic.name = "Logo";
  pic.text = "logo.bmp";
  pic.path = host.root() + "/logo.bmp";
  pic.type = "1";
  pic.font = "";
  pic.red = pic.green = "0.000000";
  pic.blue = "1.000000";
  pic.scale = "250";
  WriteBMP(pic.path, 20, 10, 5669);  // about 144 dpi: about 10 x 5 points
  host.seed("w15", {{"wm", {pic}}});
  std::string out = host.run("w15", "wm-default01.ppd", "-e 'select 1003 1'");
  // A path begins with "/": the library writes it escaped.
  const std::string copy = Unescape(Setting(out, K + "WMARKFilePathTicket"));
  ASSERT_EQ(copy.rfind(host.tmpFolder() + "/", 0), 0u) << out;
  struct stat st;
  ASSERT_EQ(stat(copy.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string bmp = ReadAll(copy);
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(static_cast<int32_t>(Dword(bmp, 22)), 10) << "bottom-up rows";
  EXPECT_EQ(Dword(bmp, 28) & 0xFFFF, 24u);
  EXPECT_EQ(Dword(bmp, 38), 2835u);
  EXPECT_EQ(Setting(out, K + "WMARKTypeTicket"), "1");
  EXPECT_EQ(Setting(out, K + "WMARKColorBTicket"), "1.000000");
  EXPECT_EQ(Setting(out, K + "WMARKScaleTicket"), "250");
  EXPECT_EQ(Setting(out, K + "WMARKhOffsetTicket"), "0.00");
  EXPECT_EQ(Setting(out, K + "WMARKvOffsetTicket"), "0.00");
  char size[64];
  std::snprintf(size, sizeof size, "%f", 20 * 72 / (5669 * 0.0254));
  EXPECT_EQ(Setting(out, K + "WMARKWidthTicket"), size);
  std::snprintf(size, sizeof size, "%f", 10 * 72 / (5669 * 0.0254));
  EXPECT_EQ(Setting(out, K + "WMARKHeightTicket"), size);
  for (const char* key : {"WMARKFontTicket", "WMARKFontTypeTicket", "WMARKTextTicket"})
    EXPECT_EQ(Setting(out, K + key), "<absent>") << key;

  // A text watermark makes no file; a picture that no longer loads writes
  // none of the watermark's keys and the list comes back as "None".
  host.seed("w15", {{"wm", {Text("T"), pic}}});
  std::system(("rm -f " + Quote(host.tmpFolder()) + "/*").c_str());
  out = host.run("w15", "wm-default01.ppd", "-e 'select 1003 1'");
  EXPECT_EQ(std::system(("test -z \"$(ls -A " + Quote(host.tmpFolder()) + ")\"").c_str()), 0);
  std::remove(pic.path.c_str());
  out = host.run("w15", "wm-default01.ppd", "-e 'select 1003 2'");
  EXPECT_EQ(Setting(out, K + "WMARKTypeTicket"), "<absent>") << out;
  EXPECT_EQ(Setting(out, K + "WMARKNameTicket"), "Logo");
  out = host.run("w15", "wm-default01.ppd", "--dump --settings " + K + "WMARKNameTicket=Logo");
  EXPECT_EQ(Setting(out, K + "WMARKNameTicket"), "");
}

TEST(WatermarkKeys, LongTextStaysAClosedStringWithinTheValueLimit) {
  Host host;
  // 200 "(" characters escape to 400 bytes: cut between characters, closed.
  host.seed("w15", {{"wm", {Text("L", std::string(200, '('), "Courier")}}});
  const std::string out = host.run("w15", "wm-default01.ppd", "-e 'select 1003 1'");
  const std::string ps = Unescape(Setting(out, K + "WMARKTextTicket"));
  EXPECT_LE(ps.size(), 255u);
  EXPECT_EQ(ps.front(), '(');
  EXPECT_EQ(ps.back(), ')');
  EXPECT_NE(ps[ps.size() - 2], '\\') << "no half escape before the close";
}

// The two editions' plug-ins share the panel's code, each its own hidden
// copy with its own edition: in one dialog host each must write exactly
// what it writes alone (its prefix, its text and name forms).
TEST(WatermarkEditions, BothInOneHostEachKeepsItsOwnEdition) {
  Host host;
  host.addRawEntry(Host::storeEntries("m15", {{"wm", {Text("ABC", "50%")}}}));
  host.seed("w15", {{"wm", {Text("Fifty", "50%")}}});
  const std::string choose = "-e 'select 1003 1'";
  const std::string w15 = host.run("w15", "wm-default01.ppd", choose);
  const std::string m15 = host.run("m15", "wm-default01.ppd", choose);
  const std::string both = host.run("w15", "wm-default01.ppd",
                                    "--bundle " + Quote(host.bundle("m15")) +
                                        " -e 'panel 1' -e 'select 1003 1' -e 'panel 2' -e 'select 1003 1'");
  ASSERT_EQ(host.exitCode(), 0) << both;

  // Each alone, in its own forms.
  EXPECT_EQ(Setting(w15, K + "WMARKTextTicket"), "(50%%)") << w15;
  EXPECT_EQ(Setting(w15, K + "WMARKNameTicket"), "Fifty");
  EXPECT_EQ(Setting(m15, M + "WMARKTextTicket"), "(50%)") << m15;
  EXPECT_EQ(Setting(m15, M + "WMARKNameTicket"), "414243");

  // Together: the same settings under each prefix.
  auto settingsOf = [](const std::string& out, const std::string& prefix) {
    std::vector<std::string> lines;
    const size_t section = out.find("[settings]");
    std::istringstream in(section == std::string::npos ? std::string() : out.substr(section));
    for (std::string line; std::getline(in, line);)
      if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    return lines;
  };
  ASSERT_FALSE(settingsOf(w15, K).empty()) << w15;
  ASSERT_FALSE(settingsOf(m15, M).empty()) << m15;
  EXPECT_EQ(settingsOf(both, K), settingsOf(w15, K)) << both;
  EXPECT_EQ(settingsOf(both, M), settingsOf(m15, M)) << both;
}
