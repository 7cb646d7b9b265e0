/*
 * Prints one page of a course's member subjects or of a student's chosen electives, and counts the
 * pages each needs. Both prints look the head row up by code, fill the shared title and heading
 * lines through SetHeaders, then build each row in g_printText with PutSubject and send it out
 * before the next row reuses that buffer. A failed output ends the page with 0, while an unknown
 * code gives 1 with nothing printed. The prints take their rows per page from g_listRowsPerPage,
 * so the count functions must be given the same number for the pages to match.
 */
#include "master/detail_screen_pages.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_number.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/student_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "display/list_page_tables.h"
#include "labels/cell_labels.h"
#include "master/course_detail.h"
#include "master/elective_subject_cells.h"
#include "master/student_subjects.h"

namespace kvr {

namespace {

constexpr std::string_view kCourseHeading =
    "　科目名    　　    略号　選択群名　　　　　　先  生    教　室　　ｸﾗｽ数 連続 単位";
constexpr std::string_view kStudentHeading =
    "科目名　　　　　　　略号 選択群　　　　　　　先  生    教　室　　ｸﾗｽ数 連続 単位 生徒数";
constexpr int kHeadingColumn = 6;

int Rows() {
    return std::max(g_listRowsPerPage, 1);
}

// The title's first 20 bytes are the name, the rest the screen's words.
void SetHeaders(std::string_view name, std::string_view words, std::string_view heading) {
    ClearShortLine(g_listTitle);
    ClearShortLine(g_listHeader1);
    ClearShortLine(g_listHeader2);
    // The name takes columns 0 to 19 and the words start at 20, so the last column used is 20 plus
    // their size in bytes, less 1.
    PutListField(g_listTitle, 20, words);
    PutListField(g_listTitle, 0, name, 20);
    EndListLineAfter(g_listTitle, 20 + static_cast<int>(words.size()) - 1);
    // The heading runs past column 80: the line is as long as it needs.
    PutListField(g_listHeader1, kHeadingColumn, heading);
    EndListLineAfter(g_listHeader1, kHeadingColumn + static_cast<int>(heading.size()) - 1);
    PutListField(g_listHeader2, 0, " ");
    EndListLineAfter(g_listHeader2, 0);
}

void PutCount(int col, int value, int width) {
    IntToFixed(value, width, g_printText + col);
}

// The columns shared by both prints, from the subject found by its code.
void PutSubject(int subjectRow, const int (&cols)[8], int nameWidth) {
    // subjectRow must be a valid 1-based row, since g_subjects is read without a check; the course
    // print drops unknown codes before calling.
    const ElectiveSubjectCells cells = MakeElectiveSubjectCells(subjectRow);
    const SubjectRec& subject = g_subjects[subjectRow - 1];
    PutListField(g_printText, cols[0], cells[0], nameWidth);
    PutListField(g_printText, cols[1], cells[1], 3);
    PutListField(g_printText, cols[2], cells[2], 20);
    PutListField(g_printText, cols[3], cells[3], 10);
    PutListField(g_printText, cols[4], cells[4], 10);
    PutCount(cols[5], subject.classCount, 2);
    PutCount(cols[6], subject.consecutiveLength, 2);
    PutCount(cols[7], subject.units, 2);
}

}  // namespace

int CourseDetailPageCount(const char* courseCode, int rowsPerPage) {
    const int head = FindCourseHead(courseCode);
    const int members = head >= 1 ? g_courses[head - 1].memberCount : 0;
    return EntityPageCount(members, std::max(rowsPerPage, 1), true);
}

int StudentSubjectsPageCount(const char* studentCode, int rowsPerPage) {
    const int head = FindStudentHead(studentCode);
    const int chosen = head >= 1 ? static_cast<int>(ChosenElectiveSubjectRows(head).size()) : 0;
    return EntityPageCount(chosen, std::max(rowsPerPage, 1), true);
}

int PrintCourseDetailPage(ListDevice& device, const char* courseCode, int page) {
    const int head = FindCourseHead(courseCode);
    if (head < 1) return 1;
    const CourseRec& course = g_courses[head - 1];
    SetHeaders(std::string_view(course.name, strnlen(course.name, sizeof course.name)),
               "コース情報詳細表示", kCourseHeading);
    if (PrintListPageHeader(device, page, g_listTitle, g_listHeader1, g_listHeader2) == -1) {
        return 0;
    }
    // Here i counts members from 1, so with 40 rows page 2 gives from = 40 and to = 80 and covers
    // members 41 to 80.
    const int from = (page - 1) * Rows();
    const int to = from + Rows();
    // Zero-based columns, each field ending before the next begins: the name at 8 is 20 wide and
    // ends at 27, and the next field starts at 28. The units at 85 take two columns, so the line
    // ends after 86.
    static constexpr int kColumns[8] = {8, 28, 33, 53, 63, 73, 80, 85};
    // Members are the rows below the head while they are member rows; each
    // names its subject by code, since sorts move the subject rows.
    for (int i = 1; head + i <= g_courseCount && IsCourseContRow(g_courses[head + i - 1]); ++i) {
        if (i <= from || i > to) continue;
        const int subject = FindSubjectByCode(g_courses[head + i - 1].memberSubjectCode);
        // A member whose code no subject row has prints no line but still counts towards the
        // page's range, so the members on later pages do not shift.
        if (subject < 1) continue;
        ClearListLine(g_printText);
        PutSubject(subject, kColumns, 20);
        EndListLineAfter(g_printText, 86);
        if (OutputListLine(g_printText, device) == -1) return 0;
    }
    return 1;
}

int PrintStudentSubjectsPage(ListDevice& device, const char* studentCode, int page) {
    const int head = FindStudentHead(studentCode);
    if (head < 1) return 1;
    const StudentRec& student = g_students[head - 1];
    SetHeaders(NameOfCode(student.code, false), "生徒情報詳細表示", kStudentHeading);
    if (PrintListPageHeader(device, page, g_listTitle, g_listHeader1, g_listHeader2) == -1) {
        return 0;
    }
    const std::vector<int> chosen = ChosenElectiveSubjectRows(head);
    const std::map<std::string, int> choosers = CountChoosersBySubject();
    const int from = (page - 1) * Rows();
    const int to = std::min(from + Rows(), static_cast<int>(chosen.size()));
    // The name is 22 wide here, from 6 to 27. The chooser count is four wide at 88, which puts the
    // end of the line after 91.
    static constexpr int kColumns[8] = {6, 28, 31, 51, 61, 73, 79, 84};
    for (int i = from; i < to; ++i) {
        const int subject = chosen[static_cast<std::size_t>(i)];
        ClearListLine(g_printText);
        PutSubject(subject, kColumns, 22);
        PutCount(88, ChoosersOf(choosers, subject), 4);
        EndListLineAfter(g_printText, 91);
        if (OutputListLine(g_printText, device) == -1) return 0;
    }
    return 1;
}

}  // namespace kvr
