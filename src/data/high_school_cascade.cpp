/*
 * Takes a deleted class or subject out of the course, student and elective-group tables, and tells
 * which of them still chooses a subject. A head row is followed by its continuation rows, so the
 * walks remember the last head passed and hand it on with the row to delete. After a deletion they
 * stay on the same row number, relying on the rows behind to have moved up.
 */
#include "data/high_school_cascade.h"

#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"

namespace kvr {

namespace {

// The first group (0-based head row) that lists the class, -1 when none.
int GroupListingClass(const char* classCode) {
    for (int row = 1; row <= g_electiveGroupCount; ++row) {
        const ElectiveGroupRec& rec = g_electiveGroups[row - 1];
        if (IsElectiveGroupHead(rec) && ElectiveGroupHasClass(rec.code, classCode) == 1) {
            return row - 1;
        }
    }
    return -1;
}

// With matching members in rows 2 and 3, row 2 goes first and the old row 3 is then tested as row
// 2. Stepping on after a deletion would skip it. The count is read again on each pass because it
// shrinks too.
void RemoveFromCourses(const char* code) {
    int head = 0;
    for (int row = 1; row <= g_courseCount;) {
        const CourseRec& rec = g_courses[row - 1];
        if (!IsCourseContRow(rec)) {
            head = row++;
        } else if (head > 0 && CodesEqual(rec.memberSubjectCode, code)) {
            DeleteCourseSubject(head, row);
        } else {
            ++row;
        }
    }
}

void RemoveFromStudents(const char* code) {
    // Looked up once, ahead of the walk, since each deletion takes the subject's row beside the
    // two student rows.
    const int subjectRow = FindSubjectByCode(code);
    int head = 0;
    for (int row = 1; row <= g_studentCount;) {
        const StudentRec& rec = g_students[row - 1];
        if (!IsStudentContRow(rec)) {
            head = row++;
        } else if (head > 0 && CodesEqual(rec.chosenSubjectCode, code)) {
            DeleteStudentSubject(head, row, subjectRow);
        } else {
            ++row;
        }
    }
}

void RemoveFromElectiveGroups(const char* code) {
    // DeleteElectiveGroupSubject is addressed by group and member, not by row: ordinal counts the
    // heads from 0 and offset the continuation rows under the current one. In head, member,
    // member, head, member, the last row is ordinal 1, offset 0.
    int ordinal = -1;
    int offset = 0;
    for (int row = 1; row <= g_electiveGroupCount;) {
        const ElectiveGroupRec& rec = g_electiveGroups[row - 1];
        if (!IsElectiveGroupContRow(rec)) {
            if (IsElectiveGroupHead(rec)) ++ordinal;
            offset = 0;
            ++row;
        } else if (ordinal >= 0 && CodesEqual(rec.memberSubjectCode, code) &&
                   DeleteElectiveGroupSubject(ordinal, offset) == 0) {
            g_electiveGroupsModified = 1;
        } else {
            // A deletion that did not return 0 also comes here, so the walk moves on instead of
            // trying the same row forever.
            ++offset;
            ++row;
        }
    }
}

}  // namespace

int ClearClassFromHighSchoolTables(const char* classCode) {
    for (int n = 0; n < g_studentCount && g_students != nullptr; ++n) {
        StudentRec& rec = g_students[n];
        if (IsStudentContRow(rec) || !CodesEqual(rec.classCode, classCode)) continue;
        SetNoneCode(rec.classCode, 'C');
        g_studentsModified = 1;
    }
    if (g_electiveGroups == nullptr || g_electiveGroupClasses == nullptr) return 0;
    // The search starts over after each removal, because a group left without classes goes and the
    // head rows found before no longer hold.
    for (int head = GroupListingClass(classCode); head >= 0; head = GroupListingClass(classCode)) {
        RemoveClassFromElectiveGroup(head, classCode);
    }
    return 0;
}

int RemoveSubjectFromHighSchoolTables(const char* subjectCode) {
    if (g_courses != nullptr) RemoveFromCourses(subjectCode);
    if (g_students != nullptr) RemoveFromStudents(subjectCode);
    if (g_electiveGroups != nullptr) RemoveFromElectiveGroups(subjectCode);
    return 0;
}

// The first table with a match decides: a subject chosen by both a course and a student gives -1.
// A row outside the subject table gives 0, the same as an unused subject.
int FindSubjectUse(int subjectRow) {
    if (g_subjects == nullptr || subjectRow < 0 || subjectRow >= g_subjectCount) return 0;
    const char* code = g_subjects[subjectRow].code;
    for (int n = 0; g_courses != nullptr && n < g_courseCount; ++n) {
        const CourseRec& rec = g_courses[n];
        if (IsCourseContRow(rec) && CodesEqual(rec.memberSubjectCode, code)) return -1;
    }
    for (int n = 0; g_students != nullptr && n < g_studentCount; ++n) {
        const StudentRec& rec = g_students[n];
        if (IsStudentContRow(rec) && CodesEqual(rec.chosenSubjectCode, code)) return -2;
    }
    for (int n = 0; g_electiveGroups != nullptr && n < g_electiveGroupCount; ++n) {
        const ElectiveGroupRec& rec = g_electiveGroups[n];
        if (IsElectiveGroupContRow(rec) && CodesEqual(rec.memberSubjectCode, code)) return -3;
    }
    return 0;
}

}  // namespace kvr
