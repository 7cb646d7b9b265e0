// A WM_VSCROLL as a painted list or matrix takes it: the code and the
// 16-bit thumb position from wParam, and the bar it came from, if it is the
// list's own, from lParam.
#pragma once

#include <windows.h>

#include "controls/list_scroll_bar.h"

namespace kvr::controls {

// Scrolls the table; true when its rows moved and want repainting.
template <class Table>
bool ScrollByMessage(Table& table, ListScrollBar& bar, WPARAM wParam, LPARAM lParam) {
    const int code = LOWORD(wParam);
    const int position = static_cast<short>(HIWORD(wParam));
    return table.OnVScroll(code, position, bar.FromMessage(lParam), bar) != 0;
}

}  // namespace kvr::controls
