#pragma once
// Client host name and address: the host name from the system, the address
// by resolving that name (platform/net, at most 5 seconds for the whole
// lookup; on time-out the address stays empty and the job goes on), turned
// into the printer's compact text: "I" + 8 hex digits (IPv4), "6" + 32 hex
// digits (IPv6).
#include <string>
#include <vector>

// Fills HostNameStr-sized `hostName` (97 bytes) and `address` (41 bytes);
// both empty on failure.
void GetClientIPAddress(char* hostName, char* address);

// The same, with the address looked up only when something reads it: the
// host name is filled now, the address buffer is left empty and marked, and
// the lookup (up to the resolver's time limit) runs at the first
// ResolveIfDeferred(address) — the template engine calls it for every value
// and condition operand it reads. A job whose lines never use the address
// never waits for the resolver. Null buffers only drop a marked one.
void GetClientHostDeferringAddress(char* hostName, char* address);
// Fills the marked address buffer when value is that buffer (once per job).
void ResolveIfDeferred(const void* value);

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
