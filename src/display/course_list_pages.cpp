/*
 * Prints the course list in two steps tied together by g_listPageEntity. BuildCoursePageTable
 * first turns the member counts into a table of pages, and the page printer then looks up in it
 * which course a page belongs to and which share of the members falls on it. The printer uses
 * g_listRowsPerPage for that share, so the table has to be built with the same number. Titles,
 * headers and lines are composed in the shared list buffers, each cleared before it is filled
 * again.
 */
#include "display/course_list_pages.h"

#include <cstring>
#include <string_view>

#include "base/sheet_layout_defaults.h"
#include "base/sheet_layout_rec.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "display/list_page_tables.h"
#include "labels/cell_labels.h"

namespace kvr {

std::vector<int> g_listPageEntity;

namespace {

void SetCourseHeaders(const CourseRec& course) {
    ClearShortLine(g_listTitle);
    ClearShortLine(g_listHeader1);
    ClearShortLine(g_listHeader2);
    // The name's length is bounded by its array, so a name that fills the field without a
    // terminating null is still read correctly.
    PutListField(g_listTitle, 0,
                 std::string_view(course.name, strnlen(course.name, sizeof course.name)), 20);
    PutListField(g_listTitle, 20, "コース情報詳細表示");
    PutListField(g_listHeader1, 6,
                 "　科目名　　略号　　先　生　　教　室　　クラス数　　連続　　単位");
    PutListField(g_listHeader2, 0, " ");
}

// The member's subject with its teachers and rooms as an eight-character
// cell with full names shows them; false when the subject is gone.
bool FormatCourseMemberLine(const CourseRec& member) {
    // Rows are numbered from 1 here, so anything below 1 means not found and the table is indexed
    // with row - 1.
    const int row = FindSubjectByCode(member.memberSubjectCode);
    if (row < 1) return false;
    const SubjectRec& subject = g_subjects[row - 1];
    SheetLayoutRec layout;
    InitSheetLayout(3, layout);
    std::string teacher, room;
    FormatSubjectTeacherRoomLabels(row, layout, &teacher, &room, nullptr);
    ClearListLine(g_printText);
    PutListField(g_printText, 8, NameOfCode(subject.subjectNameCode, false), 10);
    PutListField(g_printText, 18, NameOfCode(subject.subjectNameCode, true), 3);
    PutListField(g_printText, 28, teacher, 10);
    PutListField(g_printText, 38, room, 12);
    PutListNumber(g_printText, 50, subject.classCount, 2);
    PutListNumber(g_printText, 60, subject.consecutiveLength, 2);
    PutListNumber(g_printText, 68, subject.units, 2);
    EndListLineAfter(g_printText, 69);
    return true;
}

}  // namespace

int BuildCoursePageTable(int rowsPerPage) {
    std::vector<int> members;
    // A course takes part through its head row only; member rows are passed over. The counts are
    // collected in table order, so the position of a count here is the number by which
    // GetNthCourseIndex finds the head again.
    for (int row = 0; row < g_courseCount && g_courses != nullptr; ++row) {
        if (!IsCourseContRow(g_courses[row])) members.push_back(g_courses[row].memberCount);
    }
    g_listPageEntity = BuildEntityPageTable(members, rowsPerPage, false);
    return static_cast<int>(g_listPageEntity.size());
}

int PrintCourseStudentDetailPage(ListDevice& device, int /*kind*/, int page) {
    const int head = GetNthCourseIndex(PageEntity(g_listPageEntity, page));
    CourseRec course{};
    if (head < 1 || GetCourseRec(head, &course) != 0 || IsNoneCourse(course)) return 1;
    const int before = PageWithinEntity(g_listPageEntity, page);
    SetCourseHeaders(course);
    if (PrintListPageHeader(device, page, g_listTitle, g_listHeader1, g_listHeader2) == -1) {
        return 0;
    }
    // Members are the rows below the head as far as the count says and the
    // table still holds member rows.
    for (int i = 1; i <= course.memberCount && head + i <= g_courseCount; ++i) {
        // The head is numbered from 1, so it sits at g_courses[head - 1] and its i-th member at
        // g_courses[head + i - 1].
        const CourseRec& member = g_courses[head + i - 1];
        if (!IsCourseContRow(member)) break;
        // With 30 rows per page, before = 0 prints members 1 to 30 and before = 1 prints members
        // 31 to 60.
        if (i <= before * g_listRowsPerPage || i > (before + 1) * g_listRowsPerPage) continue;
        // A member whose subject is gone prints no line but keeps its number, so the later members
        // stay on the pages the table counted for them.
        if (!FormatCourseMemberLine(member)) continue;
        if (OutputListLine(g_printText, device) == -1) return 0;
    }
    return 1;
}

}  // namespace kvr
