// The font the calendar's windows paint with: the display font, or the
// window's own font before the display font is made.
#pragma once

#include <windows.h>

namespace kvr::calendar_ui {

HGDIOBJ DisplayFontOf(HWND window);

}  // namespace kvr::calendar_ui
