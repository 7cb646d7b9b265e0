// Grades, school duties, meetings and subject areas: records that hold only
// their code (names live in the name dictionary). Grades, duties and
// meetings own one row of their attribute grid.
#pragma once

namespace kvr {

struct GradeRec;
struct MeetingRec;
struct SubjectAreaRec;

int GetGradeRec(int n, char* code);
int SetGradeRec(int n, const char* code);
int AppendGrade(const char* code);
int DeleteGrade(int n);
int IsGradeCodeUsed(const char* code);
// a and b 0-based; the grade attribute rows travel with the records.
int SwapGrades(int a, int b);
// Key 0 name, 1 abbreviation, 2 has blocked grade times.
int SortGrades(int key, int order);
int AppendGradeWithCode(const char* code, GradeRec* buffer);

int IsDutyCodeUsed(const char* code);

int GetMeetingRec(int n, char* code);
int SetMeetingRec(int n, const char* code);
int AppendMeeting(const char* code);
int DeleteMeeting(int n);
int FindMeetingByCode(const char* code);
int IsMeetingCodeUsed(const char* code);
int SwapMeetings(int a, int b);
// Key 0 name, 1 abbreviation, 2 has busy times.
int SortMeetings(int key, int order);
int AppendMeetingWithCode(const char* code, MeetingRec* buffer);

int SetSubjectAreaRec(int n, const char* code);
int AppendSubjectArea(const char* code);
int DeleteSubjectArea(int n);
int FindSubjectAreaByCode(const char* code);
int IsSubjectAreaCodeUsed(const char* code);
int SwapSubjectAreas(int a, int b);
// Key 0 name, 1 abbreviation.
int SortSubjectAreas(int key, int order);
int AppendSubjectAreaWithCode(const char* code, SubjectAreaRec* buffer);

// Comparison of two codes by their dictionary entries: the first 8 bytes of
// the names (key 0) or 3 bytes of the abbreviations (key 1). A code without
// an entry compares as blanks.
int CompareByDictName(const char* a, const char* b, int bytes);
int CompareByDictAbbrev(const char* a, const char* b, int bytes);

}  // namespace kvr
