/*
 * Turns the messages of a scrolled child window into calls such as OnDraw, OnButtonDown and
 * OnDrop, with points in content coordinates: the client position plus the scroll position. The
 * scroll object supplies that offset, and the drag object follows the left button from its press
 * through the moves to a release or a cancel. Create has to come first, as it makes the window and
 * attaches the scrolling to it; CreateInPlaceOf does the same in the place of a dialog's
 * placeholder control.
 */
#include "framework/painted_view.h"

#include <windowsx.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

constexpr wchar_t kClassName[] = L"KvrPaintedView";

// The signed macros matter: a captured mouse left of or above the view gives negative coordinates,
// which LOWORD and HIWORD would turn into large positive ones.
POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

bool PaintedView::Create(HWND parent, int id, const RECT& rect) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Without CS_DBLCLKS the window would get no double-click messages; the two redraw styles
    // repaint it whole when its size changes.
    if (!RegisterClass(instance, kClassName, LoadCursorW(nullptr, IDC_ARROW),
                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                       CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW))
        return false;
    if (!CreateEx(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN,
                  rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance))
        return false;
    scroll_.Attach(hwnd());
    return true;
}

bool PaintedView::CreateInPlaceOf(HWND dialog, int placeholderId) {
    HWND placeholder = GetDlgItem(dialog, placeholderId);
    if (placeholder == nullptr) return false;
    RECT rect;
    GetWindowRect(placeholder, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    // The placeholder keeps the id until it is gone.
    SetWindowLongPtrW(placeholder, GWLP_ID, 0);
    // When no view could be made, the placeholder gets its id back and stays in the dialog.
    if (!Create(dialog, placeholderId, rect)) {
        SetWindowLongPtrW(placeholder, GWLP_ID, placeholderId);
        return false;
    }
    // The tab order is the order of the dialog's children.
    SetWindowPos(hwnd(), placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::DestroyWindow(placeholder);
    return true;
}

// Scrolled down by 200, a client y of 30 is a content y of 230; ClientPoint goes the other way.
POINT PaintedView::ContentPoint(POINT client) const {
    const POINT scrolled = scroll_.Position();
    return {client.x + scrolled.x, client.y + scrolled.y};
}

POINT PaintedView::ClientPoint(POINT content) const {
    const POINT scrolled = scroll_.Position();
    return {content.x - scrolled.x, content.y - scrolled.y};
}

void PaintedView::InvalidateContent(const RECT& content) {
    const POINT scrolled = scroll_.Position();
    RECT client = content;
    OffsetRect(&client, -scrolled.x, -scrolled.y);
    InvalidateRect(hwnd(), &client, TRUE);
}

void PaintedView::CaptureMouse() {
    captured_ = true;
    SetCapture(hwnd());
}

void PaintedView::ReleaseMouse() {
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: its handler would
    // otherwise report the view's own release through OnCaptureLost.
    captured_ = false;
    if (GetCapture() == hwnd()) ReleaseCapture();
}

bool PaintedView::KeepsKey(UINT key) const {
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_RETURN:
            return true;
        // Escape is kept only during a drag, to cancel it; at other times it is left to the
        // dialog.
        case VK_ESCAPE:
            return drag_.IsDragging();
        default:
            return false;
    }
}

HCURSOR PaintedView::DragCursor() const {
    return LoadCursorW(nullptr, IDC_SIZEALL);
}

bool PaintedView::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd(), &paint);
    const POINT scrolled = scroll_.Position();
    // The shifted origin lets OnDraw work in content coordinates. The dirty rectangle comes in
    // client coordinates and is moved to match: scrolled down by 200, a top of 10 becomes 210.
    SetViewportOrgEx(dc, -scrolled.x, -scrolled.y, nullptr);
    RECT dirty = paint.rcPaint;
    OffsetRect(&dirty, scrolled.x, scrolled.y);
    OnDraw(dc, dirty);
    EndPaint(hwnd(), &paint);
    return true;
}

bool PaintedView::OnSize(UINT, int, int) {
    scroll_.OnSize();
    return false;
}

bool PaintedView::OnKeyDown(UINT key, LPARAM) {
    if (key == VK_ESCAPE && drag_.IsDragging()) {
        CancelDrag();
        return true;
    }
    return OnKey(key);
}

bool PaintedView::OnMouseButton(UINT message, int x, int y) {
    const POINT client{x, y};
    const POINT at = ContentPoint(client);
    switch (message) {
        case WM_LBUTTONDOWN:
            if (GetFocus() != hwnd()) SetFocus(hwnd());
            // The drag object works in client coordinates, unlike the handlers. OnButtonDown runs
            // whether or not a drag may start from here.
            if (CanDragFrom(at)) drag_.Press(hwnd(), client);
            OnButtonDown(Button::kLeft, at);
            return true;
        case WM_RBUTTONDOWN:
            if (GetFocus() != hwnd()) SetFocus(hwnd());
            OnButtonDown(Button::kRight, at);
            return true;
        case WM_LBUTTONUP: {
            // Taken before Release ends the press, as CancelDrag does before Cancel.
            const POINT from = ContentPoint(drag_.Origin());
            if (std::optional<DropPlace> place = drag_.Release(client)) {
                // Only a point in this view is moved by its scroll position; one in another window
                // is passed on as Release gave it.
                if (place->window == hwnd()) place->point = ContentPoint(place->point);
                OnDrop(from, *place);
            } else {
                OnButtonUp(Button::kLeft, at);
            }
            return true;
        }
        case WM_LBUTTONDBLCLK:
            OnDoubleClick(Button::kLeft, at);
            return true;
        default:
            return false;
    }
}

bool PaintedView::OnSetCursor(HWND, UINT, UINT) {
    if (!drag_.IsDragging()) return false;
    SetCursor(DragCursor());
    return true;
}

bool PaintedView::OnKillFocus(HWND) {
    OnFocusChange(false);
    return false;
}

void PaintedView::CancelDrag() {
    const POINT from = ContentPoint(drag_.Origin());
    // OnDragCancelled runs only when Cancel returns true.
    if (drag_.Cancel()) OnDragCancelled(from);
}

// The dialog manager passes the key message it is asking about, or null for a general query. The
// arrows are claimed as a group, VK_LEFT answering for all four, while DLGC_WANTMESSAGE claims a
// single message, such as Return, or Escape during a drag. Tab is not claimed here, so it still
// moves the focus.
UINT PaintedView::DialogCode(const MSG* message) const {
    UINT code = DLGC_WANTCHARS;
    if (KeepsKey(VK_LEFT)) code |= DLGC_WANTARROWS;
    if (message != nullptr && (message->message == WM_KEYDOWN || message->message == WM_CHAR) &&
        KeepsKey(static_cast<UINT>(message->wParam)))
        code |= DLGC_WANTMESSAGE;
    return code;
}

bool PaintedView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_GETDLGCODE:
            result = DialogCode(reinterpret_cast<const MSG*>(lParam));
            return true;
        case WM_MOUSEMOVE: {
            const POINT client = PointOf(lParam);
            // The button state is tested too, so that a press whose release never arrived does not
            // drag with the button up. While pressed, moves do not reach OnMouseMove, even when
            // Move returns false.
            if (drag_.IsPressed() && (wParam & MK_LBUTTON) != 0) {
                if (drag_.Move(client, DragCursor())) {
                    DropPlace place = drag_.PlaceAt(client);
                    if (place.window == hwnd()) place.point = ContentPoint(place.point);
                    OnDragOver(place);
                }
                return true;
            }
            OnMouseMove(ContentPoint(client), static_cast<UINT>(wParam));
            return true;
        }
        case WM_RBUTTONUP:
            OnButtonUp(Button::kRight, ContentPoint(PointOf(lParam)));
            return true;
        case WM_RBUTTONDBLCLK:
            OnDoubleClick(Button::kRight, ContentPoint(PointOf(lParam)));
            return true;
        case WM_MOUSEWHEEL: {
            POINT at = PointOf(lParam);  // screen coordinates
            ScreenToClient(hwnd(), &at);
            const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
            // OnWheel is asked first; the view scrolls only when it returns false.
            if (!OnWheel(delta, ContentPoint(at))) scroll_.OnWheel(delta);
            return true;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            scroll_.OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return true;
        case WM_CAPTURECHANGED:
            // lParam names the window gaining the capture. Losing it to another cancels a drag;
            // without a drag, OnCaptureLost runs only for a capture taken through CaptureMouse and
            // not yet given back.
            if (reinterpret_cast<HWND>(lParam) != hwnd()) {
                if (drag_.IsDragging()) {
                    CancelDrag();
                } else if (captured_) {
                    captured_ = false;
                    OnCaptureLost();
                }
            }
            return true;
        case WM_CHAR: {
            const wchar_t character = static_cast<wchar_t>(wParam);
            // Each message carries one UTF-16 unit, handed on as Shift-JIS bytes: a Latin letter
            // is one byte, a kanji two.
            OnChar(ToSjis(std::wstring_view(&character, 1)));
            return true;
        }
        case WM_SETFOCUS:
            OnFocusChange(true);
            return true;
        default:
            return false;
    }
}

}  // namespace kvr::fw
