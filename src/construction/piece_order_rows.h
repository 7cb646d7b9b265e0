// The rows of the piece-order list: one per entry of the creation order,
// cut from the piece's list row into the list's columns.
#pragma once

#include <array>
#include <string>

namespace kvr {

inline constexpr int kPieceOrderColumns = 10;
inline constexpr const char* kPieceOrderHeading =
    "選@ｺﾏ順@科目@クラス@先生@教室@種別@連&続@単&位@ｺﾏ&数@";

struct PieceOrderRow {
    std::array<std::string, kPieceOrderColumns> cells;
    bool pending = false;  // copies still to place in week 1: drawn blue
};

// The column widths in characters; the subject's is the name display length.
std::array<int, kPieceOrderColumns> PieceOrderColumnWidths(int subjectWidth);
// The row of the order's entry at position (from 0); empty cells for a
// position past the order or an entry that is no piece.
PieceOrderRow FormatPieceOrderRow(int position, int subjectWidth);

}  // namespace kvr
