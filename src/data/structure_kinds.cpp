/*
 * Keeps the tables of grades, meetings and subject areas, whose records are a bare code, and tells
 * whether a duty code is in use. The public functions hand their table view, and its attribute
 * grid where there is one, to a few shared templates, so the kinds differ mainly in what they
 * pass. Sorting compares dictionary names or abbreviations, or looks at the record's grid row.
 * Calls that reorder or remove rows open a RowOrderScope first. Grades need one more step: events
 * mark them by position, so a delete, swap or sort of grades also carries the events along.
 */
#include "data/structure_kinds.h"

#include <cstring>
#include <string>
#include <vector>

#include "data/code.h"
#include "data/duty_rec.h"
#include "data/entity_rows.h"
#include "data/event_file.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/piece_links.h"
#include "data/row_delete_watch.h"
#include "data/subject_area_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

namespace {

// The entry of a code, blanks when it has none (a linear search: the keys of
// the sorts need no sorted dictionary).
const NameDictEntry* EntryOf(const char* code) {
    // The search yields a 0-based index, negative when the code has no entry. The pointer leads
    // into the dictionary itself, so use it before the dictionary changes.
    const int at = FindNameDictEntry(code, g_nameDictCount);
    return at >= 0 ? &g_nameDict[at] : nullptr;
}

// Compares raw bytes as unsigned values. A zero byte does not end the comparison, so both sides
// must hold at least the given number of bytes.
int CompareFields(const char* a, const char* b, int bytes) {
    return std::memcmp(a, b, static_cast<std::size_t>(bytes));
}

// Copies kCodeLength bytes and adds no terminator. Rows count from 1; a bad row or a null buffer
// gives -1 with nothing copied.
template <class Rec>
int GetCode(const TableView<Rec>& t, int n, char* code) {
    if (!t.IsPosition(n) || code == nullptr) return -1;
    std::memcpy(code, t.At(n).code, kCodeLength);
    return 0;
}

template <class Rec>
int SetCode(const TableView<Rec>& t, int n, const char* code) {
    if (!t.IsPosition(n) || code == nullptr) return -1;
    std::memcpy(t.At(n).code, code, kCodeLength);
    t.Touch();
    return 0;
}

// The record starts zeroed and then takes kCodeLength bytes, so a shorter code must come padded to
// that length.
template <class Rec>
int AppendCode(const TableView<Rec>& t, const char* code, GridList grids = {}) {
    Rec rec{};
    std::memcpy(rec.code, code, kCodeLength);
    return TableAppend(t, rec, grids);
}

// Sorts a code-only table by key 0 name, 1 abbreviation, or key 2 (when the
// kind has it) whether the record's grid row holds a blocked time. The grid
// rows travel with the records, so a record's row is found by its place.
template <class Rec, class Blocked>
int SortCodeTable(const TableView<Rec>& t, int key, int order, int keys, int* grid,
                  Blocked blocked) {
    if (key < 0 || key >= keys) return -1;
    return ExchangeSort(t, order,
                        [&t, key, blocked](const Rec& a, const Rec& b) {
                            if (key == 0) return CompareByDictName(a.code, b.code, 8);
                            if (key == 1) return CompareByDictAbbrev(a.code, b.code, 3);
                            // The row comes from the record's address, so a and b must be the
                            // table's own records and not copies: the record at t.rows + 4 is row
                            // 5.
                            const int rowA = static_cast<int>(&a - t.rows) + 1;
                            const int rowB = static_cast<int>(&b - t.rows) + 1;
                            // A blocked row counts 1 and a free one 0, so free against blocked
                            // gives 0 - 1 = -1 and the free row compares lower.
                            return (blocked(rowA) ? 1 : 0) - (blocked(rowB) ? 1 : 0);
                        },
                        {grid});
}

}  // namespace

// bytes may be at most 10, the size of the blank buffer that replaces a missing name.
int CompareByDictName(const char* a, const char* b, int bytes) {
    char blank[10];
    std::memset(blank, ' ', sizeof blank);
    const NameDictEntry* ea = EntryOf(a);
    const NameDictEntry* eb = EntryOf(b);
    return CompareFields(ea != nullptr ? ea->name : blank, eb != nullptr ? eb->name : blank, bytes);
}

// Here the blank buffer limits bytes to 5.
int CompareByDictAbbrev(const char* a, const char* b, int bytes) {
    char blank[5];
    std::memset(blank, ' ', sizeof blank);
    const NameDictEntry* ea = EntryOf(a);
    const NameDictEntry* eb = EntryOf(b);
    return CompareFields(ea != nullptr ? ea->abbreviation : blank,
                         eb != nullptr ? eb->abbreviation : blank, bytes);
}

int GetGradeRec(int n, char* code) {
    return GetCode(GradeTable(), n, code);
}
int SetGradeRec(int n, const char* code) {
    return SetCode(GradeTable(), n, code);
}
int AppendGrade(const char* code) {
    return AppendCode(GradeTable(), code, {g_gradeAttrGrid});
}
// A refused delete returns before the events are touched; otherwise they would shift although the
// grades had not.
int DeleteGrade(int n) {
    const RowOrderScope scope;
    if (TableDeleteClearing(GradeTable(), n, {g_gradeAttrGrid}) != 0) return -1;
    g_attributesModified = 1;
    // Events mark grades by position, so theirs move with the table.
    RemoveGradeFromEvents(n);
    return 0;
}
int IsGradeCodeUsed(const char* code) {
    return TableIsCodeUsed(GradeTable(), code);
}
// The order must be noted before the swap, because FollowGradeOrder moves the events by comparing
// it with the order afterwards.
int SwapGrades(int a, int b) {
    const RowOrderScope scope;
    const std::vector<std::string> before = GradeOrder();
    const int result = SwapZeroBased(GradeTable(), a, b, {g_gradeAttrGrid});
    FollowGradeOrder(before);
    return result;
}
int SortGrades(int key, int order) {
    const RowOrderScope scope;
    const std::vector<std::string> before = GradeOrder();
    // Key 2 counts a row as blocked when it holds one of these listed values; other cell contents
    // do not matter.
    const int result = SortCodeTable(GradeTable(), key, order, 3, g_gradeAttrGrid, [](int row) {
        return RowHoldsAny(g_gradeAttrGrid, row, {-10, -21, -31, -41, -51, -61, -71, -76});
    });
    FollowGradeOrder(before);
    return result;
}
int AppendGradeWithCode(const char* code, GradeRec* buffer) {
    std::memcpy(buffer->code, code, kCodeLength);
    AppendGrade(code);
    return 0;
}

int IsDutyCodeUsed(const char* code) {
    return TableIsCodeUsed(DutyTable(), code);
}

int GetMeetingRec(int n, char* code) {
    return GetCode(MeetingTable(), n, code);
}
int SetMeetingRec(int n, const char* code) {
    return SetCode(MeetingTable(), n, code);
}
int AppendMeeting(const char* code) {
    return AppendCode(MeetingTable(), code, {g_meetingAttrGrid});
}
int DeleteMeeting(int n) {
    const RowOrderScope scope;
    if (TableDeleteClearing(MeetingTable(), n, {g_meetingAttrGrid}) != 0) return -1;
    g_attributesModified = 1;
    return 0;
}
int FindMeetingByCode(const char* code) {
    return TableFindByCode(MeetingTable(), code);
}
int IsMeetingCodeUsed(const char* code) {
    return TableIsCodeUsed(MeetingTable(), code);
}
int SwapMeetings(int a, int b) {
    const RowOrderScope scope;
    return SwapZeroBased(MeetingTable(), a, b, {g_meetingAttrGrid});
}
// Unlike the grades, a meeting's row counts as busy as soon as one cell of the cycle is not zero.
// Without a grid no row is busy, so key 2 finds the records equal.
int SortMeetings(int key, int order) {
    const RowOrderScope scope;
    return SortCodeTable(MeetingTable(), key, order, 3, g_meetingAttrGrid, [](int row) {
        if (g_meetingAttrGrid == nullptr) return false;
        const int* cells = CellsOfRow(g_meetingAttrGrid, row);
        for (int c = 0; c < g_cellsPerCycle; ++c) {
            if (cells[c] != 0) return true;
        }
        return false;
    });
}
int AppendMeetingWithCode(const char* code, MeetingRec* buffer) {
    std::memcpy(buffer->code, code, kCodeLength);
    AppendMeeting(code);
    return 0;
}

int SetSubjectAreaRec(int n, const char* code) {
    return SetCode(SubjectAreaTable(), n, code);
}
int AppendSubjectArea(const char* code) {
    return AppendCode(SubjectAreaTable(), code);
}
// Subject areas own no grid row, so there is nothing to clear and no attribute change to flag.
int DeleteSubjectArea(int n) {
    const RowOrderScope scope;
    return TableDelete(SubjectAreaTable(), n);
}
int FindSubjectAreaByCode(const char* code) {
    return TableFindByCode(SubjectAreaTable(), code);
}
int IsSubjectAreaCodeUsed(const char* code) {
    return TableIsCodeUsed(SubjectAreaTable(), code);
}
int SwapSubjectAreas(int a, int b) {
    const RowOrderScope scope;
    return SwapZeroBased(SubjectAreaTable(), a, b);
}
int SortSubjectAreas(int key, int order) {
    const RowOrderScope scope;
    // With two keys allowed, key 2 is refused with -1 before sorting, so the predicate here merely
    // fills the parameter.
    return SortCodeTable(SubjectAreaTable(), key, order, 2, nullptr, [](int) { return false; });
}
int AppendSubjectAreaWithCode(const char* code, SubjectAreaRec* buffer) {
    std::memcpy(buffer->code, code, kCodeLength);
    AppendSubjectArea(code);
    return 0;
}

}  // namespace kvr
