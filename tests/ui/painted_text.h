// Whether a window shows a text, read from the pixels it painted: the text
// is drawn apart in a font and looked for in the window's picture, so a
// text cut off, hidden or drawn in another font is not found.
#pragma once

#include <windows.h>

#include <string>

#include "x_screen.h"

namespace kvr::uitest {

// The text (Shift-JIS) in font, black, somewhere whole in the window's
// client area as it stands painted; font nullptr means the window's own.
bool ShowsText(HWND window, const std::string& sjis, HFONT font = nullptr);
// The same on a ground of its own colour, such as a painted cell's back.
bool ShowsTextOn(HWND window, const std::string& sjis, HFONT font, COLORREF ground);
// The text's glyphs whole somewhere in the window, whatever stands around
// them, and no line drawn across them: no row between the glyphs' top and
// bottom inked all along the text.
bool ShowsGlyphsClearOfLines(HWND window, const std::string& sjis, HFONT font);
// The text in font on ground somewhere in an area of a picture of the screen.
bool ScreenAreaShowsText(const ScreenPicture& screen, const RECT& area, const std::string& sjis,
                         HFONT font, COLORREF ground);

}  // namespace kvr::uitest
