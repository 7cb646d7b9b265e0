/*
 * Runs the system's colour dialog fully opened; the custom colours sit in a static array because
 * the dialog writes them back through the pointer.
 */
#include "framework/colour_dialog.h"

#include <commdlg.h>

namespace kvr::fw {

std::optional<COLORREF> ChooseColour(HWND owner, COLORREF current) {
    static COLORREF custom[16] = {};
    CHOOSECOLORW data{};
    data.lStructSize = sizeof(data);
    data.hwndOwner = owner;
    data.rgbResult = current;
    data.lpCustColors = custom;
    data.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&data)) return std::nullopt;
    return data.rgbResult;
}

}  // namespace kvr::fw
