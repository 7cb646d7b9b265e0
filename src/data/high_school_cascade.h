// What the deletion of a class or a subject takes from the high-school
// tables (courses, students, elective groups). Nothing happens where these
// tables are not allocated (the junior-high edition).
#pragma once

namespace kvr {

// Students of the class get "C999999999"; every elective group that lists
// the class loses it (a group left without classes goes).
int ClearClassFromHighSchoolTables(const char* classCode);
// "QCONT" course rows naming the subject go, "ECONT" student rows with
// their units, and "XCONT" elective-group rows.
int RemoveSubjectFromHighSchoolTables(const char* subjectCode);

// Where the subject (0-based row) is chosen: -1 by a course, -2 by a
// student, -3 by an elective group (asked in that order), 0 nowhere.
int FindSubjectUse(int subjectRow);

}  // namespace kvr
