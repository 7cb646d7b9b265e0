/*
 * Lays out and draws the seven-column list over piece list 0. Layout sets the columns, headings
 * and row count before CListTable::Layout works with them; DrawRows then turns each row from
 * firstRow on into a piece and a line of that piece. Both get their row count from CountRows,
 * which follows the current mode.
 */
#include "master/ui/piece_list_table.h"

#include "app_rules/environment_file.h"
#include "construction/piece_lists.h"
#include "master/piece_detail.h"

namespace kvr::master_ui {

int CPieceListTable::CountRows() const {
    return PieceDetailRowCount(g_pieceLists[0], IsDetailed());
}

int CPieceListTable::Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar) {
    const int widths[kPieceDetailColumns] = {g_nameDisplayLength, 12, 12, 12, 4, 4, 8};
    SetAttr(LIST_ATTR_COLUMNS, kPieceDetailColumns);
    for (int c = 0; c < kPieceDetailColumns; ++c) SetAttr(LIST_ATTR_COLUMN_WIDTH, widths[c], c);
    SetHeadings(" コマ名 @ クラス @ 先  生 @ 教  室 @種別@連続@単  位@");
    SetAttr(LIST_ATTR_ROWS, CountRows());
    return CListTable::Layout(canvas, l, t, r, b, bar);
}

int CPieceListTable::DrawRows(Canvas& canvas) {
    const PieceList& list = g_pieceLists[0];
    const bool detailed = IsDetailed();
    const int rows = CountRows();
    // A negative firstRow is taken as row 0; drawing ends at the row count or at the first row out
    // of view.
    for (int row = firstRow < 0 ? 0 : firstRow; row < rows && IsRowVisible(row); ++row) {
        const int index = ListedPieceOfRow(list, row, detailed);
        if (index < 0) break;
        const PieceDetailRowTexts texts = FormatPieceDetailRow(
            list.pieces[static_cast<std::size_t>(index)], PieceLineOfRow(list, row, detailed));
        for (int c = 0; c < kPieceDetailColumns; ++c) DrawCell(canvas, c, row, texts[c]);
    }
    return FillEmptyRows(canvas);
}

}  // namespace kvr::master_ui
