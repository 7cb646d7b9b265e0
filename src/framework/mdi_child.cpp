#include "framework/mdi_child.h"

#include "framework/mdi_frame.h"
#include "framework/redraw.h"

namespace kvr::fw {

MdiChild* MdiChild::Create(MdiChild* child, MdiFrame& frame, std::unique_ptr<FormView> view,
                           std::string_view caption, DWORD style, const RECT& rect,
                           HINSTANCE instance) {
    std::unique_ptr<MdiChild> owned(child);
    const wchar_t* className = child->ClassName();
    if (!RegisterClass(instance, className, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                       CS_HREDRAW | CS_VREDRAW))
        return nullptr;
    child->view_ = std::move(view);
    if (!child->CreateEx(WS_EX_MDICHILD, className, caption, style | WS_CHILD | WS_CLIPCHILDREN,
                         rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         frame.Client(), nullptr, instance)) {
        return nullptr;
    }
    owned.release();  // the window owns the object from here
    if (HICON icon = child->Icon(instance)) {
        SendMessageW(child->hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        SendMessageW(child->hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    }
    if (child->view_ == nullptr || !child->view_->CreateInFrame(child->hwnd())) {
        child->DestroyWindow();
        return nullptr;
    }
    if ((style & WS_VISIBLE) == 0) ShowWindow(child->hwnd(), SW_SHOW);
    SendMessageW(frame.Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->hwnd()), 0);
    frame.RefreshTitle();
    RECT client;
    GetClientRect(child->hwnd(), &client);
    MoveWindow(child->view_->hwnd(), 0, 0, client.right, client.bottom, TRUE);
    return child;
}

void MdiChild::Activate() {
    HWND client = GetParent(hwnd());
    if (IsIconic(hwnd())) SendMessageW(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(hwnd()), 0);
    SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hwnd()), 0);
}

bool MdiChild::IsActive() const {
    HWND client = GetParent(hwnd());
    return reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0)) == hwnd();
}

MdiFrame* MdiChild::Frame() const {
    HWND client = GetParent(hwnd());
    return client != nullptr ? dynamic_cast<MdiFrame*>(Window::FromHandle(GetParent(client)))
                             : nullptr;
}

bool MdiChild::OnSize(UINT, int width, int height) {
    if (view_ != nullptr && view_->hwnd() != nullptr)
        MoveWindow(view_->hwnd(), 0, 0, width, height, TRUE);
    // The MDI default keeps the client's scroll bars and menus right.
    LRESULT result = Default();
    (void)result;
    if (IsActive()) {
        if (MdiFrame* frame = Frame()) frame->RefreshTitle();
    }
    return true;
}

bool MdiChild::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_MDIACTIVATE) {
        const bool active = reinterpret_cast<HWND>(lParam) == hwnd();
        OnActivateChild(active);
        result = DefaultProc(message, wParam, lParam);
        ShowMenu(active, reinterpret_cast<HWND>(lParam));
        if (active) {
            if (MdiFrame* frame = Frame()) frame->RefreshTitle();
        }
        return true;
    }
    if (message == WM_SETREDRAW) {
        // The MDI client hands the maximised state from one child to the next
        // (Ctrl+F6, a close) with this child's drawing off while it restores
        // it, and nothing then repaints what the restore uncovered: where no
        // other child is maximised over it, the old picture stayed in the
        // client. Drawing back on, the client and its children are painted as
        // they now stand.
        result = DefaultProc(message, wParam, lParam);
        if (wParam != FALSE && IsWindowVisible(hwnd()))
            RedrawWithChildren(GetParent(hwnd()), true, false);
        return true;
    }
    if (message == WM_DESTROY) {
        // The last child going leaves the frame's own menu behind.
        MdiFrame* frame = Frame();
        if (frame != nullptr && menu_ != nullptr && GetMenu(frame->hwnd()) == menu_)
            frame->ShowMenuOf(nullptr);
        return false;
    }
    if (message == WM_SETTEXT) {
        result = DefaultProc(message, wParam, lParam);
        if (IsActive()) {
            if (MdiFrame* frame = Frame()) frame->RefreshTitle();
        }
        return true;
    }
    if (message == WM_SETFOCUS && view_ != nullptr && view_->hwnd() != nullptr) {
        SetFocus(view_->hwnd());
        return true;
    }
    return false;
}

void MdiChild::OnFinalDestroy() {
    delete this;
}

LRESULT MdiChild::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcW(hwnd(), message, wParam, lParam);
}

}  // namespace kvr::fw
