// Making the GDI objects the owners of gdi.h hold.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "framework/gdi.h"
#include "framework/sjis_text.h"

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
// A Japanese font of the face (Shift-JIS) whose cell is height pixels.
inline Font FaceFont(std::string_view face, int height, bool bold) {
    LOGFONTW description{};
    description.lfHeight = height;
    description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = SHIFTJIS_CHARSET;
    const std::wstring wide = ToWide(face);
    wide.copy(description.lfFaceName, LF_FACESIZE - 1);
    return FontFrom(description);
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
