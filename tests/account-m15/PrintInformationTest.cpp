// The print information writer shared by the account plug-ins: the date and
// time texts of a moment, and the order in which the keys are written (a
// failed store stops the later keys). In process: the dialog host never
// fails a store of these texts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "tests/support/EditionEnvironment.h"
#include "HostInformation.h"
#include "PluginSource/m15/Account/AccountEdition.h"
#include "platform/clock/Clock.h"
#include "platform/net/Net.h"

namespace acc = account;
namespace wc = zor::wallclock;

namespace {

[[maybe_unused]] const bool kEditionSet =
    testsupport::UseEdition<account::SetEdition>(account_edition::kEdition);

class PrintInformation : public ::testing::Test {
 protected:
  void SetUp() override {
    wc::SetTimeZoneForTesting("UTC0");
    zor::net::SetHostNameForTesting("host1");
    zor::net::SetResolverForTesting([](const std::string&, std::vector<zor::net::Address>* out) {
      zor::net::Address a;
      EXPECT_TRUE(zor::net::AddressFromText("10.0.0.1", &a));
      out->push_back(a);
      return 0;
    });
  }
  void TearDown() override {
    wc::SetNowForTesting(0, true);
    wc::SetTimeZoneForTesting(nullptr);
    zor::net::ResetNetForTesting();
  }
};

TEST_F(PrintInformation, DateAndTimeTexts) {
  struct Case {
    const char* name;
    const char* zone;
    int year, month, day, hour, minute;
    double second;
    const char* date;
    const char* time;
  } cases[] = {
      {"two digits each, zero padded", "UTC0", 2011, 3, 5, 9, 7, 4.2, "03/05/2011", "09:07:04"},
      {"seconds are truncated, never 60", "UTC0", 2011, 3, 5, 9, 7, 59.6, "03/05/2011", "09:07:59"},
      {"last moment of a year", "UTC0", 1999, 12, 31, 23, 59, 59.999, "12/31/1999", "23:59:59"},
      {"midnight, 24-hour clock", "UTC0", 2012, 2, 29, 0, 0, 0, "02/29/2012", "00:00:00"},
      {"afternoon on the 24-hour clock", "UTC0", 2020, 10, 11, 13, 5, 9, "10/11/2020", "13:05:09"},
      // The moment is 20:30 UTC; nine hours east it is the next day.
      {"local zone decides the date", "XST-9", 2011, 3, 6, 5, 30, 0, "03/06/2011", "05:30:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wc::SetTimeZoneForTesting(c.zone);
    const double t = wc::FromLocalDate(c.year, c.month, c.day, c.hour, c.minute, c.second);
    ASSERT_FALSE(std::isnan(t));
    std::string date, time;
    acc::FormatPrintDateAndTime(t, &date, &time);
    EXPECT_EQ(date, c.date);
    EXPECT_EQ(time, c.time);
  }
  // The zone case really is the UTC evening before.
  wc::SetTimeZoneForTesting("XST-9");
  EXPECT_EQ(wc::FromLocalDate(2011, 3, 6, 5, 30, 0), 1299357000.0);
}

TEST_F(PrintInformation, KeysInOrderWithTheClock) {
  wc::SetNowForTesting(1299316024.2);  // 2011-03-05 09:07:04.2 UTC
  std::vector<std::pair<std::string, std::string>> written;
  auto write = [&](const std::string& key, const std::string& text) {
    written.emplace_back(key, text);
    return true;
  };
  ASSERT_TRUE(acc::WriteInformation(write, "p.", true));
  ASSERT_EQ(written.size(), 5u);
  EXPECT_EQ(written[0].first, "p.JBAMacHostNameStringTicket");
  EXPECT_EQ(written[1], std::make_pair(std::string("p.JBAHostNameStringTicket"), std::string("host1")));
  EXPECT_EQ(written[2], std::make_pair(std::string("p.JBAIPAddressStringTicket"), std::string("I0A000001")));
  EXPECT_EQ(written[3], std::make_pair(std::string("p.JBATssnPrintDateTicketKey"), std::string("03/05/2011")));
  EXPECT_EQ(written[4], std::make_pair(std::string("p.JBATssnPrintTimeTicketKey"), std::string("09:07:04")));

  // Without the date and time: the three host keys only.
  written.clear();
  ASSERT_TRUE(acc::WriteInformation(write, "p.", false));
  EXPECT_EQ(written.size(), 3u);
}

TEST_F(PrintInformation, AFailedStoreLeavesTheLaterKeysUnwritten) {
  wc::SetNowForTesting(1299316024.2);
  struct Case {
    const char* failing;
    std::vector<std::string> attempted;
    bool result;
  } cases[] = {
      {"JBAMacHostNameStringTicket", {"JBAMacHostNameStringTicket"}, false},
      {"JBAHostNameStringTicket", {"JBAMacHostNameStringTicket", "JBAHostNameStringTicket"}, false},
      {"JBAIPAddressStringTicket",
       {"JBAMacHostNameStringTicket", "JBAHostNameStringTicket", "JBAIPAddressStringTicket"},
       false},
      // A failed date still leaves the time to be written; the answer is NO.
      {"JBATssnPrintDateTicketKey",
       {"JBAMacHostNameStringTicket", "JBAHostNameStringTicket", "JBAIPAddressStringTicket",
        "JBATssnPrintDateTicketKey", "JBATssnPrintTimeTicketKey"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    std::vector<std::string> attempted;
    auto write = [&](const std::string& key, const std::string&) {
      attempted.push_back(key);
      return key != c.failing;
    };
    EXPECT_EQ(acc::WriteInformation(write, "", true), c.result);
    EXPECT_EQ(attempted, c.attempted);
  }

  // Into print settings: the keys are unlocked and none after the failure
  // exists. A null settings object fails the first store.
  zor::PrintSettings settings;
  EXPECT_TRUE(acc::SetInformationToTicket(&settings, false, "p.", true));
  EXPECT_EQ(settings.size(), 5u);
  EXPECT_FALSE(settings.isLocked("p.JBATssnPrintTimeTicketKey"));
  EXPECT_FALSE(acc::SetInformationToTicket(nullptr, false, "p.", true));
}

}  // namespace
