// Commands of the application object that run a screen library's dialog.
// The dialogs stand above the shell: the program adds them here before the
// application is made, so the shell links none of them.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "framework/command_target.h"

namespace kvr::app {

// Adds its commands to the application; owner gives the window a dialog
// opens over.
using AppCommandSlot = std::function<void(fw::CommandTarget& target, std::function<HWND()> owner)>;
std::vector<AppCommandSlot>& AppCommandSlots();

}  // namespace kvr::app
