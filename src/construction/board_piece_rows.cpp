#include "construction/board_piece_rows.h"

#include "base/sheet_layout_rec.h"
#include "construction/piece_list_rows.h"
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

// A number column of the row without the blanks that align it.
std::string Stripped(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : Trimmed(text.substr(start));
}

}  // namespace

std::array<std::string, kBoardPieceColumns> BoardPieceRow(int piece, bool classList, int gridDay) {
    // The subject, the length, the units and the copies left are those of
    // the piece lists' row for the week of gridDay.
    PieceListRowFormat format;
    format.type = classList ? kRowsOfClass : kRowsOfTeacher;
    format.layout = kRowRemaining;
    format.week = WeekOfDay(gridDay);
    std::string text, numbers;
    std::array<std::string, kBoardPieceColumns> row;
    if (FormatManualPieceListRow(&text, piece, format, &numbers) != 0) return row;
    // The names in full, every member of a joint lesson joined by "/": the
    // row's label columns hold a joint lesson's first class only.
    SheetLayoutRec layout{};
    layout.mm = 20;
    layout.gout = 1;
    PieceLabels labels;
    CellNameLists names;
    FormatPieceLabels(piece, layout, &labels, &names);
    const std::size_t numbersAt =
        kRowSubjectBytes + 2 * static_cast<std::size_t>(format.labelBytes) + kRowKindBytes;
    const std::size_t space = numbers.find(' ');
    row[0] = Trimmed(text.substr(0, kRowSubjectBytes));
    row[1] = classList ? names.teachers : names.classes;
    row[2] = names.rooms;
    row[3] = Stripped(text.substr(numbersAt, 4));
    row[4] = numbers.substr(0, space);
    row[5] = numbers.substr(space + 1);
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
