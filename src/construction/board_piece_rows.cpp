#include "construction/board_piece_rows.h"

#include "base/sheet_layout_rec.h"
#include "construction/piece_shape.h"
#include "construction/week_cells.h"
#include "labels/cell_labels.h"

namespace kvr {

namespace {

std::string Trimmed(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
    return text.substr(0, end);
}

}  // namespace

std::array<std::string, kBoardPieceColumns> BoardPieceRow(int piece, bool classList, int gridDay) {
    // Full names, every member of a joint lesson joined by "/".
    SheetLayoutRec layout{};
    layout.mm = 20;
    layout.gout = 1;
    PieceLabels labels;
    CellNameLists names;
    FormatPieceLabels(piece, layout, &labels, &names);
    std::array<std::string, kBoardPieceColumns> row;
    row[0] = Trimmed(labels.subject);
    row[1] = classList ? names.teachers : names.classes;
    row[2] = names.rooms;
    row[3] = std::to_string(PieceLength(piece));
    row[4] = std::to_string(PieceHours(piece));
    row[5] = std::to_string(GetRemainingCopies(piece, gridDay));
    return row;
}

std::array<int, kBoardPieceColumns> BoardPieceColumnWidths(int room) {
    std::array<int, kBoardPieceColumns> widths{150, 100, 100, 50, 50, 40};
    int total = 0;
    for (int w : widths) total += w;
    if (room >= total) return widths;
    const int shared = room > 0 ? room : 0;
    for (int& w : widths) w = w * shared / total;
    return widths;
}

std::string BoardPieceChoice(int piece, bool classList, int gridDay) {
    const auto row = BoardPieceRow(piece, classList, gridDay);
    std::string text = row[5];
    for (int i = 0; i < 3; ++i) text += " " + row[i];
    return text;
}

}  // namespace kvr
