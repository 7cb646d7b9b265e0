// The system's dialogs a test finds by their owner, and the folder dialog's
// choice as its tree shows it.
#pragma once

#include <windows.h>

#include <string>

namespace kvr::uitest {

// The visible dialog owned by owner, whatever its caption (the system names it).
HWND FindOwnedDialog(HWND owner);
// The name the folder dialog's tree shows selected. The dialog shows itself
// before it has gone down to the folder it was asked to select, so a step
// that presses OK at once races it on a busy machine.
std::string SelectedFolderName(HWND dialog);

}  // namespace kvr::uitest
