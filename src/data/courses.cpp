/*
 * Keeps the course table in the order its users rely on: a head, its member rows directly below
 * it, and the none course at the end. Row numbers are plain positions in that table, so numbers
 * obtained before an insertion, deletion, sort or move may no longer fit afterwards. Most changing
 * functions check the position, let the table helpers move the rows and hand the result through
 * KeepNoneLast. Deleting a course and adding or removing a subject also request a relink, and the
 * last two keep the head's member count in step.
 */
#include "data/courses.h"

#include <algorithm>
#include <cstring>

#include "base/fixed_field.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/new_code.h"
#include "data/rebuild_requests.h"
#include "data/row_delete_watch.h"
#include "data/student_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

namespace {

// The none course counts as a head too, so functions that must spare it test IsNoneCourse as well.
bool IsHead(const CourseRec& rec) {
    return !IsCourseContRow(rec);
}

bool IsSortableHead(const CourseRec& rec) {
    return IsHead(rec) && !IsNoneCourse(rec);
}

void MakeNoneCourse(CourseRec* rec) {
    *rec = CourseRec{};
    SetNoneCode(rec->code, 'Q');
    CopyTextDbcsSafe(rec->name, "         ＊         ", sizeof rec->name);
    std::memset(rec->memberSubjectCode, ' ', kCodeLength);
}

int NoneCourseRow() {
    const auto t = CourseTable();
    for (int n = 1; n <= t.count && t.rows != nullptr; ++n) {
        if (IsNoneCourse(t.At(n))) return n;
    }
    return -1;
}

// Every change ends here: the none course back at the end, if there is one.
int KeepNoneLast(int result) {
    MoveNoneCourseLast();
    return result;
}

}  // namespace

bool IsCourseContRow(const CourseRec& rec) {
    return HasMarker(rec.code, "QCONT");
}

bool IsNoneCourse(const CourseRec& rec) {
    return IsNoneCode(rec.code, 'Q');
}

int GetCourseRec(int n, CourseRec* out) {
    return TableGet(CourseTable(), n, out);
}

int SetCourseRec(int n, const CourseRec& rec) {
    const auto t = CourseTable();
    // Students without a course refer to the one none course: it may be
    // neither overwritten by a course nor doubled by one.
    const int none = NoneCourseRow();
    // With the none course at row 5, a course written to row 5 and the none course written to row
    // 3 are both refused, while the none course may be written to row 5 again. A position outside
    // the table is left to TableSet.
    if (t.IsPosition(n) && none > 0 && (n == none) != IsNoneCourse(rec)) return -1;
    return KeepNoneLast(TableSet(t, n, rec));
}

int AppendCourse(const CourseRec& rec) {
    if (IsNoneCourse(rec) && NoneCourseRow() > 0) return -1;
    // An appended course lands below the none course at first: with that one at row 5 the new row
    // is 6, and the move turns them into 6 and 5.
    return KeepNoneLast(TableAppend(CourseTable(), rec));
}

int DeleteCourse(int head) {
    const RowOrderScope scope;
    const auto t = CourseTable();
    const int n = head + 1;
    if (!t.IsPosition(n) || !IsHead(t.At(n)) || IsNoneCourse(t.At(n))) return -1;
    // Taking rows out leaves the others in their order, so the none course stays last without
    // KeepNoneLast.
    const int removed = TableDeleteBlock(t, n, IsCourseContRow);
    RequestRelink();
    return removed;
}

int InsertCourseSubject(int n, int subjectRow) {
    const RowOrderScope scope;
    const auto t = CourseTable();
    // Once the none course is moved back last, a member below it would
    // belong to the course before it.
    if (!t.IsPosition(n) || !IsHead(t.At(n)) || IsNoneCourse(t.At(n)) || t.count >= t.capacity) {
        return -1;
    }
    CourseRec member{};
    CopyCode(member.code, "QCONT");
    std::memset(member.name, ' ', sizeof member.name);
    member.subjectRow = subjectRow;
    CopySubjectCodeOfRow(member.memberSubjectCode, subjectRow);
    // The row opens directly under the head, so the newest subject stands first among the members.
    OpenRow(t, n + 1);
    t.At(n + 1) = member;
    ++t.At(n).memberCount;
    t.Touch();
    RequestRelink();
    return KeepNoneLast(0);
}

int DeleteCourseSubject(int n, int r) {
    const RowOrderScope scope;
    const auto t = CourseTable();
    // The block length counts from the head: with a head at row 4 and a length of 3, r may be 5 or
    // 6.
    if (!t.IsPosition(n) || !IsHead(t.At(n)) || r <= n ||
        r >= n + BlockLength(t, n, IsCourseContRow)) {
        return -1;
    }
    TableDeleteRows(t, r, 1);
    // A head whose stored count is already 0 keeps it, so the count never turns negative here.
    if (t.At(n).memberCount > 0) --t.At(n).memberCount;
    RequestRelink();
    return KeepNoneLast(0);
}

int GetNthCourseIndex(int n) {
    return TableNthHead(CourseTable(), n, IsHead);
}

int FindCourseByCode(const char* code, int n) {
    const auto t = CourseTable();
    const int rows = std::min(n, t.count);
    for (int row = 1; row <= rows && t.rows != nullptr; ++row) {
        if (CodesEqual(t.At(row).code, code)) return row;
    }
    return -1;
}

// DeleteCourse does not change the students, so moving them to the none course is a separate step
// for the caller. Returns 0 even when no student had the code; the modified flag is set only when
// one did.
int ClearCourseRefs(const char* code) {
    for (int n = 0; n < g_studentCount && g_students != nullptr; ++n) {
        StudentRec& student = g_students[n];
        if (HasMarker(student.code, "ECONT") || !CodesEqual(student.courseCode, code)) continue;
        SetNoneCode(student.courseCode, 'Q');
        g_studentsModified = 1;
    }
    return 0;
}

int EnsureNoneCourse() {
    if (NoneCourseRow() > 0) return 0;
    CourseRec none;
    MakeNoneCourse(&none);
    return TableAppend(CourseTable(), none);
}

int MoveNoneCourseLast() {
    const auto t = CourseTable();
    if (t.count <= 0 || t.rows == nullptr) return -1;
    const int row = NoneCourseRow();
    if (row < 0) return -1;
    if (row == t.count) return 0;
    // With the none course at row 3 of 5, rows 4 and 5 move up to 3 and 4 and it lands at 5. The
    // others keep their order, so members stay under their heads.
    std::rotate(t.rows + row - 1, t.rows + row, t.rows + t.count);
    t.Touch();
    return 0;
}

int SortCourses(int key, int order) {
    const RowOrderScope scope;
    if (key != 0 && key != 1) return -1;
    const int result = BlockSort(CourseTable(), order, IsSortableHead, IsCourseContRow,
                                 [key](const CourseRec& a, const CourseRec& b) {
                                     // Names compare by the values of their first 8 bytes only;
                                     // names that differ later count as equal.
                                     return key == 0 ? std::memcmp(a.name, b.name, 8)
                                                     : a.memberCount - b.memberCount;
                                 });
    return KeepNoneLast(result);
}

int MoveCourseBlock(int to, int from) {
    const RowOrderScope scope;
    return KeepNoneLast(BlockMove(CourseTable(), to, from, IsCourseContRow));
}

int SwapCourseWithNext(int n) {
    const RowOrderScope scope;
    return KeepNoneLast(SwapWithNextBlock(
        CourseTable(), n, 2, [](const CourseRec& rec) { return !HasMarker(rec.code, "QCON"); }));
}

int MakeNewCourseCode(char* code) {
    char highest[kCodeLength];
    std::memcpy(highest, "Q000000000", kCodeLength);
    for (int n = 1; n <= g_courseCount && g_courses != nullptr; ++n) {
        const CourseRec& rec = g_courses[n - 1];
        // Skipping codes from "Q999999999" up keeps the none course from becoming the highest
        // code, which would leave no number after it.
        if (!IsHead(rec) || CompareCodes(rec.code, "Q999999999") >= 0) continue;
        if (CompareCodes(rec.code, highest) > 0) std::memcpy(highest, rec.code, kCodeLength);
    }
    const NewCodeSearch search{
        'Q', [](const char* candidate) { return FindCourseByCode(candidate, g_courseCount) > 0; }};
    search.After(code, highest);
    return 0;
}

}  // namespace kvr
