// Client host name and address.
#include "CommonSource/FilterFrame/ClientAddress.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/TextConvert.h"
#include "platform/net/Net.h"
#include "platform/text/Text.h"

// Takes the system's host name, cuts it to the printer's limits, resolves it, picks one numeric
// address and rewrites that as compact hex text. GetClientIPAddress does all of this in one call;
// GetClientHostDeferringAddress fills in the name at once and leaves the lookup to the first
// c_str() on the ClientAddressText. Both paths share ClientHostName and LookUpAddress, so
// immediate and deferred texts come out alike. A failed step shows as an empty string, not as an
// error.
static const char* const IPv4_LocalHost_sign_ = "127.0.0.1";
static const char* const IPv6_LocalHost_sign_ = "fe80::1";
constexpr int kNumericAddressSize = 46;

std::string ChooseAddressText(const std::vector<std::string>& texts) {
  std::string chosen;
  for (const std::string& t : texts) {
    if (t.empty()) continue;
    if (t.find('.') != std::string::npos) {
      if (t != IPv4_LocalHost_sign_) return t;  // an IPv4 address ends the choice
    } else if (t.find(':') != std::string::npos) {
      if (t.find(IPv6_LocalHost_sign_) == std::string::npos) chosen = t;  // a later one replaces it
    }
  }
  return chosen;
}

static std::string IPv4Text(const std::string& numeric) {
  std::string out = "I";
  size_t start = 0;
  for (int part = 0; part < 4; ++part) {
    size_t dot = numeric.find('.', start);
    std::string p = numeric.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Tested before atoi, which therefore converts at most three characters and cannot overflow an
    // int.
    if (p.size() > 3) return "";
    int v = atoi(p.c_str());
    if (v > 255 || v < 0) return "";
    // Room for two digits and the terminator; the 255 limit above keeps "%02X" to two digits, as
    // 10 gives "0A".
    char hex[3];
    snprintf(hex, sizeof hex, "%02X", v);
    out += hex;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return out;
}

static bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

static bool SplitGroups(const std::string& s, std::vector<std::string>* out) {
  out->clear();
  // An empty side of "::" is valid and has no groups, as the left side of "::1". An empty group
  // between colons is refused below, which also rules out a second "::".
  if (s.empty()) return true;
  size_t start = 0;
  for (;;) {
    size_t colon = s.find(':', start);
    std::string g = s.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (g.empty() || g.size() > 4) return false;
    for (char c : g)
      if (!IsHex(c)) return false;
    // Padding makes "db8" into "0db8", so that eight groups always give 32 digits. The letters
    // keep their case.
    out->push_back(std::string(4 - g.size(), '0') + g);
    if (colon == std::string::npos) return true;
    start = colon + 1;
  }
}

static std::string IPv6Text(std::string numeric) {
  size_t zone = numeric.find('%');
  // The zone ("%en0") is local to this host and would fail the hex test as part of the last group.
  if (zone != std::string::npos) numeric.erase(zone);
  std::vector<std::string> head, tail;
  size_t gap = numeric.find("::");
  if (gap != std::string::npos) {
    if (!SplitGroups(numeric.substr(0, gap), &head) || !SplitGroups(numeric.substr(gap + 2), &tail)) return "";
    // "::" has to stand for at least one zero group. This also keeps 8 - tail.size() above
    // head.size(), so the resize below can only add groups.
    if (head.size() + tail.size() > 7) return "";
    // For "2001:db8::5" the head has two groups and the tail one: the head grows to seven with
    // five "0000" groups, and the tail makes it eight.
    head.resize(8 - tail.size(), "0000");
    head.insert(head.end(), tail.begin(), tail.end());
  } else {
    if (!SplitGroups(numeric, &head) || head.size() != 8) return "";
  }
  std::string out = "6";
  for (const std::string& g : head) out += g;
  return out;
}

std::string AddressToPrinterText(const std::string& numeric) {
  if (numeric.find('.') != std::string::npos) return IPv4Text(numeric);
  if (numeric.find(':') != std::string::npos) return IPv6Text(numeric);
  return "";
}

int getHostAddress(const char* hostName, char* out, int outSize) {
  if (!hostName || !out || outSize <= 0) return 0;
  // Cleared before the lookup, so that a failure after this point leaves an empty string.
  memset(out, 0, static_cast<size_t>(outSize));
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(hostName); *p; ++p)
    if (*p > 0x7f) return 0;  // a name that is not plain ASCII gives no address
  std::vector<zor::net::Address> addresses;
  // At most 5 seconds for the whole lookup; on time-out the list is empty.
  if (zor::net::LookupHost(hostName, &addresses) != zor::noErr) return 0;
  std::vector<std::string> texts;
  int result = 0;
  for (const zor::net::Address& a : addresses) {
    std::string t = zor::net::AddressToText(a);
    if (t.empty()) continue;
    // Set before the choice is made, so the result can be 1 with an empty `out`;
    // AddressToPrinterText turns that into an empty text.
    result = 1;
    texts.push_back(t);
  }
  std::string chosen = ChooseAddressText(texts);
  snprintf(out, static_cast<size_t>(outSize), "%s", chosen.c_str());
  return result;
}

namespace {

// Leaves `address` as it was when the lookup fails, so callers clear it first. It must hold
// kIPAddressSize + 1 bytes; the longest text is 33 characters.
void LookUpAddress(const std::string& name, char* address) {
  char numeric[kNumericAddressSize];
  if (!getHostAddress(name.c_str(), numeric, sizeof numeric)) return;
  std::string text = AddressToPrinterText(numeric);
  snprintf(address, kIPAddressSize + 1, "%s", text.c_str());
}

// The host name as the printer takes it; empty when the system has none.
std::string ClientHostName(char* hostName, bool utf8Printer) {
  memset(hostName, 0, kHostNameSize + 1);
  std::string name;
  if (zor::net::HostName(&name) != zor::noErr || name.empty()) return std::string();
  // A UTF-8 printer takes the first 32 UTF-16 units (whole characters), for
  // the PJL line and for the lookup alike; any name keeps whole characters.
  if (utf8Printer && zor::text::IsValidUTF8(name))
    name.resize(static_cast<size_t>(UTF8PrefixForUnits(name.c_str(), kHostNameUnits)));
  name.resize(zor::text::UTF8PrefixLength(name, kHostNameSize));
  snprintf(hostName, kHostNameSize + 1, "%s", name.c_str());
  return name;
}

}  // namespace

void GetClientIPAddress(char* hostName, char* address, bool utf8Printer) {
  if (!hostName || !address) return;
  memset(address, 0, kIPAddressSize + 1);
  const std::string name = ClientHostName(hostName, utf8Printer);
  if (!name.empty()) LookUpAddress(name, address);
}

// The pointer leads into this object: it lasts no longer than the object, and the next Defer
// empties the text behind it.
const char* ClientAddressText::c_str() const {
  if (pending_) {
    pending_ = false;  // one lookup per job, whatever it answers
    LookUpAddress(pendingName_, text_);
  }
  return text_;
}

void ClientAddressText::Defer(const std::string& hostName) {
  // Needed because a failed lookup does not touch text_; without it the address of an earlier name
  // would remain.
  memset(text_, 0, sizeof text_);
  pendingName_ = hostName;
  pending_ = !hostName.empty();
}

void GetClientHostDeferringAddress(FilterJob& job) {
  job.IPAddressStr.Defer(ClientHostName(job.HostNameStr, IsUTF8Printer(job)));
}
