// The system's colour choice.
#pragma once

#include <windows.h>

#include <optional>

namespace kvr::fw {

// The chosen colour, or nothing when the user cancelled; the dialog opens on
// current and keeps its custom colours for the program's life.
std::optional<COLORREF> ChooseColour(HWND owner, COLORREF current);

}  // namespace kvr::fw
