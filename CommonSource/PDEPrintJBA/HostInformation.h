#pragma once
// The three keys that tell the printer which computer sent a job: the
// computer's display name, the network host name and one address of it in
// the printer's compact text ("I" + hex per IPv4 byte, "6" + 32 hex digits).

#include <string>

#include <vector>

#include "platform/net/Net.h"
#include "platform/printing/Printing.h"

namespace ZOR_PLUGIN_NS {

constexpr size_t kHostNameMaxChars = 64;
constexpr size_t kMachineNameMaxBytes = 32;

// The numeric text of the edition's address of a lookup's answer: the
// first address, or (earlier generation) the first IPv4 address other than
// 127.0.0.1, else the last IPv6 address whose text lacks "fe80::1". 1 with
// the text (empty when none qualifies), 0 when no address could be
// converted.
int SelectAddressText(const std::vector<zor::net::Address> &addresses, std::string *addressText);

// The edition's address of hostName as numeric text (resolver order, lookup
// bounded by the platform's time limit); 1 with the text (empty when no
// address qualifies), 0 when the lookup failed or timed out.
int getHostAddress(const std::string &hostName, std::string *addressText);

// Host name (at most 64 characters) and compact address text; each empty
// when it cannot be found.
void GetClientIPAddress(std::string *hostName, std::string *addressText);

// The computer name as the printer takes it: UTF-8 cut to maxBytes on a
// character boundary, empty when only spaces remain, bytes outside
// [low, high] as "_" and U+2019 as "___". A text that is not UTF-8 is empty.
std::string FilterMachineName(const std::string &name, unsigned char low, unsigned char high, size_t maxBytes);

bool SetCFStringToTicketWithByteFilter(zor::PrintSettings *settings, const std::string &text, const char *key,
                                       bool lock, unsigned char low, unsigned char high, size_t maxBytes);
// Stores text (empty when not UTF-8) under key.
bool SetCStringToTicket(zor::PrintSettings *settings, const std::string &text, const char *key, bool lock);

// The three keys, in order (keyPrefix + name); NO at the first store that
// fails, leaving the later keys unwritten.
bool SetInformationToTicket(zor::PrintSettings *settings, bool lock, const char *keyPrefix);

}  // namespace ZOR_PLUGIN_NS
