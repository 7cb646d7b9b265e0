// A standard control (scroll bar, edit) made as a child of a window at run
// time, for owners that place it themselves rather than take it from a
// dialog template.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Made hidden at (0, 0) with no size unless style holds WS_VISIBLE; nullptr
// when the control could not be made.
HWND CreateChildControl(HWND parent, const wchar_t* className, DWORD style, int id);

}  // namespace kvr::fw
