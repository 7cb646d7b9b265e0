// The comparison fixture: the board's timetable with one teacher's piece
// moved from period 2 to period 3 of a day. Every class of the sample is
// busy at period 3, so the piece the teacher had there goes to period 2 in
// its place: only that teacher's two cells change.
#pragma once

#include "construction/placement.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

struct MovedPiece {
    int teacher = 0;
    int day = 0;
};

namespace moved_piece_detail {

// The number of teachers booked for the piece in the cell.
inline int TeachersOf(int piece, int day, int period) {
    int n = 0;
    for (int t = 1; t <= g_teacherCount; ++t) n += GetTeacherCellPiece(t, day, period) == piece;
    return n;
}

// A confirmed cell stays confirmed where it goes.
inline int Penalty(int state) {
    return state == -1 ? -1 : 0;
}

}  // namespace moved_piece_detail

// The first teacher and day (from firstDay on) whose periods 2 and 3 hold
// two pieces of that teacher alone; teacher 0 when there is none.
inline MovedPiece MoveTeacherPieceToPeriodThree(int firstDay = 1) {
    using moved_piece_detail::Penalty;
    using moved_piece_detail::TeachersOf;
    for (int t = 1; t <= g_teacherCount; ++t) {
        for (int d = firstDay; d <= g_daysPerCycle; ++d) {
            const int second = GetTeacherCellPiece(t, d, 2);
            const int third = GetTeacherCellPiece(t, d, 3);
            if (second <= 0 || third <= 0 || second == third) continue;
            if (TeachersOf(second, d, 2) != 1 || TeachersOf(third, d, 3) != 1) continue;
            const int secondState = TakePiece(second, d, 2, 0);
            if (secondState == -1) continue;
            const int thirdState = TakePiece(third, d, 3, 0);
            if (thirdState != -1) {
                if (PutPiece(second, d, 3, Penalty(secondState), 0) == 0) {
                    if (PutPiece(third, d, 2, Penalty(thirdState), 0) == 0) return {t, d};
                    TakePiece(second, d, 3, 0);
                }
                PutPiece(third, d, 3, Penalty(thirdState), 0);
            }
            PutPiece(second, d, 2, Penalty(secondState), 0);
        }
    }
    return {};
}

}  // namespace kvr
