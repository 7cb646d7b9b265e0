// The checks run before automatic creation: pieces with broken links,
// teachers with fewer free cells than lessons, cells with fewer free
// teachers than free classes, the free teachers of each class and day, and
// the students' choices. They report; the one destructive step, deleting the
// broken pieces, is asked for by the user.
#pragma once

#include <string>
#include <vector>

namespace kvr {

// Free teachers and free classes per cell of the cycle, index
// (day - 1) x g_periodsPerDay + period - 1; filled by CheckTeachersPerPeriod.
inline constexpr int kPerCellCheckCells = 500;
extern int g_freeTeachersPerCell[kPerCellCheckCells];
extern int g_freeClassesPerCell[kPerCellCheckCells];

// Each is true when the check is abnormal.
bool HasPieceRowErrors();
// Recounts the teachers' free cells and lessons first.
bool CheckTeacherHours();
bool CheckTeachersPerPeriod();
bool CheckStudentSelections();

// Rows of the pieces with a link error, in table order; the head row of one.
std::vector<int> PieceErrorRows();
int PieceHeadOfRow(int row);
// Why the row is shown: the columns to draw red.
struct PieceErrorMarks {
    bool cls = false;
    bool teacher = false;
    bool room = false;
    bool length = false;  // the hours are no multiple of the consecutive length
};
PieceErrorMarks PieceErrorMarksOfRow(int row);
// Deletes every piece one of whose rows has an error, with all its rows;
// sets g_relinkErrorCount. The number of rows deleted.
int DeleteErrorPieces();

// A teacher's free cells of week 1 and lessons still to place there, as the
// last recount left them; short when fewer cells than lessons. A teacher
// whose code begins "TGP" (a group) never counts as short in the check.
struct TeacherHoursRow {
    int freeCells = 0;
    int lessons = 0;
    bool Short() const { return freeCells < lessons; }
};
TeacherHoursRow TeacherHoursOf(int teacher);

// The free teachers and free classes of one cell as the last
// CheckTeachersPerPeriod left them; 0 outside the cycle.
int FreeTeachersAt(int day, int period);
int FreeClassesAt(int day, int period);

// For each class and day, how many of its piece rows have every teacher
// free on that day. The day masks (bit day - 1) of the teachers and pieces
// stay here: no teacher or piece record is touched.
struct ClassDayCheck {
    std::vector<int> teacherDays;  // per teacher (from 1: index teacher - 1)
    std::vector<int> pieceDays;    // per piece row; a continuation row repeats its head's
    std::vector<int> counts;       // (class - 1) x days + day - 1
    int days = 0;
    int CountAt(int cls, int day) const;
};
ClassDayCheck ComputeClassDayCheck();

// The label of a day in the check's heading: without Saturdays the days
// from the sixth on take the next day's label.
std::string ClassDayLabel(int day);

}  // namespace kvr
