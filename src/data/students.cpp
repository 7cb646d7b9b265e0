/*
 * Edits, sorts and checks the student table, in which a head row is followed by its chosen
 * subjects. Most functions take a table view, find a head and its block length, and then work on
 * the block as a unit; row numbers are 1-based unless a function converts them. Adding or removing
 * a subject also adjusts the count and units in the head, and asks for a relink. The choice checks
 * change nothing: they compare the frame masks that the elective groups give to the student's
 * subjects.
 */
#include "data/students.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/rebuild_requests.h"
#include "data/row_delete_watch.h"
#include "data/structure_kinds.h"
#include "data/student_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

int g_defaultStudentSex = 0;

namespace {

// A row is a head simply by lacking the marker; its code letter is not tested.
bool IsStudentHead(const StudentRec& rec) {
    return !IsStudentContRow(rec);
}

// A row outside 1..g_subjectCount counts 0 units, so totals stay as they are for a subject that is
// not in the table.
int UnitsOfSubjectRow(int s) {
    return g_subjects != nullptr && s >= 1 && s <= g_subjectCount ? g_subjects[s - 1].units : 0;
}

// The 20-byte name of the course with the code; blanks when there is none.
std::string_view CourseName(const char* code) {
    constexpr std::string_view kNoName = "                    ";
    // The result is a view into the course table, fixed at 20 bytes with no need of a terminator.
    // It holds only until that table changes.
    const int row = FindCourseByCode(code, g_courseCount);
    return row > 0 ? std::string_view(g_courses[row - 1].name, kNoName.size()) : kNoName;
}

// Negative, zero or positive as a sorts before, with or after b: 3 chosen subjects against 5 give
// -2. The default branch serves key 6, since SortStudents lets nothing above 6 through.
int CompareStudentHeads(const StudentRec& a, const StudentRec& b, int key) {
    switch (key) {
        case 0:
            return CompareByDictName(a.code, b.code, 8);
        case 1:
            return CompareByDictAbbrev(a.code, b.code, 3);
        case 2:
            return a.sex - b.sex;
        case 3:
            return CompareByDictName(a.classCode, b.classCode, 8);
        case 4:
            return CourseName(a.courseCode).compare(CourseName(b.courseCode));
        case 5:
            return a.chosenCount - b.chosenCount;
        default:
            return a.totalUnits - b.totalUnits;
    }
}

// The head of the block that holds row n (n itself when it is a head).
int HeadOfRow(int n) {
    while (n > 1 && IsStudentContRow(g_students[n - 1])) --n;
    return n;
}

// Whether two chosen subjects of the student share a frame in one group.
template <class Clash>
bool AnyGroupClash(Clash clash) {
    // clash receives the 1-based row of a group's head, and the search ends at the first group
    // that reports a clash.
    for (int h = 1; h <= g_electiveGroupCount; ++h) {
        if (IsElectiveGroupHead(g_electiveGroups[h - 1]) && clash(h)) return true;
    }
    return false;
}

}  // namespace

bool IsStudentContRow(const StudentRec& rec) {
    return HasMarker(rec.code, "ECONT");
}

int GetStudentRec(int n, StudentRec* out) {
    return TableGet(StudentTable(), n, out);
}

// Leaves chosenCount, thirdNumber and totalUnits alone. The first and last belong to the rows
// below the head, which this copy does not bring along.
void CopyStudentRec(StudentRec* to, const StudentRec& from) {
    std::memcpy(to->code, from.code, kCodeLength);
    to->sex = from.sex;
    std::memcpy(to->classCode, from.classCode, kCodeLength);
    std::memcpy(to->courseCode, from.courseCode, kCodeLength);
    std::memcpy(to->chosenSubjectCode, from.chosenSubjectCode, kCodeLength);
}

int SetStudentRec(int n, const StudentRec& rec) {
    const auto t = StudentTable();
    if (!t.IsPosition(n)) return -1;
    CopyStudentRec(&t.At(n), rec);
    t.Touch();
    return 0;
}

// Replaces the whole record, counts included, so the caller must pass a chosenCount that fits the
// rows below.
int SetStudentRecRaw(int n, const StudentRec& rec) {
    return TableSet(StudentTable(), n, rec);
}

int AppendStudent(const StudentRec& rec) {
    return TableAppend(StudentTable(), rec);
}

// The none codes get their letters, 'C' for class and 'Q' for course, while the subject code is
// blank because a head names no subject. The buffer keeps the new record for the caller.
int AppendStudentWithCode(const char* code, StudentRec* buffer) {
    *buffer = StudentRec{};
    std::memcpy(buffer->code, code, kCodeLength);
    buffer->sex = g_defaultStudentSex;
    SetNoneCode(buffer->classCode, 'C');
    SetNoneCode(buffer->courseCode, 'Q');
    std::memset(buffer->chosenSubjectCode, ' ', kCodeLength);
    return AppendStudent(*buffer);
}

// With heads at rows 1, 4 and 6, n = 2 removes the block at row 4. When there is no such head
// nothing changes, and the result is still 0.
int DeleteStudent(int n) {
    const RowOrderScope scope;
    const auto t = StudentTable();
    const int head = n >= 1 ? TableNthHead(t, n, IsStudentHead) : 0;
    if (head <= 0) return 0;
    TableDeleteBlock(t, head, IsStudentContRow);
    RequestFullRebuild();
    return 0;
}

int InsertStudentSubject(int n, int subjectRow) {
    const RowOrderScope scope;
    const auto t = StudentTable();
    // Tested before anything is altered, so a refusal leaves both the head and its rows as they
    // were.
    if (!t.IsPosition(n) || !IsStudentHead(t.At(n)) || t.count >= t.capacity) return -1;
    StudentRec member{};
    const SubjectRec* subject = CopySubjectCodeOfRow(member.chosenSubjectCode, subjectRow);
    // The length includes the head: a head at row 4 with length 3 has its subjects in rows 5 and
    // 6.
    const int rows = BlockLength(t, n, IsStudentContRow);
    for (int r = n + 1; r < n + rows && subject != nullptr; ++r) {
        if (CodesEqual(t.At(r).chosenSubjectCode, subject->code)) return -2;
    }
    CopyCode(member.code, "ECONT");
    std::memset(member.classCode, ' ', kCodeLength);
    std::memset(member.courseCode, ' ', kCodeLength);
    // The new subject goes directly below the head, so the latest choice stands first and the
    // earlier ones move down a row.
    OpenRow(t, n + 1);
    t.At(n + 1) = member;
    ++t.At(n).chosenCount;
    t.At(n).totalUnits += UnitsOfSubjectRow(subjectRow);
    t.Touch();
    RequestRelink();
    return 0;
}

// r is a table row, not the subject's ordinal. subjectRow must be the row of that same subject,
// because the units to subtract are taken from it without comparing codes.
int DeleteStudentSubject(int n, int r, int subjectRow) {
    const RowOrderScope scope;
    const auto t = StudentTable();
    if (!t.IsPosition(n) || !IsStudentHead(t.At(n)) || r <= n ||
        r >= n + BlockLength(t, n, IsStudentContRow)) {
        return -1;
    }
    TableDeleteRows(t, r, 1);
    if (t.At(n).chosenCount > 0) --t.At(n).chosenCount;
    t.At(n).totalUnits -= UnitsOfSubjectRow(subjectRow);
    RequestRelink();
    return 0;
}

// Gives the 1-based row, where GetNthStudentPos gives the same place counted from 0.
int GetNthStudentIndex(int n) {
    return TableNthHead(StudentTable(), n, IsStudentHead);
}

int GetNthStudentPos(int n) {
    const int row = n >= 1 ? TableNthHead(StudentTable(), n, IsStudentHead) : 0;
    return row > 0 ? row - 1 : -1;
}

int IsStudentCodeUsed(const char* code) {
    return TableIsCodeUsed(StudentTable(), code);
}

int SortStudents(int key, int order) {
    const RowOrderScope scope;
    if (key < 0 || key > 6) return 0;
    return BlockSort(
        StudentTable(), order, IsStudentHead, IsStudentContRow,
        [key](const StudentRec& a, const StudentRec& b) { return CompareStudentHeads(a, b, key); });
}

// Takes the rows as given; MoveStudent is the one that first steps back from a chosen subject to
// its head.
int MoveStudentBlock(int to, int from) {
    const RowOrderScope scope;
    return BlockMove(StudentTable(), to, from, IsStudentContRow);
}

int SwapStudentWithNext(int n) {
    const RowOrderScope scope;
    return SwapWithNextBlock(StudentTable(), n, 1, IsStudentHead);
}

int MoveStudent(int from, int to) {
    const RowOrderScope scope;
    const auto t = StudentTable();
    if (!t.IsPosition(from) || to < 1 || to > t.count + 1) return -1;
    const int head = HeadOfRow(from);
    const int length = BlockLength(t, head, IsStudentContRow);
    // A target among another student's chosen subjects means before that student.
    const int target = to <= t.count ? HeadOfRow(to) : to;
    // The block's own rows and the row just after it mean no move: for a head at 4 with length 3,
    // targets 4 to 7 change nothing.
    if (target >= head && target <= head + length) return 0;
    StudentRec* first = t.rows + head - 1;
    StudentRec* last = first + length;
    if (target < head) {
        std::rotate(t.rows + target - 1, first, last);
    } else {
        // Moving down, the rows between slide up and the block ends just before the target: rows
        // 1-3 sent to 6 land in 3-5, and the old rows 4-5 become 1-2.
        std::rotate(first, last, t.rows + target - 1);
    }
    t.Touch();
    return 0;
}

// Compares each pair of chosen subjects within one group. A negative mask means the subject is no
// member there. Masks 3 and 2 share a bit and clash; 1 and 2 do not.
int CheckStudentChoices(int head) {
    const auto t = StudentTable();
    const int n = head + 1;
    if (!t.IsPosition(n) || !IsStudentHead(t.At(n))) return 1;
    const int rows = BlockLength(t, n, IsStudentContRow);
    const bool clash = AnyGroupClash([&](int group) {
        for (int j = n + 1; j < n + rows; ++j) {
            const int a = FrameMaskOfMember(group, t.At(j).chosenSubjectCode);
            if (a < 0) continue;
            for (int k = j + 1; k < n + rows; ++k) {
                const int b = FrameMaskOfMember(group, t.At(k).chosenSubjectCode);
                if (b >= 0 && (a & b) != 0) return true;
            }
        }
        return false;
    });
    return clash ? 0 : 1;
}

// Looks for a clash that involves subject k. mine is its mask and others joins the masks of the
// remaining choices: with mine 3 and others 2 the result is 0, whichever comes first. Two other
// subjects that both have mask 1 do not count against a k with mask 2.
int CheckStudentChoiceClash(int head, int k) {
    const auto t = StudentTable();
    const int n = head + 1;
    if (!t.IsPosition(n) || !IsStudentHead(t.At(n))) return 1;
    const int rows = BlockLength(t, n, IsStudentContRow);
    const bool clash = AnyGroupClash([&](int group) {
        int others = 0, seen = 0, mine = 0;
        for (int m = group + 1; m <= g_electiveGroupCount; ++m) {
            const ElectiveGroupRec& member = g_electiveGroups[m - 1];
            // A group's members end at the first row that is not a continuation row.
            if (!IsElectiveGroupContRow(member)) break;
            for (int j = 1; j < rows; ++j) {
                if (!CodesEqual(t.At(n + j).chosenSubjectCode, member.memberSubjectCode)) continue;
                const int d = member.frameMask;
                if (j == k) {
                    mine = d;
                } else {
                    others |= d;
                }
                if ((d & seen) != 0 && (mine & others) != 0) return true;
                // Added after the test, so a member's mask does not meet its own bits.
                seen |= d;
            }
        }
        return false;
    });
    return clash ? 0 : 1;
}

}  // namespace kvr
