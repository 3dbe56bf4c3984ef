/*
 * Routes the storing, lookup and removal of secrets either to a map in the process or to a service
 * library loaded on first use. A public call checks its arguments, then the right to change
 * any-user items, and then picks the backend afresh. One mutex guards the test settings and
 * another the map; the settings are copied out under their lock, so the two locks are not held
 * together and no settings lock is held during a service call.
 */
#include "platform/secrets/Secrets.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

#include "platform/core/Companion.h"
#include "platform/identity/Identity.h"
#include "platform/log/Log.h"
#include "platform/secretservice/SecretService.h"

namespace zor {
namespace secrets {
namespace {

// ---- Settings ----------------------------------------------------------------

std::mutex gSettingsMutex;
// While this is false the environment decides the backend, and gBackend is ignored.
bool gBackendSet = false;
Backend gBackend = Backend::SecretService;
std::chrono::milliseconds gLimit = kSecretTimeLimit;

Backend CurrentBackend() {
  std::lock_guard<std::mutex> lock(gSettingsMutex);
  if (gBackendSet) return gBackend;
  // Read on each call without a test override, so a changed variable takes effect at the next
  // call.
  const char* env = std::getenv("ZOR_SECRETS_BACKEND");
  return env && std::string(env) == "memory" ? Backend::Memory : Backend::SecretService;
}

std::chrono::milliseconds CurrentLimit() {
  std::lock_guard<std::mutex> lock(gSettingsMutex);
  return gLimit;
}

// Any-user items are written and removed only by an administrator.
bool MayChange(Scope scope) { return scope == Scope::User || zor::isAdministrator(); }

// ---- In-memory backend -------------------------------------------------------

std::mutex gMemoryMutex;
// Callers must hold gMemoryMutex. The map is allocated once and not deleted, so it can still be
// used while static objects are being destroyed at exit.
std::map<std::pair<int, std::string>, std::string>& MemoryStore() {
  static auto* store = new std::map<std::pair<int, std::string>, std::string>();
  return *store;
}
std::pair<int, std::string> MemoryKey(const std::string& key, Scope scope) {
  // The scope is part of the map key, so "k" for the user (0, "k") and "k" for any user (1, "k")
  // are separate items.
  return {scope == Scope::Any ? 1 : 0, key};
}

// ---- Secret Service backend --------------------------------------------------

// Loaded at the first call that needs it; a backend that cannot be loaded
// is a store that is not there.
const SecretServiceCalls* ServiceCalls(std::string* why) {
  static std::once_flag once;
  static const SecretServiceCalls* calls = nullptr;
  static std::string error;
  // The load is tried once per process. A failure is final too: later calls get null and the same
  // error text. Both statics are written only inside call_once, so reading them afterwards needs
  // no lock.
  std::call_once(once, [] {
    using Entry = const SecretServiceCalls* (*)();
    // The cast is unchecked, so Entry must keep the signature of the library's exported entry
    // function.
    auto entry = reinterpret_cast<Entry>(LoadCompanionSymbol(reinterpret_cast<const void*>(&StoreSecret),
                                                             kServiceLibraryName, kServiceCallsSymbol, &error));
    if (entry) calls = entry();
  });
  *why = error;
  return calls;
}

// One log line per call that finds no backend, as for an unreachable service.
OSStatus NoBackend(const char* what, const std::string& key, const std::string& why) {
  zor::logging::SystemLog("secrets: %s of %s skipped, no secret service reachable (%s)", what, key.c_str(),
                          why.c_str());
  return kSecretNotAvailable;
}

OSStatus ServiceStore(const std::string& key, Scope scope, const std::string& secret) {
  std::string why;
  const SecretServiceCalls* service = ServiceCalls(&why);
  return service ? service->store(key, scope, secret, CurrentLimit()) : NoBackend("store", key, why);
}

OSStatus ServiceLookup(const std::string& key, Scope scope, std::string* secret) {
  std::string why;
  const SecretServiceCalls* service = ServiceCalls(&why);
  return service ? service->lookup(key, scope, secret, CurrentLimit()) : NoBackend("lookup", key, why);
}

OSStatus ServiceRemove(const std::string& key, Scope scope) {
  std::string why;
  const SecretServiceCalls* service = ServiceCalls(&why);
  return service ? service->remove(key, scope, CurrentLimit()) : NoBackend("removal", key, why);
}

}  // namespace

OSStatus StoreSecret(const std::string& key, Scope scope, const std::string& secret) {
  if (key.empty()) return kParamErr;
  // Checked before the backend is chosen, so the in-memory store keeps the same administrator rule
  // as the service.
  if (!MayChange(scope)) return kSecretNoPermission;
  if (CurrentBackend() == Backend::Memory) {
    std::lock_guard<std::mutex> lock(gMemoryMutex);
    MemoryStore()[MemoryKey(key, scope)] = secret;
    return noErr;
  }
  return ServiceStore(key, scope, secret);
}

OSStatus LookupSecret(const std::string& key, Scope scope, std::string* secret) {
  // Lookup has no administrator check; only changes to any-user items need one.
  if (key.empty() || !secret) return kParamErr;
  if (CurrentBackend() == Backend::Memory) {
    std::lock_guard<std::mutex> lock(gMemoryMutex);
    auto it = MemoryStore().find(MemoryKey(key, scope));
    // The caller's string is left untouched when nothing is found.
    if (it == MemoryStore().end()) return kSecretNotFound;
    *secret = it->second;
    return noErr;
  }
  return ServiceLookup(key, scope, secret);
}

OSStatus RemoveSecret(const std::string& key, Scope scope) {
  if (key.empty()) return kParamErr;
  if (!MayChange(scope)) return kSecretNoPermission;
  if (CurrentBackend() == Backend::Memory) {
    std::lock_guard<std::mutex> lock(gMemoryMutex);
    MemoryStore().erase(MemoryKey(key, scope));
    return noErr;
  }
  return ServiceRemove(key, scope);
}

void SetSecretBackendForTesting(Backend backend) {
  std::lock_guard<std::mutex> lock(gSettingsMutex);
  // Nothing here resets this flag, so the environment variable is ignored for the rest of the
  // process.
  gBackendSet = true;
  gBackend = backend;
}

void ClearMemorySecretsForTesting() {
  std::lock_guard<std::mutex> lock(gMemoryMutex);
  MemoryStore().clear();
}

void SetSecretTimeLimitForTesting(std::chrono::milliseconds limit) {
  std::lock_guard<std::mutex> lock(gSettingsMutex);
  gLimit = limit.count() > 0 ? limit : kSecretTimeLimit;
}

}  // namespace secrets
}  // namespace zor
