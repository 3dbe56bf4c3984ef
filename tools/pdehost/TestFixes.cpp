/*
 * Keeps the fixed answers given on the command line for the clock, the names and the resolver, and
 * later hands them to the platform layer. takeTestFixOption checks and stores one option at a time
 * in a single shared Fixes, and applyTestFixes installs what is there, so it has to run after the
 * options are read. An option that was not given leaves the platform's own answer in place.
 */
#include "TestFixes.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/identity/Identity.h"
#include "platform/net/Net.h"

namespace pdehost {

const char* kTestFixUsage =
    "  --now TIME            fix the clock: \"YYYY-MM-DD HH:MM[:SS]\" (local) or @SECONDS\n"
    "  --login NAME          fix the login name (\"\": none)\n"
    "  --machine-name TEXT   fix the computer's name (\"\": none)\n"
    "  --host-name TEXT      fix the network host name (\"\": none)\n"
    "  --resolve ANSWER      resolver answer: ADDR[,ADDR...], fail or timeout\n";

namespace {

// An absent value means the option was not given; a present but empty name is a request of its
// own.
struct Fixes {
  std::optional<double> now;
  std::optional<std::string> login;
  std::optional<std::string> machine;
  std::optional<std::string> host;
  std::optional<std::string> resolve;
};
Fixes& fixes() {
  static Fixes f;
  return f;
}

// A time out is a resolver that answers later than the lookup waits.
constexpr std::chrono::milliseconds kTimeoutLimit{50};
// 950 ms beyond the limit, so that a busy machine still sees the lookup give up first.
constexpr std::chrono::milliseconds kTimeoutAnswer{1000};

bool parseNow(const std::string& text, double* out) {
  if (!text.empty() && text[0] == '@') {
    char* end = nullptr;
    double v = std::strtod(text.c_str() + 1, &end);
    // Refuses a bare "@", text after the number, and inf or nan.
    if (end == text.c_str() + 1 || *end || !std::isfinite(v)) return false;
    *out = v;
    return true;
  }
  // Only the seconds need a starting value: they may be left out, while the other five are set
  // whenever the count below is accepted.
  int y, mo, d, h, mi, s = 0;
  char tail = 0;
  int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
  if (n != 5 && n != 6) return false;
  double t = zor::wallclock::FromLocalDate(y, mo, d, h, mi, s);
  // sscanf limits the number of digits, not their values, so a date that FromLocalDate answers
  // with NaN is refused here.
  if (std::isnan(t)) return false;
  *out = t;
  return true;
}

// Appends to *out, and may leave the addresses before a bad one there; an empty text yields no
// item and fails.
bool parseAddresses(const std::string& text, std::vector<zor::net::Address>* out) {
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    zor::net::Address a;
    if (!zor::net::AddressFromText(item, &a)) return false;
    out->push_back(a);
  }
  return !out->empty();
}

}  // namespace

// A repeated option replaces the earlier value, and a refused one leaves it alone. A name not
// listed here is ignored with true, so the caller decides what counts as an option.
bool takeTestFixOption(const std::string& arg, const std::string& value, std::string* why) {
  Fixes& f = fixes();
  if (arg == "--now") {
    double t = 0;
    if (!parseNow(value, &t)) {
      *why = "--now needs \"YYYY-MM-DD HH:MM[:SS]\" or @SECONDS";
      return false;
    }
    f.now = t;
  } else if (arg == "--login") {
    f.login = value;
  } else if (arg == "--machine-name") {
    f.machine = value;
  } else if (arg == "--host-name") {
    f.host = value;
  } else if (arg == "--resolve") {
    // Parsed only to check the text; applyTestFixes parses it again.
    std::vector<zor::net::Address> addresses;
    if (value != "fail" && value != "timeout" && !parseAddresses(value, &addresses)) {
      *why = "--resolve needs numeric addresses separated by \",\", fail or timeout";
      return false;
    }
    f.resolve = value;
  }
  return true;
}

void applyTestFixes() {
  const Fixes& f = fixes();
  if (f.now) zor::wallclock::SetNowForTesting(*f.now);
  if (f.login) {
    // No name is passed as an empty one with an error status, for the login and the machine name
    // alike.
    if (f.login->empty())
      zor::overrideLoginName("", zor::kIOErr);
    else
      zor::overrideLoginName(*f.login);
  }
  if (f.machine) {
    if (f.machine->empty())
      zor::overrideMachineName("", zor::kKeyNotFound);
    else
      zor::overrideMachineName(*f.machine);
  }
  if (f.host) zor::net::SetHostNameForTesting(f.host->c_str());
  if (f.resolve) {
    const std::string answer = *f.resolve;
    if (answer == "fail") {
      zor::net::SetResolverForTesting([](const std::string&, std::vector<zor::net::Address>*) { return -2; });
    } else if (answer == "timeout") {
      zor::net::SetLookupLimitForTesting(kTimeoutLimit);
      zor::net::SetResolverForTesting([](const std::string&, std::vector<zor::net::Address>*) {
        std::this_thread::sleep_for(kTimeoutAnswer);
        return -3;
      });
    } else {
      std::vector<zor::net::Address> addresses;
      // The result needs no check, since this text already passed when the option was taken. The
      // resolver below captures its own copy of the list, which outlives this function.
      parseAddresses(answer, &addresses);
      zor::net::SetResolverForTesting([addresses](const std::string&, std::vector<zor::net::Address>* out) {
        *out = addresses;
        return 0;
      });
    }
  }
}

}  // namespace pdehost
