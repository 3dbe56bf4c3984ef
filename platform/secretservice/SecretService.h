#pragma once
// The Secret Service backend of the secret store, a library of its own
// (libzorsecretservice.so): libsecret pulls glib, gio and their chain, which
// a panel that never remembers a password need not load. The store
// (Secrets.h) loads it at the first call that goes to the service; the
// in-memory backend never loads it.

#include <chrono>
#include <string>

#include "platform/secrets/Secrets.h"

namespace zor {
namespace secrets {

// Each call is bounded by limit as a whole; the answers are those of
// Secrets.h (kSecretNotAvailable when the service does not answer in time).
struct SecretServiceCalls {
  OSStatus (*store)(const std::string& key, Scope scope, const std::string& secret,
                    std::chrono::milliseconds limit);
  OSStatus (*lookup)(const std::string& key, Scope scope, std::string* secret, std::chrono::milliseconds limit);
  OSStatus (*remove)(const std::string& key, Scope scope, std::chrono::milliseconds limit);
};

constexpr const char* kServiceLibraryName = "libzorsecretservice.so";
constexpr const char* kServiceCallsSymbol = "zor_secret_service_calls";

}  // namespace secrets
}  // namespace zor

extern "C" const zor::secrets::SecretServiceCalls* zor_secret_service_calls();
