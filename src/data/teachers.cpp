/*
 * Implements the teacher operations on one GriddedTable that ties the records to the teacher
 * grids. Operations that reorder or remove rows open a RowOrderScope first. Sorting works either
 * by a numbered key in a chosen order or by a code field, ascending, and the last functions
 * resolve the codes stored in a teacher to row numbers.
 */
#include "data/teachers.h"

#include <cstring>

#include "data/classes.h"
#include "data/code.h"
#include "data/entity_rows.h"
#include "data/gridded_table.h"
#include "data/rebuild_requests.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "data/structure_kinds.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

constexpr GriddedTable<TeacherRec> kTeachers{
    TeacherTable, {&g_teacherGrid, &g_teacherCellCount, &g_teacherAttrGrid}};

// Works out the 1-based row from the address, so rec must be an element of g_teachers itself. A
// copy on the stack would give a meaningless row, which is why the comparisons take references.
int RowOf(const TeacherRec& rec) {
    return static_cast<int>(&rec - g_teachers) + 1;
}

int Blocked(const TeacherRec& rec) {
    return RowHoldsAny(g_teacherAttrGrid, RowOf(rec), {-9, -5}) ? 1 : 0;
}

int PartTime(const TeacherRec& rec) {
    return (rec.flags & kPartTimeTeacher) != 0 ? 1 : 0;
}

// Negative, 0 or positive, as the sort expects; the numeric keys simply subtract.
int CompareTeachers(const TeacherRec& a, const TeacherRec& b, int key) {
    switch (key) {
        case 0:
            return a.number - b.number;
        case 1:
            return CompareByDictName(a.code, b.code, 8);
        case 2:
            return CompareByDictAbbrev(a.code, b.code, 3);
        case 3:
            return CompareByDictName(a.subjectAreaCode, b.subjectAreaCode, 3);
        case 4:
            return CompareByDictName(a.homeroomClassCode, b.homeroomClassCode, 3);
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            // Keys 5-9 stand for the five meetings; key 7 compares meetingCodes[2].
            return CompareByDictName(a.meetingCodes[key - 5], b.meetingCodes[key - 5], 3);
        case 10:
            return a.consecutiveMax - b.consecutiveMax;
        case 11:
            return a.dailyMax - b.dailyMax;
        case 12:
            return a.weeklyLoad - b.weeklyLoad;
        case 13:
            return PartTime(a) - PartTime(b);
        default:
            // Reached with key 14, since SortTeachers refuses keys outside 0-14. Ascending order
            // puts teachers for whom Blocked gives 0 first.
            return Blocked(a) - Blocked(b);
    }
}

// Fields 6-10 are the meetings, so field 8 gives meetingCodes[2]. Fields 2 and 3 have no code and
// give nullptr, which makes the sort leave the rows alone.
const char* CodeField(const TeacherRec& rec, int field) {
    switch (field) {
        case 1:
            return rec.code;
        case 4:
            return rec.subjectAreaCode;
        case 5:
            return rec.homeroomClassCode;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return rec.meetingCodes[field - 6];
        default:
            return nullptr;
    }
}

}  // namespace

int GetTeacherRec(int n, TeacherRec* out) {
    return kTeachers.Get(n, out);
}
int SetTeacherRec(int n, const TeacherRec& rec) {
    return kTeachers.Set(n, rec);
}
int AppendTeacher(const TeacherRec& rec) {
    return kTeachers.Append(rec);
}
int DeleteTeacher(int n) {
    const RowOrderScope scope;
    // The vacated last rows keep their values until an append zeroes them.
    if (kTeachers.Delete(n) != 0) return -1;
    // The grid rows move up with the later records, so the attributes count as changed too.
    g_attributesModified = 1;
    RequestFullRebuild();
    return 0;
}
int FindTeacherByCode(const char* code) {
    return kTeachers.FindByCode(code);
}
int IsTeacherCodeUsed(const char* code) {
    return kTeachers.IsCodeUsed(code);
}
int SwapTeachers(int a, int b) {
    const RowOrderScope scope;
    return kTeachers.Swap(a, b);
}
int MoveTeacher(int from, int to) {
    const RowOrderScope scope;
    return kTeachers.Move(from, to);
}

int SortTeachers(int key, int order) {
    const RowOrderScope scope;
    if (key < 0 || key > 14) return -1;
    return kTeachers.Sort(order, [key](const TeacherRec& a, const TeacherRec& b) {
        return CompareTeachers(a, b, key);
    });
}

int SortTeachersByCodeField(int field) {
    const RowOrderScope scope;
    const auto t = TeacherTable();
    // Exchange sort in ascending order. Rows with equal codes are not exchanged with each other,
    // but can still change their relative order when other rows are swapped.
    for (int i = 1; i < t.count; ++i) {
        for (int k = i + 1; k <= t.count; ++k) {
            const char* a = CodeField(t.At(i), field);
            const char* b = CodeField(t.At(k), field);
            if (a != nullptr && CompareCodes(a, b) > 0) kTeachers.SwapRows(i, k);
        }
    }
    return 0;
}

int SortTeachersByCode(int field) {
    if (field < 1 || field > 10) return 0;
    SortTeachersByCodeField(field);
    // The relink, the modified flag and the rebuild level follow even when the sort moved nothing.
    RequestRelink();
    g_teachersModified = 1;
    RaiseRebuildNeeded(2);
    return 0;
}

int AppendTeacherWithCode(const char* code, TeacherRec* buffer) {
    // The record is built in the caller's buffer, which keeps it afterwards. availableCells,
    // assignedHours and dutyCodes are not set here, so they enter the table as the caller left
    // them.
    std::memcpy(buffer->code, code, kCodeLength);
    buffer->number = 0;
    SetNoneCode(buffer->subjectAreaCode, 'S');
    for (auto& meeting : buffer->meetingCodes) SetNoneCode(meeting, 'M');
    SetNoneCode(buffer->homeroomClassCode, 'C');
    buffer->consecutiveMax = g_defaultTeacherConsecutiveMax;
    buffer->dailyMax = g_defaultTeacherDailyMax;
    buffer->weeklyLoad = g_defaultTeacherWeeklyLoad;
    buffer->flags = 0;
    for (auto& s : buffer->supervision) s = 0;
    AppendTeacher(*buffer);
    return 0;
}

int GetTeacherHomeroomClass(int n) {
    if (g_teachers == nullptr || n < 1 || n > g_teacherCount) return 0;
    const char* code = g_teachers[n - 1].homeroomClassCode;
    // A teacher without a homeroom, a code that no class has and a row out of range all give 0, so
    // a positive result is a class row.
    if (IsNoneReference(code)) return 0;
    const int found = FindClassByCode(code);
    return found > 0 ? found : 0;
}

int GetTeacherMeeting(int n, int k) {
    if (g_teachers == nullptr || n < 1 || n > g_teacherCount || k < 1 || k > 5) return 0;
    // k counts from 1, so meeting 1 is meetingCodes[0]; 0 again means there is no meeting to show.
    const char* code = g_teachers[n - 1].meetingCodes[k - 1];
    if (IsNoneReference(code)) return 0;
    const int found = FindMeetingByCode(code);
    return found > 0 ? found : 0;
}

}  // namespace kvr
