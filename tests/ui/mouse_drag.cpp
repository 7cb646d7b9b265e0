#include "mouse_drag.h"

#include "ui_driver.h"

namespace kvr::uitest {

namespace {

constexpr int kStepMs = 10;

LPARAM At(POINT point) {
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

// Where the system cursor is matters to whoever asks which window is under
// the mouse; the messages carry the point themselves.
void PlaceCursor(HWND window, POINT point) {
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
}

void Post(HWND window, UINT message, WPARAM keys, POINT point) {
    PlaceCursor(window, point);
    PostMessageW(window, message, keys, At(point));
    PumpMessages(kStepMs);
}

}  // namespace

void MousePress(HWND window, POINT point) {
    Post(window, WM_MOUSEMOVE, 0, point);
    Post(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
}

void MouseMoveHeld(HWND window, POINT from, POINT to, int steps) {
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        const POINT at{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        Post(window, WM_MOUSEMOVE, MK_LBUTTON, at);
    }
}

void MouseRelease(HWND window, POINT point) {
    Post(window, WM_LBUTTONUP, 0, point);
}

void MouseDrag(HWND window, POINT from, POINT to, int steps) {
    MousePress(window, from);
    MouseMoveHeld(window, from, to, steps);
    MouseRelease(window, to);
}

void MouseRightClick(HWND window, POINT point) {
    Post(window, WM_MOUSEMOVE, 0, point);
    Post(window, WM_RBUTTONDOWN, MK_RBUTTON, point);
    Post(window, WM_RBUTTONUP, 0, point);
}

void MouseDoubleClick(HWND window, POINT point) {
    Post(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    Post(window, WM_LBUTTONUP, 0, point);
    Post(window, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    Post(window, WM_LBUTTONUP, 0, point);
}

}  // namespace kvr::uitest
