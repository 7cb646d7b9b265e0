/*
 * Maps the rows of a piece detail list to pieces, formats them and deletes them.
 * CollectDetailPieces fills the list for the entity in g_pieceDetailRow; the row functions then
 * take that list with a 0-based row and a flag for compact or detailed. ListedPieceOfRow does the
 * mapping that lookup, line number, delete check and single deletion share, so these agree on
 * which piece a row shows.
 */
#include "master/piece_detail.h"

#include <algorithm>
#include <vector>

#include "base/fixed_field.h"
#include "construction/piece_list_rows.h"
#include "construction/piece_lists.h"
#include "data/code.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/row_delete_watch.h"
#include "data/tables.h"
#include "master/shown_detail_rows.h"

namespace kvr {

namespace {

// A missing or negative count is taken as no lines, so the row sums never go backwards.
int LinesOf(const PieceList& list, int index) {
    const int lines = index < static_cast<int>(list.rowCounts.size())
                          ? list.rowCounts[static_cast<std::size_t>(index)]
                          : 0;
    return lines > 0 ? lines : 0;
}

bool IsHeadRow(int piece) {
    return g_pieces != nullptr && piece >= 1 && piece <= g_pieceCount &&
           IsPieceHeadRow(g_pieces[piece - 1]);
}

std::string Cut(const std::string& row, int from, int bytes) {
    // substr throws when it starts past the end, so a short row yields empty columns instead.
    if (from >= static_cast<int>(row.size())) return std::string();
    return row.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(bytes));
}

}  // namespace

int PieceCountStartRow(int rowCount) {
    // A chosen row 5 starts a list of 12 rows at 4, and a list of 3 rows at 0.
    if (g_pieceDetailRow < 1 || g_pieceDetailRow > rowCount) return 0;
    return g_pieceDetailRow - 1;
}

int CollectDetailPieces(int screenType) {
    g_pieceDetailKind = screenType;
    switch (screenType) {
        case kPieceDetailOfTeacher:
            return CollectTeacherOrRoomPieces(g_pieceDetailRow, true, 0);
        case kPieceDetailOfClass:
            return CollectClassPieces(g_pieceDetailRow, 0);
        case kPieceDetailOfRoom:
            return CollectTeacherOrRoomPieces(g_pieceDetailRow, false, 0);
        default:
            return 0;
    }
}

int PieceDetailRowCount(const PieceList& list, bool detailed) {
    if (!detailed) return list.Count();
    int rows = 0;
    for (int i = 0; i < list.Count(); ++i) rows += LinesOf(list, i);
    return rows;
}

int ListedPieceOfRow(const PieceList& list, int row, bool detailed) {
    if (row < 0) return -1;
    if (!detailed) return row < list.Count() ? row : -1;
    // With line counts 2, 0 and 3, rows 0 and 1 give index 0, rows 2 to 4 give index 2 and row 5
    // gives -1; a piece without lines is passed over.
    int first = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const int lines = LinesOf(list, i);
        if (row < first + lines) return i;
        first += lines;
    }
    return -1;
}

int ListedPieceAt(const PieceList& list, int row, bool detailed) {
    const int index = ListedPieceOfRow(list, row, detailed);
    return index >= 0 ? list.pieces[static_cast<std::size_t>(index)] : 0;
}

int CursorRowAfter(const PieceList& list, int piece, int row, bool detailed) {
    int first = 0;
    // A piece of 0 or less skips the search and goes straight to the clamped row.
    for (int i = 0; i < list.Count() && piece > 0; ++i) {
        if (list.pieces[static_cast<std::size_t>(i)] == piece) return first;
        first += detailed ? LinesOf(list, i) : 1;
    }
    const int rows = PieceDetailRowCount(list, detailed);
    // The upper bound must not fall below 0, as std::clamp requires, so an empty list gives row 0.
    return std::clamp(row, 0, rows > 0 ? rows - 1 : 0);
}

int PieceLineOfRow(const PieceList& list, int row, bool detailed) {
    const int index = ListedPieceOfRow(list, row, detailed);
    if (index < 0 || !detailed) return 1;
    int first = 0;
    for (int i = 0; i < index; ++i) first += LinesOf(list, i);
    return row - first + 1;
}

PieceDetailRowTexts FormatPieceDetailRow(int piece, int line) {
    PieceDetailRowTexts texts;
    PieceListRowFormat format;
    format.line = line;
    format.type = kRowsOfAll;
    format.labelBytes = 12;
    std::string row;
    if (FormatPieceListRow(&row, piece, format) != 0) return texts;
    // Byte ranges within the formatted row: each start is the previous start plus its width (0 +
    // 20, 20 + 12 and so on), so a changed width moves every later start.
    static constexpr int kFrom[kPieceDetailColumns] = {0, 20, 32, 44, 56, 60, 64};
    static constexpr int kBytes[kPieceDetailColumns] = {20, 12, 12, 12, 4, 4, 8};
    const int shown = line == 1 ? kPieceDetailColumns : 4;
    for (int c = 0; c < shown; ++c) {
        texts[static_cast<std::size_t>(c)] =
            std::string(TrimBothEnds(Cut(row, kFrom[c], kBytes[c])));
    }
    return texts;
}

bool IsListedPieceDeletable(const PieceList& list, int row, bool detailed) {
    const int index = ListedPieceOfRow(list, row, detailed);
    // True here does not promise a deletion: DeleteListedPiece still answers -1 for a row past the
    // list or a piece that is not a head row.
    if (index < 0) return true;
    const int piece = list.pieces[static_cast<std::size_t>(index)];
    return !IsHeadRow(piece) || !HasMarker(g_pieces[piece - 1].code, "PX");
}

int DeleteListedPiece(const PieceList& list, int row, bool detailed) {
    const int index = ListedPieceOfRow(list, row, detailed);
    if (index < 0) return -1;
    const int piece = list.pieces[static_cast<std::size_t>(index)];
    if (!IsHeadRow(piece)) return -1;
    return DeletePiece(piece);
}

int DeleteAllListedPieces(const PieceList& list) {
    // From the last row up, so that the rows still to delete keep their
    // places; a piece listed twice is deleted once.
    std::vector<int> rows;
    // Rows are picked before anything is deleted, so the head and subject tests read the table
    // while the listed numbers still match it.
    for (int piece : list.pieces) {
        if (!IsHeadRow(piece) || HasMarker(g_pieces[piece - 1].subjectCode, "JX")) continue;
        rows.push_back(piece);
    }
    // Insertion sort into descending order. It also brings duplicates together, which the
    // comparison with previous relies on: 5, 9, 5 becomes 9, 5, 5 and row 5 is deleted once.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        for (std::size_t j = i; j > 0 && rows[j - 1] < rows[j]; --j)
            std::swap(rows[j - 1], rows[j]);
    }
    int deleted = 0;
    int previous = 0;
    // Lives until the function returns, so it spans the whole run of deletions.
    const RowOrderScope scope;
    for (int piece : rows) {
        if (piece == previous) continue;
        previous = piece;
        // A deletion that fails is left out of the number and does not stop the rest.
        if (DeletePiece(piece) == 0) ++deleted;
    }
    return deleted;
}

}  // namespace kvr
