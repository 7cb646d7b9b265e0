/*
 * Thin GDI and button-message helpers that hold no state and take no ownership of the handles they
 * are given.
 */
#include "framework/image_painting.h"

namespace kvr::fw {

void SetButtonImage(HWND button, HBITMAP bitmap) {
    SendMessageW(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
}

void StretchCopy(HDC target, const RECT& to, HDC source, const RECT& from) {
    const int previous = SetStretchBltMode(target, HALFTONE);
    // Half-tone stretching needs the brush origin set after the mode, or the brush pattern may be
    // misaligned.
    SetBrushOrgEx(target, 0, 0, nullptr);
    StretchBlt(target, to.left, to.top, to.right - to.left, to.bottom - to.top, source, from.left,
               from.top, from.right - from.left, from.bottom - from.top, SRCCOPY);
    SetStretchBltMode(target, previous);
}

}  // namespace kvr::fw
