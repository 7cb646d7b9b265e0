/*
 * Keeps a shortened copy of a name and draws it in a modeless window, one half row down and two
 * character widths in.
 */
#include "app/unit_name_popup_dlg.h"

#include "app/display_fonts.h"
#include "base/dbcs.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/sjis_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

CUnitNamePopupDlg::CUnitNamePopupDlg() : fw::Dialog(IDD_UNIT_NAME_POPUP) {}

bool CUnitNamePopupDlg::Create() {
    return CreateModeless(nullptr);
}

void CUnitNamePopupDlg::SetUnitName(std::string_view sjis) {
    // If the 37th byte is the first half of a two-byte character, 36 bytes are kept.
    text_.assign(sjis.substr(0, DbcsSafeLength(sjis, kTextLimit)));
    if (hwnd() != nullptr) Invalidate();
}

bool CUnitNamePopupDlg::OnPaint() {
    fw::PaintDC dc(hwnd());
    fw::DcOps(dc.get()).TextAt(2 * g_charWidth, g_rowHeight / 2, text_);
    return true;
}

}  // namespace kvr::app
