#include "framework/form_view.h"

namespace kvr::fw {

FormView::FormView(int templateId, HINSTANCE instance) : Dialog(templateId, instance) {}

bool FormView::CreateInFrame(HWND frame) {
    if (!CreateModeless(frame)) return false;
    RECT client;
    GetClientRect(frame, &client);
    // The form is shown at its template's size first: what the frame adds
    // beyond it must be painted as well, not left to the next repaint.
    MoveWindow(hwnd(), 0, 0, client.right, client.bottom, TRUE);
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return true;
}

bool FormView::OnCommand(int id, int code, HWND control) {
    // Menu items, accelerators and clicked buttons go to the view's handlers.
    if (control == nullptr || code == BN_CLICKED) return ExecuteCommand(id);
    return ExecuteControlCode(id, code);
}

}  // namespace kvr::fw
