// The clipboard: text in Shift-JIS (stored as Unicode text, so other programs
// read the Japanese whatever their code page) and bitmaps.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "framework/gdi.h"

namespace kvr::fw {

// Replaces the clipboard's contents; false when it could not be opened.
bool SetClipboardText(HWND owner, std::string_view sjis);
// The clipboard's text; empty when it holds none.
std::string GetClipboardText(HWND owner);
// A copy of the bitmap goes to the clipboard; the caller keeps its own.
bool SetClipboardBitmap(HWND owner, HBITMAP bitmap);
// A copy of the clipboard's bitmap, owned by the caller; empty when none.
Bitmap GetClipboardBitmap(HWND owner);

}  // namespace kvr::fw
