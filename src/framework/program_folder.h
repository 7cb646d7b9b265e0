// The folder the running program was started from.
#pragma once

#include <string>

namespace kvr::fw {

// In Shift-JIS, without the closing separator.
std::string ProgramFolder();

}  // namespace kvr::fw
