/*
 * Answers who runs the process, whether a user is an administrator or in a group, what the machine
 * is called and whether the home folder lies in a container. The name and administrator questions
 * first copy the shared overrides under a mutex and go to the user and group databases, or the
 * machine's own name, only when no override decides. The home and container answers do not look at
 * the overrides; the container answer is worked out once and kept until reset.
 */
#include "platform/identity/Identity.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

namespace zor {

namespace {

// A canned reply: the name counts only when status is noErr.
struct Answer {
  std::string name;
  OSStatus status = noErr;
};

// An empty optional means "not overridden". An administrator list that is set but empty is still
// an override, and makes nobody in it an administrator.
struct Overrides {
  std::optional<std::vector<std::string>> admins;
  std::optional<bool> processAdmin;
  std::optional<Answer> shortName;
  std::optional<Answer> login;
  std::optional<Answer> machine;
  AdminLookupFailure lookupFailure = AdminLookupFailure::None;
};

// A function-local static is built at first use, so callers running during static initialization
// find it ready.
std::mutex& overridesMutex() {
  static std::mutex m;
  return m;
}

Overrides& overrides() {
  static Overrides o;
  return o;
}

// Returns a copy so that the slow database lookups run without the lock. It also lets
// isUserAdministrator call shortUserName, which takes this non-recursive mutex again.
Overrides snapshot() {
  std::lock_guard<std::mutex> lock(overridesMutex());
  return overrides();
}

// On a failure status out is left as it was.
OSStatus answer(const Answer& a, std::string* out) {
  if (a.status != noErr) return a.status;
  *out = a.name;
  return noErr;
}

// getpwuid_r / getpwnam_r / getgrnam_r with a buffer that grows on ERANGE.
template <typename Fn>
bool lookupWithBuffer(Fn fn) {
  // Doubles from 1024 bytes up to 1 MiB (1 << 20); ERANGE at that size ends the loop as a failure.
  // True means the lookup ran, not that an entry exists: a missing entry also gives rc 0, with a
  // null result, so callers track that themselves.
  std::vector<char> buf(1024);
  for (;;) {
    int rc = fn(buf.data(), buf.size());
    if (rc == ERANGE && buf.size() < (1u << 20)) {
      buf.resize(buf.size() * 2);
      continue;
    }
    return rc == 0;
  }
}

// The strings in the entry point into the lookup's buffer, which is gone once lookupWithBuffer
// returns, so they are copied inside the callback. An entry with an empty name counts as not
// found.
bool userEntryByUid(uid_t uid, std::string* name, gid_t* gid) {
  bool found = false;
  lookupWithBuffer([&](char* buf, size_t len) {
    struct passwd pw;
    struct passwd* res = nullptr;
    int rc = getpwuid_r(uid, &pw, buf, len, &res);
    if (rc == 0 && res) {
      found = true;
      *name = res->pw_name ? res->pw_name : "";
      *gid = res->pw_gid;
    }
    return rc;
  });
  return found && !name->empty();
}

bool primaryGroupOfUser(const std::string& user, gid_t* gid, bool* failed) {
  bool found = false;
  *failed = snapshot().lookupFailure == AdminLookupFailure::UserQuery;
  // A simulated failure returns before the database is asked.
  if (*failed) return false;
  *failed = !lookupWithBuffer([&](char* buf, size_t len) {
    struct passwd pw;
    struct passwd* res = nullptr;
    int rc = getpwnam_r(user.c_str(), &pw, buf, len, &res);
    if (rc == 0 && res) {
      found = true;
      *gid = res->pw_gid;
    }
    return rc;
  });
  // False with failed also false means the user is simply unknown.
  return found;
}

// Membership in a group by the group database: its primary group or the
// group's member list.
bool memberOfGroup(const std::string& user, const std::string& group, AdminLookupFailure* failed) {
  AdminLookupFailure ignored;
  // Callers that do not care pass null; pointing at a local spares a check at each assignment
  // below.
  if (!failed) failed = &ignored;
  *failed = AdminLookupFailure::None;
  if (user.empty() || group.empty()) return false;
  gid_t userGid = 0;
  bool queryFailed = false;
  // An unknown user is a plain "no"; only a lookup that broke is reported as UserQuery.
  if (!primaryGroupOfUser(user, &userGid, &queryFailed)) {
    if (queryFailed) *failed = AdminLookupFailure::UserQuery;
    return false;
  }
  bool member = false;
  if (snapshot().lookupFailure == AdminLookupFailure::GroupQuery) {
    *failed = AdminLookupFailure::GroupQuery;
    return false;
  }
  if (!lookupWithBuffer([&](char* buf, size_t len) {
    struct group gr;
    struct group* res = nullptr;
    int rc = getgrnam_r(group.c_str(), &gr, buf, len, &res);
    if (rc == 0 && res) {
      // Members by primary group are usually not repeated in the group's member list, so the group
      // ids are compared first.
      if (res->gr_gid == userGid) member = true;
      for (char** m = res->gr_mem; !member && m && *m; ++m)
        if (user == *m) member = true;
    }
    return rc;
  }))
    *failed = AdminLookupFailure::GroupQuery;
  return member;
}

bool memberOfAdminGroup(const std::string& user, AdminLookupFailure* failed) {
  return memberOfGroup(user, adminGroupName(), failed);
}

std::string realShortName() {
  std::string name;
  gid_t gid = 0;
  if (!userEntryByUid(getuid(), &name, &gid)) return std::string();
  return name;
}

// One value of an environment-style file (systemd's machine-info): plain,
// "double quoted" with backslash escapes, or 'single quoted'.
std::string unquoteValue(const std::string& raw) {
  std::string v = raw;
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.pop_back();
  size_t start = v.find_first_not_of(" \t");
  if (start == std::string::npos) return std::string();
  v = v.substr(start);
  std::string out;
  if (v[0] == '\'') {
    size_t end = v.find('\'', 1);
    // Single quotes have no escapes. For 'ab' the closing quote is at 3, so 3 - 1 = 2 characters
    // are taken; without a closing quote the rest of the value is taken.
    return v.substr(1, end == std::string::npos ? std::string::npos : end - 1);
  }
  if (v[0] == '"') {
    for (size_t i = 1; i < v.size(); ++i) {
      char c = v[i];
      if (c == '"') break;
      // A backslash yields the next character as it is, so an escaped quote does not end the
      // value. A backslash in last place is kept. Text after the closing quote is dropped.
      if (c == '\\' && i + 1 < v.size()) c = v[++i];
      out.push_back(c);
    }
    return out;
  }
  for (size_t i = 0; i < v.size(); ++i) {
    char c = v[i];
    if (c == '\\' && i + 1 < v.size()) c = v[++i];
    out.push_back(c);
  }
  return out;
}

std::string prettyHostName() {
  const char* env = getenv("ZOR_MACHINE_INFO");
  const char* path = env && *env ? env : "/etc/machine-info";
  FILE* f = fopen(path, "r");
  if (!f) return std::string();
  std::string result;
  char line[4096];
  const char kKey[] = "PRETTY_HOSTNAME=";
  while (fgets(line, sizeof line, f)) {
    std::string l(line);
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    size_t start = l.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    // sizeof counts the terminating zero, so minus 1 gives the 16 characters of the key.
    if (l.compare(start, sizeof kKey - 1, kKey) == 0)
      result = unquoteValue(l.substr(start + sizeof kKey - 1));  // the last one counts
  }
  fclose(f);
  return result;
}

}  // namespace

std::string adminGroupName() {
  const char* env = getenv("ZOR_ADMIN_GROUP");
  // A variable that is set but empty counts as unset.
  return env && *env ? std::string(env) : std::string("admin");
}

OSStatus shortUserName(std::string* out) {
  if (!out) return kParamErr;
  Overrides o = snapshot();
  // An override is final: its failure status is returned without trying the real account.
  if (o.shortName) return answer(*o.shortName, out);
  std::string name = realShortName();
  if (name.empty()) return kKeyNotFound;
  *out = name;
  return noErr;
}

const char* adminLookupStepName(AdminLookupFailure failed) {
  switch (failed) {
    case AdminLookupFailure::GroupQuery:
      return "CSIdentityQueryExecute";
    case AdminLookupFailure::UserQuery:
      return "CSIdentityCreateGroupMembershipQuery";
    case AdminLookupFailure::None:
      break;
  }
  // Null when no step failed, so check before printing the result.
  return nullptr;
}

bool isUserAdministrator(const std::string& userName) { return isUserAdministrator(userName, nullptr); }

bool isUserAdministrator(const std::string& userName, AdminLookupFailure* failed) {
  if (failed) *failed = AdminLookupFailure::None;
  if (userName.empty()) return false;
  Overrides o = snapshot();
  // The process-wide override speaks only for the current user, whose name may itself be
  // overridden; any other name falls through to the list and then to the group database.
  if (o.processAdmin) {
    std::string self;
    if (shortUserName(&self) == noErr && self == userName) return *o.processAdmin;
  }
  if (o.admins)
    return std::find(o.admins->begin(), o.admins->end(), userName) != o.admins->end();
  return memberOfAdminGroup(userName, failed);
}

// A failed lookup also answers false here, and the caller cannot tell it from a non-member.
bool isUserInGroup(const std::string& userName, const std::string& groupName) {
  return memberOfGroup(userName, groupName, nullptr);
}

bool isAdministrator() { return isAdministrator(nullptr); }

bool isAdministrator(AdminLookupFailure* failed) {
  if (failed) *failed = AdminLookupFailure::None;
  Overrides o = snapshot();
  if (o.processAdmin) return *o.processAdmin;
  std::string self;
  // With a list override the name looked up may be an overridden one, unlike the database check
  // below.
  if (o.admins) {
    return shortUserName(&self) == noErr &&
           std::find(o.admins->begin(), o.admins->end(), self) != o.admins->end();
  }
  // Always the real uid's entry: an overridden short name does not make
  // anyone an administrator.
  self = realShortName();
  return !self.empty() && memberOfAdminGroup(self, failed);
}

std::string homeDirectory() {
  const char* home = getenv("HOME");
  // HOME wins without a check that the folder exists; the password database is asked only when it
  // is unset or empty. An empty result means neither gave a folder.
  if (home && *home) return home;
  std::string dir;
  lookupWithBuffer([&](char* buf, size_t len) {
    struct passwd pw;
    struct passwd* res = nullptr;
    const int rc = getpwuid_r(getuid(), &pw, buf, len, &res);
    if (rc == 0 && res && res->pw_dir) dir = res->pw_dir;
    return rc;
  });
  return dir;
}

namespace {
std::atomic<int> gSandboxed{-1};  // -1 until first asked
}  // namespace

bool isSandboxed() {
  // Any path containing "Containers" counts. The answer is kept, so a later change of HOME has no
  // effect until resetSandboxedForTesting.
  if (gSandboxed < 0) gSandboxed = homeDirectory().find("Containers") != std::string::npos ? 1 : 0;
  return gSandboxed == 1;
}

void resetSandboxedForTesting() { gSandboxed = -1; }

OSStatus loginName(std::string* out) {
  if (!out) return kParamErr;
  Overrides o = snapshot();
  if (o.login) return answer(*o.login, out);
  // The account of the real uid: a print started without a login session
  // (a service, cron, ssh without a terminal) still has a user.
  std::string name = realShortName();
  // A missing account is kIOErr here, whereas shortUserName gives kKeyNotFound for the same case.
  if (name.empty()) return kIOErr;
  *out = name;
  return noErr;
}

OSStatus machineName(std::string* out) {
  if (!out) return kParamErr;
  Overrides o = snapshot();
  if (o.machine) return answer(*o.machine, out);
  std::string name = prettyHostName();
  if (name.empty()) {
    // One byte more than the size passed stays zero, so the name is terminated even if gethostname
    // cuts it without a terminator.
    char host[257] = {0};
    if (gethostname(host, sizeof host - 1) == 0) name = host;
  }
  if (name.empty()) return kKeyNotFound;
  *out = name;
  return noErr;
}

// Replaces the whole list rather than adding to it.
void overrideAdministrators(const std::vector<std::string>& userNames) {
  std::lock_guard<std::mutex> lock(overridesMutex());
  overrides().admins = userNames;
}

void overrideIsAdministrator(bool admin) {
  std::lock_guard<std::mutex> lock(overridesMutex());
  overrides().processAdmin = admin;
}

void overrideShortUserName(const std::string& name, OSStatus status) {
  std::lock_guard<std::mutex> lock(overridesMutex());
  overrides().shortName = Answer{name, status};
}

void overrideLoginName(const std::string& name, OSStatus status) {
  std::lock_guard<std::mutex> lock(overridesMutex());
  overrides().login = Answer{name, status};
}

void overrideMachineName(const std::string& name, OSStatus status) {
  std::lock_guard<std::mutex> lock(overridesMutex());
  overrides().machine = Answer{name, status};
}

// Takes effect only where the databases would be asked; None ends the simulation.
void overrideAdminLookupFailure(AdminLookupFailure step) {
  std::lock_guard<std::mutex> lock(overridesMutex());
  overrides().lookupFailure = step;
}

// Does not touch the kept container answer, which has its own reset.
void resetIdentityOverrides() {
  std::lock_guard<std::mutex> lock(overridesMutex());
  overrides() = Overrides();
}

}  // namespace zor
