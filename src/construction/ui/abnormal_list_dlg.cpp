/*
 * Shows the abnormal pieces at or above a chosen level in a scrolling table and prints them. The
 * radio buttons go through SetKind to Build, which scans again and refills rows_, and painting
 * draws from rows_ alone. Nothing is positioned until OnInitDialog has set up the table and raised
 * laidOut_; from then on every resize goes through LayOut.
 */
#include "construction/ui/abnormal_list_dlg.h"

#include <algorithm>

#include "app/display_fonts.h"
#include "app/show_message.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "construction/abnormal_pieces.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "display/abnormal_print.h"
#include "display/ui/list_job.h"
#include "display/ui/printer_metrics.h"
#include "framework/buttons.h"
#include "framework/message_box.h"
#include "framework/window_ops.h"
#include "labels/engine_settings.h"

namespace kvr::ui {

namespace {
// "異常コマはありません。", as the program's other numbered messages say it.
constexpr int kNoAbnormalPiecesMessage = 105;
}  // namespace

CAbnormalPieceListDlg::CAbnormalPieceListDlg() : fw::Dialog(IDD_ABNORMAL_LIST) {}

int CAbnormalPieceListDlg::Threshold(int kind) {
    // Any kind other than 2 takes the lower-level threshold, so the list and the printout, which
    // both ask here, agree.
    return kind == 2 ? g_absoluteThreshold : g_considerThreshold;
}

// Scans anew on each call: the scan's result becomes text lines, and each line is split into the
// table's columns.
std::vector<std::vector<std::string>> AbnormalListRows(int kind) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line :
         AbnormalScreenLines(ScanAbnormalPieces(CAbnormalPieceListDlg::Threshold(kind))))
        rows.push_back(AbnormalScreenColumns(line));
    return rows;
}

bool CAbnormalPieceListDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    bar_.Attach(Item(IDC_ABN_BAR));
    const std::vector<int> widths = AbnormalColumnWidths();
    // The column count is set before the widths, which are stored by column index.
    table_.SetAttr(LIST_ATTR_COLUMNS, static_cast<int>(widths.size()));
    for (std::size_t c = 0; c < widths.size(); ++c)
        table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, widths[c], static_cast<int>(c));
    table_.SetHeadings(AbnormalColumnHeadings());
    table_.SetAttr(LIST_ATTR_CURSOR_MODE, -1);
    for (int id : {IDC_ABN_KIND_GROUP, IDC_ABN_RED_YELLOW, IDC_ABN_RED_ONLY})
        app::SetControlDisplayFont(hwnd(), id);
    fw::RadioGroup(hwnd(), IDC_ABN_RED_YELLOW, IDC_ABN_RED_ONLY).Check(0);
    // Fills the rows while laidOut_ is still false, so Build leaves the scroll range alone; the
    // LayOut call that follows sizes the table with the rows in it.
    Build();
    laidOut_ = true;
    LayOut();
    // The columns whole beside the scroll bar: the dialog widens where its
    // template is narrower than the list in the display font.
    const RECT client = ClientRect();
    // Measured after LayOut, which sets the left margin; the same margin is added on the right.
    const int needed = table_.left + table_.totalWidth + bar_.BarWidth() + table_.left;
    if (client.right < needed) {
        const RECT box = BoundsOnScreen();
        // The window grows by what the client area lacks, so the frame is accounted for: a client
        // width of 600 with 640 needed widens a 620 window to 660. It is centred again because its
        // left edge stayed put.
        SetPosition(nullptr, 0, 0, box.right - box.left + needed - client.right,
                    box.bottom - box.top, SWP_NOMOVE | SWP_NOZORDER);
        app::CenterWindowOnScreen(hwnd());
    }
    return true;
}

void CAbnormalPieceListDlg::LayOut() {
    // Size messages can arrive while the dialog is still being set up, before the table has its
    // columns.
    if (!laidOut_) return;
    const RECT client = ClientRect();
    // Falls back to 8 by 16 while the font metrics are unset, which would otherwise collapse the
    // layout to zero.
    const int cw = app::g_charWidth > 0 ? app::g_charWidth : 8;
    const int rh = app::g_rowHeight > 0 ? app::g_rowHeight : 16;
    const int left = 2 * cw, top = 4 * rh;
    // The kind's group in the display font's rows above the list, so that
    // the list's heading never covers it whatever the font.
    fw::WindowRef(Item(IDC_ABN_KIND_GROUP)).Move(left, rh / 4, 30 * cw, top - rh / 2);
    fw::WindowRef(Item(IDC_ABN_RED_YELLOW)).Move(left + cw, rh * 3 / 2, 14 * cw, rh + 2);
    fw::WindowRef(Item(IDC_ABN_RED_ONLY)).Move(left + 15 * cw, rh * 3 / 2, 14 * cw, rh + 2);
    table_.left = left;
    table_.top = top;
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        table_.Layout(canvas, left, top, client.right, client.bottom - 7 * rh, bar_);
    });
    app::PlaceBottomButton(hwnd(), Item(IDC_ABN_PRINT), 1, 2, 0);
    app::PlaceBottomButton(hwnd(), Item(IDC_ABN_EXIT), 0, 2, 0);
    Invalidate();
}

bool CAbnormalPieceListDlg::OnSize(UINT type, int width, int height) {
    LayOut();
    return fw::Dialog::OnSize(type, width, height);
}

bool CAbnormalPieceListDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        table_.DrawHeader(canvas);
        for (int row = 0; row < RowCount(); ++row) {
            // Rows scrolled out of view are skipped, so a long list costs no drawing for them.
            if (!table_.IsRowVisible(row)) continue;
            const std::vector<std::string>& cells = rows_[static_cast<std::size_t>(row)];
            for (std::size_t c = 0; c < cells.size(); ++c)
                table_.DrawCell(canvas, static_cast<int>(c), row, cells[c]);
        }
        table_.FillEmptyRows(canvas);
    });
    return true;
}

bool CAbnormalPieceListDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    // A click outside the table is reported as not handled.
    if (table_.HitTest(x, y) < 0) return false;
    Invalidate(false);
    return true;
}

bool CAbnormalPieceListDlg::OnVScroll(int code, int position, HWND control) {
    // The scroll position is taken as a signed 16-bit value, and the repaint is left out when the
    // table reports no change.
    if (table_.OnVScroll(code, static_cast<short>(position), bar_.FromControl(control), bar_) != 0)
        Invalidate(false);
    return true;
}

bool CAbnormalPieceListDlg::OnGetMinMaxInfo(MINMAXINFO& limits) {
    const int cw = app::g_charWidth > 0 ? app::g_charWidth : 8;
    const int rh = app::g_rowHeight > 0 ? app::g_rowHeight : 16;
    // The limits apply to the whole window, frame included: 600 by 224 pixels with 8 by 16
    // characters.
    limits.ptMinTrackSize.x = 75 * cw;
    limits.ptMinTrackSize.y = 14 * rh;
    return true;
}

bool CAbnormalPieceListDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_ABN_RED_YELLOW:
            SetKind(1);
            return true;
        case IDC_ABN_RED_ONLY:
            SetKind(2);
            return true;
        case IDC_ABN_PRINT:
            OnPrint();
            return true;
        case IDC_ABN_EXIT:
            EndDialog(IDOK);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

void CAbnormalPieceListDlg::OnPrint() {
    if (display::HasDefaultPrinter(1) == 0) return;
    // An empty list is reported before the user is asked to confirm, so no print job is started
    // for it.
    if (RowCount() == 0) {
        app::ShowMessage(kNoAbnormalPiecesMessage);
        return;
    }
    if (fw::MessageBoxSjis(hwnd(), "印字してもよろしいですか。", "異常コマリスト",
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    display::ListJob job;
    // EndListOutput runs whether or not the output began. Printing is handed the threshold rather
    // than rows_, so it does not depend on the table's contents.
    if (display::BeginListOutput(job, hwnd(), 1, -1) != 0)
        PrintAbnormalPieceList(job, Threshold(kind_));
    display::EndListOutput(job, hwnd());
}

void CAbnormalPieceListDlg::SetKind(int kind) {
    // Choosing the current kind again keeps the scroll position and saves a scan. Otherwise kind_
    // must change before Build, which reads it.
    if (kind == kind_) return;
    kind_ = kind;
    Build();
}

void CAbnormalPieceListDlg::Build() {
    rows_ = AbnormalListRows(kind_);
    table_.SetAttr(LIST_ATTR_ROWS, RowCount());
    // Back to the top, since a shorter list could otherwise stay scrolled past its end.
    table_.SetAttr(LIST_ATTR_FIRST_ROW, 0);
    if (laidOut_) table_.UpdateScrollRange(bar_);
    Invalidate();
}

}  // namespace kvr::ui
