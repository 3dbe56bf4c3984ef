#pragma once
// Defaults of the account plug-in's switches that only some editions set.
// An edition header (PluginSource/<edition>/Account/AccountEdition.h) that
// changes one includes this file and declares the switch in namespace
// account_edition; a name the edition does not declare is found here
// through the using-directive, so adding a switch never touches the other
// editions' headers. Panel sources include EditionSwitches.h.

namespace account_edition_defaults {

// The earlier generation of the plug-in: PPD attributes found by their
// exact name, no customised-prompt case table, the panels open their help
// pages themselves, remembered values that fail to store do not stop a job,
// and the accounting windows' reduced control tables.
constexpr bool kEarlierGeneration = false;

// Which resolved address the host keys carry.
enum class AddressChoice {
  // The first address of the lookup.
  First,
  // The first IPv4 address other than 127.0.0.1, else the last IPv6
  // address whose text lacks "fe80::1".
  FirstIPv4ElseLastIPv6,
};
constexpr AddressChoice kAddressChoice = AddressChoice::First;

}  // namespace account_edition_defaults

namespace account_edition {
using namespace account_edition_defaults;
}  // namespace account_edition
