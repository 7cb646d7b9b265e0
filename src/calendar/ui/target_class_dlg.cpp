#include "calendar/ui/target_class_dlg.h"

#include <commctrl.h>

#include <cstdio>
#include <utility>

#include "app/display_fonts.h"
#include "app/win_host.h"
#include "calendar/ui/display_font_of.h"
#include "calendar_ids.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

CTargetClassDlg::CTargetClassDlg(std::vector<std::string> names, bool monthMode)
    : fw::Dialog(IDD_TARGET_CLASS),
      names_(std::move(names)),
      monthMode_(monthMode),
      choice_(static_cast<int>(names_.size())) {}

int CTargetClassDlg::Run(HWND owner) {
    choice_.Begin();
    return DoModal(owner) == IDOK ? 1 : 2;
}

bool CTargetClassDlg::OnInitDialog() {
    bar_.Attach(Item(IDC_TARGET_BAR));
    table_.SetAttr(LIST_ATTR_COLUMNS, 2);
    table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 4, 0);
    table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 13, 1);
    table_.SetHeadings("選@対象クラス@");
    table_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(names_.size()));
    table_.SetAttr(LIST_ATTR_FLAG_MODE, 1);
    table_.SelectOwnFlagArray(choice_.flags.data(), static_cast<int>(choice_.flags.size()));
    fw::ClientDC dc(hwnd());
    fw::SelectGuard font(dc.get(), DisplayFontOf(hwnd()));
    fw::GdiCanvas canvas(dc.get());
    const FontMetrics m = canvas.Metrics();
    const int cw = m.averageCharWidth > 0 ? m.averageCharWidth : 8;
    const int lh = m.height + m.externalLeading;
    table_.top = 2 * lh;
    table_.left = (monthMode_ ? 6 : 15) * cw;
    table_.Layout(canvas, 0, 2 * lh, 0, 14 * lh + 5 * lh, bar_);
    if (monthMode_) {
        fw::WindowRef(Item(IDC_TARGET_START_SPIN))
            .SetPosition(nullptr, 44 * cw, 2 * lh, 2 * cw, 2 * lh, SWP_NOZORDER);
        fw::WindowRef(Item(IDC_TARGET_END_SPIN))
            .SetPosition(nullptr, 44 * cw, 4 * lh, 2 * cw, 2 * lh, SWP_NOZORDER);
    } else {
        fw::WindowRef(Item(IDC_TARGET_START_SPIN)).Hide();
        fw::WindowRef(Item(IDC_TARGET_END_SPIN)).Hide();
    }
    return true;
}

bool CTargetClassDlg::OnPaint() {
    fw::PaintDC paint(hwnd());
    fw::SelectGuard font(paint.get(), DisplayFontOf(hwnd()));
    fw::DcOps(paint.get()).SetTransparent();
    fw::GdiCanvas canvas(paint.get());
    table_.DrawHeader(canvas);
    for (int row = 0; row < static_cast<int>(names_.size()); ++row) {
        if (!table_.IsRowVisible(row)) continue;
        table_.DrawCell(canvas, 0, row, choice_.FlagText(row));
        table_.DrawCell(canvas, 1, row, names_[static_cast<std::size_t>(row)]);
    }
    table_.FillEmptyRows(canvas);
    if (monthMode_) {
        const FontMetrics m = canvas.Metrics();
        const int cw = m.averageCharWidth > 0 ? m.averageCharWidth : 8;
        const int lh = m.height + m.externalLeading;
        char text[8];
        canvas.Text(30 * cw, 2 * lh + lh / 2, "開始月", 0);
        std::snprintf(text, sizeof text, "%2d", choice_.startMonth);
        canvas.Text(40 * cw, 2 * lh + lh / 2, text, 0xFF0000);
        canvas.Text(30 * cw, 4 * lh + lh / 2, "終了月", 0);
        std::snprintf(text, sizeof text, "%2d", choice_.endMonth);
        canvas.Text(40 * cw, 4 * lh + lh / 2, text, 0xFF0000);
    }
    return true;
}

bool CTargetClassDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const int row = table_.HitTest(x, y);
    if (row < 0) return true;
    choice_.Toggle(row);
    Invalidate(false);
    return true;
}

bool CTargetClassDlg::OnVScroll(int code, int thumb, HWND control) {
    if (table_.OnVScroll(code, static_cast<short>(thumb), bar_.FromControl(control), bar_) != 0)
        Invalidate(false);
    return true;
}

bool CTargetClassDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS ||
        (header.idFrom != IDC_TARGET_START_SPIN && header.idFrom != IDC_TARGET_END_SPIN))
        return fw::Dialog::OnNotify(header, result);
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    choice_.StepMonth(header.idFrom == IDC_TARGET_START_SPIN, change.iDelta);
    Invalidate(false);
    result = TRUE;
    return true;
}

bool CTargetClassDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && id == IDC_TARGET_RUN) {
        app::WinHost host;
        if (choice_.Execute(host)) EndDialog(IDOK);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_TARGET_CANCEL) {
        OnCancel();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

void CTargetClassDlg::OnCancel() {
    choice_.Cancel();
    EndDialog(IDCANCEL);
}

}  // namespace kvr::calendar_ui
