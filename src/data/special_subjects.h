// The special-subject table: blocks of a head ('J' code) and its "JCONT"
// member rows. Rows whose code begins "JS" (split lessons) travel with the
// regular head above them and head their own members.
#pragma once

namespace kvr {

struct SpecialSubjectRec;

bool IsSpecialSubjectContRow(const SpecialSubjectRec& rec);
bool IsSplitLessonRow(const SpecialSubjectRec& rec);

int GetSpecialSubjectRec(int n, SpecialSubjectRec* out);
int SetSpecialSubjectRec(int n, const SpecialSubjectRec& rec);
int AppendSpecialSubject(const SpecialSubjectRec& rec);
int GetSpecialSubjectByCode(const char* code, SpecialSubjectRec* out);
int FindSpecialSubjectByCode(const char* code);
// Removes the head and its members; relink; the number of rows removed.
int DeleteSpecialSubject(int n);
int InsertSpecialSubjectMember(int n, int subjectRow);
int DeleteSpecialSubjectMember(int n, int row);
int GetNthSpecialSubjectIndex(int n);
int GetNthJsSpecialSubjectIndex(int n);
// Head row of the n-th regular special subject (neither "JX" nor "JS")
// with a member subject that has a row taught by the teacher; each head
// counts once. The "Js" form walks the split-lesson rows instead.
int GetNthSpecialSubjectOfTeacher(int n, int teacher);
int GetNthJsSpecialSubjectOfTeacher(int n, int teacher);
int CountSpecialSubjectMembers(int n);
int IsElectiveSpecialSubject(int n);
// Keys 0-6; -1 for another key.
int SortSpecialSubjects(int key, int order);
int MoveSpecialSubjectBlock(int to, int from);

}  // namespace kvr
