// The check state of a dialog's check boxes and radio buttons, by item id,
// for buttons that have no object of their own.
#pragma once

#include <windows.h>

namespace kvr::fw {

inline bool IsButtonChecked(HWND dialog, int id) {
    return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

inline void SetButtonChecked(HWND dialog, int id, bool checked) {
    ::CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace kvr::fw
