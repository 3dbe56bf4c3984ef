/*
 * Collects the sending computer's name, its host name and one address, plus the local date and
 * time on request, and stores them as text under prefixed keys. SetInformationToTicket wraps the
 * settings store in a writer and hands it to WriteInformation, which gathers the values and writes
 * them in a fixed order. The address goes from host name to lookup, to the edition's choice in
 * SelectAddressText, and then to compact text. SetEdition must have run before an address is
 * chosen, since that choice reads the edition record. A value that cannot be found is written as
 * empty text; only a failed store makes the result false.
 */
#include "HostInformation.h"

#include <cstdio>
#include <vector>

#include "AccountEditionRecord.h"
#include "CommonSource/PDEBase/SettingsAccess.h"
#include "platform/clock/Clock.h"
#include "platform/identity/Identity.h"
#include "platform/net/Net.h"
#include "platform/text/Text.h"

namespace account {

namespace {

bool IsUTF8(const std::string &text) { return zor::text::IsValidUTF8(text); }

}  // namespace

int SelectAddressText(const std::vector<zor::net::Address> &addresses, std::string *addressText) {
  addressText->clear();
  if (Edition().addressChoice == AddressChoice::First) {
    if (!addresses.empty()) *addressText = zor::net::AddressToText(addresses.front());
    return 1;
  }
  bool found = false;
  for (const zor::net::Address &address : addresses) {
    const std::string text = zor::net::AddressToText(address);
    // An address without a numeric text is passed over on its own; an IPv6
    // text already chosen stays.
    if (text.empty()) continue;
    found = true;
    if (text.find('.') != std::string::npos) {
      if (text == "127.0.0.1") continue;
      *addressText = text;
      // Stopping here lets the first usable IPv4 text replace an IPv6 text kept earlier. Without
      // such an IPv4 the loop runs to the end, and each later accepted IPv6 text overwrites the
      // one before.
      break;
    }
    if (text.find(':') != std::string::npos && text.find("fe80::1") == std::string::npos) *addressText = text;
  }
  return found ? 1 : 0;
}

int getHostAddress(const std::string &hostName, std::string *addressText) {
  if (!addressText) return 0;
  addressText->clear();
  if (hostName.empty()) return 0;
  std::vector<zor::net::Address> addresses;
  const zor::OSStatus st = zor::net::LookupHost(hostName, &addresses);
  if (st != zor::noErr) return 0;
  return SelectAddressText(addresses, addressText);
}

void GetClientIPAddress(std::string *hostName, std::string *addressText) {
  hostName->clear();
  addressText->clear();
  std::string name;
  if (zor::net::HostName(&name) != zor::noErr) return;
  *hostName = name.substr(0, kHostNameMaxChars);
  std::string numeric;
  // The lookup takes the full name, not the copy cut to 64, which could name another host.
  if (!getHostAddress(name, &numeric)) return;
  *addressText = zor::net::CompactAddressText(numeric);
}

std::string FilterMachineName(const std::string &name, unsigned char low, unsigned char high, size_t maxBytes) {
  if (!IsUTF8(name)) return std::string();
  // Cut on a character boundary: a character that would cross the limit is
  // left out whole, so the text stays UTF-8.
  std::string cut = zor::text::CutUTF8(name, maxBytes);
  // Tested after the cut: 32 spaces followed by letters also give an empty result at a limit of 32
  // bytes.
  if (cut.find_first_not_of(' ') == std::string::npos) return std::string();
  std::string out;
  out.reserve(cut.size());
  for (size_t i = 0; i < cut.size(); ++i) {
    // Must come before the range test, which with the limits 0x20 to 0xFE would let these three
    // bytes through. Three bytes become three underscores, so the length stays within maxBytes.
    if (cut.compare(i, 3, "\xE2\x80\x99") == 0) {
      out += "___";
      i += 2;
      continue;
    }
    // Unsigned, because a signed char would make bytes from 0x80 up negative and so below low.
    unsigned char c = static_cast<unsigned char>(cut[i]);
    out.push_back(c < low || c > high ? '_' : static_cast<char>(c));
  }
  return out;
}

void FormatPrintDateAndTime(double t, std::string *date, std::string *time) {
  date->clear();
  time->clear();
  zor::wallclock::GregorianDate d;
  if (!zor::wallclock::LocalDate(t, &d)) return;
  // Whole seconds only: rounding would turn 59.5 seconds and more into a
  // "60" no clock shows.
  int seconds = static_cast<int>(d.second);
  if (seconds > 59) seconds = 59;
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.month, d.day, d.year);
  *date = text;
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", d.hour, d.minute, seconds);
  *time = text;
}

void GetCurrentDateAndTime(std::string *date, std::string *time) {
  FormatPrintDateAndTime(zor::wallclock::Now(), date, time);
}

bool WriteInformation(const InformationWriter &write, const char *keyPrefix, bool withPrintDateAndTime) {
  const std::string prefix = keyPrefix ? keyPrefix : "";
  std::string machine;
  if (zor::machineName(&machine) != zor::noErr) machine.clear();
  if (!write(prefix + "JBAMacHostNameStringTicket", FilterMachineName(machine, 0x20, 0xFE, kMachineNameMaxBytes)))
    return false;
  std::string host, address;
  GetClientIPAddress(&host, &address);
  // The host name was cut at 64 bytes, which can split a character; such a text is no longer UTF-8
  // and is stored as empty.
  if (!write(prefix + "JBAHostNameStringTicket", IsUTF8(host) ? host : std::string())) return false;
  if (!write(prefix + "JBAIPAddressStringTicket", IsUTF8(address) ? address : std::string())) return false;
  if (!withPrintDateAndTime) return true;
  std::string date, time;
  GetCurrentDateAndTime(&date, &time);
  // Both are attempted; the job is complete only when both are written.
  const bool dateWritten = write(prefix + "JBATssnPrintDateTicketKey", date);
  const bool timeWritten = write(prefix + "JBATssnPrintTimeTicketKey", time);
  return dateWritten && timeWritten;
}

bool SetInformationToTicket(zor::PrintSettings *settings, bool lock, const char *keyPrefix,
                            bool withPrintDateAndTime) {
  auto write = [&](const std::string &key, const std::string &text) {
    return SetValueToSettingsWithTicketKeyAndLock(text.c_str(), settings, key.c_str(), lock) == zor::noErr;
  };
  return WriteInformation(write, keyPrefix, withPrintDateAndTime);
}

}  // namespace account
