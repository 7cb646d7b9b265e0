/*
 * Keeps the subject table, in which a subject is a block: a head row and the "LCONT" rows that
 * follow it. Positions count from 1. Moves and sorts shift whole blocks and find their length from
 * the markers, while DeleteSubject goes by the head's rowCount, so the two must agree. New
 * subjects come from a subject name through AppendSubjectWithCode, and the sorts by name and
 * abbreviation look the texts up in the subject-name table.
 */
#include "data/subjects.h"

#include <algorithm>
#include <cstring>

#include "data/code.h"
#include "data/code_indexes.h"
#include "data/elective_groups.h"
#include "data/rebuild_requests.h"
#include "data/row_delete_watch.h"
#include "data/special_subject_rec.h"
#include "data/structure_kinds.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

namespace {

bool IsSubjectHeadRec(const SubjectRec& rec) {
    return !IsSubjectContRow(rec);
}

// Negative, zero or positive as a sorts before, with or after b. Only the leading bytes count:
// names that differ from the ninth byte on are equal, as are abbreviations from the fourth. The
// buffers still need 20 bytes, because GetSubjectNameText writes the full name. Key 2 does not
// belong here; SortSubjects sends it to the sort by subject area.
int CompareSubjectHeads(const SubjectRec& a, const SubjectRec& b, int key) {
    char na[20], nb[20];
    switch (key) {
        case 0:
            GetSubjectNameText(a.subjectNameCode, na);
            GetSubjectNameText(b.subjectNameCode, nb);
            return std::memcmp(na, nb, 8);
        case 1:
            GetSubjectNameAbbrev(a.subjectNameCode, na);
            GetSubjectNameAbbrev(b.subjectNameCode, nb);
            return std::memcmp(na, nb, 3);
        case 3:
            return CompareByDictName(a.teacherCode, b.teacherCode, 8);
        case 4:
            return CompareByDictName(a.roomCode, b.roomCode, 8);
        case 5:
            return a.classCount - b.classCount;
        case 6:
            return a.consecutiveLength - b.consecutiveLength;
        case 7:
            return a.units - b.units;
        default:
            return a.attribute - b.attribute;
    }
}

const char* HeadCodeField(const SubjectRec& rec, int field) {
    switch (field) {
        case 1:
            return rec.subjectNameCode;
        case 2:
            return rec.subjectAreaCode;
        case 3:
            return rec.teacherCode;
        default:
            return rec.roomCode;
    }
}

int BlockRows(int head) {
    return BlockLength(SubjectTable(), head, IsSubjectContRow);
}

}  // namespace

bool IsSubjectContRow(const SubjectRec& rec) {
    return HasMarker(rec.code, "LCONT");
}

int GetSubjectRec(int n, SubjectRec* out, int headsOnly) {
    const auto t = SubjectTable();
    if (n < 1 || n > t.count || t.rows == nullptr) return -1;
    if (headsOnly == 0) return TableGet(t, n, out);
    // Here n counts heads, not rows: with heads at rows 1 and 4, n = 2 reads row 4. The caller's
    // record is written only if there is such a head.
    const int row = TableNthHead(t, n, IsSubjectHeadRec);
    if (row > 0) *out = t.At(row);
    return 0;
}

int GetSubjectByCode(const char* code, SubjectRec* out) {
    const int row = FindSubjectByCode(code);
    if (row < 0) return -1;
    *out = g_subjects[row - 1];
    return 0;
}

int FindSubjectByCode(const char* code) {
    return TableFindByCode(SubjectTable(), code);
}

int SetSubjectRec(int n, const SubjectRec& rec) {
    return TableSet(SubjectTable(), n, rec);
}

int AppendSubject(const SubjectRec& rec) {
    return TableAppend(SubjectTable(), rec);
}

int DeleteSubject(int n) {
    const RowOrderScope scope;
    const auto t = SubjectTable();
    if (!t.IsPosition(n)) return -1;
    // Keeps the count inside the table: at n = 9 of 10 rows, a rowCount of 5 removes 2 rows. A
    // rowCount of 0 still removes the row itself. The position check above keeps the upper bound
    // at 1 or more, which std::clamp needs.
    const int rows = std::clamp(t.At(n).rowCount, 1, t.count - n + 1);
    TableDeleteRows(t, n, rows);
    RequestFullRebuild();
    return rows;
}

int GetNthSubjectIndex(int n) {
    return TableNthHead(SubjectTable(), n, IsSubjectHeadRec);
}

// Counts rows whose mark is 1 and does not ask whether they are heads.
int GetNthMarkedSubject(int n) {
    return TableNthHead(SubjectTable(), n, [](const SubjectRec& r) { return r.mark == 1; });
}

// Counts the rows that carry the teacher but returns the head of their block, or 0 when there are
// fewer than n. With heads at 1 and 4 and the teacher in rows 2 and 4, n = 1 gives 1 and n = 2
// gives 4. A teacher entered twice in one block counts twice.
int GetNthSubjectOfTeacher(int n, int teacher) {
    const auto t = SubjectTable();
    int seen = 0;
    int head = 0;
    for (int row = 1; row <= t.count; ++row) {
        if (IsSubjectHeadRec(t.At(row))) head = row;
        if (head > 0 && t.At(row).teacherIndex == teacher && ++seen == n) return head;
    }
    return 0;
}

void MakeSubjectContRow(SubjectRec* rec) {
    *rec = SubjectRec{};
    CopyCode(rec->code, "LCONT");
    std::memset(rec->subjectNameCode, ' ', kCodeLength);
    std::memset(rec->subjectAreaCode, ' ', kCodeLength);
    SetNoneCode(rec->teacherCode, 'T');
    SetNoneCode(rec->roomCode, 'R');
    // Linked last, when the teacher and room codes are in place.
    LinkSubjectRow(rec);
}

int AppendSubjectWithCode(const char* code, const SubjectNameRec& name, SubjectRec* buffer) {
    *buffer = SubjectRec{};
    std::memcpy(buffer->code, code, kCodeLength);
    std::memcpy(buffer->subjectNameCode, name.code, kCodeLength);
    SetNoneCode(buffer->subjectAreaCode, 'S');
    SetNoneCode(buffer->teacherCode, 'T');
    SetNoneCode(buffer->roomCode, 'R');
    // The head is itself a teacher row: three teachers make a head and two "LCONT" rows, and zero
    // teachers still make a head. The loop below therefore starts at 2.
    buffer->rowCount = std::max(name.teachers, 1);
    LinkSubjectRow(buffer);
    buffer->classCount = 1;
    buffer->consecutiveLength = 1;
    buffer->units = name.units;
    AppendSubject(*buffer);
    for (int k = 2; k <= name.teachers; ++k) {
        SubjectRec cont;
        MakeSubjectContRow(&cont);
        AppendSubject(cont);
    }
    return 0;
}

int MoveSubjectBlock(int to, int from) {
    const RowOrderScope scope;
    return BlockMove(SubjectTable(), to, from, IsSubjectContRow);
}

int SortSubjects(int key, int order) {
    const RowOrderScope scope;
    if (key < 0 || key > 8) return -1;
    if (g_subjectCount < 2) return 0;
    if (key == 2) {
        if (order != 0 && order != 1) return 0;
        return SortSubjectsBySubjectArea(order);
    }
    return BlockSort(
        SubjectTable(), order, IsSubjectHeadRec, IsSubjectContRow,
        [key](const SubjectRec& a, const SubjectRec& b) { return CompareSubjectHeads(a, b, key); });
}

int SortSubjectsBySubjectArea(int descending) {
    const RowOrderScope scope;
    const auto t = SubjectTable();
    // The next block found goes to this row; the rows before it are already in order.
    int point = 1;
    const int first = descending ? g_subjectAreaCount : 1;
    // Descending stops at area 2, since the blocks of area 1 are left behind the others without a
    // move.
    const int last = descending ? 2 : g_subjectAreaCount;
    const int step = descending ? -1 : 1;
    for (int a = first; descending ? a >= last : a <= last; a += step) {
        const char* area = g_subjectAreas[a - 1].code;
        for (int row = point; row <= t.count; ++row) {
            if (!IsSubjectHeadRec(t.At(row)) || !CodesEqual(t.At(row).subjectAreaCode, area))
                continue;
            const int rows = BlockRows(row);
            // Brings the block forward and shifts the rows between behind it, keeping their order.
            // With point 1 and a block in rows 4 and 5, the rows become 4, 5, 1, 2, 3 and point
            // becomes 3.
            if (row != point)
                std::rotate(t.rows + point - 1, t.rows + row - 1, t.rows + row - 1 + rows);
            point += rows;
            // The loop's own increment then goes on at the new point, behind the block just
            // placed.
            row = point - 1;
        }
    }
    // The rotations work on the raw rows, past the table helpers, so the table is touched here.
    t.Touch();
    return 0;
}

int SortSubjectsByCodeField(int field) {
    const RowOrderScope scope;
    // Raised before the field is checked, so an unknown field raises it too.
    RaiseRebuildNeeded(2);
    if (field < 1 || field > 5) return 0;
    const auto t = SubjectTable();
    // Key 5 orders by the elective group whose member the subject is; a
    // subject of no group (-1) comes first.
    const auto compare = [&t, field](int i, int k) {
        // GetElectiveGroupOfSubject counts rows from 0, the table from 1.
        if (field == 5) return GetElectiveGroupOfSubject(i - 1) - GetElectiveGroupOfSubject(k - 1);
        return CompareCodes(HeadCodeField(t.At(i), field), HeadCodeField(t.At(k), field));
    };
    for (int i = 1; i < t.count; ++i) {
        for (int k = i + 1; k <= t.count; ++k) {
            // Tested anew for each pair, because an exchange of blocks of unequal length changes
            // which rows are heads.
            if (!IsSubjectHeadRec(t.At(i)) || !IsSubjectHeadRec(t.At(k))) continue;
            if (compare(i, k) <= 0) continue;
            // Exchange the blocks at i and k; the rows between them shift.
            const int li = BlockRows(i);
            const int lk = BlockRows(k);
            // Both lengths are taken before the rows move. For rows A a B b C with i = 1 and k =
            // 5, the first rotation gives C A a B b and the second C B b A a.
            std::rotate(t.rows + i - 1, t.rows + k - 1, t.rows + k - 1 + lk);
            std::rotate(t.rows + i - 1 + lk, t.rows + i - 1 + lk + li, t.rows + k - 1 + lk);
            t.Touch();
        }
    }
    return 0;
}

int ResetWeekTwoExtraHours() {
    for (int n = 0; n < g_subjectCount; ++n) g_subjects[n].extraWeek2Hours = 0;
    for (int n = 0; n < g_specialSubjectCount; ++n) g_specialSubjects[n].extraWeek2Hours = 0;
    // The hours are cleared directly in the rows, so both modified flags are set by hand, even if
    // nothing was there to clear.
    g_subjectsModified = 1;
    g_specialSubjectsModified = 1;
    return 0;
}

// The code is copied without a terminator, and a continuation row gives its "LCONT" code. The
// pointer returned leads into the table itself, so it shows another row once rows are moved or
// deleted. A row outside the table gives blanks and null.
const SubjectRec* CopySubjectCodeOfRow(char* code, int row) {
    if (g_subjects == nullptr || row < 1 || row > g_subjectCount) {
        std::memset(code, ' ', kCodeLength);
        return nullptr;
    }
    std::memcpy(code, g_subjects[row - 1].code, kCodeLength);
    return &g_subjects[row - 1];
}

}  // namespace kvr
