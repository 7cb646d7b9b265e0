// The window base: one object per HWND, found in constant time through the
// window's user data, messages turned into typed hooks by one switch.
// Notifications, colour and owner-draw messages of a child control go first to
// the child's own object (reflection), so a control class handles its own looks. No
// exception leaves a window procedure.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "framework/window_ops.h"

// NMCUSTOMDRAW of <commctrl.h>, which not every window needs to see.
struct tagNMCUSTOMDRAWINFO;

namespace kvr::fw {

class Window : public WindowOps<Window> {
  public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND hwnd() const { return hwnd_; }
    bool IsAlive() const { return hwnd_ != nullptr && IsWindow(hwnd_); }

    // The object of a window made or subclassed by this framework, else nullptr.
    static Window* FromHandle(HWND window);

    // Registers a window class whose procedure is this framework's.
    static bool RegisterClass(HINSTANCE instance, const wchar_t* className, HCURSOR cursor,
                              HBRUSH background, UINT style = 0);
    // Creates a window of such a class bound to this object.
    bool CreateEx(DWORD exStyle, const wchar_t* className, std::string_view caption, DWORD style,
                  int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance);
    // Takes over an existing window (a dialog's control) by replacing its procedure.
    bool Subclass(HWND window);
    bool SubclassDlgItem(int id, HWND parent);
    // Gives the window back its own procedure.
    void Unsubclass();
    bool DestroyWindow();

    // Called by the message pump for messages bound to this window or one of
    // its children, parents before the pump dispatches; true swallows the message.
    virtual bool PreTranslateMessage(MSG& message);

  protected:
    // The switch. Override to see every message; call the base for the hooks.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // What the window would do without this object.
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();

    // Typed hooks: return true when handled. Handlers that leave the message to
    // the default return false.
    virtual bool OnCreate(const CREATESTRUCTW&) { return false; }
    virtual bool OnPaint() { return false; }
    virtual bool OnEraseBackground(HDC) { return false; }
    virtual bool OnSize(UINT, int, int) { return false; }
    virtual bool OnTimer(UINT_PTR) { return false; }
    virtual bool OnCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    virtual bool OnNotify(const NMHDR&, LRESULT&) { return false; }
    virtual bool OnKeyDown(UINT /*key*/, LPARAM) { return false; }
    virtual bool OnMouseButton(UINT /*message*/, int /*x*/, int /*y*/) { return false; }
    virtual bool OnMouseMove(UINT /*keys*/, int /*x*/, int /*y*/) { return false; }
    // The wheel turned by delta (WHEEL_DELTA a notch) with the pointer at a screen point.
    virtual bool OnMouseWheel(int /*delta*/, UINT /*keys*/, POINT /*screen*/) { return false; }
    // A scroll bar's request: the window's own bar (control nullptr) or a scroll bar control.
    virtual bool OnHScroll(int /*code*/, int /*position*/, HWND /*control*/) { return false; }
    virtual bool OnVScroll(int /*code*/, int /*position*/, HWND /*control*/) { return false; }
    virtual bool OnChar(UINT /*character*/, LPARAM) { return false; }
    virtual bool OnSetFocus(HWND /*previous*/) { return false; }
    virtual bool OnCaptureChanged(HWND /*newCapture*/) { return false; }
    // WM_GETDLGCODE: which keys a control keeps from the dialog (DLGC_ flags in result).
    virtual bool OnGetDlgCode(const MSG* /*key*/, LRESULT& /*result*/) { return false; }
    virtual bool OnContextMenu(HWND /*window*/, int /*screenX*/, int /*screenY*/) { return false; }
    virtual bool OnSetCursor(HWND, UINT /*hitTest*/, UINT /*mouseMessage*/) { return false; }
    virtual bool OnKillFocus(HWND) { return false; }
    virtual bool OnClose() { return false; }
    // WM_GETMINMAXINFO: the limits a user can drag the window to; Default()
    // fills in the system's own first where a window wants them.
    virtual bool OnGetMinMaxInfo(MINMAXINFO& /*limits*/) { return false; }
    virtual void OnDestroy() {}
    // Called once the window is gone; the object may delete itself here.
    virtual void OnFinalDestroy() {}
    // A message that reached no typed hook.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

    // Reflected from the parent: the control's own colour message, command
    // notification or common-control notification.
    virtual bool OnReflectedCtlColor(HDC, UINT /*ctlType*/, HBRUSH&) { return false; }
    virtual bool OnReflectedCommand(int /*code*/) { return false; }
    virtual bool OnReflectedNotify(const NMHDR&, LRESULT&) { return false; }
    // An owner-drawn control draws or measures itself; a custom-drawn
    // common control answers its drawing stages (result: the CDRF_ flags).
    virtual bool OnReflectedDrawItem(const DRAWITEMSTRUCT&) { return false; }
    virtual bool OnReflectedMeasureItem(MEASUREITEMSTRUCT&) { return false; }
    virtual bool OnReflectedCustomDraw(tagNMCUSTOMDRAWINFO&, LRESULT&) { return false; }

    // The switch with hooks and reflection; sets result when handled.
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    void Bind(HWND window);
    void Unbind();

  private:
    static LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK StaticSubclassProc(HWND, UINT, WPARAM, LPARAM);
    // The dialog procedure of every dialog of this framework (dialog.cpp).
    static INT_PTR CALLBACK StaticDialogProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT GuardedProc(UINT message, WPARAM wParam, LPARAM lParam);
    bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    friend class Dialog;

    HWND hwnd_ = nullptr;
    WNDPROC previousProc_ = nullptr;
    MSG currentCopy_{};  // the message being handled, for Default()
    LONG_PTR previousUserData_ = 0;
};

}  // namespace kvr::fw
