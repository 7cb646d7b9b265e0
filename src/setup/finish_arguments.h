// The uninstaller cannot delete its own running file: a copy of it, started
// from the temporary folder with these arguments, waits for its end and
// deletes it, then the installation folder when that is empty and was made
// by the installation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvr::setup {

struct FinishWork {
    std::uint32_t process = 0;  // the uninstaller that is ending
    std::string uninstaller;    // its file
    std::string folder;         // empty: the folder stays
};

// The arguments after the program's own name.
std::vector<std::string> FinishArguments(const FinishWork& work);
// Nothing when the arguments are not the finishing ones.
std::optional<FinishWork> ReadFinishArguments(const std::vector<std::string>& arguments);
// Quoted for a command line.
std::string CommandLineOf(const std::vector<std::string>& arguments);

}  // namespace kvr::setup
