/*
 * Makes a child control that belongs to the same module instance as its parent. For a child window
 * the menu parameter of CreateWindowExW carries the control's id.
 */
#include "framework/child_control.h"

namespace kvr::fw {

HWND CreateChildControl(HWND parent, const wchar_t* className, DWORD style, int id) {
    if (parent == nullptr) return nullptr;
    return CreateWindowExW(0, className, L"", WS_CHILD | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)),
                           nullptr);
}

}  // namespace kvr::fw
