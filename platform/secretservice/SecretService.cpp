/*
 * Carries out store, lookup and removal against the Secret Service through libsecret's synchronous
 * calls, and exports them as a table of functions. Each operation starts one Deadline, connects,
 * and then goes on to the default collection (store) or a search (lookup and removal). The same
 * cancellable is passed to each blocking step, so the limit covers the operation as a whole, not
 * each step. A missing service or a timeout is logged and answered as unavailable, other service
 * errors as refused.
 */
#include "platform/secretservice/SecretService.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/log/Log.h"

namespace zor {
namespace secrets {
namespace {

// These texts are stored as item attributes and matched in searches, so changing one would make
// existing items impossible to find.
const char* ScopeText(Scope scope) { return scope == Scope::Any ? "any" : "user"; }

// With this flag searches match on the attributes alone and ignore the schema name. The entry with
// the null name ends the attribute list.
const SecretSchema kSchema = {
    "com.zor.Secret",
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {
        {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {"scope", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
    },
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// Cancels a GCancellable when the call it guards runs past the limit. The
// guarded call is libsecret's synchronous form, which honours cancellation
// on every D-Bus round trip; a cancelled call counts as "no answer".
class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds limit) : cancellable_(g_cancellable_new()) {
    GCancellable* c = cancellable_;
    // Started in the constructor body, when the mutex, the condition variable and done_ already
    // exist, since the thread uses them at once.
    worker_ = std::thread([this, c, limit] {
      std::unique_lock<std::mutex> lock(mutex_);
      // The predicate covers spurious wake-ups and a done_ set before the wait began. With a limit
      // of 5000 ms and a call that ends after 40 ms, the wait returns true and nothing is
      // cancelled.
      if (!cv_.wait_for(lock, limit, [this] { return done_; })) g_cancellable_cancel(c);
    });
  }
  ~Deadline() {
    {
      // Set under the mutex so that the worker cannot test done_, miss the notification and then
      // sleep out the full limit.
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    cv_.notify_all();
    // The join must come before the unref and before the members die, because the worker may still
    // be cancelling or holding the mutex.
    worker_.join();
    g_object_unref(cancellable_);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

  GCancellable* get() const { return cancellable_; }
  // Can turn true just after a call has succeeded, so a caller that has a usable result should
  // test that first.
  bool expired() const { return g_cancellable_is_cancelled(cancellable_); }

 private:
  GCancellable* cancellable_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread worker_;
};

// Owns the error of one GLib call. The pointer must be null when passed to a call, so each call
// gets a fresh holder.
struct ErrorHolder {
  GError* error = nullptr;
  ~ErrorHolder() {
    if (error) g_error_free(error);
  }
  GError** out() { return &error; }
  std::string message() const { return error && error->message ? error->message : "unknown error"; }
};

// Owns one reference and drops it on scope exit, which covers the early returns in the operations
// below.
template <class T>
struct ObjectHolder {
  T* object = nullptr;
  ~ObjectHolder() {
    if (object) g_object_unref(object);
  }
};

GHashTable* Attributes(const std::string& key, Scope scope) {
  // The table frees its keys and values with g_free, so even the literals are duplicated. The
  // caller releases the table.
  GHashTable* attrs = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
  g_hash_table_insert(attrs, g_strdup("key"), g_strdup(key.c_str()));
  g_hash_table_insert(attrs, g_strdup("scope"), g_strdup(ScopeText(scope)));
  return attrs;
}

// One log line per unreachable service; the key names the value, never the
// value itself.
OSStatus Unavailable(const char* what, const std::string& key, const std::string& why) {
  zor::logging::SystemLog("secrets: %s of %s skipped, no secret service reachable (%s)", what, key.c_str(),
                          why.c_str());
  return kSecretNotAvailable;
}

OSStatus Refused(const char* what, const std::string& key, const std::string& why) {
  zor::logging::SystemLog("secrets: %s of %s refused by the secret service (%s)", what, key.c_str(), why.c_str());
  return kSecretRefused;
}

// The service, sessions open. Unavailable when there is no bus or nobody owns
// the service name (or no answer in time).
OSStatus ConnectService(const char* what, const std::string& key, Deadline& deadline, SecretService** out) {
  ErrorHolder err;
  *out = secret_service_get_sync(static_cast<SecretServiceFlags>(SECRET_SERVICE_OPEN_SESSION |
                                                                 SECRET_SERVICE_LOAD_COLLECTIONS),
                                 deadline.get(), err.out());
  if (*out) return noErr;
  // Both causes give the same status; only the logged reason differs.
  return Unavailable(what, key, deadline.expired() ? "no answer in time" : err.message());
}

// The collection items are stored in: the default one, which must exist and
// be unlocked (unlocking or creating it would prompt).
OSStatus DefaultCollection(const std::string& key, SecretService* service, Deadline& deadline,
                           SecretCollection** out) {
  ErrorHolder err;
  *out = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE,
                                          deadline.get(), err.out());
  // Tested before the null check, so a timeout is not reported as a missing collection. Whatever
  // was put in out belongs to the caller's holder, on the failing paths as well.
  if (deadline.expired()) return Unavailable("store", key, "no answer in time");
  if (!*out) return Refused("store", key, err.error ? err.message() : "no default collection");
  if (secret_collection_get_locked(*out)) return Refused("store", key, "collection locked");
  return noErr;
}

OSStatus ServiceStore(const std::string& key, Scope scope, const std::string& secret,
                      std::chrono::milliseconds limit) {
  Deadline deadline(limit);
  ObjectHolder<SecretService> service;
  if (OSStatus st = ConnectService("store", key, deadline, &service.object)) return st;
  ObjectHolder<SecretCollection> collection;
  if (OSStatus st = DefaultCollection(key, service.object, deadline, &collection.object)) return st;

  GHashTable* attrs = Attributes(key, scope);
  // The length is passed explicitly, so a secret with NUL bytes is stored whole rather than cut at
  // the first one.
  SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
  ErrorHolder err;
  // An item in the collection with the same attributes is updated, which gives the overwrite
  // behaviour. The key also serves as the item's visible label.
  gboolean ok = secret_service_store_sync(service.object, &kSchema, attrs,
                                          g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection.object)),
                                          key.c_str(), value, deadline.get(), err.out());
  secret_value_unref(value);
  g_hash_table_unref(attrs);
  // Success is tested before the deadline, so a store that finished just as the limit passed still
  // counts.
  if (ok) return noErr;
  if (deadline.expired()) return Unavailable("store", key, "no answer in time");
  return Refused("store", key, err.message());
}

// Items under the key, unlocked or not. Locked items are never unlocked
// here (that would prompt).
OSStatus ServiceSearch(const char* what, const std::string& key, Scope scope, SecretService* service,
                       Deadline& deadline, bool loadSecrets, GList** items) {
  GHashTable* attrs = Attributes(key, scope);
  ErrorHolder err;
  // Asks for all matches instead of the first one, and leaves out the unlock flag. Secrets are
  // loaded only for a lookup; removal has no need of them.
  int flags = SECRET_SEARCH_ALL | (loadSecrets ? SECRET_SEARCH_LOAD_SECRETS : 0);
  *items = secret_service_search_sync(service, &kSchema, attrs, static_cast<SecretSearchFlags>(flags),
                                      deadline.get(), err.out());
  g_hash_table_unref(attrs);
  // The error decides, not the list: a null list without an error simply means that nothing
  // matched.
  if (!err.error) return noErr;
  if (deadline.expired()) return Unavailable(what, key, "no answer in time");
  return Refused(what, key, err.message());
}

OSStatus ServiceLookup(const std::string& key, Scope scope, std::string* secret, std::chrono::milliseconds limit) {
  Deadline deadline(limit);
  ObjectHolder<SecretService> service;
  if (OSStatus st = ConnectService("lookup", key, deadline, &service.object)) return st;
  GList* items = nullptr;
  if (OSStatus st = ServiceSearch("lookup", key, scope, service.object, deadline, true, &items)) return st;
  // The first unlocked item with a loaded secret wins. Locked ones are only remembered, so a
  // locked item followed by a readable one still gives noErr.
  OSStatus status = kSecretNotFound;
  bool sawLocked = false;
  for (GList* l = items; l; l = l->next) {
    SecretItem* item = static_cast<SecretItem*>(l->data);
    if (secret_item_get_locked(item)) {
      sawLocked = true;
      continue;
    }
    SecretValue* value = secret_item_get_secret(item);
    if (!value) continue;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // Copied by length, so embedded NUL bytes survive; a null pointer gives an empty string.
    secret->assign(bytes ? bytes : "", bytes ? length : 0);
    secret_value_unref(value);
    status = noErr;
    break;
  }
  // Frees the list and the reference held on each item; the loop leaves by break rather than
  // return so that this is reached.
  g_list_free_full(items, g_object_unref);
  // A locked item is reported only when no readable one was found, so the caller can tell a
  // refusal from an absent key.
  if (status == kSecretNotFound && sawLocked) return Refused("lookup", key, "item locked");
  return status;
}

OSStatus ServiceRemove(const std::string& key, Scope scope, std::chrono::milliseconds limit) {
  Deadline deadline(limit);
  ObjectHolder<SecretService> service;
  if (OSStatus st = ConnectService("removal", key, deadline, &service.object)) return st;
  GList* items = nullptr;
  if (OSStatus st = ServiceSearch("removal", key, scope, service.object, deadline, false, &items)) return st;
  // Starting from noErr makes removal of an absent key succeed, as the loop then has nothing to
  // do.
  OSStatus status = noErr;
  // All matching items are deleted, and the first failure ends the loop. Items deleted before it
  // stay deleted.
  for (GList* l = items; l && status == noErr; l = l->next) {
    SecretItem* item = static_cast<SecretItem*>(l->data);
    if (secret_item_get_locked(item)) {
      status = Refused("removal", key, "item locked");
      break;
    }
    ErrorHolder err;
    if (!secret_item_delete_sync(item, deadline.get(), err.out()))
      status = deadline.expired() ? Unavailable("removal", key, "no answer in time")
                                  : Refused("removal", key, err.message());
  }
  g_list_free_full(items, g_object_unref);
  return status;
}

// The table has static storage, so the pointer handed out stays valid as long as the library is
// loaded.
const SecretServiceCalls kCalls = {ServiceStore, ServiceLookup, ServiceRemove};

}  // namespace
}  // namespace secrets
}  // namespace zor

// C linkage keeps the symbol name unmangled, so that it can be looked up by name after the library
// is loaded.
extern "C" const zor::secrets::SecretServiceCalls* zor_secret_service_calls() { return &zor::secrets::kCalls; }
