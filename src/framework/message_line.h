// The main window's message line: one line of text in the frame's bars where
// a screen leaves a prompt the user reads while going on with the mouse.
#pragma once

#include <windows.h>

#include <string_view>

namespace kvr::fw {

// The main frame registers its control; nullptr forgets it.
void SetMessageLineWindow(HWND line);
// Does nothing while no line is registered.
void ShowMessageLine(std::string_view sjisText);

}  // namespace kvr::fw
