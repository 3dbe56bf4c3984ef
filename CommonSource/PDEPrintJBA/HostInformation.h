#pragma once
// The three keys that tell the printer which computer sent a job: the
// computer's display name, the network host name and one address of it in
// the printer's compact text ("I" + hex per IPv4 byte, "6" + 32 hex digits).

#include <functional>
#include <string>

#include <vector>

#include "platform/net/Net.h"
#include "platform/printing/Printing.h"

namespace account {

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

// The print date "MM/DD/YYYY" and time "hh:mm:ss" (24-hour clock) of moment
// t (seconds since 1970) in the local time zone. Seconds are truncated, so
// the time never reads 60 seconds. Both empty when t has no local date.
void FormatPrintDateAndTime(double t, std::string *date, std::string *time);
// The same for now (the platform clock).
void GetCurrentDateAndTime(std::string *date, std::string *time);

// What the information keys are written through: stores text under key,
// false when the store fails.
using InformationWriter = std::function<bool(const std::string &key, const std::string &text)>;

// The print information keys, in order (keyPrefix + name): computer name,
// host name, address, then (withPrintDateAndTime) JBATssnPrintDateTicketKey
// and JBATssnPrintTimeTicketKey. NO at the first store that fails, leaving
// the later keys unwritten.
bool WriteInformation(const InformationWriter &write, const char *keyPrefix, bool withPrintDateAndTime);

// WriteInformation into print settings, every key with the lock flag.
bool SetInformationToTicket(zor::PrintSettings *settings, bool lock, const char *keyPrefix,
                            bool withPrintDateAndTime = false);

}  // namespace account
