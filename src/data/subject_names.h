// The subject-name table ('L' codes): longer names than the dictionary and
// two defaults for subjects made from a name. Kept in the user's order, with
// the none name "L999999999" always last.
#pragma once

#include <string_view>

namespace kvr {

struct SubjectNameRec;

// Linear search: the 1-based position with the 20-byte name (5-byte
// abbreviation) copied out; 20 (5) blanks and -1 when absent.
int GetSubjectNameText(const char* code, char* name);
int GetSubjectNameAbbrev(const char* code, char* abbreviation);

int GetSubjectNameRec(int n, SubjectNameRec* out);
// Keeps the code; leaves the modified flag to the caller.
int SetSubjectNameRec(int n, std::string_view name, std::string_view abbreviation, int teachers,
                      int units);
// Appends and keeps the none row last: the new count, -1 when full.
int AppendSubjectName(const char* code, std::string_view name, std::string_view abbreviation,
                      int teachers, int units);
int DeleteSubjectName(int n);
// 1-based position among the first n rows, -1.
int FindSubjectNameByCode(const char* code, int n);
// The same over a given array (a snapshot copy), 0-based.
int FindCodeInSubjectNameArray(const char* code, const SubjectNameRec* rows, int n);
int EnsureNoneSubjectName();
int MoveNoneSubjectNameLast();
// Key 0 name, 1 abbreviation, 2 teachers; the none row takes no part. An
// unknown key exchanges nothing.
int SortSubjectNames(int key, int order);
int SortSubjectNamesByCode();
// Exchanges two whole rows (0-based); -1 for a row outside the table.
int SwapSubjectNames(int a, int b);
int CountRealSubjectNames();
int MakeNewSubjectNameCode(char* code, int n);

// Results of CreateSubjectNameFromText.
enum CreateSubjectNameResult {
    kSubjectNameMade = 0,
    kSubjectNameNoCode = 1,
    kSubjectNameEmpty = 2,
    kSubjectNameNoTeachers = 3,
    kSubjectNameTableFull = 4,
};
int CreateSubjectNameFromText(std::string_view typed, int teachers, int ignored,
                              SubjectNameRec* out);

}  // namespace kvr
