/*
 * Tests host lookup with a replaceable resolver, conversion between address text and bytes, the
 * local host name and a compact printer form of addresses. Most lookups run against a resolver
 * function installed by the test, so no network is needed. The resolver runs on a worker while the
 * caller waits for a limited time, and a late answer is discarded. Resolver, limit and host name
 * overrides are shared by the process and reset around each fixture test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/Net.h"

using namespace zor;
using namespace zor::net;
using namespace std::chrono_literals;

namespace {

// A text that doesn't parse records a test failure but still returns the address, so the caller
// carries on.
Address A(const char* text) {
  Address a;
  EXPECT_TRUE(AddressFromText(text, &a)) << text;
  return a;
}

std::vector<std::string> Texts(const std::vector<Address>& list) {
  std::vector<std::string> out;
  for (const Address& a : list) out.push_back(AddressToText(a));
  return out;
}

class Net : public ::testing::Test {
 protected:
  void SetUp() override { ResetNetForTesting(); }
  void TearDown() override { ResetNetForTesting(); }
  // List and return code are captured by value, because the resolver runs after this function has
  // returned. A nonzero code stands for a resolver error.
  static void Answer(std::vector<Address> list, int rc = 0) {
    SetResolverForTesting([list, rc](const std::string&, std::vector<Address>* out) {
      *out = list;
      return rc;
    });
  }
};

TEST_F(Net, InjectedListsComeBackInResolverOrder) {
  struct Case {
    std::vector<const char*> in;
  };
  // The lists mix families and address scopes on purpose: a lookup that sorted or filtered them
  // would change at least one.
  const Case cases[] = {
      {{"127.0.0.1", "10.0.0.5"}},
      {{"2001:db8::5", "192.168.0.2"}},
      {{"fe80::1", "2001:db8::5"}},
      {{"::ffff:10.0.0.1"}},
      {{"::1", "127.0.0.1"}},
  };
  for (const Case& c : cases) {
    std::vector<Address> list;
    std::vector<std::string> want;
    for (const char* t : c.in) {
      list.push_back(A(t));
      want.push_back(t);
    }
    Answer(list);
    std::vector<Address> got;
    ASSERT_EQ(noErr, LookupHost("client.example", &got));
    EXPECT_EQ(want, Texts(got));
  }
}

TEST_F(Net, NameReachesTheResolver) {
  // Captured by reference, so it has to outlive the lookup that runs the resolver.
  std::string seen;
  SetResolverForTesting([&seen](const std::string& name, std::vector<Address>* out) {
    seen = name;
    out->push_back(A("10.1.2.3"));
    return 0;
  });
  std::vector<Address> got;
  EXPECT_EQ(noErr, LookupHost("printhost", &got));
  EXPECT_EQ("printhost", seen);
}

TEST_F(Net, AddressKinds) {
  Address mapped = A("::ffff:10.0.0.1");
  EXPECT_EQ(Family::IPv6, mapped.family) << "a mapped address is not an IPv4 address";
  // Mapped status is a separate question from the family: the address keeps its IPv6 form and also
  // prints in that form.
  EXPECT_TRUE(IsIPv4Mapped(mapped));
  EXPECT_FALSE(IsLoopback(mapped));
  EXPECT_EQ("::ffff:10.0.0.1", AddressToText(mapped));

  EXPECT_TRUE(IsLoopback(A("127.0.0.1")));
  EXPECT_TRUE(IsLoopback(A("127.0.1.1")));  // Debian maps the host name here
  EXPECT_TRUE(IsLoopback(A("::1")));
  EXPECT_FALSE(IsLoopback(A("10.0.0.1")));
  EXPECT_FALSE(IsIPv4Mapped(A("10.0.0.1")));
  EXPECT_FALSE(IsIPv4Mapped(A("2001:db8::1")));

  Address v4 = A("192.168.1.10");
  // Bytes are stored in the order they are written, first part first.
  EXPECT_EQ((std::vector<uint8_t>{192, 168, 1, 10}), v4.bytes);
  Address zoned = A("fe80::1%lo0");
  // The zone after "%" is accepted but not stored, so only the 16 address bytes remain and the
  // text comes back without it.
  EXPECT_EQ(16u, zoned.bytes.size());
  EXPECT_EQ("fe80::1", AddressToText(zoned));

  Address bad;
  EXPECT_FALSE(AddressFromText("example.com", &bad));
  EXPECT_FALSE(AddressFromText("256.1.1.1", &bad));
  Address shortOne;
  // Three bytes fit neither family, and such an address gives empty text instead of a partial one.
  shortOne.bytes = {10, 0, 0};
  EXPECT_EQ("", AddressToText(shortOne));
}

TEST_F(Net, FailuresGiveAnEmptyList) {
  // Starting with an entry shows that a failed lookup clears the list instead of leaving old
  // results.
  std::vector<Address> got{A("10.0.0.1")};
  Answer({});
  EXPECT_EQ(kHostNotFound, LookupHost("h", &got));
  EXPECT_TRUE(got.empty());

  Answer({A("10.0.0.9")}, 1);  // resolver error even with entries
  EXPECT_EQ(kHostNotFound, LookupHost("h", &got));
  EXPECT_TRUE(got.empty());

  // An entry whose byte count doesn't match its family is skipped, and the good entry after it is
  // still delivered.
  Address malformed;
  malformed.family = Family::IPv6;
  malformed.bytes = {1, 2, 3};
  Answer({malformed, A("10.0.0.2")});
  EXPECT_EQ(noErr, LookupHost("h", &got));
  EXPECT_EQ(std::vector<std::string>{"10.0.0.2"}, Texts(got));

  EXPECT_EQ(kParamErr, LookupHost("", &got));
  EXPECT_EQ(kParamErr, LookupHost("h", nullptr));
}

TEST_F(Net, SlowResolverTimesOutAndTheNextLookupIsClean) {
  std::mutex m;
  std::condition_variable cv;
  // Both flags are guarded by m. The test sets release to let the worker go on, and the worker
  // sets finished to report back.
  bool release = false, finished = false;
  SetResolverForTesting([&](const std::string&, std::vector<Address>* out) {
    std::unique_lock<std::mutex> lock(m);
    // Holds the worker until the test releases it, so the timeout doesn't depend on how fast the
    // machine is.
    cv.wait(lock, [&] { return release; });
    out->push_back(A("10.9.9.9"));
    finished = true;
    cv.notify_all();
    return 0;
  });
  std::vector<Address> got;
  EXPECT_EQ(kTimedOut, LookupHost("slow", &got, 30ms));
  EXPECT_TRUE(got.empty());

  // Let the late worker finish; its answer must not reach anyone.
  {
    std::unique_lock<std::mutex> lock(m);
    release = true;
    cv.notify_all();
    // Waiting gives up m, which the worker needs to proceed. The test may not return earlier,
    // because the worker still uses these locals by reference.
    cv.wait(lock, [&] { return finished; });
  }
  Answer({A("10.0.0.7")});
  EXPECT_EQ(noErr, LookupHost("fast", &got, 5s));
  EXPECT_EQ(std::vector<std::string>{"10.0.0.7"}, Texts(got));
}

TEST_F(Net, DefaultLimitIsSettable) {
  std::mutex m;
  std::condition_variable cv;
  bool release = false, finished = false;
  SetResolverForTesting([&](const std::string&, std::vector<Address>*) {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return release; });
    finished = true;
    cv.notify_all();
    return 0;
  });
  // Applies to lookups that pass no limit of their own, like the one below.
  SetLookupLimitForTesting(20ms);
  std::vector<Address> got;
  EXPECT_EQ(kTimedOut, LookupHost("slow", &got));
  // Declared last, so it is destroyed first and unlocks m before the mutex itself goes away.
  std::unique_lock<std::mutex> lock(m);
  release = true;
  cv.notify_all();
  cv.wait(lock, [&] { return finished; });
}

TEST_F(Net, SystemResolverOnNumericNames) {
  // Numeric names never leave the machine.
  std::vector<Address> got;
  ASSERT_EQ(noErr, LookupHost("127.0.0.1", &got));
  EXPECT_EQ(std::vector<std::string>{"127.0.0.1"}, Texts(got));
  ASSERT_EQ(noErr, LookupHost("::1", &got));
  EXPECT_EQ(std::vector<std::string>{"::1"}, Texts(got));
}

TEST_F(Net, HostName) {
  std::string name;
  ASSERT_EQ(noErr, HostName(&name));
  EXPECT_FALSE(name.empty());

  SetHostNameForTesting("studio-mac");
  EXPECT_EQ(noErr, HostName(&name));
  EXPECT_EQ("studio-mac", name);

  SetHostNameForTesting(std::string(300, 'h').c_str());
  EXPECT_EQ(noErr, HostName(&name));
  // Overlong names are cut to 255 characters and still count as success.
  EXPECT_EQ(255u, name.size());

  SetHostNameForTesting("");
  // An empty host name is reported as a failure, and the name from the previous call is cleared.
  EXPECT_EQ(kHostNotFound, HostName(&name));
  EXPECT_TRUE(name.empty());
  EXPECT_EQ(kParamErr, HostName(nullptr));
}

}  // namespace

namespace {

TEST(CompactAddress, PrinterTextForm) {
  struct Case {
    const char* numeric;
    const char* compact;
  };
  const Case cases[] = {
      {"192.168.1.10", "IC0A8010A"},
      {"10.0.0.1", "I0A000001"},
      {"192.168.1.20", "IC0A80114"},
      {"255.255.255.255", "IFFFFFFFF"},
      {"256.1.1.1", ""},        // value above 255
      {"1000.1.1.1", ""},       // part longer than three characters
      {"::ffff:10.0.0.1", ""},  // mapped: read as dotted text, first part too long
      {"::1", "600000000000000000000000000000001"},
      {"2001:db8::1", "620010db8000000000000000000000001"},
      {"2001:db8::5", "620010db8000000000000000000000005"},
      {"fe80::1", "6fe800000000000000000000000000001"},
      {"fe80::1%en0", "6fe800000000000000000000000000001"},  // zone dropped
      {"FE80::A", "6FE80000000000000000000000000000A"},      // case kept
      {"1:2:3:4:5:6:7:8", "600010002000300040005000600070008"},
      {"::", "600000000000000000000000000000000"},
      {"1:2:3:4:5:6:7:8:9", ""},
      {"1::2::3", ""},
      {"printhost", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.compact, CompactAddressText(c.numeric)) << c.numeric;
}

}  // namespace
