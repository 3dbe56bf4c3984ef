/*
 * Checks who counts as an administrator and which user, login and machine names are reported,
 * mostly against the real accounts of the machine running the tests. The helpers ask the passwd
 * and group databases for the process user and suitable groups; a test then points ZOR_ADMIN_GROUP
 * at one of them and compares the answers. Overrides and environment variables outlive a single
 * test, so the fixture clears them on both sides of each one. Tests that need a particular kind of
 * group skip where the machine has none.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/identity/Identity.h"

namespace zor {
namespace {

std::string processUserName() {
  struct passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "";
}

std::string primaryGroupName() {
  struct passwd* pw = getpwuid(getuid());
  if (!pw) return "";
  struct group* gr = getgrgid(pw->pw_gid);
  return gr ? gr->gr_name : "";
}

// A group that exists and that the process user is not in.
std::string foreignGroupName() {
  struct passwd* pw = getpwuid(getuid());
  if (!pw) return "";
  const std::string self = pw->pw_name;
  for (const char* candidate : {"nogroup", "daemon", "sys", "adm", "mail", "staff"}) {
    struct group* gr = getgrnam(candidate);
    // A primary group is recorded in the passwd entry and need not list the user in gr_mem, so it
    // has to be ruled out by gid before the member list is searched.
    if (!gr || gr->gr_gid == pw->pw_gid) continue;
    bool listed = false;
    for (char** m = gr->gr_mem; m && *m; ++m) listed = listed || self == *m;
    if (!listed) return candidate;
  }
  return "";
}

class IdentityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetIdentityOverrides();
    unsetenv("ZOR_ADMIN_GROUP");
  }
  // Runs even when an ASSERT leaves a test early, so ZOR_MACHINE_INFO cannot stay pointed at a
  // temporary file.
  void TearDown() override {
    resetIdentityOverrides();
    unsetenv("ZOR_ADMIN_GROUP");
    unsetenv("ZOR_MACHINE_INFO");
  }
};

TEST_F(IdentityTest, AdminGroupNameComesFromTheEnvironment) {
  EXPECT_EQ("admin", adminGroupName());
  setenv("ZOR_ADMIN_GROUP", "wheel", 1);
  EXPECT_EQ("wheel", adminGroupName());
  // Set but empty counts as unset: the default name comes back.
  setenv("ZOR_ADMIN_GROUP", "", 1);
  EXPECT_EQ("admin", adminGroupName());
}

TEST_F(IdentityTest, MembershipByPrimaryGroupOfTheProcessUid) {
  const std::string self = processUserName();
  const std::string group = primaryGroupName();
  ASSERT_FALSE(self.empty());
  ASSERT_FALSE(group.empty());
  setenv("ZOR_ADMIN_GROUP", group.c_str(), 1);
  EXPECT_TRUE(isAdministrator());
  EXPECT_TRUE(isUserAdministrator(self));
  // Neither the login name nor an overridden short name decide who runs.
  overrideShortUserName("someone-else");
  overrideLoginName("someone-else");
  EXPECT_TRUE(isAdministrator());
}

TEST_F(IdentityTest, NobodyIsAdministratorOutsideTheGroupOrWithoutIt) {
  const std::string self = processUserName();
  setenv("ZOR_ADMIN_GROUP", "zor-no-such-group-4711", 1);
  EXPECT_FALSE(isAdministrator());
  EXPECT_FALSE(isUserAdministrator(self));
  EXPECT_FALSE(isUserAdministrator("root"));

  const std::string foreign = foreignGroupName();
  if (foreign.empty()) GTEST_SKIP() << "no group without the process user";
  setenv("ZOR_ADMIN_GROUP", foreign.c_str(), 1);
  EXPECT_FALSE(isAdministrator());
  EXPECT_FALSE(isUserAdministrator(self));
}

TEST_F(IdentityTest, MembershipBySupplementaryGroupList) {
  // Any group with a member list; its first member is an administrator when
  // the group names the administrators.
  setgrent();
  std::string group, member;
  while (struct group* gr = getgrent()) {
    // A member list can name an account that does not exist, and an unknown user is refused, so
    // only a member with a passwd entry will do.
    if (gr->gr_mem && gr->gr_mem[0] && getpwnam(gr->gr_mem[0])) {
      group = gr->gr_name;
      member = gr->gr_mem[0];
      break;
    }
  }
  endgrent();
  if (group.empty()) GTEST_SKIP() << "no group with a member list here";
  setenv("ZOR_ADMIN_GROUP", group.c_str(), 1);
  EXPECT_TRUE(isUserAdministrator(member));
}

TEST_F(IdentityTest, UnknownOrEmptyUserIsNoAdministrator) {
  // The group is one the process user does belong to, so the refusals below come from the user
  // name, not from the group.
  setenv("ZOR_ADMIN_GROUP", primaryGroupName().c_str(), 1);
  EXPECT_FALSE(isUserAdministrator(""));
  EXPECT_FALSE(isUserAdministrator("zor-no-such-user-4711"));
}

TEST_F(IdentityTest, OverridesReplaceAnswersUntilReset) {
  const std::string self = processUserName();
  setenv("ZOR_ADMIN_GROUP", "zor-no-such-group-4711", 1);
  // The configured group does not exist, so a yes can only come from the override. It still does
  // not reach users without an account.
  overrideIsAdministrator(true);
  EXPECT_TRUE(isAdministrator());
  EXPECT_TRUE(isUserAdministrator(self));
  EXPECT_FALSE(isUserAdministrator("zor-no-such-user-4711"));
  overrideIsAdministrator(false);
  EXPECT_FALSE(isAdministrator());
  resetIdentityOverrides();

  overrideShortUserName("alice");
  // With a list in place the overridden short name does decide: alice is listed, so the process is
  // an administrator, and neither name needs an account.
  overrideAdministrators({"alice", "bob"});
  EXPECT_TRUE(isAdministrator());
  EXPECT_TRUE(isUserAdministrator("bob"));
  EXPECT_FALSE(isUserAdministrator("carol"));

  std::string v;
  ASSERT_EQ(noErr, shortUserName(&v));
  EXPECT_EQ("alice", v);
  overrideShortUserName("", kKeyNotFound);
  EXPECT_EQ(kKeyNotFound, shortUserName(&v));
  overrideLoginName("", kIOErr);
  EXPECT_EQ(kIOErr, loginName(&v));
  overrideMachineName("", kKeyNotFound);
  EXPECT_EQ(kKeyNotFound, machineName(&v));

  resetIdentityOverrides();
  ASSERT_EQ(noErr, shortUserName(&v));
  EXPECT_EQ(self, v);
  // ZOR_ADMIN_GROUP still names the missing group, so dropping the overrides brings the refusal
  // back.
  EXPECT_FALSE(isAdministrator());
  EXPECT_EQ(kParamErr, shortUserName(nullptr));
  EXPECT_EQ(kParamErr, loginName(nullptr));
  EXPECT_EQ(kParamErr, machineName(nullptr));
}

TEST_F(IdentityTest, LoginNameAnswersOrFailsCleanly) {
  // A marker value: a failing call must leave the output untouched.
  std::string v = "unchanged";
  OSStatus s = loginName(&v);
  if (s == noErr)
    EXPECT_FALSE(v.empty());
  else
    EXPECT_EQ("unchanged", v);
}

TEST_F(IdentityTest, MachineNameFromMachineInfoElseHostName) {
  char tmpl[] = "/tmp/zor-machine-info-XXXXXX";
  int fd = mkstemp(tmpl);
  ASSERT_GE(fd, 0);
  close(fd);
  setenv("ZOR_MACHINE_INFO", tmpl, 1);
  // One byte more than gethostname may fill, and zeroed, so a truncated name still ends in a null.
  char host[257] = {0};
  ASSERT_EQ(0, gethostname(host, 256));

  const struct {
    const char* file;
    std::string expected;
  } cases[] = {
      {"PRETTY_HOSTNAME=\"Anna\xE2\x80\x99s Laptop\"\n", "Anna\xE2\x80\x99s Laptop"},
      {"CHASSIS=laptop\nPRETTY_HOSTNAME='Print Room 2'\nDEPLOYMENT=x\n", "Print Room 2"},
      {"PRETTY_HOSTNAME=\"Say \\\"Hi\\\" \\\\ there\"", "Say \"Hi\" \\ there"},
      {"  PRETTY_HOSTNAME=Plain\\ Name\r\n", "Plain Name"},
      {"# PRETTY_HOSTNAME=commented\n", host},
      {"PRETTY_HOSTNAME=\n", host},
      {"", host},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The temporary stream closes at the end of this statement, so the text is on file before
    // machineName reads it.
    std::ofstream(tmpl, std::ios::trunc) << c.file;
    std::string v;
    ASSERT_EQ(noErr, machineName(&v));
    EXPECT_EQ(c.expected, v);
  }
  unlink(tmpl);
  std::string v;
  ASSERT_EQ(noErr, machineName(&v));  // file gone: the host name
  EXPECT_EQ(host, v);
}

}  // namespace
}  // namespace zor
