#pragma once
// Client host name and address: the host name from the system, the address
// by resolving that name (platform/net, at most 5 seconds for the whole
// lookup; on time-out the address stays empty and the job goes on), turned
// into the printer's compact text: "I" + 8 hex digits (IPv4), "6" + 32 hex
// digits (IPv6).
#include <string>
#include <vector>

struct FilterJob;

constexpr int kHostNameUnits = 32;  // a UTF-8 printer's host name
constexpr int kHostNameSize = 96;
constexpr int kIPAddressSize = 40;

// A job's client address text (IPAddressStr), looked up at its first
// reading: the lookup may take seconds (up to the resolver's time limit),
// and a job whose lines never read the address never waits for it. It
// reads as the text itself wherever a text is read (a template row's value
// or condition).
class ClientAddressText {
 public:
  operator const char*() const { return c_str(); }
  const char* c_str() const;
  // The address of `hostName` is looked up at the first reading (an empty
  // name has none).
  void Defer(const std::string& hostName);

 private:
  mutable char text_[kIPAddressSize + 1] = {};
  mutable std::string pendingName_;
  mutable bool pending_ = false;
};

// Fills `hostName` (kHostNameSize + 1 bytes) and `address`
// (kIPAddressSize + 1 bytes); both empty on failure. A UTF-8 printer takes
// the host name's first 32 UTF-16 units.
void GetClientIPAddress(char* hostName, char* address, bool utf8Printer = false);

// The job's host name now (HostNameStr) and its address at its first
// reading (IPAddressStr).
void GetClientHostDeferringAddress(FilterJob& job);

// Resolves the name and writes the chosen numeric address text (at most
// outSize - 1 bytes); 1 when the resolution converted an address (a skipped
// loopback address counts), else 0.
int getHostAddress(const char* hostName, char* out, int outSize);

// The choice among numeric address texts in resolver order: the first IPv4
// text that is not "127.0.0.1" ends the choice; an IPv6 text without
// "fe80::1" is kept and replaced by a later one. Empty when none qualifies.
std::string ChooseAddressText(const std::vector<std::string>& numericTexts);

// Compact printer text of a numeric address ("192.168.1.10" -> "IC0A8010A",
// "2001:db8::5" -> "6" + 32 digits); empty when the text is neither form.
std::string AddressToPrinterText(const std::string& numeric);
