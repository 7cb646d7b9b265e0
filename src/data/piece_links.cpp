/*
 * Follows a piece to the teachers, rooms and hours of its subject or special subject, and turns
 * the duty and grade codes of teachers and classes into table positions. Rows and the number k are
 * 1-based, so array accesses subtract one. A piece lookup goes through PieceMember, which finds
 * the subject block holding the k-th row and then asks GetSubjectTeacher or GetSubjectRoom about
 * it. That path uses the stored index fields, not the codes, so those fields must be filled in
 * beforehand.
 */
#include "data/piece_links.h"

#include <algorithm>

#include "data/code.h"
#include "data/duty_rec.h"
#include "data/grade_rec.h"
#include "data/piece_rec.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

bool IsSubjectRow(int row) {
    return g_subjects != nullptr && row >= 1 && row <= g_subjectCount;
}

// Rows of the subject block, never past the end of the table.
int SubjectBlockRows(int row) {
    // A row count that reaches beyond the table is cut: at row 9 of 10, a count of 5 gives 2. A
    // count below 1 still gives 1, so the head itself stays readable. The row must have passed
    // IsSubjectRow.
    const int rows = std::min(g_subjects[row - 1].rowCount, g_subjectCount - row + 1);
    return std::max(rows, 1);
}

// In a block of 3 rows, k of 1 or 2 returns 3, k of 3 returns 0, and k of 4 returns -1 with out
// left untouched.
template <class Field>
int SubjectRowField(int k, int subjectRow, int* out, int invalid, Field field) {
    if (!IsSubjectRow(subjectRow)) return invalid;
    const int rows = SubjectBlockRows(subjectRow);
    if (k < 1) k = 1;
    if (k > rows) return -1;
    if (out != nullptr) *out = field(g_subjects[subjectRow - 1 + k - 1]);
    return k == rows ? 0 : rows;
}

bool IsPieceHead(int row) {
    return g_pieces != nullptr && row >= 1 && row <= g_pieceCount &&
           g_pieces[row - 1].code[0] == 'P';
}

// The ask function's row counts and its -2 are folded into 0 or -1, so callers can loop on k until
// -1.
template <class Ask>
int PieceMember(int k, int row, int* out, Ask ask) {
    if (!IsPieceHead(row)) return -1;
    const PieceRec& piece = g_pieces[row - 1];
    if (k < 1 || k > piece.teacherCount) return -1;
    if (piece.subjectCode[0] != 'J') return ask(k, piece.subjectIndex, out) < 0 ? -1 : 0;
    const int head = piece.subjectIndex;
    if (g_specialSubjects == nullptr || head < 1 || head > g_specialSubjectCount) return -1;
    for (int m = head + 1; m <= g_specialSubjectCount; ++m) {
        const SpecialSubjectRec& member = g_specialSubjects[m - 1];
        if (!HasMarker(member.code, "JCONT")) break;
        // A member without a valid subject row takes up no numbers; the next member continues the
        // count.
        if (!IsSubjectRow(member.memberSubject)) continue;
        const int rows = SubjectBlockRows(member.memberSubject);
        if (k <= rows) return ask(k, member.memberSubject, out) < 0 ? -1 : 0;
        // With member blocks of 2 and 3 rows, k = 4 becomes 2 here and then names the second row
        // of the second block.
        k -= rows;
    }
    return -1;
}

int PositionOf(int found) {
    return found > 0 ? found : 0;
}

int TeacherDuty(int teacher, int which) {
    if (g_teachers == nullptr || teacher < 1 || teacher > g_teacherCount) return 0;
    const char* code = g_teachers[teacher - 1].dutyCodes[which];
    if (IsNoneReference(code)) return 0;
    return PositionOf(FindDutyByCode(code));
}

}  // namespace

int GetSubjectTeacher(int k, int subjectRow, int* teacher) {
    return SubjectRowField(k, subjectRow, teacher, -2,
                           [](const SubjectRec& r) { return r.teacherIndex; });
}

int GetSubjectRoom(int k, int subjectRow, int* room) {
    return SubjectRowField(k, subjectRow, room, -1,
                           [](const SubjectRec& r) { return r.roomIndex; });
}

int GetPieceTeacher(int k, int row, int* teacher) {
    return PieceMember(k, row, teacher, GetSubjectTeacher);
}

int GetPieceRoom(int k, int row, int* room) {
    return PieceMember(k, row, room, GetSubjectRoom);
}

// The three outputs are cleared before any check, so they must not be null and read 0 on every
// early return.
int GetPieceHours(int row, int* length, int* hours, int* week2Hours) {
    *length = *hours = *week2Hours = 0;
    if (g_pieces == nullptr || row < 1 || row > g_pieceCount) return -1;
    const PieceRec& piece = g_pieces[row - 1];
    const int index = piece.subjectIndex;
    if (index < 1) return 0;
    if (piece.subjectCode[0] == 'J') {
        if (g_specialSubjects == nullptr || index > g_specialSubjectCount) return 0;
        const SpecialSubjectRec& s = g_specialSubjects[index - 1];
        *length = s.consecutiveLength;
        *hours = s.hours;
        *week2Hours = s.hours + s.extraWeek2Hours;
    } else if (IsSubjectRow(index)) {
        const SubjectRec& s = g_subjects[index - 1];
        *length = s.consecutiveLength;
        *hours = s.units;
        *week2Hours = s.units + s.extraWeek2Hours;
    }
    return 0;
}

int GetGradeOfClass(int cls) {
    if (g_classes == nullptr || cls < 1 || cls > g_classCount) return 0;
    const char* code = g_classes[cls - 1].gradeCode;
    if (IsNoneReference(code)) return 0;
    return PositionOf(FindGradeByCode(code));
}

int GetTeacherDuty1(int teacher) {
    return TeacherDuty(teacher, 0);
}
int GetTeacherDuty2(int teacher) {
    return TeacherDuty(teacher, 1);
}

int FindDutyByCode(const char* code) {
    return TableFindByCode(DutyTable(), code);
}
int FindGradeByCode(const char* code) {
    return TableFindByCode(GradeTable(), code);
}

}  // namespace kvr
