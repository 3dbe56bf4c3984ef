// Print-settings writers (plain, escaped, scrambled), settings access and
// remembered values on both sides of the 10.6 split.
#include <signal.h>
#include <sys/resource.h>

#include <fstream>

#include "TestSupport.h"
#include "platform/secrets/Secrets.h"

#include "CommonSource/EncryptLib/KBWEncrypt.h"
#include "platform/identity/Identity.h"
#include "platform/log/Log.h"

namespace {

// The ticket key most writer tests share, so Setting(kKey) shows what the last write stored.
const char *kKey = "com.zor.qet.printsettings.TestTicket";

// A text control whose committed text is set directly.
class TextControl : public pt::BaseControl {
 public:
  // Binds the view and stores the records before allocating the blocks. SetText and Text work on
  // the allocated block, so they must not be called earlier.
  TextControl(zor::ui::View *view, const pt::AccessInfo *access, const char *user = nullptr) {
    CreateControl(view);
    StoreRecords(nullptr, access, user);
    AllocateDataBlocks(pt::kTextBlockSize);
  }
  void SetText(const std::string &s) { ctrlDataBlkPtr->setText(s); }
  std::string Text() const { return ctrlDataBlkPtr->textValue(); }
  // Copies at most one byte less than the buffer and writes no terminator, so it relies on being
  // handed a zeroed buffer.
  bool ConvertToTickectData(char *buffer) override {
    std::string t = Text();
    std::memcpy(buffer, t.data(), std::min(t.size(), kTicketBufferSize - 1));
    return true;
  }
  bool ConvertToPreferenceString(char *buffer) override {
    std::string t = Text();
    std::memcpy(buffer, t.data(), std::min(t.size(), kPreferenceBufferSize - 1));
    return true;
  }
  bool ConvertFromPreferenceString(const char *text) override {
    SetText(text);
    return true;
  }
  // A recognisable text, so a test can see that a read fell back to the default.
  bool SetControlValueToDefault() override {
    SetText("default");
    return true;
  }
  bool IsOutputNullToTicket() override { return outputNull; }
  // Tests switch this on to make the writers store an empty value whatever the text is.
  bool outputNull = false;
};

class WritersTest : public PDEBaseTest {
 protected:
  // Registers the control with the panel, so that calls on the whole panel reach it as well as
  // calls on the control.
  TextControl *AddText(int tag, const pt::AccessInfo *access, const char *user = nullptr) {
    auto *c = new TextControl(AddView<zor::ui::View>(tag), access, user);
    panel_->RunTimeAddNewControl(c);
    return c;
  }
  // Decodes the Base64 text and applies KBWEncrypt a second time: the scrambling is its own
  // inverse, so the same call brings the clear text back. The bytes are returned by count, not up
  // to a terminator.
  std::string Unscramble(const std::string &b64) {
    unsigned char bin[256];
    int n = 0;
    EXPECT_EQ(0, KBWB64ToBin(b64.c_str(), int(b64.size()), bin, &n, 256));
    unsigned char out[256];
    int m = 0;
    EXPECT_EQ(0, KBWEncrypt(bin, n, out, &m, 256));
    return std::string(reinterpret_cast<char *>(out), m);
  }
};

TEST_F(WritersTest, PlainAndEscapedValues) {
  pt::AccessInfo access = {pt::kAccessTypeText, 0, kKey, nullptr};
  auto *c = AddText(101, &access);
  // One comma, quote, slash or backslash makes the whole value escaped, with each byte written as
  // a slash and its decimal code: "a,b" becomes 97, 44 and 98. A leading slash must trigger this
  // too, or a plain value could be mistaken for an escaped one.
  struct Case {
    std::string text, stored;
  } cases[] = {
      {"ab", "ab"},
      {"a,b", "/97/44/98"},
      {"it's", "/105/116/39/115"},
      {"/x", "/47/120"},
      {"back\\slash", "/98/97/99/107/92/115/108/97/115/104"},
      {"\xC3\xA9", "\xC3\xA9"},                // not escaped: no trigger
      {"/\xC3\xA9", "/47/195/169"},            // escaped byte by byte
      {"x\xEF\xBF\xA4y", "x|y"},               // full-width broken bar
      {"", ""},
  };
  for (const auto &k : cases) {
    c->SetText(k.text);
    EXPECT_TRUE(c->SetValueToTicket(&settings_, false)) << k.text;
    EXPECT_EQ(k.stored, Setting(kKey)) << k.text;
    EXPECT_FALSE(settings_.isLocked(kKey));
  }
  // Escaped text of a full 255-byte value fits (4 characters per byte).
  c->SetText(std::string(255, ','));
  EXPECT_TRUE(c->SetValueToTicket(&settings_, true));
  // A comma has the two-digit code 44, so each byte takes three characters and the stored text has
  // 765. The 255 limit therefore applies to the text before escaping.
  EXPECT_EQ(255u * 3, Setting(kKey).size());
  EXPECT_TRUE(settings_.isLocked(kKey));
  std::string decoded = Setting(kKey);
  // Decodes in place, which is why it works on a copy; the added 1 covers the terminator.
  numstrtochar(decoded.data(), decoded.size() + 1);
  EXPECT_EQ(std::string(255, ','), std::string(decoded.c_str()));

  c->SetText("a,b");
  // The flag wins over the text, which is still "a,b".
  c->outputNull = true;
  EXPECT_TRUE(c->SetValueToTicket(&settings_, false));
  EXPECT_EQ("", Setting(kKey));
}

TEST_F(WritersTest, EscapeRoundTripOfEveryByte) {
  pt::AccessInfo access = {pt::kAccessTypeText, 0, kKey, nullptr};
  auto *c = AddText(101, &access);
  // The leading slash forces the escaped form, without which bytes above 127 in this order would
  // not be valid UTF-8.
  std::string all = "/";
  for (int b = 1; b < 256; ++b) all.push_back(char(b));
  // Slash and codes 1 to 255 make 256 bytes; the cut to the 255-byte text limit drops the last
  // one, 255. Zero is left out because it would end the text.
  all.resize(255);
  // Stored values must be valid UTF-8; the escaped form always is.
  c->SetText(all);
  ASSERT_TRUE(c->SetValueToTicket(&settings_, false));
  std::string stored = Setting(kKey);
  numstrtochar(stored.data(), stored.size() + 1);
  // The decoded text is shorter than the stored one, so the comparison stops at the terminator and
  // not at the string's old length.
  EXPECT_EQ(all, std::string(stored.c_str()));
}

TEST_F(WritersTest, WriterWithoutKeyWritesNothing) {
  pt::AccessInfo noKey = {pt::kAccessTypeText, 0, nullptr, nullptr};
  auto *c = AddText(101, &noKey);
  c->SetText("x");
  EXPECT_FALSE(c->SetValueToTicket(&settings_, false));
  EXPECT_EQ(0u, settings_.size());
}

TEST_F(WritersTest, ScrambledWriterChosenByTag) {
  pt::AccessInfo pw = {pt::kAccessTypePassword, 0, "com.zor.PasswordTicket", nullptr};
  pt::AccessInfo plain = {pt::kAccessTypeText, 0, "com.zor.NameTicket", nullptr};
  auto *p = AddText(201, &pw);
  auto *n = AddText(202, &plain);
  p->SetText("secret");
  n->SetText("secret");
  // Lists the controls to scramble. Only the first is in it, so the same text is stored scrambled
  // under one key and clear under the other.
  pt::EncryptArray encrypt = {p->GetControlPtr()};
  // The panel answers 0 for success, while a single control answers true.
  EXPECT_EQ(0, panel_->SetValueToTicket(&settings_, false, &encrypt));
  std::string scrambled = Setting("com.zor.PasswordTicket");
  EXPECT_NE("secret", scrambled);
  EXPECT_EQ("secret", Unscramble(scrambled));
  EXPECT_EQ("secret", Setting("com.zor.NameTicket"));

  // 189 bytes fit 255 characters of Base64; 190 do not, and nothing is written.
  p->SetText(std::string(189, 'p'));
  EXPECT_TRUE(p->SetValueToTicket(&settings_, false, &encrypt));
  // Base64 turns 3 bytes into 4 characters: 189 bytes are 63 groups and 252 characters, while 190
  // need a 64th group and reach 256.
  EXPECT_EQ(252u, Setting("com.zor.PasswordTicket").size());
  p->SetText(std::string(190, 'q'));
  EXPECT_FALSE(p->SetValueToTicket(&settings_, false, &encrypt));
  // The refused write left the previous password in place, which the decoded value proves.
  EXPECT_EQ(std::string(189, 'p'), Unscramble(Setting("com.zor.PasswordTicket")));

  // Non-ASCII passwords are scrambled whole.
  p->SetText("p\xC3\xA4ss");
  EXPECT_TRUE(p->SetValueToTicketWithKBWEnc(&settings_, false));
  EXPECT_EQ("p\xC3\xA4ss", Unscramble(Setting("com.zor.PasswordTicket")));

  p->SetText("");
  EXPECT_TRUE(p->SetValueToTicketWithKBWEnc(&settings_, false));
  // An empty password is stored as an empty value and not as scrambled text.
  EXPECT_EQ("", Setting("com.zor.PasswordTicket"));
  p->SetText("x");
  p->outputNull = true;
  EXPECT_TRUE(p->SetValueToTicketWithKBWEnc(&settings_, false));
  EXPECT_EQ("", Setting("com.zor.PasswordTicket"));
}

TEST_F(WritersTest, SettingsAccessFunctions) {
  // Text, settings and key are each required, and a null in one of them is reported before
  // anything is written.
  EXPECT_EQ(zor::kParamErr, pt::SetValueToSettingsWithTicketKeyAndLock(nullptr, &settings_, kKey, false));
  EXPECT_EQ(zor::kParamErr, pt::SetValueToSettingsWithTicketKeyAndLock("x", nullptr, kKey, false));
  EXPECT_EQ(zor::kParamErr, pt::SetValueToSettingsWithTicketKeyAndLock("x", &settings_, nullptr, false));
  // The byte FF cannot occur in UTF-8, so no string can be made from it.
  EXPECT_EQ(-108, pt::SetValueToSettingsWithTicketKeyAndLock("\xFF", &settings_, kKey, false));
  EXPECT_EQ(0, pt::SetValueToSettingsWithTicketKeyAndLock("\xEF\xBF\xA4\xEF\xBF\xA4", &settings_, kKey, false));
  // Each full-width broken bar is replaced by a plain one, not just the first.
  EXPECT_EQ("||", Setting(kKey));

  // 255 bytes is the longest text that is stored.
  EXPECT_TRUE(pt::SetCStringToTicket(&settings_, std::string(255, 'a').c_str(), kKey, false));
  EXPECT_EQ(std::string(255, 'a'), Setting(kKey));
  // Too long or broken: the empty value replaces the old one and the answer
  // says it was not stored.
  EXPECT_FALSE(pt::SetCStringToTicket(&settings_, std::string(300, 'b').c_str(), kKey, false));
  EXPECT_EQ("", Setting(kKey));
  // Puts a known value back, so that the next failure can be seen to erase it.
  pt::SetCStringToTicket(&settings_, "ok", kKey, false);
  EXPECT_FALSE(pt::SetCStringToTicket(&settings_, "bad\xC3", kKey, false));
  EXPECT_EQ("", Setting(kKey));

  std::string key;
  std::string printer = "Office_Printer";
  // Answers 1 for success, the opposite of SetPrinterString below, which answers 0. The key is the
  // printer identifier followed directly by the name, with no separator.
  EXPECT_EQ(1, pt::CreateKeyWithCurrentPrinter("JBAUserPasswordTextEditReference", &printer, &key));
  EXPECT_EQ("Office_PrinterJBAUserPasswordTextEditReference", key);
  EXPECT_EQ(0, pt::CreateKeyWithCurrentPrinter(nullptr, &printer, &key));
  EXPECT_EQ(0, pt::CreateKeyWithCurrentPrinter("k", nullptr, &key));

  std::string text = "x";
  EXPECT_EQ(0, pt::SetPrinterString(&session_, &text));
  // The identifier is appended to what the text already holds, so a caller wanting only the
  // identifier must pass an empty one.
  EXPECT_EQ("xOffice_Printer", text);
  EXPECT_EQ(1, pt::SetPrinterString(&session_, nullptr));
  session_.clearCurrentPrinter();
  EXPECT_EQ(1, pt::SetPrinterString(&session_, &text));
}

TEST_F(WritersTest, RememberedValuesUpTo106GoToThePreferences) {
  SetRelease("10.8.0");  // 0x1068
  SetSettings();
  // The record's third field names the ticket key and its fourth the remembered value, which is
  // stored behind the printer identifier.
  pt::AccessInfo access = {pt::kAccessTypeText, 0, kKey, "JBAUserNameTextEditReference"};
  auto *c = AddText(101, &access, pt::kPreferencesCurrentUser);
  c->SetText("alice");
  EXPECT_TRUE(c->SetValueToPreference());
  std::string stored;
  ASSERT_EQ(zor::noErr,
            zor::prefsCopyString("Office_PrinterJBAUserNameTextEditReference", zor::PrefsUser::Current, &stored));
  EXPECT_EQ("alice", stored);
  // Below 10.7 this path leaves the print settings untouched.
  EXPECT_EQ(0u, settings_.size());

  // Cleared first, so the text found after the read can only come from the store.
  c->SetText("");
  EXPECT_TRUE(c->GetValueFromPreference());
  EXPECT_EQ("alice", c->Text());
  // The print-settings pair does not read the preferences.
  EXPECT_FALSE(c->GetValueFromPreferenceWithPrinterSettings());

  // From 10.7 on the preference pair writes nothing and reads nothing.
  SetRelease("11.0.0");  // 0x1070
  c->SetText("bob");
  // Answers true although nothing is written; the stored value below is still the old one.
  EXPECT_TRUE(c->SetValueToPreference());
  ASSERT_EQ(zor::noErr,
            zor::prefsCopyString("Office_PrinterJBAUserNameTextEditReference", zor::PrefsUser::Current, &stored));
  EXPECT_EQ("alice", stored);
  EXPECT_FALSE(c->GetValueFromPreference());
}

TEST_F(WritersTest, RememberedValuesFrom107TravelInThePrintSettings) {
  // This kernel release stands for 10.7.4, so remembered values go through the print settings.
  SetRelease("11.4.2");
  SetSettings();
  pt::AccessInfo access = {pt::kAccessTypeText, 0, kKey, "JBAUserNameTextEditReference"};
  auto *c = AddText(101, &access, pt::kPreferencesCurrentUser);
  c->SetText("carol");
  EXPECT_EQ(0, panel_->SetValueToPreferenceWithPrinterSettings());
  EXPECT_EQ("carol", Setting("Office_PrinterJBAUserNameTextEditReference"));
  // Remembered values are written unlocked, unlike a ticket value written with the lock argument
  // set.
  EXPECT_FALSE(settings_.isLocked("Office_PrinterJBAUserNameTextEditReference"));
  c->SetText("");
  EXPECT_EQ(0, panel_->GetValueFromPreferenceWithPrinterSettings());
  EXPECT_EQ("carol", c->Text());

  // An absent or over-long remembered value gives the default.
  ASSERT_EQ(zor::noErr, settings_.setValue("Office_PrinterJBAUserNameTextEditReference", std::string(300, 'z')));
  // 300 bytes exceed the 255-byte limit. The value is not cut to fit; the control is set through
  // SetControlValueToDefault, so the check is on the text and not on the answer.
  panel_->GetValueFromPreferenceWithPrinterSettings();
  EXPECT_EQ("default", c->Text());

  // Without a printer text no key can be built.
  pt::BasePrintPanel bare;
  // This panel has no window and was never given a session, so it has no printer identifier to
  // begin a key with.
  bare.CreatePanel(nullptr);
  auto *orphan = new TextControl(AddView<zor::ui::View>(150), &access);
  bare.RunTimeAddNewControl(orphan);
  EXPECT_FALSE(orphan->SetValueToPreferenceWithPrinterSettings());
  // One control that cannot store its value is enough for the panel to answer 1.
  EXPECT_EQ(1, bare.SetValueToPreferenceWithPrinterSettings());
}

TEST_F(WritersTest, AnyUserValuesAreWrittenOnlyByAdministrators) {
  SetRelease("10.6.8");
  SetSettings();
  pt::AccessInfo access = {pt::kAccessTypeText, 0, kKey, "JBAModeReference"};
  auto *c = AddText(101, &access, pt::kPreferencesAnyUser);
  c->SetText("shared");
  zor::overrideIsAdministrator(false);
  EXPECT_TRUE(c->SetValueToPreference());  // skipped, reported as done
  std::string stored;
  // The true answer above does not mean stored: for a user without the right, the write is left
  // out quietly.
  EXPECT_NE(zor::noErr, zor::prefsCopyString("Office_PrinterJBAModeReference", zor::PrefsUser::Any, &stored));

  // Control, text and release stay the same, so only the administrator right can explain that the
  // value is stored now.
  zor::overrideIsAdministrator(true);
  EXPECT_TRUE(c->SetValueToPreference());
  ASSERT_EQ(zor::noErr, zor::prefsCopyString("Office_PrinterJBAModeReference", zor::PrefsUser::Any, &stored));
  EXPECT_EQ("shared", stored);

  // The same rule with the print settings.
  SetRelease("12.0.0");
  zor::overrideIsAdministrator(false);
  EXPECT_TRUE(c->SetValueToPreferenceWithPrinterSettings());
  // The key was never written at all, which the marker tells apart from an empty value.
  EXPECT_EQ("<absent>", Setting("Office_PrinterJBAModeReference"));
}

TEST_F(WritersTest, PasswordsAreRememberedOnlyInTheSecretStore) {
  // Secrets stay in memory, so the test neither needs nor touches a real secret service; clearing
  // it removes what an earlier test may have left.
  zor::secrets::SetSecretBackendForTesting(zor::secrets::Backend::Memory);
  zor::secrets::ClearMemorySecretsForTesting();
  const std::string key = "Office_PrinterJBAUserPasswordTextEditReference";
  pt::AccessInfo access = {pt::kAccessTypePassword, 0, "com.zor.PasswordTicket", "JBAUserPasswordTextEditReference"};
  auto *c = AddText(101, &access, pt::kPreferencesCurrentUser);
  SetSettings();
  std::string stored;
  // One release from each side of the 10.7 split, because passwords must behave the same on both.
  for (const char *release : {"10.6.0", "19.6.0"}) {
    SCOPED_TRACE(release);
    SetRelease(release);
    c->SetText("hunter2");
    // Both store paths run for each release, so neither can leak the password into the settings or
    // preferences checked below.
    EXPECT_EQ(0, panel_->SetValueToPreference());
    EXPECT_EQ(0, panel_->SetValueToPreferenceWithPrinterSettings());
    ASSERT_EQ(zor::noErr, zor::secrets::LookupSecret(key, zor::secrets::Scope::User, &stored));
    EXPECT_EQ("hunter2", stored);
    EXPECT_EQ("<absent>", Setting(key));
    EXPECT_NE(zor::noErr, zor::prefsCopyString(key, zor::PrefsUser::Current, &stored));
    // A different text first, so "hunter2" can only have come from the secret store. The
    // preference read works here on both releases, although for plain text it finds nothing from
    // 10.7 on.
    c->SetText("other");
    panel_->GetValueFromPreference();
    EXPECT_EQ("hunter2", c->Text());
    // An empty password removes the item.
    c->SetText("");
    EXPECT_EQ(0, panel_->SetValueToPreferenceWithPrinterSettings());
    // With the item gone, the second release starts from an empty store.
    EXPECT_EQ(zor::secrets::kSecretNotFound, zor::secrets::LookupSecret(key, zor::secrets::Scope::User, &stored));
  }
  // A clear-text value of an older release is read while no item exists,
  // and moved into the store at the next store.
  ASSERT_EQ(zor::noErr, settings_.setValue(key, "planted"));
  panel_->GetValueFromPreferenceWithPrinterSettings();
  // The clear copy is used only because the loop ended with the item removed; an existing item
  // would take precedence.
  EXPECT_EQ("planted", c->Text());
  EXPECT_EQ(0, panel_->SetValueToPreferenceWithPrinterSettings());
  // The move has two halves: the clear copy leaves the settings, and the secret store below holds
  // the password.
  EXPECT_EQ("<absent>", Setting(key));
  ASSERT_EQ(zor::noErr, zor::secrets::LookupSecret(key, zor::secrets::Scope::User, &stored));
  EXPECT_EQ("planted", stored);
  zor::secrets::ClearMemorySecretsForTesting();
}

TEST_F(WritersTest, WithoutASecretServiceAnOlderClearPasswordStillGoes) {
  // No session bus, so no service: nothing can be remembered, yet the clear
  // copy an older release left must not stay behind (the print settings
  // would carry it into every job).
  const char *bus = getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied at once, because the setenv below may invalidate the pointer; later the pointer is only
  // tested for null.
  const std::string savedBus = bus ? bus : "";
  // The socket path does not exist, so connecting fails even on a machine where a secret service
  // is running.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zor-no-bus", 1);
  zor::secrets::SetSecretBackendForTesting(zor::secrets::Backend::SecretService);
  // Keeps the expected failures out of the system's log; they are still captured for the scan at
  // the end.
  zor::logging::SetSyslogEnabled(false);
  const std::string key = "Office_PrinterJBAUserPasswordTextEditReference";
  pt::AccessInfo access = {pt::kAccessTypePassword, 0, "com.zor.PasswordTicket", "JBAUserPasswordTextEditReference"};
  auto *c = AddText(101, &access, pt::kPreferencesCurrentUser);
  SetSettings();
  std::string stored;

  // In the print settings.
  ASSERT_EQ(zor::noErr, settings_.setValue(key, "planted"));
  panel_->GetValueFromPreferenceWithPrinterSettings();
  EXPECT_EQ("planted", c->Text());
  // The answer is 0 although the password could not be remembered: a missing service does not fail
  // the store, and the clear copy is removed all the same.
  EXPECT_EQ(0, panel_->SetValueToPreferenceWithPrinterSettings());
  EXPECT_EQ("<absent>", Setting(key));

  // In the preferences (below 10.7).
  SetRelease("10.6.0");
  ASSERT_EQ(zor::noErr, zor::prefsSetString(key, "older", zor::PrefsUser::Current));
  // Replaces the text first, so "older" can only have come from the preferences.
  c->SetText("other");
  panel_->GetValueFromPreference();
  EXPECT_EQ("older", c->Text());
  EXPECT_EQ(0, panel_->SetValueToPreference());
  EXPECT_NE(zor::noErr, zor::prefsCopyString(key, zor::PrefsUser::Current, &stored));
  // Failures may be logged, but neither password may appear in a line.
  for (const std::string &line : zor::logging::CapturedSystemLog()) {
    EXPECT_EQ(std::string::npos, line.find("planted")) << line;
    EXPECT_EQ(std::string::npos, line.find("older")) << line;
  }

  // Leaves later tests on the memory store, with the bus variable back at its old value or unset
  // as it was.
  zor::secrets::SetSecretBackendForTesting(zor::secrets::Backend::Memory);
  zor::logging::SetSyslogEnabled(true);
  if (bus)
    setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST_F(WritersTest, AClearPasswordThePreferencesKeepFailsTheStore) {
  // The password reaches the secret store, but its clear copy of an older
  // release cannot be dropped (no file can be written): the store fails
  // rather than answer that the password is kept safe while it is not.
  zor::secrets::SetSecretBackendForTesting(zor::secrets::Backend::Memory);
  zor::secrets::ClearMemorySecretsForTesting();
  SetRelease("10.6.0");
  const std::string key = "Office_PrinterJBAUserPasswordTextEditReference";
  pt::AccessInfo access = {pt::kAccessTypePassword, 0, "com.zor.PasswordTicket", "JBAUserPasswordTextEditReference"};
  auto *c = AddText(101, &access, pt::kPreferencesCurrentUser);
  SetSettings();
  ASSERT_EQ(zor::noErr, zor::prefsSetString(key, "older", zor::PrefsUser::Current));
  // Writes the value to disk. Without it there would be no clear copy in the file for the failing
  // store to leave behind.
  ASSERT_EQ(zor::noErr, zor::prefsSynchronize(zor::PrefsUser::Current));
  // Looks at the file itself and not through the preferences interface, which could answer from
  // staged changes.
  auto fileHolds = [](const std::string &text) {
    std::ifstream in(zor::prefsDomainPath(zor::PrefsUser::Current));
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return file.find(text) != std::string::npos;
  };
  c->SetText("newer");

  struct rlimit old;
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
  // Writing beyond the file size limit raises this signal, whose default action ends the process;
  // ignored, the write fails with an error instead.
  void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  struct rlimit none = old;
  // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft one
  // again without privileges.
  none.rlim_cur = 0;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &none));
  // The result is kept and checked after the limit is lifted, because the test's own output would
  // fail too if it went to a file.
  const int refused = panel_->SetValueToPreference();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(1, refused);
  EXPECT_TRUE(fileHolds("older"));
  std::string stored;
  ASSERT_EQ(zor::noErr, zor::secrets::LookupSecret(key, zor::secrets::Scope::User, &stored));
  // The secret store was updated before the failure, so both copies exist for now: the new
  // password there and the old one in the file.
  EXPECT_EQ("newer", stored);

  // Once files can be written again, the next store drops the copy.
  EXPECT_EQ(0, panel_->SetValueToPreference());
  EXPECT_FALSE(fileHolds("older"));
  zor::secrets::ClearMemorySecretsForTesting();
}

TEST_F(WritersTest, ValueBlocksAreBoundedByTheirSize) {
  // An integer control's 4-byte blocks take text writes without overflow.
  pt::AccessInfo access = {0, 0, kKey, nullptr};
  static pt::ListCtrlIniData ini = {0, 2, -1, nullptr};
  auto *popup = new pt::PopupControl();
  popup->CreateControl(AddPopup(101), &ini, nullptr, &access, nullptr);
  panel_->RunTimeAddNewControl(popup);
  ASSERT_TRUE(popup->InitializeCtrl(bundle_.get(), nullptr));
  // Confirms the premise: the block holds a single 32-bit integer.
  ASSERT_EQ(4u, popup->GetControlBlkPtr()->size());
  std::string big(300, 'x');
  // Offers 300 bytes to a 4-byte block. The call succeeds, so the excess has to be cut and not
  // written past the end.
  EXPECT_TRUE(popup->setExternalValueToData(big.data(), int(big.size()), 0));
  int32_t v = 3;
  EXPECT_TRUE(popup->setExternalValueToData(&v, 4, 2));
  // An ordinary write still works after the oversized one.
  EXPECT_EQ(3, popup->GetControlBlkPtr()->intValue());
  EXPECT_TRUE(popup->SetControlValueToDefault());
  EXPECT_EQ(2, popup->GetControlBlkPtr()->intValue());
}

}  // namespace

TEST(AdministratorTest, AFailedLookupIsLoggedAndAnswersNo) {
  struct Case {
    // The lookup step made to fail, paired with the one line that step must log.
    zor::AdminLookupFailure step;
    const char *line;
  } const cases[] = {
      {zor::AdminLookupFailure::GroupQuery, "UtilityService - CSIdentityQueryExecute failed."},
      {zor::AdminLookupFailure::UserQuery, "UtilityService - CSIdentityCreateGroupMembershipQuery failed."},
  };
  zor::logging::SetSyslogEnabled(false);
  setenv("ZOR_ADMIN_GROUP", "root", 1);  // root is a member: only the failure says no
  for (const Case &c : cases) {
    zor::overrideAdminLookupFailure(c.step);
    zor::logging::ClearCapturedLogs();
    EXPECT_FALSE(pt::checkIfAdminUser("root"));
    // Compares the whole list, so a second line would fail the test as well as a missing one.
    EXPECT_EQ(std::vector<std::string>{c.line}, zor::logging::CapturedSystemLog());
  }
  // Lookups that work: no line; a group that does not exist answers no quietly.
  zor::overrideAdminLookupFailure(zor::AdminLookupFailure::None);
  // Cleared once for both lookups that follow, so the empty log at the end covers the member and
  // the unknown group.
  zor::logging::ClearCapturedLogs();
  EXPECT_TRUE(pt::checkIfAdminUser("root"));
  setenv("ZOR_ADMIN_GROUP", "zor-no-such-group", 1);
  EXPECT_FALSE(pt::checkIfAdminUser("root"));
  EXPECT_TRUE(zor::logging::CapturedSystemLog().empty());
  // A plain test has no fixture to clean up for it, so the environment, identity overrides and
  // logging are put back here.
  unsetenv("ZOR_ADMIN_GROUP");
  zor::resetIdentityOverrides();
  zor::logging::SetSyslogEnabled(true);
}
