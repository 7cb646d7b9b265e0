/*
 * Shows the stored piece pairs as a painted list and carries out the commands on them. Every
 * change to the pairs is followed by LayoutList, which counts them again and lays the table out,
 * and by a repaint that fetches the row texts afresh. Table rows count from 0 and pairs from 1, so
 * each call into the pair rules passes row + 1.
 */
#include "master/ui/piece_pairs_view.h"

#include "app/view_canvas.h"
#include "app_rules/environment_file.h"
#include "app_rules/screen_entry.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/piece_pairs.h"
#include "kvr2014_ids.h"
#include "master/piece_pair_rules.h"
#include "master/ui/piece_pair_dlg.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

namespace {

constexpr int kScreenType = SCREEN_PIECE_PAIR_ATTRIBUTES;

}  // namespace

CPiecePairsView::CPiecePairsView() : PaintedListView(IDD_PIECE_PAIRS, kScreenType) {
    OnCommandId(ID_RECORD_NEW, [this] { OnNewPair(); });
    // Deleting is enabled only while the list has rows.
    OnCommandId(
        ID_RECORD_DELETE, [this] { OnDeletePair(); },
        [this](fw::CommandState& state) { state.Enable(pairs_.rowCount > 0); });
}

void CPiecePairsView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    // The bar has to be attached before LayoutList hands it to the table.
    bar_.Attach(Item(IDC_PAIR_LIST_BAR));
    LayoutList();
}

void CPiecePairsView::LayoutList() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    RECT client = ClientRect();
    const int widths[7] = {8, g_nameDisplayLength, 8, 2, 8, g_nameDisplayLength, 8};
    pairs_.SetAttr(LIST_ATTR_TOP, m.rowHeight);
    pairs_.SetAttr(LIST_ATTR_LEFT, m.charWidth * 2);
    pairs_.SetAttr(LIST_ATTR_COLUMNS, 7);
    for (int j = 0; j < 7; ++j) pairs_.SetAttr(LIST_ATTR_COLUMN_WIDTH, widths[j], j);
    pairs_.SetHeadings(kPiecePairHeadings);
    pairs_.SetAttr(LIST_ATTR_ROWS, CountPiecePairs());
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        // The list ends one row height above the bottom of the client area.
        pairs_.Layout(canvas, 0, 0, 0, client.bottom - m.rowHeight, bar_);
    });
}

bool CPiecePairsView::OnPaint() {
    EnterScreenType(kScreenType);
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        pairs_.DrawHeader(canvas);
        // Stops at the last pair or the last visible row, whichever comes first: with firstRow 10,
        // 5 visible rows and 12 pairs, rows 10 and 11 are drawn, showing pairs 11 and 12.
        for (int row = pairs_.firstRow;
             row < pairs_.rowCount && row < pairs_.firstRow + pairs_.visibleRows; ++row) {
            const auto texts = PiecePairRowTexts(row + 1);
            for (int j = 0; j < 7; ++j)
                pairs_.DrawCell(canvas, j, row, texts[static_cast<std::size_t>(j)]);
        }
        pairs_.FillEmptyRows(canvas);
    });
    return true;
}

void CPiecePairsView::OnListRow(int row) {
    TogglePiecePairRelation(row + 1);
}

void CPiecePairsView::OnNewPair() {
    // Every stored pair shows at once; the dialog stays for the next.
    CPiecePairAttributeDlg dialog([this] {
        LayoutList();
        Invalidate(false);
    });
    dialog.DoModal(hwnd());
    LayoutList();
    Invalidate();
}

void CPiecePairsView::OnDeletePair() {
    // This method is public and can be called past the disabled command, so an empty list is
    // turned away here as well.
    if (pairs_.rowCount <= 0) return;
    if (!CurrentHost().AskYesNo("削除してもよろしいですか。", "コマ間属性設定")) return;
    DissolvePiecePair(pairs_.currentRow + 1);
    LayoutList();
    Invalidate();
}

}  // namespace kvr::master_ui
