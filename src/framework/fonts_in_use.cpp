/*
 * Asks the calling thread's windows for their font with WM_GETFONT until one answers with the font
 * sought. One FontSearch travels through both enumerations as their data and brings the result
 * back.
 */
#include "framework/fonts_in_use.h"

namespace kvr::fw {

namespace {

struct FontSearch {
    HFONT font;
    bool found = false;
};

BOOL CALLBACK CheckChild(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<FontSearch*>(data);
    if (reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)) == search->font)
        search->found = true;
    return search->found ? FALSE : TRUE;
}

BOOL CALLBACK CheckTopLevel(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<FontSearch*>(data);
    CheckChild(window, data);
    // Every window inside it, however deep.
    if (!search->found) EnumChildWindows(window, &CheckChild, data);
    return search->found ? FALSE : TRUE;
}

}  // namespace

bool WindowsUseFont(HFONT font) {
    // A window using the system font answers WM_GETFONT with null, which would match a null font.
    if (font == nullptr) return false;
    FontSearch search{font};
    EnumThreadWindows(GetCurrentThreadId(), &CheckTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace kvr::fw
