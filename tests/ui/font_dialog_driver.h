// The system's font dialog as a user works it.
#pragma once

#include <windows.h>

#include <string>

namespace kvr::uitest {

// The open font dialog (captioned in the prefix's language), or null.
HWND FindFontDialog();
// Picks the size in points from the dialog's size list and presses OK;
// the face the dialog shows.
std::string ChooseFontSize(HWND fonts, int points);

}  // namespace kvr::uitest
