#include "mouse_drag.h"

#include "ui_driver.h"

#include <algorithm>

namespace kvr::uitest {

namespace {

constexpr int kStepMs = 10;

LPARAM MouseLParam(POINT point) {
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

// Where the system cursor is matters to whoever asks which window is under
// the mouse; the messages carry the point themselves.
void PlaceCursor(HWND window, POINT point) {
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
}

void PostMouse(HWND window, UINT message, WPARAM keys, POINT point) {
    PlaceCursor(window, point);
    PostMessageW(window, message, keys, MouseLParam(point));
    DrainMessages();
}

}  // namespace

void MousePress(HWND window, POINT point) {
    PostMouse(window, WM_MOUSEMOVE, 0, point);
    PostMouse(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
}

void MouseMoveHeld(HWND window, POINT from, POINT to, int steps) {
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        const POINT at{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        PostMouse(window, WM_MOUSEMOVE, MK_LBUTTON, at);
    }
}

void MouseRelease(HWND window, POINT point) {
    PostMouse(window, WM_LBUTTONUP, 0, point);
}

void MouseDrag(HWND window, POINT from, POINT to, int steps) {
    MousePress(window, from);
    MouseMoveHeld(window, from, to, steps);
    MouseRelease(window, to);
}

void MouseRightClick(HWND window, POINT point) {
    PostMouse(window, WM_MOUSEMOVE, 0, point);
    PostMouse(window, WM_RBUTTONDOWN, MK_RBUTTON, point);
    PostMouse(window, WM_RBUTTONUP, 0, point);
}

void MouseDoubleClick(HWND window, POINT point) {
    PostMouse(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMouse(window, WM_LBUTTONUP, 0, point);
    PostMouse(window, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    PostMouse(window, WM_LBUTTONUP, 0, point);
}

namespace {

void SendMouse(POINT screen, DWORD flags, DWORD data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.mouseData = data;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = static_cast<LONG>((screen.x * 65535 + width / 2) / std::max(1, width - 1));
    input.mi.dy = static_cast<LONG>((screen.y * 65535 + height / 2) / std::max(1, height - 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof(input));
    DrainMessages();
}

// Press and release queued together: a list follows a right press, a scroll
// bar's arrow a left one, in a loop of its own until the release arrives,
// and pumping between the two would wait in that loop for ever.
void SystemMouseClickQueued(HWND window, POINT point, DWORD buttonFlags) {
    ClientToScreen(window, &point);
    SendMouse(point, 0);
    SendMouse(point, buttonFlags);
}

}  // namespace

void SystemMouseDrag(HWND fromWindow, POINT from, HWND toWindow, POINT to, int steps) {
    ClientToScreen(fromWindow, &from);
    ClientToScreen(toWindow, &to);
    SendMouse(from, 0);
    SendMouse(from, MOUSEEVENTF_LEFTDOWN);
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i)
        SendMouse({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}, 0);
    SendMouse(to, MOUSEEVENTF_LEFTUP);
}

void SystemMouseRightClick(HWND window, POINT point) {
    SystemMouseClickQueued(window, point, MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP);
}

void SystemMouseClick(HWND window, POINT point) {
    ClientToScreen(window, &point);
    SendMouse(point, 0);
    SendMouse(point, MOUSEEVENTF_LEFTDOWN);
    SendMouse(point, MOUSEEVENTF_LEFTUP);
}

void SystemMouseQuickClick(HWND window, POINT point) {
    SystemMouseClickQueued(window, point, MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
}

// The wheel turns the window under the pointer, and the move before it may
// reach the system after a wheel sent on its own: the turn carries its point
// itself, as a click does.
void SystemMouseWheel(HWND window, POINT point, int notches) {
    ClientToScreen(window, &point);
    SendMouse(point, 0);
    SendMouse(point, MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA));
}

}  // namespace kvr::uitest
