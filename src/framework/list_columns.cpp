/*
 * Reads and sets list view column widths by message and works out the width left for columns.
 */
#include "framework/list_columns.h"

#include <commctrl.h>

namespace kvr::fw {

int ListColumnWidth(HWND list, int column) {
    return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
}

void SetListColumnWidth(HWND list, int column, int width) {
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0));
}

int ListRoomForColumns(HWND list) {
    RECT client{};
    GetClientRect(list, &client);
    const bool barShown = (GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) != 0;
    // A visible bar is already outside the client area: with a 17 pixel bar, 400 without it and
    // 383 with it both give 383.
    return client.right - (barShown ? 0 : GetSystemMetrics(SM_CXVSCROLL));
}

}  // namespace kvr::fw
