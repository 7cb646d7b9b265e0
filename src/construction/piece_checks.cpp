/*
 * Gathers the checks that compare what the tables demand with what the grids still leave free:
 * link errors of pieces, teachers' hours, free teachers against free classes, students' choices
 * and the free days of each piece. The per-cell check stores its counts in two shared arrays,
 * which FreeTeachersAt and FreeClassesAt read afterwards, so it has to run before them. Rows of
 * the piece table form blocks, a head row followed by its continuation rows, and several functions
 * walk up to the head to treat the block as one piece. DeleteErrorPieces alone removes rows.
 */
#include "construction/piece_checks.h"

#include <cstring>

#include "construction/piece_shape.h"
#include "construction/timetable_files.h"
#include "construction/week_cells.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/hour_counters.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

int g_freeTeachersPerCell[kPerCellCheckCells] = {};
int g_freeClassesPerCell[kPerCellCheckCells] = {};

namespace {

// Zero-based index of a cell, or -1 outside the cycle or beyond the arrays. With 6 periods a day,
// day 2 period 3 gives 6 + 2 = 8.
int CellIndex(int day, int period) {
    if (day < 1 || day > g_daysPerCycle || period < 1 || period > g_periodsPerDay) return -1;
    const int index = (day - 1) * g_periodsPerDay + period - 1;
    return index < kPerCellCheckCells ? index : -1;
}

bool IsGroupTeacher(const TeacherRec& teacher) {
    return std::memcmp(teacher.code, "TGP", 3) == 0;
}

bool HasError(int row) {
    return g_pieces[row - 1].errorWord != 0;
}

}  // namespace

bool HasPieceRowErrors() {
    if (g_pieces == nullptr) return false;
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (HasError(row)) return true;
    }
    return false;
}

// Only reads the stored fields, so the figures are as old as the last recount. The lessons are the
// remainder by 256: a stored 530 gives 18. An unknown teacher gives 0 and 0, which is not short.
TeacherHoursRow TeacherHoursOf(int teacher) {
    TeacherHoursRow hours;
    if (g_teachers == nullptr || teacher < 1 || teacher > g_teacherCount) return hours;
    hours.freeCells = g_teachers[teacher - 1].availableCells;
    hours.lessons = g_teachers[teacher - 1].assignedHours % 256;
    return hours;
}

bool CheckTeacherHours() {
    if (g_teachers == nullptr) return false;
    // Must come before the loop, which compares the stored figures.
    RecountTeacherFreeSlots();
    for (int t = 1; t <= g_teacherCount; ++t) {
        if (!IsGroupTeacher(g_teachers[t - 1]) && TeacherHoursOf(t).Short()) return true;
    }
    return false;
}

bool CheckTeachersPerPeriod() {
    bool abnormal = false;
    std::memset(g_freeTeachersPerCell, 0, sizeof g_freeTeachersPerCell);
    std::memset(g_freeClassesPerCell, 0, sizeof g_freeClassesPerCell);
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            const int index = CellIndex(day, period);
            if (index < 0) continue;
            int teachers = 0;
            for (int t = 1; t <= g_teacherCount; ++t) {
                // A cell counts as free when its mark is -8 or higher and no piece stands there;
                // the same test is applied to classes below.
                if (GetTeacherCellAttr(t, day, period) >= -8 &&
                    GetTeacherCellPiece(t, day, period) == 0) {
                    ++teachers;
                }
            }
            int classes = 0;
            for (int c = 1; c <= g_classCount; ++c) {
                if (GetClassCellState(c, day, period) >= -8 &&
                    GetClassCellPiece(c, day, period) == 0) {
                    ++classes;
                }
            }
            g_freeTeachersPerCell[index] = teachers;
            g_freeClassesPerCell[index] = classes;
            // One cell with fewer free teachers than free classes makes the check abnormal, but
            // the loop goes on so that the arrays are filled for the other cells too.
            if (teachers < classes) abnormal = true;
        }
    }
    SetShownDayCount(0);
    return abnormal;
}

int FreeTeachersAt(int day, int period) {
    const int index = CellIndex(day, period);
    return index < 0 ? 0 : g_freeTeachersPerCell[index];
}

int FreeClassesAt(int day, int period) {
    const int index = CellIndex(day, period);
    return index < 0 ? 0 : g_freeClassesPerCell[index];
}

bool CheckStudentSelections() {
    if (g_students == nullptr) return false;
    for (int row = 0; row < g_studentCount; ++row) {
        // Rows whose code begins "ECONT" are passed over; for the others a result of 0 makes the
        // check abnormal.
        if (std::memcmp(g_students[row].code, "ECONT", 5) == 0) continue;
        if (CheckStudentChoices(row) == 0) return true;
    }
    return false;
}

std::vector<int> PieceErrorRows() {
    std::vector<int> rows;
    if (g_pieces == nullptr) return rows;
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (HasError(row)) rows.push_back(row);
    }
    return rows;
}

// Walks up from the row to the nearest head, the row itself included. The answer is 0 when row 1
// is reached without finding one, or when the row is out of range.
int PieceHeadOfRow(int row) {
    if (g_pieces == nullptr || row < 1 || row > g_pieceCount) return 0;
    while (row > 1 && !IsPieceHeadRow(g_pieces[row - 1])) --row;
    return IsPieceHeadRow(g_pieces[row - 1]) ? row : 0;
}

PieceErrorMarks PieceErrorMarksOfRow(int row) {
    PieceErrorMarks marks;
    if (g_pieces == nullptr || row < 1 || row > g_pieceCount) return marks;
    // The class error is read from the row itself, whereas teacher, room and length are judged on
    // the head and so show alike on each row of the piece.
    marks.cls = (g_pieces[row - 1].errorWord & 0x40) != 0;
    const int head = PieceHeadOfRow(row);
    if (head == 0) return marks;
    const int headError = g_pieces[head - 1].errorWord;
    marks.teacher = (headError & 0x1) != 0;
    marks.room = (headError & 0x2) != 0;
    int length = 0;
    int hours = 0;
    int week2 = 0;
    GetPieceHours(head, &length, &hours, &week2);
    // Keeps the remainder below from dividing by zero; with length 1 nothing is marked. A piece of
    // 5 hours in runs of 2 leaves 1 and is marked.
    if (length <= 0) length = 1;
    marks.length = hours % length != 0;
    return marks;
}

int DeleteErrorPieces() {
    if (g_pieces == nullptr) return 0;
    int deleted = 0;
    const RowOrderScope scope;
    // From the last block up, so that the rows still to look at keep their
    // numbers.
    int end = g_pieceCount;
    while (end >= 1) {
        int start = end;
        while (start > 1 && !IsPieceHeadRow(g_pieces[start - 1])) --start;
        // Without a head above, each row is handled as a block of its own, so an error in one does
        // not delete its neighbours.
        if (!IsPieceHeadRow(g_pieces[start - 1])) start = end;  // rows with no head
        bool broken = false;
        for (int row = start; row <= end; ++row) {
            broken = broken || HasError(row);
        }
        if (broken) {
            // From the last row to the head, so a deletion does not shift the rows of the block
            // still to be deleted. Only calls that return 0 are counted.
            for (int row = end; row >= start; --row) {
                if (DeletePieceRow(row) == 0) ++deleted;
            }
        }
        end = start - 1;
    }
    // Asked of the table again, because a row whose deletion failed may still carry its error.
    g_relinkErrorCount = HasPieceRowErrors() ? 1 : 0;
    return deleted;
}

// Without the test on day, a day past the end would read the next class's counts. The size test
// covers a class number too high and a check that was left empty.
int ClassDayCheck::CountAt(int cls, int day) const {
    if (cls < 1 || day < 1 || day > days) return 0;
    const std::size_t index = static_cast<std::size_t>((cls - 1) * days + day - 1);
    return index < counts.size() ? counts[index] : 0;
}

// Builds a mask of free days per teacher, combines these into one mask per piece, and adds each
// piece row to the counts of its class. The masks are ints with one bit per day, hence the limit
// of 30 days; beyond it the result stays empty and CountAt answers 0.
ClassDayCheck ComputeClassDayCheck() {
    ClassDayCheck check;
    check.days = g_daysPerCycle;
    const int days = g_daysPerCycle;
    if (g_teachers == nullptr || g_pieces == nullptr || days < 1 || days > 30) return check;
    check.teacherDays.assign(g_teacherCount, 0);
    for (int t = 1; t <= g_teacherCount; ++t) {
        for (int day = 1; day <= days; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (GetTeacherCellAttr(t, day, period) >= -8 &&
                    GetTeacherCellPiece(t, day, period) == 0) {
                    // One free period is enough to make the day count, so the remaining periods
                    // are skipped.
                    check.teacherDays[t - 1] |= 1 << (day - 1);
                    break;
                }
            }
        }
    }
    check.counts.assign(static_cast<std::size_t>(g_classCount) * days, 0);
    check.pieceDays.assign(g_pieceCount, 0);
    int mask = 0;
    for (int row = 1; row <= g_pieceCount; ++row) {
        // The mask is worked out at a head row and carried over to the continuation rows that
        // follow, so the rows must be visited in table order.
        if (IsPieceHeadRow(g_pieces[row - 1])) {
            const int allDays = (1 << days) - 1;
            mask = allDays;
            bool anyTeacher = false;
            for (int k = 1;; ++k) {
                int teacher = 0;
                if (GetPieceTeacher(k, row, &teacher) != 0) break;
                if (teacher < 1 || teacher > g_teacherCount) continue;
                // Keeps the days all teachers share: one free on days 1 to 3 (binary 111) and one
                // on days 2 and 3 (110) leave 110. Teacher numbers out of range are skipped and do
                // not narrow the mask.
                mask &= check.teacherDays[teacher - 1];
                anyTeacher = true;
            }
            // Otherwise a piece without a valid teacher would keep the full mask and count as free
            // on every day.
            if (!anyTeacher) mask = 0;
        }
        check.pieceDays[row - 1] = mask;
        const int cls = g_pieces[row - 1].classIndex;
        // A row without a valid class keeps its day mask but adds to no count.
        if (cls < 1 || cls > g_classCount) continue;
        for (int day = 1; day <= days; ++day) {
            if ((mask & (1 << (day - 1))) != 0) ++check.counts[(cls - 1) * days + day - 1];
        }
    }
    return check;
}

// Labels exist for entries 1 to 14; anything else gives two blanks.
std::string ClassDayLabel(int day) {
    int entry = day;
    if (g_sixDayWeeks == 0 && day >= 6) entry = day + 1;
    if (entry < 1 || entry > 14) return "  ";
    return g_dayLabels[entry];
}

}  // namespace kvr
