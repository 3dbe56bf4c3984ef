/*
 * Checks how a plug-in bundle is read: its strings tables, information dictionary, resources,
 * registration by identifier and property-list files. The table tests parse texts in memory, the
 * first bundle tests open a fixture folder that is only read, and the TempBundle tests write their
 * own small bundle under /tmp and remove it afterwards. Running through them is one rule: failures
 * answer a status, and bad input is refused whole. Registered bundles and the main bundle are
 * shared by the whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <limits>
#include <string>
#include <vector>

#include "platform/bundle/Bundle.h"

namespace zor {
namespace {

std::string fixtureBundle() {
  // Without the variable the path is relative, so the tests must then run from the folder that
  // holds "tests".
  const char* f = getenv("ZOR_FIXTURES");
  return std::string(f ? f : "tests/fixtures") + "/platform/Sample.plugin";
}

void writeFile(const std::string& path, const std::string& bytes) {
  // Binary mode keeps NULs and UTF-16 bytes as given, and truncating lets a test replace a file it
  // wrote before.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void removeTree(const std::string& path) {
  struct stat st;
  // lstat looks at a link itself, so a symbolic link is unlinked below and the folder it points to
  // is left alone. A path that does not exist is passed over.
  if (lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    if (DIR* d = opendir(path.c_str())) {
      while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        // Every folder lists itself and its parent; following those would never end or would climb
        // out of the tree. The entries must go first because rmdir removes only an empty folder.
        if (n != "." && n != "..") removeTree(path + "/" + n);
      }
      closedir(d);
    }
    rmdir(path.c_str());
  } else {
    unlink(path.c_str());
  }
}

// UTF-16 bytes with a byte-order mark from ASCII/BMP text given as UTF-16 units.
std::string utf16(const std::u16string& text, bool bigEndian) {
  // The mark tells the reader the byte order: U+00E9 follows as E9 00 after FF FE, and as 00 E9
  // after FE FF. Surrogates are written as the units they are, so a test can also build broken
  // pairs.
  std::string out = bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
  for (char16_t u : text) {
    char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    if (bigEndian) {
      out += hi;
      out += lo;
    } else {
      out += lo;
      out += hi;
    }
  }
  return out;
}

// Gives each test a fresh bundle skeleton with no Info.plist, so a test writes just the parts it
// is about.
class TempBundle : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be an array and not a pointer to
    // a literal.
    char tmpl[] = "/tmp/zor-bundle-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    base_ = tmpl;
    // The bundle sits one level down, which leaves base_ for files outside it and as an existing
    // folder that is no bundle.
    path_ = base_ + "/Temp.plugin";
    mkdir(path_.c_str(), 0700);
    mkdir((path_ + "/Contents").c_str(), 0700);
    mkdir((path_ + "/Contents/Resources").c_str(), 0700);
  }
  void TearDown() override {
    // Registered bundles outlive the test that loaded them; left in place, a later test could find
    // one whose folder is gone.
    unregisterAllBundles();
    removeTree(base_);
  }
  // The path counts from Contents, and its folder must exist: only Contents and Contents/Resources
  // are made.
  void put(const std::string& rel, const std::string& bytes) {
    writeFile(path_ + "/Contents/" + rel, bytes);
  }
  std::string base_, path_;
};

// ---------------------------------------------------------------------------
// Strings-table syntax

TEST(StringsTable, ParsesEntriesCommentsAndEscapes) {
  std::map<std::string, std::string> t;
  ASSERT_EQ(noErr, parseStringsTable(
                       "\xEF\xBB\xBF/* c */ \"a\" /* between */ = // line\n \"b\" ;\n"
                       "\"esc\" = \"\\n\\t\\r\\\"\\\\\\'\\U00E9\\u00FC\\UD83D\\UDE00\\101\";\n"
                       "bare.key-1/x = value_2;\n"
                       "\"solo\";\n"
                       "\"d\" = \"1\"; \"d\" = \"2\";\n"
                       "\"\" = \"empty key\";",
                       &t));
  EXPECT_EQ("b", t["a"]);
  // The literal is split before "A" because A is a hex digit and would be read as part of the \x80
  // escape.
  EXPECT_EQ("\n\t\r\"\\'\xC3\xA9\xC3\xBC\xF0\x9F\x98\x80" "A", t["esc"]);
  EXPECT_EQ("value_2", t["bare.key-1/x"]);
  // A key with no value stands for itself, and of two equal keys the later one wins. That leaves 6
  // entries from 7 statements.
  EXPECT_EQ("solo", t["solo"]);
  EXPECT_EQ("2", t["d"]);
  EXPECT_EQ("empty key", t[""]);
  EXPECT_EQ(6u, t.size());

  // The map still holds those 6 entries, so finding it empty shows that a successful parse
  // replaces the contents and does not add to them.
  ASSERT_EQ(noErr, parseStringsTable("", &t));
  EXPECT_TRUE(t.empty());
  ASSERT_EQ(noErr, parseStringsTable("  /* only a comment */ // and another", &t));
  EXPECT_TRUE(t.empty());
}

TEST(StringsTable, ReadsUTF16WithByteOrderMark) {
  // The first value has real characters in the file, the second an escape spelled out in UTF-16.
  // Both come out as UTF-8: U+65E5 becomes E6 97 A5 and U+2019 becomes E2 80 99.
  const std::u16string text = u"\"k\" = \"\u65E5\u672C \u00E9\";\n\"x\" = \"\\U2019\";";
  for (bool be : {false, true}) {
    std::map<std::string, std::string> t;
    ASSERT_EQ(noErr, parseStringsTable(utf16(text, be), &t)) << be;
    EXPECT_EQ("\xE6\x97\xA5\xE6\x9C\xAC \xC3\xA9", t["k"]);
    EXPECT_EQ("\xE2\x80\x99", t["x"]);
  }
  // Surrogate pair in the file itself.
  std::map<std::string, std::string> t;
  // The file holds two units, D83D and DE00, which must join into one four-byte UTF-8 character
  // and not become two of three bytes each.
  ASSERT_EQ(noErr, parseStringsTable(utf16(u"\"e\"=\"\U0001F600\";", false), &t));
  EXPECT_EQ("\xF0\x9F\x98\x80", t["e"]);
}

TEST(StringsTable, PropertyListFormOfATable) {
  std::map<std::string, std::string> t;
  // A table may also be an XML property list, told from the quoted form by its content; entities
  // such as &lt; are decoded.
  ASSERT_EQ(noErr, parseStringsTable(
                       "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Alert OK Btn</key>"
                       "<string>OK</string><key>Amp</key><string>&lt;&amp;&gt;</string></dict></plist>",
                       &t));
  EXPECT_EQ("OK", t["Alert OK Btn"]);
  EXPECT_EQ("<&>", t["Amp"]);
  // Only a dictionary of texts is a table.
  EXPECT_EQ(kBadFormatErr,
            parseStringsTable("<plist version=\"1.0\"><dict><key>n</key><integer>1</integer>"
                              "</dict></plist>", &t));
  EXPECT_EQ(kBadFormatErr, parseStringsTable("<plist version=\"1.0\"><array/></plist>", &t));
  EXPECT_EQ(kBadFormatErr, parseStringsTable("<?xml version=\"1.0\"?><plist><dict>", &t));
}

TEST(StringsTable, MalformedInputIsRefusedWhole) {
  // A plain literal ends at its first NUL, so the odd-length case is the three bytes FF FE 22. The
  // cases that need a NUL inside give their length instead: 6 bytes for the unpaired D800 followed
  // by "A", and 95 for the whole property list.
  const std::vector<std::string> bad = {
      "\"a\" = \"b\"",                   // no semicolon
      "\"a\" = \"b;",                    // unterminated text
      "\"a\" = \"b\"; /* open comment",  // unterminated comment
      "\"a\" \"b\";",                    // no '='
      "\"a\" = ;",                       // no value
      "= \"b\";",                        // no key
      "\"a\" = \"\\UD800\";",            // lone high surrogate
      "\"a\" = \"\\UDC00\";",            // lone low surrogate
      "\"a\" = \"\\U12G4\";",            // bad hex
      "\"a\" = \"\\U00\";",              // short hex
      "\"a\" = \"\\U0000\";",            // NUL
      "\"a\" = \"b\\",                   // escape at end
      "\"a\" = \"\xFF\";",               // invalid UTF-8
      "\"a\" = \"\xC0\xA2\";",           // overlong UTF-8
      "\xFF\xFE\"\0",                    // odd-length UTF-16
      std::string("\xFF\xFE\x00\xD8\x41\x00", 6),  // unpaired surrogate in UTF-16
      "\"a\" = \"b\"; garbage",
      // The property-list form with a NUL byte inside a text.
      std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>b\0c</string>"
                  "</dict></plist>", 95),
  };
  for (const auto& b : bad) {
    // The map starts with an entry to show that a refused table leaves the caller's map alone,
    // even where good entries came before the fault.
    std::map<std::string, std::string> t = {{"keep", "me"}};
    EXPECT_EQ(kBadFormatErr, parseStringsTable(b, &t)) << testing::PrintToString(b);
    EXPECT_EQ(1u, t.count("keep"));
  }
}

// ---------------------------------------------------------------------------
// A bundle on disk

TEST(Bundle, OpensTheFixtureAndReadsItsInformationDictionary) {
  std::shared_ptr<Bundle> b;
  ASSERT_EQ(noErr, Bundle::open(fixtureBundle(), &b));
  EXPECT_EQ("com.zor.test.pde.Sample", b->identifier());
  EXPECT_EQ(fixtureBundle() + "/Contents/Linux/Sample.so", b->executablePath());
  std::string v;
  ASSERT_EQ(noErr, b->infoString("CFBundleShortVersionString", &v));
  EXPECT_EQ("1.2", v);
  ASSERT_EQ(noErr, b->infoString("CFBundleHelpBookName", &v));
  EXPECT_EQ("Sample Help", v);
  // The key exists but holds an array, and asking for it as a text answers the same status as a
  // key that is absent.
  EXPECT_EQ(kKeyNotFound, b->infoString("PMPPDKeysSupported", &v));  // not a text
  EXPECT_EQ(kKeyNotFound, b->infoString("Default03", &v));

  std::vector<std::string> keys;
  ASSERT_TRUE(b->infoValue("PMPPDKeysSupported")->toStringArray(&keys));
  EXPECT_EQ((std::vector<std::string>{"ZRStaple", "ZRPunch"}), keys);
  const PlistValue* mode = b->infoValue("Default00");
  ASSERT_NE(nullptr, mode);
  // An array inside an array: the inner one converts to texts, the outer does not, and an index
  // past the end gives null.
  ASSERT_NE(nullptr, mode->at(0));
  ASSERT_TRUE(mode->at(0)->toStringArray(&keys));
  EXPECT_EQ((std::vector<std::string>{"ZRBooklet", "ZRFold"}), keys);
  EXPECT_EQ(nullptr, mode->at(1));
  EXPECT_FALSE(mode->toStringArray(&keys));  // an array of arrays
  const PlistValue* settings = b->infoValue("Settings");
  ASSERT_NE(nullptr, settings);
  EXPECT_EQ(3, settings->find("Depth")->asInteger());
  EXPECT_TRUE(settings->find("Enabled")->asBoolean());

  // The Contents folder and a trailing slash name the same bundle.
  std::shared_ptr<Bundle> again;
  // Both spellings must come down to one path, or one bundle could be taken for two.
  ASSERT_EQ(noErr, Bundle::open(fixtureBundle() + "/Contents/", &again));
  EXPECT_EQ(b->path(), again->path());
}

TEST(Bundle, ResourceLookupByNameTypeAndSubfolder) {
  std::shared_ptr<Bundle> b;
  ASSERT_EQ(noErr, Bundle::open(fixtureBundle(), &b));
  const std::string res = fixtureBundle() + "/Contents/Resources";
  std::string path;
  ASSERT_EQ(noErr, b->resourcePath("SpecifyPosition", "htm", "Help", &path));
  EXPECT_EQ(res + "/Help/SpecifyPosition.htm", path);
  // A name that already ends in the type does not get it twice, and the slash after the folder is
  // dropped.
  ASSERT_EQ(noErr, b->resourcePath("SpecifyPosition.htm", "htm", "Help/", &path));
  EXPECT_EQ(res + "/Help/SpecifyPosition.htm", path);
  EXPECT_TRUE(b->hasResource("AlertIcon", "png"));
  EXPECT_TRUE(b->hasResource("AlertIcon.png", ""));
  EXPECT_TRUE(b->hasResource("FeaturesPanel", "json"));

  // Filled beforehand to show that a failed lookup clears the path, so a caller cannot go on with
  // an old one.
  path = "stale";
  EXPECT_EQ(kFileNotFound, b->resourcePath("TabMarginShift", "htm", "Help", &path));
  EXPECT_TRUE(path.empty());
  // Subfolders are not searched: the page is in Help and is found only when Help is named.
  EXPECT_EQ(kFileNotFound, b->resourcePath("SpecifyPosition", "htm", "", &path));
  EXPECT_EQ(kFileNotFound, b->resourcePath("SpecifyPosition", "html", "Help", &path));
  // Nothing outside the resource folder is reachable.
  EXPECT_EQ(kParamErr, b->resourcePath("../Info", "plist", "", &path));
  EXPECT_EQ(kParamErr, b->resourcePath("Info", "plist", "..", &path));
  EXPECT_EQ(kParamErr, b->resourcePath("/etc/passwd", "", "", &path));
  // An empty name is a wrong argument, not a missing file, even with a type and a folder given.
  EXPECT_EQ(kParamErr, b->resourcePath("", "htm", "Help", &path));
}

TEST(Bundle, LocalizedStringsWithMissingKeysAndTables) {
  std::shared_ptr<Bundle> b;
  ASSERT_EQ(noErr, Bundle::open(fixtureBundle(), &b));
  // An empty table name means "Localizable", so this and the named lookup below read the same
  // table.
  EXPECT_EQ(noErr, b->stringsTableStatus(""));
  EXPECT_EQ("OK", b->localizedString("Alert OK Btn", "no translation"));
  EXPECT_EQ("OK", b->localizedString("Alert OK Btn", "no translation", "Localizable"));
  EXPECT_EQ("Line one\nLine two\t\"quoted\" back\\slash",
            b->localizedString("Message22b", "no translation"));
  EXPECT_EQ("caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xEF\xBF\xA4",
            b->localizedString("Unicode", ""));
  // Semicolons and equal signs inside quotes are text, not the end of an entry.
  EXPECT_EQ("value; with = signs", b->localizedString("Semicolon; and = inside", ""));
  EXPECT_EQ("bare key", b->localizedString("Unquoted_Key.1", ""));
  EXPECT_EQ("second", b->localizedString("Dup", ""));

  // An empty translation is a translation, not a missing key.
  std::string v = "x";
  // The boolean tells an empty translation from a missing key, which the text alone could not;
  // this is also why the default below is not used.
  EXPECT_TRUE(b->findLocalizedString("Empty", "", &v));
  EXPECT_EQ("", v);
  EXPECT_EQ("", b->localizedString("Empty", "no translation"));

  // Missing key: the given value, else the key itself (menus show the key).
  EXPECT_FALSE(b->findLocalizedString("Warning32", "", &v));
  EXPECT_EQ("no translation", b->localizedString("Warning32", "no translation"));
  EXPECT_EQ("Warning32", b->localizedString("Warning32", ""));

  // Missing table ("Localizable" + an index the bundle lacks).
  EXPECT_EQ(kFileNotFound, b->stringsTableStatus("Localizable07"));
  EXPECT_EQ("no translation", b->localizedString("Alert OK Btn", "no translation", "Localizable07"));
  // A table name that leads out of the resources is answered as a missing table, where
  // resourcePath() answers kParamErr.
  EXPECT_EQ(kFileNotFound, b->stringsTableStatus("../Info"));
}

TEST_F(TempBundle, SecondTableInUTF16AndMalformedTableUsesNothing) {
  put("Info.plist",
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
      "<string>com.zor.test.Temp</string></dict></plist>");
  put("Resources/Localizable01.strings", utf16(u"\"Message22b\" = \"\u30E1\u30C3\";", false));
  // The second entry lacks its semicolon. The table is refused as a whole, so the correct first
  // entry is not found either.
  put("Resources/Localizable02.strings", "\"good\" = \"1\";\n\"bad\" = \"2\"\n\"later\" = \"3\";");
  std::shared_ptr<Bundle> b;
  ASSERT_EQ(noErr, Bundle::open(path_, &b));
  EXPECT_EQ("\xE3\x83\xA1\xE3\x83\x83", b->localizedString("Message22b", "", "Localizable01"));
  // This bundle has only numbered tables, so the default one is missing and the lookup falls back
  // to the key.
  EXPECT_EQ(kFileNotFound, b->stringsTableStatus(""));
  EXPECT_EQ("Message22b", b->localizedString("Message22b", ""));
  EXPECT_EQ(kBadFormatErr, b->stringsTableStatus("Localizable02"));
  std::string v;
  EXPECT_FALSE(b->findLocalizedString("good", "Localizable02", &v));
}

TEST_F(TempBundle, MalformedOrMissingPartsAnswerStatuses) {
  std::shared_ptr<Bundle> b;
  // No Info.plist: a bundle with an empty dictionary and no identifier.
  ASSERT_EQ(noErr, Bundle::open(path_, &b));
  EXPECT_EQ("", b->identifier());
  // Bundles are registered under their identifier, so one without it cannot be.
  EXPECT_EQ(kParamErr, registerBundle(b));

  // A file that is there must be a valid dictionary, unlike a file that is absent. Even an empty
  // file is refused, while an empty strings table is a valid one.
  const std::vector<std::string> badInfo = {
      "",
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>b</plist>",
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>",
      "not a property list at all",
      "bplist00\x01\x02",
  };
  for (const auto& info : badInfo) {
    put("Info.plist", info);
    // Set to some bundle first, so that the null below proves the failed open cleared it.
    b = std::make_shared<Bundle>();
    EXPECT_EQ(kBadFormatErr, Bundle::open(path_, &b)) << testing::PrintToString(info);
    EXPECT_EQ(nullptr, b);
  }

  EXPECT_EQ(kFileNotFound, Bundle::open(base_ + "/Nothing.plugin", &b));
  // The folder exists but has no Contents, which counts as no bundle found and not as a malformed
  // one.
  EXPECT_EQ(kFileNotFound, Bundle::open(base_, &b));  // no Contents folder
  EXPECT_EQ(kParamErr, Bundle::open("", &b));
  EXPECT_EQ(kParamErr, Bundle::open(path_, nullptr));
}

TEST_F(TempBundle, LoadedBundlesAreFoundByIdentifier) {
  put("Info.plist",
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
      "<string>com.zor.test.Temp</string><key>CFBundleExecutable</key><string>Other</string>"
      "</dict></plist>");
  std::shared_ptr<Bundle> loaded;
  ASSERT_EQ(noErr, loadBundle(fixtureBundle(), &loaded));
  // The second argument is optional; the bundle is then reached by its identifier alone.
  ASSERT_EQ(noErr, loadBundle(path_));
  EXPECT_EQ(loaded, bundleWithIdentifier("com.zor.test.pde.Sample"));
  auto temp = bundleWithIdentifier("com.zor.test.Temp");
  ASSERT_NE(nullptr, temp);
  // The test never made this file, so the path is put together from CFBundleExecutable and loading
  // the bundle does not require the code to be there.
  EXPECT_EQ(path_ + "/Contents/Linux/Other.so", temp->executablePath());
  EXPECT_EQ(nullptr, bundleWithIdentifier("com.zor.test.Unknown"));

  // Registering again under the same identifier replaces the earlier bundle.
  std::shared_ptr<Bundle> second;
  ASSERT_EQ(noErr, Bundle::open(fixtureBundle(), &second));
  // This is a second object for the same folder, so comparing pointers shows which one the
  // identifier now leads to. The earlier one stays alive through "loaded".
  ASSERT_EQ(noErr, registerBundle(second));
  EXPECT_EQ(second, bundleWithIdentifier("com.zor.test.pde.Sample"));

  unregisterBundle("com.zor.test.Temp");
  EXPECT_EQ(nullptr, bundleWithIdentifier("com.zor.test.Temp"));
  EXPECT_NE(nullptr, bundleWithIdentifier("com.zor.test.pde.Sample"));
  // The comma writes the bad file before the load, and the extra parentheses keep the macro from
  // taking it as two arguments. The variable held a bundle until now, so the null below shows it
  // was cleared.
  EXPECT_EQ(kBadFormatErr, (put("Info.plist", "junk"), loadBundle(path_, &loaded)));
  EXPECT_EQ(nullptr, loaded);
}

TEST_F(TempBundle, PropertyListFileWriteRoundTripsAndFailsCleanly) {
  // Several kinds of value in one list, with the awkward cases: characters XML must escape, an
  // array in an array, a negative number and the bytes 0 and 255. 2.5 has an exact binary form, so
  // comparing for equality is sound.
  PlistValue v = PlistValue::dict(
      {{"texts", PlistValue::stringArray({"a", "b <&>"})},
       {"nested", PlistValue::array({PlistValue::array({PlistValue::string("x")})})},
       {"n", PlistValue::integer(-3)},
       {"r", PlistValue::real(2.5)},
       {"flag", PlistValue::boolean(true)},
       {"bytes", PlistValue::data({0, 1, 255})}});
  const std::string file = base_ + "/out.plist";
  ASSERT_EQ(noErr, writePlistFileAtomically(file, v, 0600));
  PlistValue back;
  ASSERT_EQ(noErr, readPlistFile(file, &back));
  EXPECT_EQ(v, back);
  struct stat st;
  ASSERT_EQ(0, stat(file.c_str(), &st));
  // The mask drops the file-type bits and leaves the permissions.
  EXPECT_EQ(0600u, st.st_mode & 0777);

  // A value of no kind has nothing to write and is refused.
  EXPECT_EQ(kParamErr, writePlistFileAtomically(file, PlistValue(), 0600));
  // A NUL in a text or a key would be written cut there (a key another
  // entry's, a value another's): refused, the file left as it was.
  for (const PlistValue& bad :
       {PlistValue::dict({{std::string("k\0x", 3), PlistValue::string("v")}}),
        PlistValue::dict({{"k", PlistValue::array({PlistValue::string(std::string("v\0w", 3))})}})}) {
    std::string xml;
    EXPECT_EQ(kParamErr, plistToXML(bad, &xml));
    EXPECT_EQ(kParamErr, writePlistFileAtomically(file, bad, 0600));
  }
  // Dates: the XML form keeps whole seconds, in 32 bits, down to the
  // earliest such date (with microseconds below zero, as a binary list can
  // give them); a date beyond that is refused, not written as another one.
  for (double t : {1.0e9 + 0.25, -1.5, -2147483648.0 - 0.999999}) {
    std::string xml;
    PlistValue again;
    ASSERT_EQ(noErr, plistToXML(PlistValue::date(t), &xml)) << t;
    ASSERT_EQ(noErr, parsePlist(xml, &again));
    EXPECT_EQ(PlistValue::date(std::trunc(t)), again) << t;
  }
  // 1.0e12 is far beyond the 32-bit limit of 2147483647, and NaN is no date at all; converting
  // either to a 32-bit integer would be undefined.
  for (double t : {1.0e12, -1.0e12, std::numeric_limits<double>::quiet_NaN()}) {
    std::string xml;
    EXPECT_EQ(kParamErr, plistToXML(PlistValue::date(t), &xml)) << t;
  }
  EXPECT_EQ(kIOErr, writePlistFileAtomically(base_ + "/no/such/folder.plist", v, 0600));
  // After all the refused writes the first file still reads back as it was written.
  ASSERT_EQ(noErr, readPlistFile(file, &back));
  EXPECT_EQ(v, back);
  EXPECT_EQ(kFileNotFound, readPlistFile(base_ + "/absent.plist", &back));
}

TEST(MainBundle, AnswersWhatTheHostSets) {
  std::string v;
  // There is always a main bundle; until the host sets one it has an empty dictionary, so callers
  // need no null check.
  ASSERT_NE(nullptr, mainBundle());
  EXPECT_EQ(kKeyNotFound, mainBundle()->infoString("CFBundleShortVersionString", &v));
  PlistValue info = PlistValue::dict({{"CFBundleShortVersionString", PlistValue::string("3.1")},
                                      {"CFBundleIdentifier", PlistValue::string("com.zor.pdehost")}});
  // A virtual bundle has a dictionary but no folder, so it finds no resources and its texts fall
  // back to the key.
  setMainBundle(Bundle::makeVirtual(info));
  ASSERT_EQ(noErr, mainBundle()->infoString("CFBundleShortVersionString", &v));
  EXPECT_EQ("3.1", v);
  EXPECT_FALSE(mainBundle()->hasResource("AlertIcon", "png"));
  EXPECT_EQ("k", mainBundle()->localizedString("k", ""));
  // Setting null brings back the empty bundle, which also undoes this test's change for the tests
  // that follow.
  setMainBundle(nullptr);
  ASSERT_NE(nullptr, mainBundle());
  EXPECT_EQ(kKeyNotFound, mainBundle()->infoString("CFBundleShortVersionString", &v));
}

}  // namespace
}  // namespace zor
