#include "framework/form_view.h"

#include "framework/mdi_frame.h"

namespace kvr::fw {

FormView::FormView(int templateId, HINSTANCE instance) : Dialog(templateId, instance) {}

bool FormView::CreateInFrame(HWND frame) {
    if (!CreateModeless(frame)) return false;
    RECT client;
    GetClientRect(frame, &client);
    MoveWindow(hwnd(), 0, 0, client.right, client.bottom, FALSE);
    return true;
}

MdiFrame* FormView::MainFrame() const {
    for (HWND window = GetParent(hwnd()); window != nullptr; window = GetParent(window)) {
        if (auto* frame = dynamic_cast<MdiFrame*>(Window::FromHandle(window))) return frame;
    }
    return nullptr;
}

bool FormView::PreTranslateMessage(MSG& message) {
    if (MdiFrame* frame = MainFrame()) {
        if (frame->TranslateFrameKeys(message)) return true;
    }
    return Dialog::PreTranslateMessage(message);
}

bool FormView::OnCommand(int id, int code, HWND control) {
    // Menu items, accelerators and clicked buttons go to the view's handlers.
    if (control == nullptr || code == BN_CLICKED) return ExecuteCommand(id);
    return ExecuteControlCode(id, code);
}

}  // namespace kvr::fw
