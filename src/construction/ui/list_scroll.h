// A scroll request of the owner's scroll hook as a painted list or matrix
// takes it: the bar it came from counts only when it is the list's own.
#pragma once

#include <windows.h>

#include "controls/list_scroll_bar.h"

namespace kvr::ui {

// Scrolls the table; true when its rows moved and want repainting.
template <class Table>
bool ScrollListBy(Table& table, controls::ListScrollBar& bar, int code, int position, HWND from) {
    const ScrollBarPort* own = from == bar.hwnd() && from != nullptr ? &bar : nullptr;
    // The thumb's 16-bit position is signed, as the bar's message gives it.
    return table.OnVScroll(code, static_cast<short>(position), own, bar) != 0;
}

}  // namespace kvr::ui
