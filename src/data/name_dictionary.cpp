/*
 * Looks up, edits and orders the name table g_nameDict, which is shared with the file reader and
 * the record tables. Lookups by code use a binary search and depend on ascending order, while
 * FindNameDictEntry scans and so also works between an append and the next sort. Inserting keeps
 * the order at once; appending leaves it to the caller. On top of these sit the search for unused
 * codes, the none entries and the exchange of reserved labels with the settings. Positions are
 * 1-based in the name and abbreviation lookups but 0-based in the Find and Get...Entry functions.
 */
#include "data/name_dictionary.h"

#include <cstdio>
#include <cstring>

#include "base/fixed_field.h"
#include "data/code.h"
#include "data/default_names.h"
#include "data/name_dict_entry.h"
#include "data/new_code.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/student_rec.h"
#include "data/subject_area_rec.h"
#include "data/subject_names.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

const char* const g_blockedTimeCodes[7] = {"ZN0HR00000", "ZN0CB00000", "ZN0DT00000", "ZN0GT00000",
                                           "ZN0SG00000", "ZN0ST00000", "ZN0FL00000"};

namespace {

constexpr char kNoneName[] = "   ＊     ";  // three blanks, the mark, five blanks

// Binary search over entries 1..count: the 1-based position or -1.
int SearchCode(const char* code) {
    // An entry appended but not yet sorted can be missed here, since half of the range is
    // discarded at each step.
    int lo = 1;
    int hi = g_nameDictCount;
    while (lo <= hi && g_nameDict != nullptr) {
        const int mid = (lo + hi) / 2;
        const int cmp = CompareCodes(code, g_nameDict[mid - 1].code);
        if (cmp == 0) return mid;
        if (cmp < 0) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return -1;
}

NameDictEntry MakeEntry(const char* code, std::string_view name, std::string_view abbreviation) {
    NameDictEntry entry;
    // Codes are copied by length, not up to a terminator, so code must supply all kCodeLength
    // bytes.
    std::memcpy(entry.code, code, kCodeLength);
    CopyTextDbcsSafe(entry.name, name, sizeof entry.name);
    CopyTextDbcsSafe(entry.abbreviation, abbreviation, sizeof entry.abbreviation);
    return entry;
}

bool IsUsedInFirst(const char* code, int n) {
    return FindNameDictEntry(code, n) >= 0;
}

// The reserved code of weekday or period number: the fifth character is the
// digit.
void ReservedCode(char* code, const char* pattern, int number) {
    // Day 3 turns ZC00100000 into ZC00300000. One character holds the number, so only 0 to 9 give
    // a digit.
    std::memcpy(code, pattern, kCodeLength);
    code[4] = static_cast<char>('0' + number);
}

// The 2-byte label of a reserved entry, or a new entry carrying the built-in
// label when the dictionary lacks it.
void SyncLabel(const char* code, std::string& label) {
    // The dictionary wins over the label table when it has the entry. The scan is needed because
    // an earlier append in the same run may have left the table unsorted.
    const int found = FindNameDictEntry(code, g_nameDictCount);
    if (found >= 0) {
        label = ToField(std::string_view(g_nameDict[found].name, 2), 2);
    } else {
        AppendNameDictEntry(code, ToField(label, 2), "");
    }
}

}  // namespace

int GetNameByCode(const char* code, char* name) {
    // Subject names are kept outside this dictionary, so their codes never reach the binary
    // search.
    if (code[0] == 'L') return GetSubjectNameText(code, name);
    const int n = SearchCode(code);
    if (n < 0) {
        std::memset(name, ' ', 10);
        return -1;
    }
    // Exactly 10 bytes are written and no terminator follows.
    std::memcpy(name, g_nameDict[n - 1].name, 10);
    return n;
}

bool HasNameEntry(const char* code) {
    // Twenty bytes, because an 'L' code fills in the longer subject name.
    char name[20];
    return GetNameByCode(code, name) >= 0;
}

int GetAbbrevByCode(const char* code, char* abbreviation) {
    // The sixth byte stays zero behind the five copied below and ends the text, so the caller's
    // buffer needs 6 bytes.
    std::memset(abbreviation, 0, 6);
    if (code[0] == 'L') return GetSubjectNameAbbrev(code, abbreviation);
    const int n = SearchCode(code);
    if (n < 0) {
        std::memset(abbreviation, ' ', 5);
        return -1;
    }
    std::memcpy(abbreviation, g_nameDict[n - 1].abbreviation, 5);
    return n;
}

// The code itself is left alone, so the order holds and no sort is needed.
int SetNameDictEntry(int n, std::string_view name, std::string_view abbreviation) {
    const auto table = NameDictTable();
    if (!table.IsPosition(n)) return -1;
    NameDictEntry& entry = table.At(n);
    CopyTextDbcsSafe(entry.name, name, sizeof entry.name);
    CopyTextDbcsSafe(entry.abbreviation, abbreviation, sizeof entry.abbreviation);
    table.Touch();
    return 0;
}

int DeleteNameDictEntry(int n) {
    return TableDelete(NameDictTable(), n);
}

// The entry goes to the end of the table, where GetNameByCode may not find it until SortNameDict
// has run.
int AppendNameDictEntry(const char* code, std::string_view name, std::string_view abbreviation) {
    if (TableAppend(NameDictTable(), MakeEntry(code, name, abbreviation)) != 0) return -1;
    return g_nameDictCount;
}

// Names arrive one at a time (a name file of a thousand teachers), and the
// table is already in code order: the new entry walks down to its place
// instead of the whole table being sorted again, which made reading such a
// file take seconds. A table out of order is sorted whole, as before.
static bool MoveLastNameIntoPlace() {
    const int last = g_nameDictCount - 1;
    // Checks only the entries before the new one. Equal neighbours count as out of order too, and
    // send the caller to the full sort.
    for (int i = 1; i < last; ++i) {
        if (CompareCodes(g_nameDict[i - 1].code, g_nameDict[i].code) >= 0) return false;
    }
    // Copied out first, because the first shift overwrites its slot. With codes ending in 1, 3, 5
    // and a new 2, the 5 and the 3 move up and the 2 lands at index 1. A code equal to an existing
    // one stops behind it.
    const NameDictEntry added = g_nameDict[last];
    int at = last;
    while (at > 0 && CompareCodes(added.code, g_nameDict[at - 1].code) < 0) {
        g_nameDict[at] = g_nameDict[at - 1];
        --at;
    }
    g_nameDict[at] = added;
    return true;
}

// Does not look for an entry with the same code; callers that want codes unique check first, as
// EnsureNoneNameEntries does. The result is the count, not the new entry's position.
int InsertNameDictEntry(const char* code, std::string_view name, std::string_view abbreviation) {
    if (AppendNameDictEntry(code, name, abbreviation) < 0) return -1;
    if (!MoveLastNameIntoPlace()) SortNameDict();
    g_nameDictModified = 1;
    return g_nameDictCount;
}

int FindNameDictEntry(const char* code, int n) {
    if (g_nameDict == nullptr) return -1;
    // Clamped so that a caller's larger n cannot run past the filled part; zero or a negative n
    // finds nothing.
    if (n > g_nameDictCount) n = g_nameDictCount;
    for (int i = 0; i < n; ++i) {
        if (CodesEqual(g_nameDict[i].code, code)) return i;
    }
    return -1;
}

int GetNthNameDictEntryOfKind(char kind, int n, NameDictEntry* entry) {
    int seen = 0;
    for (int i = 0; i < g_nameDictCount && g_nameDict != nullptr; ++i) {
        // seen grows only on entries of the kind. For codes starting C, T, T, asking for the
        // second 'T' gives index 2. An n below 1 matches nothing, and entry is then left
        // unchanged.
        if (g_nameDict[i].code[0] == kind && ++seen == n) {
            if (entry != nullptr) *entry = g_nameDict[i];
            return i;
        }
    }
    return -1;
}

// Goes in two steps: the record table supplies the code, then the dictionary is scanned for it. An
// unlisted kind, a position outside the table and a code without an entry all give -1.
int GetNameDictEntryOfRecord(char kind, int position, NameDictEntry* entry) {
    const char* code = nullptr;
    // Generic because each record table has its own row type; all that is needed of a row is its
    // code.
    auto codeAt = [&](auto* rows, int count) {
        if (rows != nullptr && position >= 0 && position < count) code = rows[position].code;
    };
    switch (kind) {
        case 'S':
            codeAt(g_subjectAreas, g_subjectAreaCount);
            break;
        case 'C':
            codeAt(g_classes, g_classCount);
            break;
        case 'T':
            codeAt(g_teachers, g_teacherCount);
            break;
        case 'R':
            codeAt(g_rooms, g_roomCount);
            break;
        case 'E':
            codeAt(g_students, g_studentCount);
            break;
        default:
            break;
    }
    if (code == nullptr) return -1;
    const int found = FindNameDictEntry(code, g_nameDictCount);
    if (found >= 0 && entry != nullptr) *entry = g_nameDict[found];
    return found;
}

int SortNameDict() {
    return SelectionSortByCode(NameDictTable());
}

int MakeNewCode(char* code, int n) {
    if (n <= 0 || g_nameDict == nullptr) return -1;
    if (n > g_nameDictCount) n = g_nameDictCount;
    const char kind = code[0];
    char none[kCodeLength];
    SetNoneCode(none, kind);
    const int noneAt = FindNameDictEntry(none, n);
    // A candidate is refused when one of the first n entries has it or when IsDeleteLeftToSpans
    // reports it.
    NewCodeSearch search{kind, [n](const char* candidate) {
                             return IsUsedInFirst(candidate, n) || IsDeleteLeftToSpans(candidate);
                         }};
    if (noneAt < 0) return search.FromHighest(code, 0);
    // The table must be sorted here: the entry just before the none code is then the highest one
    // below it. If the none entry is at index 4 and index 3 has the same kind, the search starts
    // after the code at index 3. If index 3 is of another kind, no lower code of this kind exists
    // and the search takes the first free one.
    if (noneAt == 0 || g_nameDict[noneAt - 1].code[0] != kind) return search.FirstFree(code);
    return search.After(code, g_nameDict[noneAt - 1].code);
}

int EnsureNoneNameEntries() {
    for (char kind : {'T', 'C', 'A', 'G', 'S', 'M', 'R', 'E'}) {
        char none[kCodeLength];
        SetNoneCode(none, kind);
        // Checked by scan, since ReadNameCodeFile calls this before it sorts. Each insertion also
        // sets the modified flag.
        if (FindNameDictEntry(none, g_nameDictCount) < 0) {
            InsertNameDictEntry(none, kNoneName, "");
        }
    }
    return 0;
}

int SyncReservedNames() {
    char code[kCodeLength];
    for (int day = 1; day <= 7; ++day) {
        ReservedCode(code, "ZC00100000", day);
        SyncLabel(code, g_dayLabels[day]);
    }
    // Runs after the seven labels are settled: days 1 to 5 are repeated in slots 7 to 11, so slot
    // 7 then shows day 1's label while the dictionary keeps its own entry for day 7.
    if (g_weekMode != 0) {
        for (int day = 1; day <= 5; ++day) g_dayLabels[day + 6] = g_dayLabels[day];
    }
    for (int period = 1; period <= g_periodsPerDay && period <= g_periodsLimit; ++period) {
        ReservedCode(code, "ZJ00100000", period);
        SyncLabel(code, g_periodLabels[period]);
    }
    for (int i = 0; i < kBlockedTimeKinds; ++i) {
        const int found = FindNameDictEntry(g_blockedTimeCodes[i], g_nameDictCount);
        if (found >= 0) {
            // The whole fixed width is taken, trailing blanks included.
            g_blockedTimeNames[i].assign(g_nameDict[found].name, 10);
            g_blockedTimeAbbrevs[i].assign(g_nameDict[found].abbreviation, 5);
        } else {
            AppendNameDictEntry(g_blockedTimeCodes[i], g_blockedTimeNames[i],
                                g_blockedTimeAbbrevs[i]);
        }
    }
    // The appends above leave new entries at the end; one sort for all of them makes the binary
    // search valid again.
    SortNameDict();
    return 0;
}

}  // namespace kvr
