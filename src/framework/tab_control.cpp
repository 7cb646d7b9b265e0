/*
 * Works an attached tab control by messages; the tabs and the selection live in the control, and
 * each question is put to it afresh.
 */
#include "framework/tab_control.h"

#include <commctrl.h>

#include <string>

#include "framework/sjis_text.h"

namespace kvr::fw {

int TabControl::AddTab(std::string_view sjis) {
    std::wstring wide = ToWide(sjis);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = wide.data();
    // The present count as the index puts the new tab at the end.
    return static_cast<int>(
        SendMessageW(hwnd(), TCM_INSERTITEMW, Count(), reinterpret_cast<LPARAM>(&item)));
}

int TabControl::Count() const {
    return static_cast<int>(SendMessageW(hwnd(), TCM_GETITEMCOUNT, 0, 0));
}

int TabControl::Selected() const {
    return static_cast<int>(SendMessageW(hwnd(), TCM_GETCURSEL, 0, 0));
}

bool TabControl::Select(int index) {
    SendMessageW(hwnd(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    // TCM_SETCURSEL returns the former tab, or -1 if there was none, so the result is read back
    // instead.
    return Selected() == index;
}

RECT TabControl::PageRect() const {
    RECT rect{};
    GetWindowRect(hwnd(), &rect);
    // Treats the rectangle as two corner points and moves them from screen to parent coordinates.
    // With FALSE, the next message shrinks the control's window rectangle to its page area.
    MapWindowPoints(nullptr, GetParent(hwnd()), reinterpret_cast<POINT*>(&rect), 2);
    SendMessageW(hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

}  // namespace kvr::fw
