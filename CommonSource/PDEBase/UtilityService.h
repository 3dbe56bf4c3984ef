#pragma once
// User identity and process services of the b14 library form: the
// administrator test, the sandbox test, the system's minor version and the
// clean-up of a stale help registration.
#include "CommonSource/PDEBase/LibraryNamespace.h"

namespace pdebase {

class UTILITY_SERVICE {
 public:
  UTILITY_SERVICE() = delete;

  // The named user belongs to the administrator group. NO for a missing name.
  static bool checkIfAdminUser(const char *userName);
  // The process runs in an application container: its home directory path
  // holds "Containers". Computed once per process.
  static bool isSandboxed();
  // Drops the bundle's help registration when it was made from a language
  // folder (its url holds ".lproj"); anything else leaves the list alone.
  static void removeHelpCacheForBundleID(const char *bundleID);

  // Tests: forget the kept sandbox answer.
  static void ResetSandboxFlagForTesting();
};

// The system's minor version ('sys2', 15 for 10.15), read once per process;
// -1 while it cannot be read.
int getOSMinorVersion();
// Tests: forget the kept minor version.
void ResetOSMinorVersionForTesting();

}  // namespace pdebase
