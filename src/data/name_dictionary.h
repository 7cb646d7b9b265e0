// The name dictionary: {code, name, abbreviation} of grades, subject areas,
// duties, meetings, classes, teachers, rooms and students, and the reserved
// label entries, kept in ascending code order for binary search.
#pragma once

#include <string_view>

namespace kvr {

struct NameDictEntry;

// Reserved codes of the blocked times, in the order of g_blockedTimeNames.
extern const char* const g_blockedTimeCodes[7];

// 'L' codes: the 20-byte subject name (callers give room for 20 bytes).
// Otherwise the 10-byte name and the 1-based position; ten blanks and -1
// when the code has no entry.
int GetNameByCode(const char* code, char* name);
// Whether GetNameByCode finds the code.
bool HasNameEntry(const char* code);
// Zeroes 6 bytes, then the 5-byte abbreviation and the position; five
// blanks and -1 when absent.
int GetAbbrevByCode(const char* code, char* abbreviation);

int SetNameDictEntry(int n, std::string_view name, std::string_view abbreviation);
int DeleteNameDictEntry(int n);
// Both return the new count, -1 when the dictionary is full. Append does not
// sort: only for callers that sort afterwards.
int AppendNameDictEntry(const char* code, std::string_view name, std::string_view abbreviation);
int InsertNameDictEntry(const char* code, std::string_view name, std::string_view abbreviation);

// Linear search over the first n entries: 0-based position or -1.
int FindNameDictEntry(const char* code, int n);
// The n-th entry (from 1) whose code begins with kind: its 0-based position.
int GetNthNameDictEntryOfKind(char kind, int n, NameDictEntry* entry);
// The entry of the subject area, class, teacher, room or student ("S", "C",
// "T", "R", "E") at 0-based record position: its 0-based position or -1.
int GetNameDictEntryOfRecord(char kind, int position, NameDictEntry* entry);

int SortNameDict();
// Replaces code (its first character names the kind) by a code of that kind
// that none of the first n entries uses; 0, or -1.
int MakeNewCode(char* code, int n);
int EnsureNoneNameEntries();
// Makes the label tables follow the reserved entries and adds missing ones.
int SyncReservedNames();

}  // namespace kvr
