#pragma once
// Who runs the process and on which machine: the administrator test, the
// user's short name, the login name, the home directory and the machine's
// display name. Every answer but the home directory (moved by $HOME) can be
// replaced by a test (override setters, reset with resetIdentityOverrides).
//
// Administrator: a member, primary or supplementary, of the group named by
// ZOR_ADMIN_GROUP (default "admin"). The process user is the real user id's
// entry in the user database, never the login name or an environment
// variable. Without such a group nobody is an administrator.

#include <string>
#include <vector>

#include "platform/core/Status.h"

namespace zor {

// The administrator group's name: $ZOR_ADMIN_GROUP, else "admin".
std::string adminGroupName();

// The process user (real uid) is an administrator. False when the uid has no
// entry in the user database.
bool isAdministrator();
// Which step of the group-database lookup failed (the answer is then false).
// A user or group that simply does not exist is no failure.
enum class AdminLookupFailure { None, UserQuery, GroupQuery };
bool isAdministrator(AdminLookupFailure* failed);
// The identity-service step a failed lookup stands for, as the callers' log
// lines name it: the group database answers in one lookup what the identity
// service answers in a query and its run, so a failed group lookup is the
// run ("CSIdentityQueryExecute"); the user's own entry stands for the
// membership query ("CSIdentityCreateGroupMembershipQuery"). Null for None.
const char* adminLookupStepName(AdminLookupFailure failed);
// The named user (a name of the user database) is an administrator. False for
// an empty or unknown name.
bool isUserAdministrator(const std::string& userName);
bool isUserAdministrator(const std::string& userName, AdminLookupFailure* failed);

// The named user's primary group is the named group, or the group lists the
// user (the group database: the administrator lists of the test overrides do
// not apply, a lookup-failure override does). False for an empty or unknown
// name and when a lookup fails.
bool isUserInGroup(const std::string& userName, const std::string& groupName);

// The process user's short name from the user database (real uid).
// kKeyNotFound when the uid has no entry; kParamErr for a null out.
[[nodiscard]] OSStatus shortUserName(std::string* out);

// The login name: the account name of the process's real uid in the user
// database (no login session needed). Fails (kIOErr) when the uid has no
// entry; callers then fall back to their own text.
[[nodiscard]] OSStatus loginName(std::string* out);

// The machine's display name: PRETTY_HOSTNAME from /etc/machine-info (moved
// by $ZOR_MACHINE_INFO), else the host name. May hold spaces and any UTF-8
// (U+2019 and the like). kKeyNotFound when there is neither.
[[nodiscard]] OSStatus machineName(std::string* out);

// The process user's home directory: $HOME, else the home directory of the
// real uid's entry in the user database; empty when neither says.
std::string homeDirectory();

// The process runs in an application container: its home directory path
// (homeDirectory) holds "Containers". Asked once per
// process and kept; resetSandboxedForTesting forgets the answer.
bool isSandboxed();
void resetSandboxedForTesting();

// --- Test injection --------------------------------------------------------
// Every override holds until resetIdentityOverrides.

// The users taken as administrators (both isAdministrator and
// isUserAdministrator answer from this list instead of the group database).
void overrideAdministrators(const std::vector<std::string>& userNames);
// The group-database lookups fail at this step (AdminLookupFailure::None:
// they work again).
void overrideAdminLookupFailure(AdminLookupFailure step);
// Shorthand: the process user is (or is not) an administrator. Also answers
// isUserAdministrator for the process user's short name.
void overrideIsAdministrator(bool admin);
// With status noErr the call answers name; otherwise it fails with status.
void overrideShortUserName(const std::string& name, OSStatus status = noErr);
void overrideLoginName(const std::string& name, OSStatus status = noErr);
void overrideMachineName(const std::string& name, OSStatus status = noErr);
void resetIdentityOverrides();

}  // namespace zor
