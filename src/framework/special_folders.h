// The paths of the system's special folders, in Shift-JIS.
#pragma once

#include <string>

namespace kvr::fw {

enum class SpecialFolder {
    kDesktop,
    kCommonPrograms,
    kWindows,
    kProgramFiles,
    kProgramFilesX86,  // empty on systems without it
    kTemporary,
};

// Without the closing separator; empty when the system has no such folder.
std::string SpecialFolderPath(SpecialFolder folder);

}  // namespace kvr::fw
