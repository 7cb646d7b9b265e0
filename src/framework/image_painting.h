// Pictures drawn off the screen and shown elsewhere: a push button showing
// a bitmap, and a copy of a bitmap stretched into a rectangle.
#pragma once

#include <windows.h>

namespace kvr::fw {

// The button (of style BS_BITMAP) shows the bitmap, which its owner keeps.
void SetButtonImage(HWND button, HBITMAP bitmap);
// Copies the source rectangle of a context into the target rectangle of
// another, scaled with half-tone smoothing.
void StretchCopy(HDC target, const RECT& to, HDC source, const RECT& from);

}  // namespace kvr::fw
