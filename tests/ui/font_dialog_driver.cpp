/*
 * Picks a size in the system's font dialog through window messages, then accepts it and returns
 * the face name shown.
 */
#include "font_dialog_driver.h"

#include <dlgs.h>

#include "ui_driver.h"

namespace kvr::uitest {

HWND FindFontDialog() {
    HWND fonts = FindDialog("フォント");
    return fonts != nullptr ? fonts : FindDialog("Font");
}

std::string ChooseFontSize(HWND fonts, int points) {
    HWND sizes = GetDlgItem(fonts, cmb3);
    const std::wstring size = std::to_wstring(points);
    const LRESULT at = SendMessageW(sizes, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(size.c_str()));
    // A size missing from the list gives CB_ERR (-1); only the text is set then.
    if (at >= 0) SendMessageW(sizes, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    SetText(sizes, std::to_string(points));
    // CB_SETCURSEL sends no CBN_SELCHANGE itself, so the dialog is notified by hand.
    SendMessageW(fonts, WM_COMMAND, MAKEWPARAM(cmb3, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(sizes));
    const std::string face = GetText(GetDlgItem(fonts, cmb1));
    PostMessageW(fonts, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(fonts, IDOK)));
    return face;
}

}  // namespace kvr::uitest
