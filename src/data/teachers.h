// The teacher table: each teacher owns one row of the teacher piece, count
// and attribute grids.
#pragma once

namespace kvr {

struct TeacherRec;

int GetTeacherRec(int n, TeacherRec* out);
int SetTeacherRec(int n, const TeacherRec& rec);
int AppendTeacher(const TeacherRec& rec);
int DeleteTeacher(int n);
int FindTeacherByCode(const char* code);
int IsTeacherCodeUsed(const char* code);
int SwapTeachers(int a, int b);
int MoveTeacher(int from, int to);
// Keys 0-14 (number, name, abbreviation, subject-area name, homeroom name,
// meeting names 1-5, limits, load, part-time flag, has blocked cells).
int SortTeachers(int key, int order);
// Field 1 code, 4 subject area, 5 homeroom, 6-10 meetings 1-5; relink,
// modified, rebuild level at least 2.
int SortTeachersByCode(int field);
int SortTeachersByCodeField(int field);
int AppendTeacherWithCode(const char* code, TeacherRec* buffer);

int GetTeacherHomeroomClass(int n);
// k 1-5.
int GetTeacherMeeting(int n, int k);

}  // namespace kvr
