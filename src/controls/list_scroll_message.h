// A scroll request as a painted list or matrix takes it: the code, the 16-bit
// thumb position (signed, as the bar's message gives it) and the bar it came
// from, which counts only when it is the list's own.
#pragma once

#include <windows.h>

#include "controls/list_scroll_bar.h"

namespace kvr::controls {

// The thumb position the lists expect: the 16 bits taken as signed.
inline int ThumbPosition(int position) {
    return static_cast<short>(position);
}

// Scrolls the table from a scroll hook's request; true when its rows moved
// and want repainting.
template <class Table>
bool ScrollByHook(Table& table, ListScrollBar& bar, int code, int position, HWND control) {
    return table.OnVScroll(code, ThumbPosition(position), bar.FromControl(control), bar) != 0;
}

}  // namespace kvr::controls
