// A scroll hook's request (the code, the 16-bit thumb position and the bar
// control it came from) as the painted lists and matrices take it.
#pragma once

#include <windows.h>

#include "controls/list_scroll_message.h"

namespace kvr::master_ui {

// The bar when the request came from it, else nullptr.
template <class Bar>
auto FromControl(const Bar& bar, HWND control) {
    return bar.FromMessage(reinterpret_cast<LPARAM>(control));
}

// The thumb position the lists expect: the 16 bits taken as signed.
inline int ThumbPosition(int position) {
    return static_cast<short>(position);
}

// Scrolls the table; true when its rows moved and want repainting.
template <class Table>
bool ScrollByHook(Table& table, controls::ListScrollBar& bar, int code, int position,
                  HWND control) {
    return controls::ScrollByMessage(table, bar, MAKEWPARAM(code, position),
                                     reinterpret_cast<LPARAM>(control));
}

}  // namespace kvr::master_ui
