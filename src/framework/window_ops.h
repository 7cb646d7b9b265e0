// What every screen, dialog and control asks of a window: repaint, move,
// show, enable, text, font, rectangles, messages, capture and timers. Both
// the owning window base and a plain handle of someone else's window (a
// dialog item, the frame) offer them, so no code outside the framework has
// to call the platform for them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "framework/window_text.h"

namespace kvr::fw {

template <class Self>
class WindowOps {
  public:
    // Repaints the whole client area, or one rectangle of it, at the next paint.
    void Invalidate(bool erase = true) const { ::InvalidateRect(h(), nullptr, erase); }
    void InvalidateArea(const RECT& area, bool erase = true) const {
        ::InvalidateRect(h(), &area, erase);
    }
    // Paints what is pending now instead of at the next idle moment.
    void UpdateNow() const { ::UpdateWindow(h()); }
    void SetRedraw(bool on) const { ::SendMessageW(h(), WM_SETREDRAW, on ? TRUE : FALSE, 0); }

    void Move(int x, int y, int width, int height, bool repaint = true) const {
        ::MoveWindow(h(), x, y, width, height, repaint);
    }
    void Move(const RECT& r, bool repaint = true) const {
        Move(r.left, r.top, r.right - r.left, r.bottom - r.top, repaint);
    }
    // Places the window without changing what the flags keep (SWP_ flags).
    void SetPosition(HWND after, int x, int y, int width, int height, UINT flags) const {
        ::SetWindowPos(h(), after, x, y, width, height, flags);
    }
    void Show(int command = SW_SHOW) const { ::ShowWindow(h(), command); }
    void Hide() const { ::ShowWindow(h(), SW_HIDE); }
    bool IsVisible() const { return ::IsWindowVisible(h()) != FALSE; }
    void Enable(bool on) const { ::EnableWindow(h(), on ? TRUE : FALSE); }
    bool IsEnabled() const { return ::IsWindowEnabled(h()) != FALSE; }

    // The window's text in Shift-JIS.
    std::string GetText() const { return GetWindowTextSjis(h()); }
    bool SetText(std::string_view sjis) const { return SetWindowTextSjis(h(), sjis); }
    // The text set only where it differs: a window given its own text again
    // still redraws its frame, and a maximised screen's main window recomputes
    // and repaints its whole frame.
    bool ChangeText(std::string_view sjis) const { return GetText() == sjis || SetText(sjis); }
    void SetFont(HFONT font, bool redraw = true) const {
        ::SendMessageW(h(), WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
    }
    HFONT CurrentFont() const {
        return reinterpret_cast<HFONT>(::SendMessageW(h(), WM_GETFONT, 0, 0));
    }

    RECT ClientRect() const {
        RECT r{};
        ::GetClientRect(h(), &r);
        return r;
    }
    // The window's rectangle on the screen.
    RECT BoundsOnScreen() const {
        RECT r{};
        ::GetWindowRect(h(), &r);
        return r;
    }
    // The window's rectangle in its parent's client coordinates.
    RECT RectInParent() const {
        RECT r = BoundsOnScreen();
        ::MapWindowPoints(HWND_DESKTOP, ::GetParent(h()), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    POINT ToClient(POINT screen) const {
        ::ScreenToClient(h(), &screen);
        return screen;
    }
    POINT ToScreen(POINT client) const {
        ::ClientToScreen(h(), &client);
        return client;
    }
    // The cursor's position in client coordinates.
    POINT CursorPos() const {
        POINT p{};
        ::GetCursorPos(&p);
        return ToClient(p);
    }

    void Focus() const { ::SetFocus(h()); }
    // The focus, taken only while the window's top-level window is the
    // active one: a screen that opens while another window of the program
    // is in front (the wizard) does not pull its frame over that window.
    void FocusIfActive() const {
        if (::GetActiveWindow() == ::GetAncestor(h(), GA_ROOT)) ::SetFocus(h());
    }
    bool HasFocus() const { return ::GetFocus() == h(); }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(h(), message, wParam, lParam);
    }
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::PostMessageW(h(), message, wParam, lParam) != FALSE;
    }

    HWND ParentHandle() const { return ::GetParent(h()); }
    HWND ItemHandle(int id) const { return ::GetDlgItem(h(), id); }
    int ControlId() const { return ::GetDlgCtrlID(h()); }

    void CaptureMouse() const { ::SetCapture(h()); }
    bool HasCapture() const { return ::GetCapture() == h(); }
    static void ReleaseMouse() { ::ReleaseCapture(); }

    void StartTimer(UINT_PTR id, UINT milliseconds) const {
        ::SetTimer(h(), id, milliseconds, nullptr);
    }
    void StopTimer(UINT_PTR id) const { ::KillTimer(h(), id); }

    LONG_PTR Style() const { return ::GetWindowLongPtrW(h(), GWL_STYLE); }
    void SetStyle(LONG_PTR style) const { ::SetWindowLongPtrW(h(), GWL_STYLE, style); }

  private:
    HWND h() const { return static_cast<const Self*>(this)->hwnd(); }
};

// A window this code does not own: a dialog item, a parent, the frame.
class WindowRef : public WindowOps<WindowRef> {
  public:
    WindowRef(HWND window = nullptr) : hwnd_(window) {}
    HWND hwnd() const { return hwnd_; }
    explicit operator bool() const { return hwnd_ != nullptr; }
    bool IsAlive() const { return hwnd_ != nullptr && ::IsWindow(hwnd_); }
    WindowRef Parent() const { return WindowRef(ParentHandle()); }
    WindowRef Item(int id) const { return WindowRef(ItemHandle(id)); }

  private:
    HWND hwnd_;
};

// System-wide sizes (SM_ indices): scroll bar widths, borders, the screen.
inline int SystemMetric(int index) {
    return ::GetSystemMetrics(index);
}

}  // namespace kvr::fw
