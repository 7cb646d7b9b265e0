// The system's font choice over a printer's fonts, opening on a font
// description; the description is replaced only on OK.
#pragma once

#include <windows.h>

namespace kvr::fw {

// pointTenths (when given) receives the chosen size in tenths of a point.
bool ChooseFontOnPrinter(HWND owner, HDC printer, LOGFONTW& font, int* pointTenths);

}  // namespace kvr::fw
