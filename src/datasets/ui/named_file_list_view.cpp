#include "datasets/ui/named_file_list_view.h"

#include <commctrl.h>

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

bool NamedFileListView::OnReflectedNotify(const NMHDR& header, LRESULT& result) {
    if (header.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if ((change.uChanged & LVIF_STATE) != 0 && (change.uNewState & LVIS_SELECTED) != 0 &&
            (change.uOldState & LVIS_SELECTED) == 0 && onRowSelected)
            onRowSelected(change.iItem);
        return false;
    }
    if (header.code == NM_CLICK) {
        const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
        if (click.iItem >= 0 && onRowClicked) onRowClicked(click.iItem);
        return false;
    }
    return ReportList::OnReflectedNotify(header, result);
}

}  // namespace kvr::datasets
