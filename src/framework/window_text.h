// Window and resource texts in Shift-JIS.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace kvr::fw {

std::string GetWindowTextSjis(HWND window);
bool SetWindowTextSjis(HWND window, std::string_view text);
// A string-table entry of the module, or an empty string when there is none.
std::string LoadStringSjis(HINSTANCE module, UINT id);

}  // namespace kvr::fw
