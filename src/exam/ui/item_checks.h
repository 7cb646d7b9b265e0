// The marks of a dialog's check boxes, by item id.
#pragma once

#include <windows.h>

#include "framework/window_ops.h"

namespace kvr::exam_ui {

inline void SetItemChecked(HWND dialog, int id, bool checked) {
    fw::WindowRef(dialog).Item(id).Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

inline bool IsItemChecked(HWND dialog, int id) {
    return fw::WindowRef(dialog).Item(id).Send(BM_GETCHECK) == BST_CHECKED;
}

}  // namespace kvr::exam_ui
