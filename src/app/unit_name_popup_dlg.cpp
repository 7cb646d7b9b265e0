#include "app/unit_name_popup_dlg.h"

#include "app/display_fonts.h"
#include "base/dbcs.h"
#include "framework/gdi.h"
#include "framework/sjis_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

CUnitNamePopupDlg::CUnitNamePopupDlg() : fw::Dialog(IDD_UNIT_NAME_POPUP) {}

bool CUnitNamePopupDlg::Create() {
    return CreateModeless(nullptr);
}

void CUnitNamePopupDlg::SetUnitName(std::string_view sjis) {
    text_.assign(sjis.substr(0, DbcsSafeLength(sjis, kTextLimit)));
    if (hwnd() != nullptr) InvalidateRect(hwnd(), nullptr, TRUE);
}

bool CUnitNamePopupDlg::OnPaint() {
    fw::PaintDC dc(hwnd());
    const std::wstring wide = fw::ToWide(text_);
    TextOutW(dc.get(), 2 * g_charWidth, g_rowHeight / 2, wide.c_str(),
             static_cast<int>(wide.size()));
    return true;
}

}  // namespace kvr::app
