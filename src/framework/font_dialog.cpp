/*
 * Describes the current choice in a LOGFONTW, lets the system's dialog change that same structure
 * and reads the new choice from it, except for the size, which the dialog reports separately.
 */
#include "framework/font_dialog.h"

#include <commdlg.h>

#include <cwchar>

#include "framework/sjis_text.h"

namespace kvr::fw {

std::optional<FontChoice> ChooseFontSjis(HWND owner, const FontChoice& current) {
    LOGFONTW font{};
    const std::wstring face = ToWide(current.face);
    // At most 31 units are copied, so the zeroed structure keeps its terminator.
    wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfWeight = current.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = current.italic ? TRUE : FALSE;
    {
        HDC screen = GetDC(nullptr);
        // A negative height means the characters without internal leading: 10 points at 96 dots
        // per inch give -13.
        font.lfHeight = -MulDiv(current.points, GetDeviceCaps(screen, LOGPIXELSY), 72);
        ReleaseDC(nullptr, screen);
    }
    CHOOSEFONTW data{};
    data.lStructSize = sizeof(data);
    data.hwndOwner = owner;
    data.lpLogFont = &font;
    data.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    if (!ChooseFontW(&data)) return std::nullopt;
    FontChoice chosen;
    chosen.face = ToSjis(font.lfFaceName);
    // iPointSize counts tenths of a point: 120 gives 12, and 105 gives 10.
    chosen.points = data.iPointSize / 10;
    chosen.bold = font.lfWeight >= FW_BOLD;
    chosen.italic = font.lfItalic != 0;
    return chosen;
}

}  // namespace kvr::fw
