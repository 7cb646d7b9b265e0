#include "construction/ui/abnormal_list_dlg.h"

#include <algorithm>

#include "app/display_fonts.h"
#include "app/show_message.h"
#include "app/window_layout.h"
#include "construction/abnormal_pieces.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "display/abnormal_print.h"
#include "display/ui/list_job.h"
#include "display/ui/printer_metrics.h"
#include "framework/buttons.h"
#include "framework/list_columns.h"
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
    return kind == 2 ? g_absoluteThreshold : g_considerThreshold;
}

std::vector<std::vector<std::string>> AbnormalListRows(int kind) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line :
         AbnormalScreenLines(ScanAbnormalPieces(CAbnormalPieceListDlg::Threshold(kind))))
        rows.push_back(AbnormalScreenColumns(line));
    return rows;
}

bool CAbnormalPieceListDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    list_.Attach(hwnd(), IDC_ABN_LIST);
    const int cw = app::g_charWidth > 0 ? app::g_charWidth : 8;
    std::vector<fw::ReportList::Column> columns;
    if (g_weekMode == 3) columns.push_back({"週目", 5 * cw});
    for (const auto& [heading, width] :
         {std::pair{"曜日", 5}, std::pair{"時限", 5}, std::pair{"クラス", 9},
          std::pair{"授  業", 11}, std::pair{"備    考", 35}})
        columns.push_back({heading, width * cw});
    list_.SetColumns(columns);
    for (int id : {IDC_ABN_KIND_GROUP, IDC_ABN_RED_YELLOW, IDC_ABN_RED_ONLY})
        app::SetControlDisplayFont(hwnd(), id);
    fw::RadioGroup(hwnd(), IDC_ABN_RED_YELLOW, IDC_ABN_RED_ONLY).Check(0);
    Build();
    LayOut();
    return true;
}

void CAbnormalPieceListDlg::LayOut() {
    if (list_.hwnd() == nullptr) return;
    const RECT client = ClientRect();
    const int cw = app::g_charWidth > 0 ? app::g_charWidth : 8;
    const int rh = app::g_rowHeight > 0 ? app::g_rowHeight : 16;
    const int left = 2 * cw, top = 4 * rh;
    // The kind's group in the display font's rows above the list, so that
    // the list's heading never covers it whatever the font.
    fw::WindowRef(Item(IDC_ABN_KIND_GROUP)).Move(left, rh / 4, 30 * cw, top - rh / 2);
    fw::WindowRef(Item(IDC_ABN_RED_YELLOW)).Move(left + cw, rh * 3 / 2, 14 * cw, rh + 2);
    fw::WindowRef(Item(IDC_ABN_RED_ONLY)).Move(left + 15 * cw, rh * 3 / 2, 14 * cw, rh + 2);
    list_.Move(left, top, std::max(cw, static_cast<int>(client.right) - 2 * left),
               std::max(rh, static_cast<int>(client.bottom) - 7 * rh - top));
    app::PlaceBottomButton(hwnd(), Item(IDC_ABN_PRINT), 1, 2, 0);
    app::PlaceBottomButton(hwnd(), Item(IDC_ABN_EXIT), 0, 2, 0);
    Invalidate();
}

bool CAbnormalPieceListDlg::OnSize(UINT type, int width, int height) {
    LayOut();
    return fw::Dialog::OnSize(type, width, height);
}

bool CAbnormalPieceListDlg::OnGetMinMaxInfo(MINMAXINFO& limits) {
    const int cw = app::g_charWidth > 0 ? app::g_charWidth : 8;
    const int rh = app::g_rowHeight > 0 ? app::g_rowHeight : 16;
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
    if (RowCount() == 0) {
        app::ShowMessage(kNoAbnormalPiecesMessage);
        return;
    }
    if (fw::MessageBoxSjis(hwnd(), "印字してもよろしいですか。", "異常コマリスト",
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    display::ListJob job;
    if (display::BeginListOutput(job, hwnd(), 1, -1) != 0)
        PrintAbnormalPieceList(job, Threshold(kind_));
    display::EndListOutput(job, hwnd());
}

void CAbnormalPieceListDlg::SetKind(int kind) {
    if (kind == kind_) return;
    kind_ = kind;
    Build();
}

void CAbnormalPieceListDlg::Build() {
    list_.SetRedraw(false);
    list_.Clear();
    for (const std::vector<std::string>& row : AbnormalListRows(kind_)) list_.AddRow(row);
    // Every heading and cell whole: two classes must be told apart.
    fw::FitListColumnsToTexts(list_.hwnd());
    list_.SetRedraw(true);
}

}  // namespace kvr::ui
