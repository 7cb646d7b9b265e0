/*
 * Ties window handles to C++ objects and turns messages into calls of virtual handlers. The
 * window's user data holds the object's pointer, set by StaticProc during creation or by Subclass
 * for an existing control. Both static procedures find the object there and enter GuardedProc,
 * which runs WindowProc: Dispatch first, then DefaultProc if nobody claimed the message. Dispatch
 * offers a control's notification to the child it came from, then to this window's own handler,
 * and last to OnMessage. WM_NCDESTROY ends the tie, and OnFinalDestroy follows it.
 */
#include "framework/window.h"

#include <commctrl.h>
#include <windowsx.h>

#include "framework/sjis_text.h"
#include "framework/window_text.h"

namespace kvr::fw {

Window::~Window() {
    // Null when no window was ever bound or when WM_NCDESTROY has already cleared it.
    if (hwnd_ == nullptr) return;
    // The object goes first: the window may outlive it only as a plain control.
    if (previousProc_ != nullptr) {
        Unsubclass();
    } else if (IsWindow(hwnd_)) {
        HWND window = hwnd_;
        // Unbinding comes before destroying: the derived part of the object is gone by now, so the
        // messages sent during destruction must not be dispatched to it. Unbind clears hwnd_,
        // hence the saved handle.
        Unbind();
        ::DestroyWindow(window);
    }
}

Window* Window::FromHandle(HWND window) {
    if (window == nullptr) return nullptr;
    // User data means something only in windows whose procedure is ours.
    const auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    // A dialog's window procedure belongs to the system, so a dialog is recognised by its dialog
    // procedure instead.
    const auto dialogProc = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(window, DWLP_DLGPROC));
    if (proc != &Window::StaticProc && proc != &Window::StaticSubclassProc &&
        dialogProc != &Window::StaticDialogProc)
        return nullptr;
    return reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool Window::RegisterClass(HINSTANCE instance, const wchar_t* className, HCURSOR cursor,
                           HBRUSH background, UINT style) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    // A class already registered under this name is accepted as it is; the cursor, background and
    // style passed now have no effect on it.
    if (GetClassInfoExW(instance, className, &existing)) return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = &Window::StaticProc;
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    return RegisterClassExW(&wc) != 0;
}

bool Window::CreateEx(DWORD exStyle, const wchar_t* className, std::string_view caption,
                      DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu,
                      HINSTANCE instance) {
    if (hwnd_ != nullptr) return false;
    // The object travels as the creation parameter, and StaticProc binds it at WM_NCCREATE, so
    // hwnd_ is already set when OnCreate runs.
    HWND window = CreateWindowExW(exStyle, className, ToWide(caption).c_str(), style, x, y, width,
                                  height, parent, menu, instance, this);
    // The second test confirms that the binding took place: with a class whose procedure is not
    // StaticProc, hwnd_ would still be null.
    return window != nullptr && window == hwnd_;
}

void Window::Bind(HWND window) {
    hwnd_ = window;
    previousUserData_ = SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Window::Unbind() {
    // User data is written only while FromHandle still finds this object there, so another
    // object's pointer is not overwritten.
    if (hwnd_ != nullptr && IsWindow(hwnd_) && FromHandle(hwnd_) == this)
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, previousUserData_);
    hwnd_ = nullptr;
}

bool Window::Subclass(HWND window) {
    // One object serves one window and the reverse: there is a single user data slot, so a window
    // that already has an object is refused.
    if (hwnd_ != nullptr || window == nullptr || FromHandle(window) != nullptr) return false;
    // Bound before the procedure is exchanged, because StaticSubclassProc looks up the object from
    // its first message on.
    Bind(window);
    previousProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::StaticSubclassProc)));
    // A null previous procedure means that the exchange failed, so the object is released for
    // another try.
    if (previousProc_ == nullptr) {
        Unbind();
        return false;
    }
    return true;
}

bool Window::SubclassDlgItem(int id, HWND parent) {
    return Subclass(GetDlgItem(parent, id));
}

void Window::Unsubclass() {
    // Does nothing for a window made by CreateEx, which has no previous procedure to go back to.
    if (hwnd_ == nullptr || previousProc_ == nullptr) return;
    if (IsWindow(hwnd_))
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc_));
    Unbind();
    previousProc_ = nullptr;
}

bool Window::DestroyWindow() {
    if (hwnd_ == nullptr || !IsWindow(hwnd_)) return false;
    // hwnd_ is not cleared here; the static procedures do that when WM_NCDESTROY arrives during
    // this call.
    return ::DestroyWindow(hwnd_) != FALSE;
}

bool Window::PreTranslateMessage(MSG&) {
    return false;
}

LRESULT Window::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed control keeps its built-in behaviour through its previous procedure; our own
    // windows get the system default.
    if (previousProc_ != nullptr)
        return CallWindowProcW(previousProc_, hwnd_, message, wParam, lParam);
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// Passes on the message now being handled with its original parameters, so it has a meaning only
// inside a handler.
LRESULT Window::Default() {
    return DefaultProc(currentCopy_.message, currentCopy_.wParam, currentCopy_.lParam);
}

LRESULT Window::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (Dispatch(message, wParam, lParam, result)) return result;
    return DefaultProc(message, wParam, lParam);
}

bool Window::Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORDLG: {
            Window* child = FromHandle(reinterpret_cast<HWND>(lParam));
            if (child == nullptr) return false;
            HBRUSH brush = nullptr;
            // The difference yields the CTLCOLOR_ number: WM_CTLCOLOREDIT gives 1 and
            // WM_CTLCOLORSTATIC gives 6.
            if (!child->OnReflectedCtlColor(reinterpret_cast<HDC>(wParam),
                                            message - WM_CTLCOLORMSGBOX, brush))
                return false;
            result = reinterpret_cast<LRESULT>(brush);
            return true;
        }
        case WM_COMMAND: {
            if (lParam == 0) return false;  // menus and accelerators are not reflected
            Window* child = FromHandle(reinterpret_cast<HWND>(lParam));
            if (child == nullptr || !child->OnReflectedCommand(HIWORD(wParam))) return false;
            result = 0;
            return true;
        }
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            Window* child = header != nullptr ? FromHandle(header->hwndFrom) : nullptr;
            if (child == nullptr) return false;
            // Custom drawing has its own handler, asked first; if it declines, the notification
            // still goes to the general one.
            if (header->code == NM_CUSTOMDRAW &&
                child->OnReflectedCustomDraw(*reinterpret_cast<NMCUSTOMDRAW*>(lParam), result))
                return true;
            return child->OnReflectedNotify(*header, result);
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            // For a menu item hwndItem holds a menu handle, not a window, so it cannot be looked
            // up as a child.
            if (item == nullptr || item->CtlType == ODT_MENU) return false;
            Window* child = FromHandle(item->hwndItem);
            if (child == nullptr || !child->OnReflectedDrawItem(*item)) return false;
            result = TRUE;
            return true;
        }
        case WM_MEASUREITEM: {
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (item == nullptr || item->CtlType == ODT_MENU) return false;
            // This message carries only the control's ID, so the window is looked up among the
            // children; an unknown ID gives null and the message stays unreflected.
            Window* child = FromHandle(GetDlgItem(hwnd_, static_cast<int>(item->CtlID)));
            if (child == nullptr || !child->OnReflectedMeasureItem(*item)) return false;
            result = TRUE;
            return true;
        }
        default:
            return false;
    }
}

bool Window::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    if (Reflect(message, wParam, lParam, result)) return true;
    switch (message) {
        case WM_CREATE:
            // Returning true means handled with result 0, which lets the creation go on; it is not
            // a way to refuse the window.
            if (OnCreate(*reinterpret_cast<const CREATESTRUCTW*>(lParam))) return true;
            break;
        case WM_PAINT:
            if (OnPaint()) return true;
            break;
        case WM_ERASEBKGND:
            if (OnEraseBackground(reinterpret_cast<HDC>(wParam))) {
                result = 1;
                return true;
            }
            break;
        case WM_SIZE:
            if (OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam))) return true;
            break;
        case WM_TIMER:
            if (OnTimer(wParam)) return true;
            break;
        case WM_COMMAND:
            if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
                return true;
            break;
        case WM_NOTIFY:
            if (OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result)) return true;
            break;
        case WM_KEYDOWN:
            if (OnKeyDown(static_cast<UINT>(wParam), lParam)) return true;
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
            // The coordinates are signed: with the mouse captured, a point 5 pixels left of the
            // window arrives as 65531 and must be read as -5.
            if (OnMouseButton(message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) return true;
            break;
        case WM_MOUSEMOVE:
            if (OnMouseMove(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))
                return true;
            break;
        case WM_MOUSEWHEEL:
            // Unlike the button and move messages, the wheel gives its point in screen
            // coordinates.
            if (OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam), GET_KEYSTATE_WPARAM(wParam),
                             POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
                return true;
            break;
        case WM_HSCROLL:
            // The position has only 16 bits here: a thumb at 70000 arrives as 4464.
            if (OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
                return true;
            break;
        case WM_VSCROLL:
            if (OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
                return true;
            break;
        case WM_CHAR:
            if (OnChar(static_cast<UINT>(wParam), lParam)) return true;
            break;
        case WM_SETFOCUS:
            if (OnSetFocus(reinterpret_cast<HWND>(wParam))) return true;
            break;
        case WM_CAPTURECHANGED:
            if (OnCaptureChanged(reinterpret_cast<HWND>(lParam))) return true;
            break;
        case WM_GETDLGCODE:
            // The message pointer is null when the system asks in general rather than about one
            // key.
            if (OnGetDlgCode(reinterpret_cast<const MSG*>(lParam), result)) return true;
            break;
        case WM_CONTEXTMENU:
            // A menu asked for by keyboard comes with -1, -1 instead of a mouse position.
            if (OnContextMenu(reinterpret_cast<HWND>(wParam), GET_X_LPARAM(lParam),
                              GET_Y_LPARAM(lParam)))
                return true;
            break;
        case WM_SETCURSOR:
            if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam), HIWORD(lParam))) {
                result = TRUE;
                return true;
            }
            break;
        case WM_KILLFOCUS:
            if (OnKillFocus(reinterpret_cast<HWND>(wParam))) return true;
            break;
        case WM_CLOSE:
            if (OnClose()) return true;
            break;
        case WM_GETMINMAXINFO:
            if (lParam != 0 && OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam))) return true;
            break;
        case WM_DESTROY:
            // OnDestroy cannot claim the message; OnMessage still sees it afterwards.
            OnDestroy();
            break;
        default:
            break;
    }
    return OnMessage(message, wParam, lParam, result);
}

LRESULT Window::GuardedProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may send this window another message, which enters here again. Putting the outer
    // message back afterwards lets Default() in the outer handler still pass on the right one.
    const MSG saved = currentCopy_;
    currentCopy_ = MSG{hwnd_, message, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    try {
        // Exceptions are caught here because they must not travel through the system code that
        // called the window procedure.
        result = WindowProc(message, wParam, lParam);
    } catch (...) {
        // A failing handler loses its own action, never the program.
        result = DefaultProc(message, wParam, lParam);
    }
    currentCopy_ = saved;
    return result;
}

LRESULT CALLBACK Window::StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        void* param = create->lpCreateParams;
        // An MDI child's creation parameter comes wrapped by the MDI client.
        if ((create->dwExStyle & WS_EX_MDICHILD) != 0 && param != nullptr)
            param = reinterpret_cast<void*>(static_cast<MDICREATESTRUCTW*>(param)->lParam);
        auto* self = static_cast<Window*>(param);
        if (self != nullptr) self->Bind(window);
    }
    Window* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE, such as the first WM_GETMINMAXINFO, find no object
    // yet and get the default treatment, as do those after Unbind.
    if (self == nullptr || self->hwnd_ != window)
        return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = self->GuardedProc(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Cleared only after the handlers have run, so they can still use the handle during
        // WM_NCDESTROY.
        self->hwnd_ = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // Comes last, since the object is not touched below this line; with hwnd_ already null,
        // its destructor would have no window left to deal with.
        self->OnFinalDestroy();
    }
    return result;
}

LRESULT CALLBACK Window::StaticSubclassProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    Window* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->hwnd_ != window)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Unsubclass clears previousProc_, so it is kept here: the control's own procedure must
        // still receive WM_NCDESTROY to release its data. The handlers of a subclassed window do
        // not see this message, only OnFinalDestroy.
        const WNDPROC previous = self->previousProc_;
        self->Unsubclass();
        const LRESULT result = CallWindowProcW(previous, window, message, wParam, lParam);
        self->OnFinalDestroy();
        return result;
    }
    return self->GuardedProc(message, wParam, lParam);
}

}  // namespace kvr::fw
