// Making the GDI objects the owners of gdi.h hold.
#pragma once

#include <windows.h>

#include "framework/gdi.h"

namespace kvr::fw {

inline Brush SolidBrush(COLORREF colour) {
    return Brush(::CreateSolidBrush(colour));
}
inline Pen SolidPen(int width, COLORREF colour) {
    return Pen(::CreatePen(PS_SOLID, width, colour));
}
inline Pen MakePen(int style, int width, COLORREF colour) {
    return Pen(::CreatePen(style, width, colour));
}
inline Font FontFrom(const LOGFONTW& description) {
    return Font(::CreateFontIndirectW(&description));
}
// The description a font was made from, to make a variant of it.
inline LOGFONTW DescriptionOf(HGDIOBJ font) {
    LOGFONTW description{};
    ::GetObjectW(font, sizeof(description), &description);
    return description;
}
// A bitmap compatible with the context, for drawing off the screen.
inline Bitmap CompatibleBitmap(HDC dc, int width, int height) {
    return Bitmap(::CreateCompatibleBitmap(dc, width, height));
}

}  // namespace kvr::fw
