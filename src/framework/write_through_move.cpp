/*
 * A single system call; with no copy flag given, a move to another volume fails.
 */
#include "framework/write_through_move.h"

#include <windows.h>

namespace kvr::fw {

bool MoveWithWriteThrough(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace kvr::fw
