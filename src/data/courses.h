// The course table (high-school edition): blocks of a head ('Q' code) and
// one "QCONT" row per subject of the course. The none course "Q999999999"
// always stands last: every load and every change of the table keeps it
// there, since students without a course refer to it.
#pragma once

namespace kvr {

struct CourseRec;

bool IsCourseContRow(const CourseRec& rec);
bool IsNoneCourse(const CourseRec& rec);

int GetCourseRec(int n, CourseRec* out);
// Stores the row, then puts the none course back last; -1 (nothing stored)
// when it would overwrite the none course or make a second one.
int SetCourseRec(int n, const CourseRec& rec);
// -1 for a second none course.
int AppendCourse(const CourseRec& rec);
// head: 0-based row of a head. Removes the head and its "QCONT" rows and
// returns their number; -1 for a row outside the table, a member row or the
// none course (which students rely on).
int DeleteCourse(int head);
// Below the head at row n (1-based) a "QCONT" row for subject row s; -1
// when the table is full or n is not a head or is the none course.
int InsertCourseSubject(int n, int subjectRow);
// Removes member row r of the head at row n (0 < n < r <= count).
int DeleteCourseSubject(int n, int r);
int GetNthCourseIndex(int n);
// 1-based row among the first n rows, -1.
int FindCourseByCode(const char* code, int n);
// Students of the course get "Q999999999".
int ClearCourseRefs(const char* code);
// Adds the none course when missing; -1 when the table has no room for it.
int EnsureNoneCourse();
// -1 when the table is empty or holds no none course.
int MoveNoneCourseLast();
// Key 0 name, 1 member count; -1 for another key.
int SortCourses(int key, int order);
int MoveCourseBlock(int to, int from);
int SwapCourseWithNext(int n);
int MakeNewCourseCode(char* code);

}  // namespace kvr
