/*
 * Handles the elective choices of a student, stored in g_students as continuation rows directly
 * after the head. ShowStudentOfRow stores the student's code; ToggleStudentChoice and
 * SetChoicesFromCourse find the head from it at each call, so it must be set first. The query
 * functions take the head row from the caller instead. Row numbers in the interface count from 1,
 * table indexes from 0. The map from CountChoosersBySubject is a snapshot and has to be made again
 * after choices change.
 */
#include "master/student_subjects.h"

#include <cstring>
#include <set>

#include "base/host.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "labels/cell_labels.h"
#include "master/course_detail.h"
#include "master/elective_subject_cells.h"

namespace kvr {

char g_shownStudentCode[10] = {};

namespace {

constexpr const char* kTableFull = "生徒情報の制限数を超えています。";

// Gives null for a row outside the table and for a continuation row. The pointer leads into the
// table itself, so it should not be held across insertions or deletions.
const StudentRec* HeadAt(int head) {
    if (head < 1 || head > g_studentCount || g_students == nullptr) return nullptr;
    const StudentRec& rec = g_students[head - 1];
    return IsStudentContRow(rec) ? nullptr : &rec;
}

// Index head + k is the 1-based row head + k + 1. With the head at row 5 and continuation rows 6
// and 7, the result is 2. The caller must have checked head.
int ChoiceRows(int head) {
    int k = 0;
    while (head + k + 1 <= g_studentCount && IsStudentContRow(g_students[head + k])) ++k;
    return k;
}

void TellFull() {
    CurrentHost().ShowText(kTableFull, "選択", MessageIcon::kInformation);
}

// Stops at size, so a field filled to its end without a terminating zero is still read correctly.
std::string Field(const char* text, std::size_t size) {
    return std::string(text, strnlen(text, size));
}

// Subject rows of the course's members that still exist, each once, in
// course order.
std::vector<int> CourseSubjectRows(const char* courseCode) {
    std::vector<int> rows;
    const int head = FindCourseHead(courseCode);
    if (head < 1) return rows;
    std::set<int> seen;
    for (int row = head + 1; row <= g_courseCount; ++row) {
        const CourseRec& member = g_courses[row - 1];
        if (!IsCourseContRow(member)) break;
        const int subject = FindSubjectByCode(member.memberSubjectCode);
        // Members whose subject is not found are dropped, and a subject listed twice is kept at
        // its first place only.
        if (subject >= 1 && seen.insert(subject).second) rows.push_back(subject);
    }
    return rows;
}

}  // namespace

bool ShowStudentOfRow(int row) {
    const StudentRec* head = HeadAt(row);
    if (head == nullptr) return false;
    std::memcpy(g_shownStudentCode, head->code, sizeof g_shownStudentCode);
    return true;
}

int FindStudentHead(const char* code) {
    for (int row = 1; row <= g_studentCount && g_students != nullptr; ++row) {
        const StudentRec& rec = g_students[row - 1];
        if (!IsStudentContRow(rec) && CodesEqual(rec.code, code)) return row;
    }
    return 0;
}

int StudentChoiceOfSubject(int head, int subjectRow) {
    if (HeadAt(head) == nullptr || subjectRow < 1 || subjectRow > g_subjectCount) return 0;
    const char* code = g_subjects[subjectRow - 1].code;
    const int rows = ChoiceRows(head);
    for (int k = 1; k <= rows; ++k) {
        // Choice k stands at the 1-based row head + k, hence the index head + k - 1.
        if (CodesEqual(g_students[head + k - 1].chosenSubjectCode, code)) return k;
    }
    return 0;
}

StudentMark StudentSubjectMark(int head, int subjectRow) {
    const int k = StudentChoiceOfSubject(head, subjectRow);
    if (k == 0) return {"   ", false};
    // The clash check takes the head counted from 0 but the choice from 1; its result 0 turns the
    // mark red.
    return {"● ", CheckStudentChoiceClash(head - 1, k) == 0};
}

std::map<std::string, int> CountChoosersBySubject() {
    std::map<std::string, int> counts;
    for (int row = 0; row < g_studentCount && g_students != nullptr; ++row) {
        const StudentRec& rec = g_students[row];
        if (IsStudentContRow(rec)) ++counts[std::string(CodeText(rec.chosenSubjectCode))];
    }
    return counts;
}

int ChoosersOf(const std::map<std::string, int>& counts, int subjectRow) {
    if (subjectRow < 1 || subjectRow > g_subjectCount) return 0;
    const auto found = counts.find(std::string(CodeText(g_subjects[subjectRow - 1].code)));
    // A subject nobody chose has no entry in the map and counts as 0.
    return found == counts.end() ? 0 : found->second;
}

std::array<std::string, 6> StudentValues(int head) {
    std::array<std::string, 6> values;
    const StudentRec* rec = HeadAt(head);
    if (rec == nullptr) return values;
    values[0] = NameOfCode(rec->code, false);
    values[1] = rec->sex == 0 ? "男" : "女";
    values[2] = NameOfCode(rec->classCode, false);
    // When the course is not found, the course name stays empty and the other values are still
    // filled.
    const int course = FindCourseHead(rec->courseCode);
    if (course >= 1) values[3] = Field(g_courses[course - 1].name, sizeof g_courses[0].name);
    values[4] = FixedCount(rec->chosenCount, 4);
    values[5] = FixedCount(rec->totalUnits, 4);
    return values;
}

ChoiceToggle ToggleStudentChoice(int subjectRow) {
    const int head = FindStudentHead(g_shownStudentCode);
    if (head < 1 || subjectRow < 1 || subjectRow > g_subjectCount) return ChoiceToggle::kNone;
    const int k = StudentChoiceOfSubject(head, subjectRow);
    if (k > 0) {
        // The deletion takes the 1-based table row of the choice, head + k, besides the subject's
        // own row.
        return DeleteStudentSubject(head, head + k, subjectRow) == 0 ? ChoiceToggle::kRemoved
                                                                     : ChoiceToggle::kNone;
    }
    const int added = InsertStudentSubject(head, subjectRow);
    // Only -1 means a full table and is told to the user; another nonzero result ends as kNone
    // without a message.
    if (added == -1) {
        TellFull();
        return ChoiceToggle::kFull;
    }
    return added == 0 ? ChoiceToggle::kAdded : ChoiceToggle::kNone;
}

int SetChoicesFromCourse() {
    const int head = FindStudentHead(g_shownStudentCode);
    if (head < 1) return -1;
    // Collected before the choices are deleted. These are rows of the subject table, so changes to
    // the student table do not shift them.
    const std::vector<int> subjects = CourseSubjectRows(g_students[head - 1].courseCode);
    const int chosen = ChoiceRows(head);
    // The choices go only once the course's subjects are known to fit.
    if (g_studentCount - chosen + static_cast<int>(subjects.size()) > g_maxStudents) {
        TellFull();
        return -1;
    }
    // Runs from the last choice to the first, so each deletion leaves the row numbers of the
    // remaining choices unchanged.
    for (int k = chosen; k >= 1; --k) {
        const int subject = FindSubjectByCode(g_students[head + k - 1].chosenSubjectCode);
        DeleteStudentSubject(head, head + k, subject);
    }
    // Cleared between the deletions and the insertions, so nothing counted for the old choices
    // carries over.
    g_students[head - 1].chosenCount = 0;
    g_students[head - 1].totalUnits = 0;
    for (int subject : subjects) {
        if (InsertStudentSubject(head, subject) == -1) TellFull();
    }
    g_studentsModified = 1;
    return 0;
}

std::vector<int> ChosenElectiveSubjectRows(int head) {
    std::vector<int> rows;
    // The order comes from ElectiveSubjectRows, not from the student's choice rows. A head that is
    // not valid matches no subject and gives an empty list.
    for (int subject : ElectiveSubjectRows()) {
        if (StudentChoiceOfSubject(head, subject) > 0) rows.push_back(subject);
    }
    return rows;
}

}  // namespace kvr
