// A move of a file over another that returns only once the move is on the
// disk: a power loss after it finds the new name, never the old file back.
#pragma once

#include <filesystem>

namespace kvr::fw {

// Replaces to with from; false (both left as they were) when it could not.
bool MoveWithWriteThrough(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kvr::fw
