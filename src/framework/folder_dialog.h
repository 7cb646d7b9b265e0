// The system's folder choice with Shift-JIS texts.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kvr::fw {

// The chosen folder's full path (no trailing '\'), or nothing when the user
// cancelled or chose something that is no folder. start is chosen when the
// dialog opens.
std::optional<std::string> ChooseFolder(HWND owner, const std::string& prompt,
                                        const std::string& start);

}  // namespace kvr::fw
