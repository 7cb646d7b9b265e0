/*
 * Grows a client rectangle by the frame that the window styles call for and returns its full
 * extent.
 */
#include "framework/outer_size.h"

namespace kvr::fw {

SIZE OuterSize(SIZE client, DWORD style, DWORD exStyle, bool hasMenu) {
    RECT rect{0, 0, client.cx, client.cy};
    ::AdjustWindowRectEx(&rect, style, hasMenu ? TRUE : FALSE, exStyle);
    // Left and top can turn negative when the frame is added, so the size is the distance between
    // the edges.
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

SIZE OuterSizeOf(HWND window, SIZE client) {
    return OuterSize(client, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)),
                     static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)));
}

}  // namespace kvr::fw
