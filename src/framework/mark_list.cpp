/*
 * Keeps each row's mark in the list view's own item state, so there is no separate record to hold
 * in step with the rows.
 */
#include "framework/mark_list.h"

#include <commctrl.h>

namespace kvr::fw {

bool MarkList::IsMarked(int row) const {
    return (SendMessageW(hwnd(), LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) &
            LVIS_SELECTED) != 0;
}

void MarkList::SetMarked(int row, bool on) {
    LVITEMW item{};
    // Only the bits in the mask change, so the focus stays where it is. Selection and highlight
    // are set together, while IsMarked reads the selection alone.
    item.stateMask = LVIS_SELECTED | LVIS_DROPHILITED;
    item.state = on ? LVIS_SELECTED | LVIS_DROPHILITED : 0;
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
}

int MarkList::FocusedRow() const {
    // Starting from -1 searches from the first row.
    return static_cast<int>(SendMessageW(hwnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                         MAKELPARAM(LVNI_FOCUSED, 0)));
}

void MarkList::SetColours(COLORREF back, COLORREF text) {
    SendMessageW(hwnd(), LVM_SETBKCOLOR, 0, static_cast<LPARAM>(back));
    // Texts have a back colour of their own; left different, it would show as boxes behind them.
    SendMessageW(hwnd(), LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(back));
    SendMessageW(hwnd(), LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(text));
}

}  // namespace kvr::fw
