// One course's subjects ticked among all elective subjects. The screen keeps
// the course's code, not its row: other screens insert and delete rows of
// the course table while it is open, so each use looks the head up afresh.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// The course the detail screen shows (10 bytes, no terminator needed).
extern char g_shownCourseCode[10];
// Sets g_shownCourseCode from the head at row (1-based); false when the row
// holds no course head.
bool ShowCourseOfRow(int row);

// The 1-based head row of the course with the code, 0 when there is none.
int FindCourseHead(const char* code);
// k (1..) of the member row of the course headed at head that names the
// subject at subjectRow (1-based), 0 when none does.
int CourseMemberOfSubject(int head, int subjectRow);

// The mark column: "● " for a member subject, three blanks otherwise.
std::string CourseSubjectMark(int head, int subjectRow);
// The name cell (20 bytes as stored) and the member count as "%4d".
std::string CourseNameValue(int head);
std::string CourseMemberCountValue(int head);

// Stores the typed name of the shown course as typed, blanks too: at most
// 20 bytes cut between characters, blank-padded. false when no course.
bool RenameShownCourse(std::string_view text);

enum class CourseToggle { kNone, kRemoved, kAdded, kFull };
// A click on the subject's row: removes it from the shown course when it is
// a member, else inserts it directly after the head. A full table is told
// ("コース情報が制限を超えています。") and changes nothing.
CourseToggle ToggleCourseSubject(int subjectRow);

}  // namespace kvr
