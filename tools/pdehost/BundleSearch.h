// Where `--bundle` finds a bundle: a path to a bundle folder, or the name of
// a bundle ("features-k15" or "features-k15.plugin"): in the plug-in folder
// installed beside the host, or, for the host the build made (build/bin),
// in the build's plug-in folder.
#pragma once

#include <string>
#include <vector>

namespace pdehost {

// The folders searched for a bundle given by name, in order.
std::vector<std::string> bundleSearchFolders();

// The bundle folder that `arg` names. A value with a slash, or a folder that
// exists, is taken as a path; otherwise the search folders are looked up.
// False with a message that names the folders searched when nothing fits.
bool findBundle(const std::string& arg, std::string* path, std::string* why);

}  // namespace pdehost
