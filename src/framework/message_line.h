// The main window's message line: one control the main frame registers,
// where screens and dialogs show a short prompt.
#pragma once

#include <windows.h>

#include <string_view>

namespace kvr::fw {

void SetMessageLineWindow(HWND line);
// A no-op while no line is registered.
void ShowMessageLine(std::string_view sjisText);

}  // namespace kvr::fw
