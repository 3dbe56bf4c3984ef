#pragma once
// Options that fix what the machine would otherwise answer, so a run is the
// same everywhere: the clock, the login name, the machine and host names and
// the resolver's answer. Each sets the platform layer's test value for the
// whole run (the host and every plug-in share the platform library).
//
//   --now TIME             "YYYY-MM-DD HH:MM[:SS]" in the process zone (TZ), or
//                          seconds since 1970 ("@1331110800")
//   --login NAME           the session's login name ("" : none available)
//   --machine-name TEXT    the computer's display name ("" : none)
//   --host-name TEXT       the network host name ("" : none)
//   --resolve ANSWER       the resolver's answer for every name: numeric
//                          addresses separated by ",", "fail" or "timeout"
#include <string>

namespace pdehost {

// The usage lines of these options.
extern const char* kTestFixUsage;

// Keeps the value of one of these options ("--now", ...); false with *why for a bad value.
bool takeTestFixOption(const std::string& arg, const std::string& value, std::string* why);
// Applies what was kept, before any bundle loads.
void applyTestFixes();

}  // namespace pdehost
