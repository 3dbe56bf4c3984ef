/*
 * Finds the host name, resolves names to addresses within a time limit, and converts and
 * classifies addresses. A lookup runs the resolver on a detached thread and waits for it on a
 * shared Pending block, so a resolver that hangs costs the caller no more than roughly the limit.
 * The replaceable settings sit behind one mutex and are copied out before use, so no lookup runs
 * with that mutex held. The text and classification functions touch no shared state.
 */
#include "platform/net/Net.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace zor {
namespace net {
namespace {

std::mutex gMutex;
Resolver gResolver;  // empty: the system resolver
bool gHaveHostName = false;
std::string gHostName;
std::chrono::milliseconds gLimit = kDefaultLookupLimit;

// Appends the IPv4 and IPv6 results to out and answers getaddrinfo's code, 0 for success. The
// result list is freed only after the bytes have been copied.
int SystemResolve(const std::string& name, std::vector<Address>* out) {
  addrinfo hints;
  std::memset(&hints, 0, sizeof hints);
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address, resolver order kept
  addrinfo* res = nullptr;
  int rc = getaddrinfo(name.c_str(), nullptr, &hints, &res);
  if (rc != 0) return rc;
  for (addrinfo* ai = res; ai; ai = ai->ai_next) {
    if (!ai->ai_addr) continue;
    Address a;
    // The length is checked along with the family, so the cast below never reads past a short
    // address.
    if (ai->ai_family == AF_INET && ai->ai_addrlen >= sizeof(sockaddr_in)) {
      const auto* sin = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
      const auto* p = reinterpret_cast<const uint8_t*>(&sin->sin_addr);
      a.family = Family::IPv4;
      a.bytes.assign(p, p + 4);
    } else if (ai->ai_family == AF_INET6 && ai->ai_addrlen >= sizeof(sockaddr_in6)) {
      const auto* sin6 = reinterpret_cast<const sockaddr_in6*>(ai->ai_addr);
      const auto* p = reinterpret_cast<const uint8_t*>(&sin6->sin6_addr);
      a.family = Family::IPv6;
      a.bytes.assign(p, p + 16);
      a.scopeId = sin6->sin6_scope_id;
    } else {
      continue;  // other families are of no use to the callers
    }
    out->push_back(std::move(a));
  }
  freeaddrinfo(res);
  return 0;
}

// What the worker and the waiting caller share. The worker holds its own
// reference, so a caller that gave up may return while the worker finishes.
struct Pending {
  // Guards done, rc and list; the worker fills them in one locked step, so a caller that sees done
  // also sees the other two.
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  int rc = 0;
  std::vector<Address> list;
};

// The byte count must match the family, 4 or 16. The functions that index or convert bytes rely on
// this check.
bool WellFormed(const Address& a) {
  return a.bytes.size() == (a.family == Family::IPv4 ? 4u : 16u);
}

}  // namespace

OSStatus HostName(std::string* out) {
  if (!out) return kParamErr;
  out->clear();
  {
    std::lock_guard<std::mutex> lock(gMutex);
    // A replaced name is cut to the length the system path could deliver, and an empty one answers
    // kHostNotFound.
    if (gHaveHostName) {
      *out = gHostName.substr(0, kHostNameBufferSize - 1);
      return out->empty() ? kHostNotFound : noErr;
    }
  }
  char buf[kHostNameBufferSize];
  std::memset(buf, 0, sizeof buf);
  // One byte is held back for the terminator, as gethostname need not write one when it truncates
  // the name.
  if (gethostname(buf, sizeof buf - 1) != 0) return kHostNotFound;
  buf[sizeof buf - 1] = '\0';
  *out = buf;
  return out->empty() ? kHostNotFound : noErr;
}

OSStatus LookupHost(const std::string& name, std::vector<Address>* out) {
  std::chrono::milliseconds limit;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    // Copied in a scope of its own: the overload called below locks gMutex again, and a std::mutex
    // must not be locked twice by one thread.
    limit = gLimit;
  }
  return LookupHost(name, out, limit);
}

OSStatus LookupHost(const std::string& name, std::vector<Address>* out,
                    std::chrono::milliseconds limit) {
  if (!out) return kParamErr;
  out->clear();
  if (name.empty()) return kParamErr;
  Resolver resolver;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    resolver = gResolver;
  }
  if (!resolver) resolver = SystemResolve;

  // On a timeout out stays empty. The late result lands in the Pending block, which is freed when
  // the last of the two sides lets go of it.
  auto pending = std::make_shared<Pending>();
  try {
    // Everything is captured by value, since the thread may outlive this call and the caller's
    // name.
    std::thread([pending, resolver, name]() {
      std::vector<Address> list;
      // The slow part runs without the lock and into a local list; the lock is taken only to hand
      // the result over.
      int rc = resolver(name, &list);
      std::lock_guard<std::mutex> lock(pending->m);
      pending->rc = rc;
      pending->list = std::move(list);
      pending->done = true;
      pending->cv.notify_all();
    }).detach();
  } catch (...) {
    return kHostNotFound;  // no thread to run the lookup on
  }

  std::unique_lock<std::mutex> lock(pending->m);
  // Testing done covers both a worker that finished before the wait began and a spurious wake-up.
  if (!pending->cv.wait_for(lock, limit, [&] { return pending->done; })) return kTimedOut;
  if (pending->rc != 0) return kHostNotFound;
  // Entries with a wrong byte count are skipped; if none remain, the lookup counts as not found.
  for (Address& a : pending->list)
    if (WellFormed(a)) out->push_back(std::move(a));
  return out->empty() ? kHostNotFound : noErr;
}

std::string AddressToText(const Address& a) {
  if (!WellFormed(a)) return std::string();
  char buf[INET6_ADDRSTRLEN];
  int af = a.family == Family::IPv4 ? AF_INET : AF_INET6;
  if (!inet_ntop(af, a.bytes.data(), buf, sizeof buf)) return std::string();
  return buf;
}

bool AddressFromText(const std::string& text, Address* out) {
  if (!out) return false;
  // A zone suffix is cut off and not kept: "fe80::1%eth0" is read as "fe80::1" with scopeId 0.
  // Without a '%', find gives npos and the whole text is taken.
  std::string t = text.substr(0, text.find('%'));
  uint8_t buf[16];
  if (inet_pton(AF_INET, t.c_str(), buf) == 1) {
    out->family = Family::IPv4;
    out->bytes.assign(buf, buf + 4);
    out->scopeId = 0;
    return true;
  }
  if (inet_pton(AF_INET6, t.c_str(), buf) == 1) {
    out->family = Family::IPv6;
    out->bytes.assign(buf, buf + 16);
    out->scopeId = 0;
    return true;
  }
  return false;
}

std::string CompactAddressText(const std::string& numericText) {
  static const char kHex[] = "0123456789ABCDEF";
  if (numericText.find('.') != std::string::npos) {
    std::string out = "I";
    size_t start = 0;
    for (int part = 0; part < 4 && start <= numericText.size(); ++part) {
      size_t end = numericText.find('.', start);
      if (end == std::string::npos) end = numericText.size();
      std::string piece = numericText.substr(start, end - start);
      // Three characters at most also keeps value at 999 or less, so the sum can't overflow.
      if (piece.size() > 3) return std::string();
      int value = 0;
      for (char c : piece) {
        if (c < '0' || c > '9') break;  // a leading-digits reading
        value = value * 10 + (c - '0');
      }
      if (value > 255) return std::string();
      // High digit, then low digit: 168 is 0xA8, so kHex[10] and kHex[8] give "A8".
      out.push_back(kHex[value >> 4]);
      out.push_back(kHex[value & 0xF]);
      if (end == numericText.size()) break;
      start = end + 1;
    }
    return out;
  }
  if (numericText.find(':') == std::string::npos) return std::string();
  std::string text = numericText.substr(0, numericText.find('%'));
  uint8_t check[16];
  if (inet_pton(AF_INET6, text.c_str(), check) != 1) return std::string();
  // Split at "::" (at most one, inet_pton has checked) and pad each group.
  auto groups = [](const std::string& s) {
    std::vector<std::string> out;
    if (s.empty()) return out;
    size_t start = 0;
    while (true) {
      size_t end = s.find(':', start);
      std::string g = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // inet_pton has refused groups of more than four digits, so the subtraction can't wrap
      // around.
      out.push_back(std::string(4 - g.size(), '0') + g);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return out;
  };
  std::vector<std::string> head, tail;
  size_t gap = text.find("::");
  if (gap == std::string::npos) {
    head = groups(text);
  } else {
    head = groups(text.substr(0, gap));
    tail = groups(text.substr(gap + 2));
  }
  if (head.size() + tail.size() > 8) return std::string();
  std::string out = "6";
  for (const std::string& g : head) out += g;
  // Zero groups fill the place of "::". For "fe80::1", head and tail hold one group each, so six
  // are added between "fe80" and "0001"; for "::" alone all eight come from here.
  for (size_t i = head.size() + tail.size(); i < 8; ++i) out += "0000";
  for (const std::string& g : tail) out += g;
  return out;
}

bool IsLoopback(const Address& a) {
  if (!WellFormed(a)) return false;
  if (a.family == Family::IPv4) return a.bytes[0] == 127;
  for (size_t i = 0; i < 15; ++i)
    if (a.bytes[i] != 0) return false;
  return a.bytes[15] == 1;
}

// Ten zero bytes, then two of 0xFF; the last four hold the IPv4 address and may have any value.
bool IsIPv4Mapped(const Address& a) {
  if (a.family != Family::IPv6 || !WellFormed(a)) return false;
  for (size_t i = 0; i < 10; ++i)
    if (a.bytes[i] != 0) return false;
  return a.bytes[10] == 0xFF && a.bytes[11] == 0xFF;
}

void SetResolverForTesting(Resolver r) {
  std::lock_guard<std::mutex> lock(gMutex);
  gResolver = std::move(r);
}

// Null goes back to the system's name, whereas an empty string counts as a replacement and makes
// HostName fail.
void SetHostNameForTesting(const char* name) {
  std::lock_guard<std::mutex> lock(gMutex);
  gHaveHostName = name != nullptr;
  gHostName = name ? name : "";
}

void SetLookupLimitForTesting(std::chrono::milliseconds limit) {
  std::lock_guard<std::mutex> lock(gMutex);
  // Zero or a negative limit restores the default instead of making lookups time out at once.
  gLimit = limit.count() > 0 ? limit : kDefaultLookupLimit;
}

void ResetNetForTesting() {
  std::lock_guard<std::mutex> lock(gMutex);
  gResolver = Resolver();
  gHaveHostName = false;
  gHostName.clear();
  gLimit = kDefaultLookupLimit;
}

}  // namespace net
}  // namespace zor
