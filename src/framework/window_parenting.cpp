#include "framework/window_parenting.h"

namespace kvr::fw {

void MakeOwnedPopup(HWND window, HWND owner, DWORD style, DWORD exStyle) {
    // Without WS_CHILD the id's field is the window's menu: an id left there
    // would be read as a menu handle, and whenever a menu of this process
    // held a matching handle, its bar would take part of the client area.
    ::SetWindowLongPtrW(window, GWLP_ID, 0);
    ::SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style));
    ::SetWindowLongPtrW(window, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
    ::SetParent(window, nullptr);
    ::SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

void MakeChild(HWND window, HWND parent, int id, DWORD style, DWORD exStyle) {
    ::SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style));
    ::SetWindowLongPtrW(window, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
    ::SetWindowLongPtrW(window, GWLP_ID, id);
    ::SetParent(window, parent);
}

}  // namespace kvr::fw
