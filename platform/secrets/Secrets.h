#pragma once
// Remembered passwords and passcodes: the Secret Service (libsecret), or an
// in-memory store for tests. The Secret Service backend pulls glib, so it is
// a library of its own (platform/secretservice), loaded at the first call
// that goes to the service: glib never loads into a prefilter, nor into a
// panel that remembers no password.
//
// Items use one schema of ours ("com.zor.Secret") with the attributes "key"
// (the per-printer store key) and "scope" ("user" or "any"). Any-user items
// are kept in the administrator's own default collection with scope "any";
// they are not shared with other users. Only an administrator
// (platform/identity) writes or removes them.
//
// Every call is bounded in time (kSecretTimeLimit for the whole call) and
// never prompts: a locked collection is a refusal, not a dialog.
//
// Backend: $ZOR_SECRETS_BACKEND "memory" picks the in-memory store (process
// lifetime only), anything else the Secret Service on the session bus.
// Tests may also switch with SetSecretBackendForTesting.
//
// No secret is ever written to a log, standard error or a file by this
// module; log lines name the key only.

#include <chrono>
#include <string>

#include "platform/core/Status.h"

namespace zor {
namespace secrets {

enum class Scope { User, Any };

// Answers besides noErr (the keychain's own codes, so callers read them the
// same way).
constexpr OSStatus kSecretNotFound = -25300;     // no item under the key
constexpr OSStatus kSecretNotAvailable = -25291; // no session bus or no service (or no answer in time)
constexpr OSStatus kSecretRefused = -25293;      // the service refused (locked, error)
constexpr OSStatus kSecretNoPermission = kWrPermErr; // any-user item, caller not an administrator

constexpr std::chrono::milliseconds kSecretTimeLimit{5000};

// Stores (or overwrites) the secret under key. An empty secret is stored as
// an empty item. kParamErr for an empty key.
[[nodiscard]] OSStatus StoreSecret(const std::string& key, Scope scope, const std::string& secret);
// The secret under key; kSecretNotFound when there is none.
[[nodiscard]] OSStatus LookupSecret(const std::string& key, Scope scope, std::string* secret);
// Removes the item (removing an absent item is not an error).
[[nodiscard]] OSStatus RemoveSecret(const std::string& key, Scope scope);

// True for the answers that mean "no secret store here": the caller keeps
// nothing and goes on (a store counts as done).
inline bool IsUnavailable(OSStatus status) { return status == kSecretNotAvailable; }

// ---- Test injection --------------------------------------------------------
enum class Backend { SecretService, Memory };
void SetSecretBackendForTesting(Backend backend);
// Empties the in-memory store.
void ClearMemorySecretsForTesting();
// Replaces the time limit (zero or negative restores kSecretTimeLimit).
void SetSecretTimeLimitForTesting(std::chrono::milliseconds limit);

}  // namespace secrets
}  // namespace zor
