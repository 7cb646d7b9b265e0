/*
 * Attaches to a dialog's list control and then colours it; if attaching fails, it returns false
 * and sets no colours.
 */
#include "datasets/ui/named_file_list_view.h"

namespace kvr::datasets {

namespace {
constexpr COLORREF kLightYellow = RGB(255, 255, 224);
constexpr COLORREF kBlue = RGB(0, 0, 255);
}  // namespace

bool NamedFileListView::AttachColoured(HWND parent, int id) {
    if (!Attach(parent, id)) return false;
    SetColours(kLightYellow, kBlue);
    return true;
}

}  // namespace kvr::datasets
