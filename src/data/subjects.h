// The subject table: blocks of a head row ('L' code) and one "LCONT" row per
// further teacher and room.
#pragma once

namespace kvr {

struct SubjectRec;
struct SubjectNameRec;

bool IsSubjectContRow(const SubjectRec& rec);

// headsOnly 0 copies row n; otherwise the n-th head (nothing copied, 0, when
// there are fewer heads).
int GetSubjectRec(int n, SubjectRec* out, int headsOnly);
int GetSubjectByCode(const char* code, SubjectRec* out);
int FindSubjectByCode(const char* code);
int SetSubjectRec(int n, const SubjectRec& rec);
int AppendSubject(const SubjectRec& rec);
// Removes the head and its rows (a row count below 1 counts as 1); rebuild
// level 3; the number of rows removed, -1.
int DeleteSubject(int n);
int GetNthSubjectIndex(int n);
int GetNthMarkedSubject(int n);
int GetNthSubjectOfTeacher(int n, int teacher);
int AppendSubjectWithCode(const char* code, const SubjectNameRec& name, SubjectRec* buffer);
// Keys 0-8; -1 for another key.
int SortSubjects(int key, int order);
int SortSubjectsBySubjectArea(int descending);
// Field 1 subject name, 2 area, 3 teacher, 4 room code, 5 elective group
// (subjects of no group first); rebuild level >= 2.
int SortSubjectsByCodeField(int field);
int MoveSubjectBlock(int to, int from);
int ResetWeekTwoExtraHours();

// Copies the code of the subject at row (from 1) into the 10-byte field,
// blanks when there is no such row: the subject, or nullptr.
const SubjectRec* CopySubjectCodeOfRow(char* code, int row);

// The fields of a new "LCONT" row: blank name and area codes, none teacher
// and room, numbers 0.
void MakeSubjectContRow(SubjectRec* rec);

}  // namespace kvr
