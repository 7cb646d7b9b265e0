// Repainting a window together with every window inside it.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Invalidates the window and all its children; erase clears their
// backgrounds first, now paints before returning.
inline void RedrawWithChildren(HWND window, bool erase, bool now) {
    ::RedrawWindow(
        window, nullptr, nullptr,
        RDW_INVALIDATE | RDW_ALLCHILDREN | (erase ? RDW_ERASE : 0U) | (now ? RDW_UPDATENOW : 0U));
}

}  // namespace kvr::fw
