// The secret store: the in-memory backend's contract, the administrator rule
// for any-user items, what happens without a session bus, and (when run
// under scripts/with-secret-service.sh, ZOR_SECRET_SERVICE_TEST=1) the same
// contract against a real Secret Service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/identity/Identity.h"
#include "platform/log/Log.h"
#include "platform/secrets/Secrets.h"

using namespace zor;
using namespace zor::secrets;

namespace {

// Only the exact text "1" counts; an unset variable, "0" or "true" all read as false.
bool EnvIsOne(const char* name) {
  const char* v = std::getenv(name);
  return v && std::string(v) == "1";
}
bool UnderRealService() { return EnvIsOne("ZOR_SECRET_SERVICE_TEST"); }
bool UnderLockedService() { return EnvIsOne("ZOR_SECRET_SERVICE_LOCKED"); }

// The store contract, run against whichever backend is selected.
void ExpectStoreContract(const std::string& key) {
  std::string out;
  // Clears what an earlier run may have left in a lasting store. It relies on removal of a missing
  // item returning noErr, which the last line checks.
  ASSERT_EQ(RemoveSecret(key, Scope::User), noErr);
  EXPECT_EQ(LookupSecret(key, Scope::User, &out), kSecretNotFound);

  ASSERT_EQ(StoreSecret(key, Scope::User, "first pässword"), noErr);
  ASSERT_EQ(LookupSecret(key, Scope::User, &out), noErr);
  EXPECT_EQ(out, "first pässword");
  // The other scope is another item.
  EXPECT_EQ(LookupSecret(key, Scope::Any, &out), kSecretNotFound);

  ASSERT_EQ(StoreSecret(key, Scope::User, "second"), noErr);  // overwrite
  ASSERT_EQ(LookupSecret(key, Scope::User, &out), noErr);
  EXPECT_EQ(out, "second");

  ASSERT_EQ(StoreSecret(key, Scope::User, ""), noErr);  // an empty value is kept as empty
  ASSERT_EQ(LookupSecret(key, Scope::User, &out), noErr);
  EXPECT_EQ(out, "");

  ASSERT_EQ(RemoveSecret(key, Scope::User), noErr);
  EXPECT_EQ(LookupSecret(key, Scope::User, &out), kSecretNotFound);
  EXPECT_EQ(RemoveSecret(key, Scope::User), noErr);  // removing nothing is fine
}

// Each test starts on an empty memory backend with no captured log lines, so tests can count lines
// exactly. Tests for the real service switch the backend themselves, and the next SetUp switches
// it back.
class SecretsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSecretBackendForTesting(Backend::Memory);
    ClearMemorySecretsForTesting();
    logging::ClearCapturedLogs();
    logging::SetSyslogEnabled(false);
  }
  // The administrator override outlives a test object, so without this reset it would decide
  // permissions in the next test.
  void TearDown() override { resetIdentityOverrides(); }
};

TEST_F(SecretsTest, MemoryBackendKeepsOverwritesAndRemoves) { ExpectStoreContract("printerA.key.Reference"); }

TEST_F(SecretsTest, AnyUserItemsNeedAnAdministrator) {
  std::string out;
  overrideIsAdministrator(false);
  EXPECT_EQ(StoreSecret("k", Scope::Any, "s"), kSecretNoPermission);
  // Nothing is stored under this key yet, but the answer is still a permission error: the right is
  // checked before the item's existence matters.
  EXPECT_EQ(RemoveSecret("k", Scope::Any), kSecretNoPermission);
  overrideIsAdministrator(true);
  ASSERT_EQ(StoreSecret("k", Scope::Any, "s"), noErr);
  overrideIsAdministrator(false);
  // Everybody reads.
  ASSERT_EQ(LookupSecret("k", Scope::Any, &out), noErr);
  EXPECT_EQ(out, "s");
  // The rule concerns the any-user scope only; a user's own item needs no administrator.
  EXPECT_EQ(StoreSecret("k", Scope::User, "u"), noErr);
}

TEST_F(SecretsTest, BadArguments) {
  std::string out;
  EXPECT_EQ(StoreSecret("", Scope::User, "s"), kParamErr);
  EXPECT_EQ(LookupSecret("", Scope::User, &out), kParamErr);
  EXPECT_EQ(LookupSecret("k", Scope::User, nullptr), kParamErr);
  EXPECT_EQ(RemoveSecret("", Scope::User), kParamErr);
}

TEST_F(SecretsTest, NoSessionBusMeansNotAvailableAndOneLogLineWithoutTheValue) {
  // setenv below changes the whole process and is not undone, so with a real bus the later service
  // tests would inherit the dead address.
  if (UnderRealService() || UnderLockedService()) GTEST_SKIP() << "a bus is present";
  SetSecretBackendForTesting(Backend::SecretService);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zor-no-bus", 1);
  std::string out;
  EXPECT_EQ(StoreSecret("printerA.pw", Scope::User, "hunter2-secret"), kSecretNotAvailable);
  EXPECT_TRUE(IsUnavailable(kSecretNotAvailable));
  EXPECT_EQ(LookupSecret("printerA.pw", Scope::User, &out), kSecretNotAvailable);
  auto lines = logging::CapturedSystemLog();
  // Two failed calls, one store and one lookup, give one line each. The check is fatal because
  // lines[0] is read next.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("printerA.pw"), std::string::npos);
  // Searching for only the start of the secret also catches a line that logs a shortened value.
  for (const auto& l : lines) EXPECT_EQ(l.find("hunter2"), std::string::npos) << l;
}

// ---- Against the real service (scripts/with-secret-service.sh) -------------

TEST_F(SecretsTest, RealServiceKeepsOverwritesAndRemoves) {
  if (!UnderRealService()) GTEST_SKIP() << "needs scripts/with-secret-service.sh";
  SetSecretBackendForTesting(Backend::SecretService);
  // A fatal assertion inside the helper returns from the helper alone, so the scope checks below
  // run even after it fails.
  ExpectStoreContract("printerA.com.zor.test.Reference");
  // Any-user items live in the same (administrator's) collection, apart
  // from the user item of the same key.
  overrideIsAdministrator(true);
  std::string out;
  // Both items exist at once under one key. The any-user item is read after the user item was
  // written, so a store that ignored the scope would return "user" here.
  ASSERT_EQ(StoreSecret("printerA.k", Scope::Any, "any"), noErr);
  ASSERT_EQ(StoreSecret("printerA.k", Scope::User, "user"), noErr);
  ASSERT_EQ(LookupSecret("printerA.k", Scope::Any, &out), noErr);
  EXPECT_EQ(out, "any");
  ASSERT_EQ(LookupSecret("printerA.k", Scope::User, &out), noErr);
  EXPECT_EQ(out, "user");
}

// A locked service is reachable but will not take the item, so the result is kSecretRefused, not
// the kSecretNotAvailable of a missing bus.
TEST_F(SecretsTest, LockedServiceRefusesTheStore) {
  if (!UnderLockedService()) GTEST_SKIP() << "needs scripts/with-secret-service.sh --locked";
  SetSecretBackendForTesting(Backend::SecretService);
  EXPECT_EQ(StoreSecret("printerA.k", Scope::User, "s"), kSecretRefused);
  auto lines = logging::CapturedSystemLog();
  // Fatal, because back() on an empty list is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("refused"), std::string::npos);
}

}  // namespace
