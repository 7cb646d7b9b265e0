// The student table (high-school edition): blocks of a head ('E' code) and
// one "ECONT" row per chosen subject. A student's chosen subjects travel
// with it: every move and delete takes the whole block.
#pragma once

namespace kvr {

struct StudentRec;

// Sex of a new student: 0 male, 1 female (environment key "[SEX]").
extern int g_defaultStudentSex;

bool IsStudentContRow(const StudentRec& rec);

int GetStudentRec(int n, StudentRec* out);
// Code, sex, class, course and chosen subject code; the counts stay.
int SetStudentRec(int n, const StudentRec& rec);
void CopyStudentRec(StudentRec* to, const StudentRec& from);
int SetStudentRecRaw(int n, const StudentRec& rec);
int AppendStudent(const StudentRec& rec);
// A new head: default sex, counts 0, no class and no course.
int AppendStudentWithCode(const char* code, StudentRec* buffer);
// n: 1-based head ordinal. Removes that head and its rows; rebuild level 3.
int DeleteStudent(int n);
// Below the head at row n (1-based) an "ECONT" row for subject row s: -1
// when full or n is no head, -2 when the student chose the subject already.
int InsertStudentSubject(int n, int subjectRow);
// Removes member row r of head n, its units with it.
int DeleteStudentSubject(int n, int r, int subjectRow);
int GetNthStudentIndex(int n);
// 0-based row of the n-th head, -1 when fewer.
int GetNthStudentPos(int n);
int IsStudentCodeUsed(const char* code);
// Keys 0-6; another key exchanges nothing.
int SortStudents(int key, int order);
int MoveStudentBlock(int to, int from);
int SwapStudentWithNext(int n);
// Moves the student whose head stands at row from to stand before row to
// (1..count + 1), its chosen subjects with it. A target inside another
// student's block means before that student's head.
int MoveStudent(int from, int to);
// head: 0-based row. 0 when two chosen subjects are members of one elective
// group with frames in common, else 1.
int CheckStudentChoices(int head);
// 0 when the k-th chosen subject (from 1) clashes within a group.
int CheckStudentChoiceClash(int head, int k);

}  // namespace kvr
