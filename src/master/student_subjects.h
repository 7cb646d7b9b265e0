// One student's elective choices ticked among all elective subjects, with
// the clashes inside an elective group and the number of students who chose
// each subject. The screen keeps the student's code and finds the head row
// at each use, since other screens move the student table's rows.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kvr {

extern char g_shownStudentCode[10];
// Sets g_shownStudentCode from the head at row (1-based); false when the row
// holds no student head.
bool ShowStudentOfRow(int row);

// The 1-based head row of the student with the code, 0 when there is none.
int FindStudentHead(const char* code);
// k (1..) of the choice row of the student headed at head naming the
// subject at subjectRow (1-based), 0 when none does.
int StudentChoiceOfSubject(int head, int subjectRow);

// The mark column: "● " for a chosen subject, else three blanks; red when
// the choice shares a frame with another choice in one elective group.
struct StudentMark {
    std::string text;
    bool clash = false;
};
StudentMark StudentSubjectMark(int head, int subjectRow);

// Every choice row of the whole table counted by subject code: the 生徒数
// column, the same on every student's screen. One pass for a whole paint.
std::map<std::string, int> CountChoosersBySubject();
int ChoosersOf(const std::map<std::string, int>& counts, int subjectRow);

// Name, sex, class name, course name, choice count ("%4d"), total units
// ("%4d") of the student headed at head; all empty when there is none.
std::array<std::string, 6> StudentValues(int head);

enum class ChoiceToggle { kNone, kRemoved, kAdded, kFull };
// A click on the subject's row: removes the choice or adds it after the
// head. A full table is told ("生徒情報の制限数を超えています。") and changes
// nothing.
ChoiceToggle ToggleStudentChoice(int subjectRow);

// The choices become the subjects of the student's course (each directly
// after the head, so in reverse course order); a student without a course
// loses every choice. When the course's subjects would not fit the table,
// that is told and nothing changes. 0 done, -1 refused or no student.
int SetChoicesFromCourse();

// The chosen elective subjects of the student in subject-table order: the
// printed entries.
std::vector<int> ChosenElectiveSubjectRows(int head);

}  // namespace kvr
