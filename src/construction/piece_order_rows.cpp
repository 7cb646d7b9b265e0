/*
 * Turns one entry of the creation order into the cells of the piece-order list.
 * FormatPieceOrderRow has FormatPieceListRow write the full row and cuts it by byte offset, then
 * adds the selection mark, the position and the remaining copies from its own sources. The offsets
 * hold only for the row format chosen here, so the two must change together.
 */
#include "construction/piece_order_rows.h"

#include <cstdio>
#include <string_view>

#include "base/fixed_field.h"
#include "construction/piece_list_rows.h"
#include "construction/piece_order.h"
#include "construction/piece_order_marks.h"
#include "construction/piece_shape.h"
#include "data/tables.h"
#include "data/work_areas.h"

namespace kvr {

namespace {

std::string OrderNumber(const char* format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Bytes [from, from + n) of the row, never half a character.
std::string Slice(const std::string& row, std::size_t from, int n, int width) {
    // substr throws when it starts past the end, so a short row gives a blank field instead.
    if (from >= row.size()) return ToField("", width);
    return ToField(std::string_view(row).substr(from, n), width);
}

}  // namespace

std::array<int, kPieceOrderColumns> PieceOrderColumnWidths(int subjectWidth) {
    return {2, 4, subjectWidth, 8, 8, 8, 4, 2, 2, 2};
}

PieceOrderRow FormatPieceOrderRow(int position, int subjectWidth) {
    PieceOrderRow result;
    if (g_pieceOrder == nullptr || position < 0 || position >= g_pieceOrderCount ||
        position >= g_pieceCount) {
        return result;
    }
    const int piece = g_pieceOrder[position];
    if (!IsPieceHead(piece)) return result;
    PieceListRowFormat format;
    format.type = kRowsOfAll;
    // Three labels of 8 bytes after the 20 of the subject put the kind at 44 and the numbers at
    // 48.
    format.labelBytes = 8;
    std::string row;
    FormatPieceListRow(&row, piece, format);
    const auto widths = PieceOrderColumnWidths(subjectWidth);
    const int remaining = g_remainingCounts != nullptr ? g_remainingCounts[piece - 1] % 256 : 0;
    result.cells[0] = IsPieceReleased(piece) ? "  " : "●";
    result.cells[1] = OrderNumber("%4d", position + 1);
    result.cells[2] = Slice(row, 0, 20, widths[2]);
    result.cells[3] = Slice(row, 20, 8, 8);
    result.cells[4] = Slice(row, 28, 8, 8);
    result.cells[5] = Slice(row, 36, 8, 8);
    result.cells[6] = Slice(row, 44, 4, 4);
    // The length fills bytes 48 to 51 as "%3d ". Starting at 49 drops the leading blank: 12 is
    // written " 12 " and shows as "12".
    result.cells[7] = Slice(row, 49, 3, 2);
    result.cells[8] = Slice(row, 53, 3, 2);
    result.cells[9] = OrderNumber("%2d", remaining);
    result.pending = remaining > 0;
    return result;
}

}  // namespace kvr
