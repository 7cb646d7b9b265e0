/*
 * Looks up, edits, sorts and moves rows of the special-subject table, where JCONT member rows
 * follow their head. Row numbers are 1-based, so direct access to the arrays subtracts one.
 * Functions that insert, delete, sort or move rows hold a RowOrderScope throughout, and successful
 * inserts and deletes end with RequestRelink. A head's memberCount must agree with the JCONT rows
 * below it: deletion goes by the count, while searching and counting members go by the markers.
 */
#include "data/special_subjects.h"

#include <algorithm>
#include <cstring>

#include "data/code.h"
#include "data/rebuild_requests.h"
#include "data/row_delete_watch.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

namespace {

// Elective heads marked JX pass as regular too; GetNthSpecialSubjectOfTeacher excludes them
// itself.
bool IsRegularHead(const SpecialSubjectRec& rec) {
    return !IsSpecialSubjectContRow(rec) && !IsSplitLessonRow(rec);
}

// A regular head carries its members and its split-lesson rows with theirs.
bool TravelsWithHead(const SpecialSubjectRec& rec) {
    return IsSpecialSubjectContRow(rec) || IsSplitLessonRow(rec);
}

// Text is compared over the full field width, which needs no terminator. The default case serves
// key 6, as SortSpecialSubjects refuses keys outside 0 to 6.
int CompareHeads(const SpecialSubjectRec& a, const SpecialSubjectRec& b, int key) {
    switch (key) {
        case 0:
            return std::memcmp(a.name, b.name, 8);
        case 1:
            return std::memcmp(a.abbreviation, b.abbreviation, 5);
        case 2:
            return a.memberCount - b.memberCount;
        case 3:
            return a.classCount - b.classCount;
        case 4:
            return a.consecutiveLength - b.consecutiveLength;
        case 5:
            return a.hours - b.hours;
        default:
            return a.attribute - b.attribute;
    }
}

// Whether a member row below head names a subject with a row of the teacher.
bool HasMemberTaughtBy(int head, int teacher) {
    for (int m = head + 1; m <= g_specialSubjectCount; ++m) {
        const SpecialSubjectRec& member = g_specialSubjects[m - 1];
        if (!IsSpecialSubjectContRow(member)) break;
        const int subject = member.memberSubject;
        // Skips a missing subject (-1) or a row beyond the table, which would index outside
        // g_subjects.
        if (subject < 1 || subject > g_subjectCount) continue;
        // A subject's further teachers have rows of their own below it: subject 5 with a block
        // length of 3 checks rows 5, 6 and 7.
        const int rows = BlockLength(SubjectTable(), subject, IsSubjectContRow);
        for (int r = subject; r < subject + rows; ++r) {
            if (g_subjects[r - 1].teacherIndex == teacher) return true;
        }
    }
    return false;
}

template <class IsHead>
int NthOfTeacher(int n, int teacher, IsHead isHead) {
    int seen = 0;
    for (int row = 1; row <= g_specialSubjectCount; ++row) {
        // The counter goes up only after both other tests hold, so n = 2 gives the second matching
        // row. With n below 1 nothing matches and the result is 0.
        if (isHead(g_specialSubjects[row - 1]) && HasMemberTaughtBy(row, teacher) && ++seen == n) {
            return row;
        }
    }
    return 0;
}

}  // namespace

int GetNthSpecialSubjectOfTeacher(int n, int teacher) {
    return NthOfTeacher(n, teacher, [](const SpecialSubjectRec& rec) {
        return IsRegularHead(rec) && !HasMarker(rec.code, "JX");
    });
}

int GetNthJsSpecialSubjectOfTeacher(int n, int teacher) {
    return NthOfTeacher(n, teacher, IsSplitLessonRow);
}

bool IsSpecialSubjectContRow(const SpecialSubjectRec& rec) {
    return HasMarker(rec.code, "JCONT");
}

bool IsSplitLessonRow(const SpecialSubjectRec& rec) {
    return HasMarker(rec.code, "JS");
}

int GetSpecialSubjectRec(int n, SpecialSubjectRec* out) {
    return TableGet(SpecialSubjectTable(), n, out);
}
int SetSpecialSubjectRec(int n, const SpecialSubjectRec& rec) {
    return TableSet(SpecialSubjectTable(), n, rec);
}
int AppendSpecialSubject(const SpecialSubjectRec& rec) {
    return TableAppend(SpecialSubjectTable(), rec);
}
int GetSpecialSubjectByCode(const char* code, SpecialSubjectRec* out) {
    const int row = FindSpecialSubjectByCode(code);
    // On this path out is left untouched.
    if (row < 0) return -1;
    *out = g_specialSubjects[row - 1];
    return 0;
}
int FindSpecialSubjectByCode(const char* code) {
    return TableFindByCode(SpecialSubjectTable(), code);
}

int DeleteSpecialSubject(int n) {
    const RowOrderScope scope;
    const auto t = SpecialSubjectTable();
    if (!t.IsPosition(n)) return -1;
    // The head plus its members, held within the table: n = 9 of 10 rows with a memberCount of 5
    // gives 2 rows, not 6. The lower bound removes at least the head.
    const int rows = std::clamp(t.At(n).memberCount + 1, 1, t.count - n + 1);
    TableDeleteRows(t, n, rows);
    RequestRelink();
    return rows;
}

int InsertSpecialSubjectMember(int n, int subjectRow) {
    const RowOrderScope scope;
    const auto t = SpecialSubjectTable();
    // A bad position or a full table is refused before any row changes.
    if (!t.IsPosition(n) || t.count >= t.capacity) return -1;
    SpecialSubjectRec member{};
    CopyCode(member.code, "JCONT");
    std::memset(member.name, ' ', sizeof member.name);
    std::memset(member.abbreviation, ' ', sizeof member.abbreviation);
    member.memberSubject = subjectRow;
    CopySubjectCodeOfRow(member.memberSubjectCode, subjectRow);
    // The gap must be opened before the write, or the row at n + 1 would be lost. The new member
    // lands directly below the head, ahead of the existing members.
    OpenRow(t, n + 1);
    t.At(n + 1) = member;
    ++t.At(n).memberCount;
    t.Touch();
    RequestRelink();
    return 0;
}

int DeleteSpecialSubjectMember(int n, int row) {
    const RowOrderScope scope;
    const auto t = SpecialSubjectTable();
    // Checks only that row lies below n within the table. The caller must pass one of n's own
    // members, as n's count goes down in any case.
    if (!t.IsPosition(n) || row <= n || row > t.count) return -1;
    TableDeleteRows(t, row, 1);
    --t.At(n).memberCount;
    RequestRelink();
    return 0;
}

int GetNthSpecialSubjectIndex(int n) {
    return TableNthHead(SpecialSubjectTable(), n, IsRegularHead);
}

int GetNthJsSpecialSubjectIndex(int n) {
    return TableNthHead(SpecialSubjectTable(), n, IsSplitLessonRow);
}

int CountSpecialSubjectMembers(int n) {
    const auto t = SpecialSubjectTable();
    if (!t.IsPosition(n)) return -1;
    // The block length includes the row n itself, hence the minus one; 0 means no members and -1 a
    // bad position.
    return BlockLength(t, n, IsSpecialSubjectContRow) - 1;
}

int IsElectiveSpecialSubject(int n) {
    const auto t = SpecialSubjectTable();
    return t.IsPosition(n) && HasMarker(t.At(n).code, "JX") ? 1 : 0;
}

int SortSpecialSubjects(int key, int order) {
    const RowOrderScope scope;
    if (key < 0 || key > 6) return -1;
    // Only regular heads are compared; the rows that TravelsWithHead accepts move with the head
    // above them.
    return BlockSort(SpecialSubjectTable(), order, IsRegularHead, TravelsWithHead,
                     [key](const SpecialSubjectRec& a, const SpecialSubjectRec& b) {
                         return CompareHeads(a, b, key);
                     });
}

int MoveSpecialSubjectBlock(int to, int from) {
    const RowOrderScope scope;
    // Uses the same rule as the sort, so a moved head keeps its members and split-lesson rows.
    return BlockMove(SpecialSubjectTable(), to, from, TravelsWithHead);
}

}  // namespace kvr
