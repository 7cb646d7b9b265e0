/*
 * Works out the rows of a printed page, the pages a list fills, and prints single pages. Counting
 * and printing both prefer the hooks of the screen's MasterListKind; where there is none, the
 * detail screens use the record named by their globals, so those must be set first. Other screens
 * are counted by their info list entries and print nothing here.
 */
#include "master/master_print.h"

#include "base/screen_types.h"
#include "display/course_list_pages.h"
#include "display/info_list_pages.h"
#include "master/course_detail.h"
#include "master/detail_screen_pages.h"
#include "master/elective_group_detail.h"
#include "master/master_list_kind.h"
#include "master/member_pick.h"
#include "master/special_subject_pages.h"
#include "master/student_subjects.h"
#include "master/subject_name_list.h"

namespace kvr {

namespace {

bool ListsMasterRecords(int screenType) {
    // Relies on consecutive screen numbers: a screen placed inside this range would have its rows
    // made even too.
    return (screenType >= SCREEN_SUBJECT_AREA_INFO && screenType <= SCREEN_REGULAR_SUBJECT_INFO) ||
           screenType == SCREEN_COURSE_INFO || screenType == SCREEN_STUDENT_INFO;
}

}  // namespace

int ListRowsPerPage(int screenType, int pageHeight, int printerDpiY, int screenDpiY,
                    int lineHeight) {
    // Multiplied before dividing, since lineHeight / screenDpiY alone would often be 0 in
    // integers. For example, 600 and 96 dpi with a height of 16 give 100 printer dots a line.
    const int line = screenDpiY > 0 ? printerDpiY * lineHeight / screenDpiY : 0;
    if (line <= 0) return 1;
    // With those 100 dots and a page of 7000, 20 mm take about 472, leaving 65 lines and so 57
    // rows, or 56 where the count is made even.
    int rows = static_cast<int>((pageHeight - 20.0 * printerDpiY / 25.4) / line) - 8;
    if (rows % 2 != 0 && ListsMasterRecords(screenType)) --rows;
    return rows < 1 ? 1 : rows;
}

int MasterListPageCount(int screenType, int rowsPerPage) {
    if (screenType == SCREEN_DUTY_INFO) return 0;
    const MasterListKind* kind = FindMasterListKind(screenType);
    if (kind != nullptr && kind->pageCount != nullptr) return kind->pageCount(rowsPerPage);
    // The detail screens print the one record they show.
    if (screenType == SCREEN_SPECIAL_SUBJECT_DETAIL)
        return SpecialSubjectDetailPageCount(g_specialSubjectRow, rowsPerPage);
    if (screenType == SCREEN_ELECTIVE_GROUP_DETAIL)
        return ElectiveGroupDetailPageCount(g_currentElectiveGroup, rowsPerPage);
    if (screenType == SCREEN_COURSE_DETAIL)
        return CourseDetailPageCount(g_shownCourseCode, rowsPerPage);
    if (screenType == SCREEN_STUDENT_SUBJECTS)
        return StudentSubjectsPageCount(g_shownStudentCode, rowsPerPage);
    // Also reached by kinds that leave pageCount null, such as the student list.
    return CountListPages(CountInfoListEntries(screenType), rowsPerPage);
}

int PrintMasterListPage(ListDevice& device, int screenType, int page) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    if (kind != nullptr && kind->printPage != nullptr) return kind->printPage(device, page);
    switch (screenType) {
        case SCREEN_SPECIAL_SUBJECT_DETAIL:
            return PrintSpecialSubjectDetailPage(device, g_specialSubjectRow, page);
        case SCREEN_ELECTIVE_GROUP_DETAIL:
            // The page goes in counted from 0 and again from 1, so the first page passes 0 and 1.
            return PrintElectiveGroupPage(device, g_currentElectiveGroup, page - 1, page, true);
        case SCREEN_COURSE_DETAIL:
            return PrintCourseDetailPage(device, g_shownCourseCode, page);
        case SCREEN_STUDENT_SUBJECTS:
            return PrintStudentSubjectsPage(device, g_shownStudentCode, page);
        default:
            return 0;
    }
}

}  // namespace kvr
