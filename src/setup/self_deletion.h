// The uninstaller's last step: its own file, and the folder it leaves.
#pragma once

#include <string>
#include <vector>

namespace kvr::setup {

// Starts a copy of the program in the temporary folder that deletes the
// program's file once it has ended; false when that cannot be started.
bool StartSelfDeletion(const std::string& folder, bool removeFolder);

// Runs the copy's work when the arguments ask for it; false otherwise.
bool RunFinishingWork(const std::vector<std::string>& arguments);

}  // namespace kvr::setup
