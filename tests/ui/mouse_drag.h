// The mouse as a teacher moves it over a board: the button pressed at one
// point, the mouse moved in steps to another and released there, every
// message posted to the window's queue and dispatched before the next, so
// that capture, cursor and anything modal the release opens behave as with
// a real mouse.
#pragma once

#include <windows.h>

namespace kvr::uitest {

void MousePress(HWND window, POINT point);
// Moves with the left button held, in steps from the last point to point.
void MouseMoveHeld(HWND window, POINT from, POINT to, int steps = 4);
void MouseRelease(HWND window, POINT point);
// Press at from, moves, release at to.
void MouseDrag(HWND window, POINT from, POINT to, int steps = 4);
// A right button press and release at point.
void MouseRightClick(HWND window, POINT point);
// Two clicks in quick succession at point, as the window sees a double click.
void MouseDoubleClick(HWND window, POINT point);

// The same drag as input of the system's mouse (SendInput): the window
// under the mouse, or the one that captured it, gets each message, so a
// drag can start in one window (a list) and end in another. Points are in
// from's and to's windows' client coordinates.
void SystemMouseDrag(HWND fromWindow, POINT from, HWND toWindow, POINT to, int steps = 6);
// A right button press and release of the system's mouse at point, in the
// window's client coordinates: a control that follows the button itself (a
// list's right click) sees it as from a hand.
void SystemMouseRightClick(HWND window, POINT point);
// A left click of the system's mouse at point, in the window's client
// coordinates: it reaches whatever window stands there on the screen.
void SystemMouseClick(HWND window, POINT point);
// The same click with press and release queued together: a control that
// follows the button in a loop of its own (a scroll bar's arrow, a tree's
// drag test) sees a click, where pumping between the two would wait in that
// loop for ever.
void SystemMouseQuickClick(HWND window, POINT point);
// Turns the system's mouse wheel by notches (negative: towards the user)
// with the mouse at point, in the window's client coordinates.
void SystemMouseWheel(HWND window, POINT point, int notches);

}  // namespace kvr::uitest
