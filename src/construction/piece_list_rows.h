// One text row of a piece in the piece lists beside the construction
// boards and in the piece screens: fixed byte columns, Shift-JIS safe, so
// that a list cuts its columns out of the row by position.
#pragma once

#include <string>

namespace kvr {

// Which entity a list is of: its own column is left out.
inline constexpr int kRowsOfRoom = 0;
inline constexpr int kRowsOfClass = 1;
inline constexpr int kRowsOfTeacher = 2;
// A list of no one entity (the piece checks): class, teacher and room.
inline constexpr int kRowsOfAll = 3;

// Layouts: 0 hours (and the week-2 hours "(%3d)" in the variable two-week
// mode), 1 hours and the copies of the week still to place.
inline constexpr int kRowHours = 0;
inline constexpr int kRowRemaining = 1;

struct PieceListRowFormat {
    int line = 1;  // the piece's display line (from 1): its n-th class, teacher and room
    int type = kRowsOfClass;
    int layout = kRowHours;
    int labelBytes = 12;  // 8 or 12
    int week = 0;         // 1: the hours and copies of week 2
};

// Bytes of each column: subject, label, kind, then the numbers.
inline constexpr int kRowSubjectBytes = 20;
inline constexpr int kRowKindBytes = 4;

// The row of the piece: the subject name, two label columns (class lists
// teacher and room, teacher lists class and room, room lists class and
// teacher; kRowsOfAll all three), the kind's abbreviation, the consecutive
// length "%3d ", the hours "%3d ", then for layout 1 the remaining copies
// "%3d " and for layout 0 in the variable two-week mode the week-2 hours
// "(%3d)". 0, or -1 and an empty row for a piece that is no head.
int FormatPieceListRow(std::string* row, int piece, const PieceListRowFormat& format);
// The same row, and the hours and remaining copies as plain numbers
// "%d %d" in numbers, for sorting the manual placement list.
int FormatManualPieceListRow(std::string* row, int piece, const PieceListRowFormat& format,
                             std::string* numbers);

}  // namespace kvr
