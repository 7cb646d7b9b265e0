/*
 * Looks up, edits and orders the rows of the global subject-name table and makes new codes for it.
 * Positions count from 1, except in SwapSubjectNames and FindCodeInSubjectNameArray, which count
 * from 0. An append puts the new row behind the none row and then moves the none row back to the
 * end. CreateSubjectNameFromText is the whole path from typed text to a stored row: it picks a
 * code, checks the input, appends and then notes the addition for the span sync.
 */
#include "data/subject_names.h"

#include <cstring>
#include <string>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "data/code.h"
#include "data/new_code.h"
#include "data/row_delete_watch.h"
#include "data/span_sync.h"
#include "data/subject_name_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

namespace {

// The text fills the 20-byte name as 9 + 2 + 9, which counts on the mark taking two bytes.
constexpr char kNoneName[] = "         ＊         ";  // nine blanks, the mark, nine blanks

bool IsNoneRow(const SubjectNameRec& rec) {
    return IsNoneCode(rec.code, 'L');
}

int NoneRow() {
    for (int n = 1; n <= g_subjectNameCount && g_subjectNames != nullptr; ++n) {
        if (IsNoneRow(g_subjectNames[n - 1])) return n;
    }
    return -1;
}

SubjectNameRec MakeRec(const char* code, std::string_view name, std::string_view abbreviation,
                       int teachers, int units) {
    SubjectNameRec rec;
    rec.teachers = teachers;
    rec.units = units;
    std::memcpy(rec.code, code, kCodeLength);
    CopyTextDbcsSafe(rec.name, name, sizeof rec.name);
    CopyTextDbcsSafe(rec.abbreviation, abbreviation, sizeof rec.abbreviation);
    return rec;
}

int CompareBytes(const char* a, const char* b, std::size_t n) {
    return std::memcmp(a, b, n);
}

}  // namespace

int GetSubjectNameText(const char* code, char* name) {
    const int n = FindSubjectNameByCode(code, g_subjectNameCount);
    if (n < 0) {
        std::memset(name, ' ', 20);
        return -1;
    }
    std::memcpy(name, g_subjectNames[n - 1].name, 20);
    return n;
}

int GetSubjectNameAbbrev(const char* code, char* abbreviation) {
    std::memset(abbreviation, ' ', 3);
    const int n = FindSubjectNameByCode(code, g_subjectNameCount);
    if (n < 0) {
        std::memset(abbreviation, ' ', 5);
        return -1;
    }
    std::memcpy(abbreviation, g_subjectNames[n - 1].abbreviation, 5);
    return n;
}

int GetSubjectNameRec(int n, SubjectNameRec* out) {
    return TableGet(SubjectNameTable(), n, out);
}

int SetSubjectNameRec(int n, std::string_view name, std::string_view abbreviation, int teachers,
                      int units) {
    const auto table = SubjectNameTable();
    if (!table.IsPosition(n)) return -1;
    SubjectNameRec& rec = table.At(n);
    // MakeRec returns a separate record, so the old code is read before the row is overwritten.
    rec = MakeRec(rec.code, name, abbreviation, teachers, units);
    return 0;
}

int AppendSubjectName(const char* code, std::string_view name, std::string_view abbreviation,
                      int teachers, int units) {
    if (TableAppend(SubjectNameTable(), MakeRec(code, name, abbreviation, teachers, units)) != 0) {
        return -1;
    }
    // Rows A, B, none become A, B, none, C by the append, and this restores A, B, C, none. The
    // count returned is then the position of the none row; the new row stands one before it.
    MoveNoneSubjectNameLast();
    return g_subjectNameCount;
}

int DeleteSubjectName(int n) {
    const RowOrderScope scope;
    return TableDelete(SubjectNameTable(), n);
}

int FindSubjectNameByCode(const char* code, int n) {
    if (g_subjectNames == nullptr) return -1;
    // Rows past g_subjectNameCount hold no names, so a larger n is cut to the count. The hit comes
    // back 0-based and is turned into a position below.
    const int found = FindCodeInSubjectNameArray(code, g_subjectNames,
                                                 n < g_subjectNameCount ? n : g_subjectNameCount);
    return found < 0 ? -1 : found + 1;
}

int FindCodeInSubjectNameArray(const char* code, const SubjectNameRec* rows, int n) {
    for (int i = 0; i < n && rows != nullptr; ++i) {
        if (CodesEqual(rows[i].code, code)) return i;
    }
    return -1;
}

int EnsureNoneSubjectName() {
    if (NoneRow() > 0) return 0;
    char none[kCodeLength];
    SetNoneCode(none, 'L');
    return TableAppend(SubjectNameTable(), MakeRec(none, kNoneName, "", 0, 0));
}

int MoveNoneSubjectNameLast() {
    const int none = NoneRow();
    if (none < 0) return -1;
    return MoveRecord(SubjectNameTable(), none, g_subjectNameCount + 1) == 0 ? 0 : -1;
}

int SortSubjectNames(int key, int order) {
    const RowOrderScope scope;
    if (key < 0 || key > 2) return 0;
    return ExchangeSort(
        SubjectNameTable(), order, [key](const SubjectNameRec& a, const SubjectNameRec& b) {
            // A pair with the none row counts as equal, so it gives no reason to exchange. That
            // makes the none row equal to rows which differ among themselves, an order std::sort
            // would not accept.
            if (IsNoneRow(a) || IsNoneRow(b)) return 0;
            switch (key) {
                case 0:
                    return CompareBytes(a.name, b.name, sizeof a.name);
                case 1:
                    return CompareBytes(a.abbreviation, b.abbreviation, sizeof a.abbreviation);
                default:
                    return a.teachers - b.teachers;
            }
        });
}

int SortSubjectNamesByCode() {
    return SelectionSortByCode(SubjectNameTable());
}

int SwapSubjectNames(int a, int b) {
    const RowOrderScope scope;
    const auto table = SubjectNameTable();
    // The arguments count from 0 and the table from 1: a = 0 and b = 2 exchange positions 1 and 3.
    if (!table.IsPosition(a + 1) || !table.IsPosition(b + 1)) return -1;
    SwapRecords(table, a + 1, b + 1);
    return 0;
}

int CountRealSubjectNames() {
    int real = 0;
    for (int n = 1; n <= g_subjectNameCount && g_subjectNames != nullptr; ++n) {
        if (!IsNoneReference(g_subjectNames[n - 1].code)) ++real;
    }
    return real;
}

int MakeNewSubjectNameCode(char* code, int n) {
    if (n < 0) return -1;
    if (n > g_subjectNameCount) n = g_subjectNameCount;
    // A candidate is refused when one of the first n rows has it or when IsDeleteLeftToSpans holds
    // for it, so a code can be refused although no row uses it. The search captures n by value,
    // after it was cut to the count.
    NewCodeSearch search{'L', [n](const char* candidate) {
                             return FindSubjectNameByCode(candidate, n) > 0 ||
                                    IsDeleteLeftToSpans(candidate);
                         }};
    if (n == 0) return search.FromHighest(code, 0);
    char none[kCodeLength];
    SetNoneCode(none, 'L');
    // noneAt counts from 1, so the row before it has index noneAt - 2: with the none row at 4, the
    // last real code is in g_subjectNames[2]. A none row at 1 has no such row and needs its own
    // case.
    const int noneAt = FindSubjectNameByCode(none, n);
    if (noneAt < 0) return search.FromHighest(code, 0);
    if (noneAt == 1) return search.FirstFree(code);
    // The table is in the user's order: the row before the none row holds
    // the last real code, not necessarily the highest.
    return search.After(code, g_subjectNames[noneAt - 2].code);
}

// The first check that fails gives the result, in the order code, name, teachers, room in the
// table. Nothing is stored before the append. A name made here starts with one weekly hour.
int CreateSubjectNameFromText(std::string_view typed, int teachers, int, SubjectNameRec* out) {
    char code[kCodeLength] = {'L'};
    if (MakeNewSubjectNameCode(code, g_subjectNameCount) != 0) return kSubjectNameNoCode;
    const std::string name = ToField(typed, 20);

    std::string visible;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Full-width blanks are left out of the test copy. The walk goes by whole characters, as a
        // trail byte and the next lead byte must not be taken for such a blank. The stored name
        // keeps its blanks.
        if (name.compare(i, 2, "　") == 0) {
            ++i;
        } else {
            visible += name[i];
            if (IsDbcsLeadByte(name[i]) && i + 1 < name.size()) visible += name[++i];
        }
    }
    if (TrimBothEnds(std::string_view(visible)).empty()) return kSubjectNameEmpty;

    const std::string abbreviation = ToField(name, 5);
    if (teachers < 1) return kSubjectNameNoTeachers;
    if (AppendSubjectName(code, name, abbreviation, teachers, 1) < 0) return kSubjectNameTableFull;
    if (out != nullptr) *out = MakeRec(code, name, abbreviation, teachers, 1);
    NoteSpanSyncAdded(code);
    return kSubjectNameMade;
}

}  // namespace kvr
