#pragma once
// Host name and address lookup.
//
// The lookup is getaddrinfo (every family, stream sockets so each address
// appears once) in the resolver's own order, bounded by a time limit for the
// whole lookup (5 seconds by default). It runs on a worker thread; when the
// limit passes, the caller gets kTimedOut and an empty list and goes on, and
// the worker's late answer is thrown away.
//
// Tests replace the host name and the resolver so no test needs the network.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Status.h"

namespace zor {
namespace net {

enum class Family { IPv4, IPv6 };

struct Address {
  Family family = Family::IPv4;
  std::vector<uint8_t> bytes;  // 4 bytes for IPv4, 16 for IPv6, network order
  uint32_t scopeId = 0;        // IPv6 zone index (0: none)

  bool operator==(const Address& o) const {
    return family == o.family && bytes == o.bytes && scopeId == o.scopeId;
  }
};

constexpr std::chrono::milliseconds kDefaultLookupLimit{5000};
constexpr size_t kHostNameBufferSize = 256;

// The system's host name (gethostname into 256 bytes, at most 255 kept).
// kHostNotFound when the system has none (or an empty one).
[[nodiscard]] OSStatus HostName(std::string* out);

// Resolves a name into its addresses in resolver order (IPv4 and IPv6 only;
// other families are skipped). noErr with at least one address;
// kHostNotFound when the resolver fails or finds none; kTimedOut when the
// whole lookup takes longer than the limit (out empty); kParamErr for an
// empty name or null out.
[[nodiscard]] OSStatus LookupHost(const std::string& name, std::vector<Address>* out);
[[nodiscard]] OSStatus LookupHost(const std::string& name, std::vector<Address>* out,
                                  std::chrono::milliseconds limit);

// Numeric text of an address (inet_ntop: "10.0.0.5", "2001:db8::5",
// "::ffff:10.0.0.1"); empty when the address is malformed. No zone suffix.
std::string AddressToText(const Address& a);
// Parses a numeric IPv4 or IPv6 text (inet_pton; a "%zone" suffix is
// ignored). false when it is neither.
[[nodiscard]] bool AddressFromText(const std::string& text, Address* out);

// The printer's compact address text, made from a numeric address text:
// a text with "." -> "I" and two upper-case hexadecimal digits for each of its
// (at most four) dot-separated parts, empty when a part has more than three
// characters or a value above 255 (so "::ffff:10.0.0.1" gives ""); a text
// with ":" -> "6" and the 32 hexadecimal digits of the eight groups (zone
// from "%" dropped, "::" expanded, letter case kept), empty when it is not a
// valid IPv6 text; anything else -> "".
std::string CompactAddressText(const std::string& numericText);

bool IsLoopback(const Address& a);     // 127.0.0.0/8 or ::1
bool IsIPv4Mapped(const Address& a);   // ::ffff:a.b.c.d (an IPv6 address)

// ---- Test injection --------------------------------------------------------

// A resolver answers like getaddrinfo: 0 and the list, or a non-zero error.
// It may block; the time limit applies to it as to the real one.
using Resolver = std::function<int(const std::string& name, std::vector<Address>* out)>;

// Replaces the resolver (an empty function restores getaddrinfo).
void SetResolverForTesting(Resolver r);
// Replaces the host name (nullptr restores gethostname; "" makes HostName fail).
void SetHostNameForTesting(const char* name);
// Replaces the default time limit (zero or negative restores 5 seconds).
void SetLookupLimitForTesting(std::chrono::milliseconds limit);
// Restores all three.
void ResetNetForTesting();

}  // namespace net
}  // namespace zor
