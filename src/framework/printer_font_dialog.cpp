/*
 * Runs the system's font dialog on a copy of the caller's description, so that Cancel or a failure
 * leaves both the description and the size untouched.
 */
#include "framework/printer_font_dialog.h"

#include <commdlg.h>

namespace kvr::fw {

bool ChooseFontOnPrinter(HWND owner, HDC printer, LOGFONTW& font, int* pointTenths) {
    LOGFONTW chosen = font;
    CHOOSEFONTW data{};
    data.lStructSize = sizeof(data);
    data.hwndOwner = owner;
    data.hDC = printer;
    data.lpLogFont = &chosen;
    data.Flags = CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT;
    if (!ChooseFontW(&data)) return false;
    font = chosen;
    if (pointTenths != nullptr) *pointTenths = data.iPointSize;
    return true;
}

}  // namespace kvr::fw
