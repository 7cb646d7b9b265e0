// Message boxes with Shift-JIS texts.
#pragma once

#include <windows.h>

#include <string_view>

namespace kvr::fw {

int MessageBoxSjis(HWND owner, std::string_view text, std::string_view caption, UINT flags);

}  // namespace kvr::fw
