#include "master/master_print.h"

#include "display/course_list_pages.h"
#include "display/info_list_pages.h"
#include "master/subject_name_list.h"
#include "master/elective_group_detail.h"
#include "master/course_detail.h"
#include "master/detail_screen_pages.h"
#include "master/member_pick.h"
#include "master/special_subject_pages.h"
#include "master/student_subjects.h"

namespace kvr {

int ListRowsPerPage(int pageHeight, int printerDpiY, int screenDpiY, int lineHeight) {
    const int line = screenDpiY > 0 ? printerDpiY * lineHeight / screenDpiY : 0;
    if (line <= 0) return 1;
    int rows = static_cast<int>((pageHeight - 20.0 * printerDpiY / 25.4) / line) - 8;
    if (rows % 2 != 0) --rows;
    return rows < 1 ? 1 : rows;
}

int MasterListPageCount(int screenType, int rowsPerPage) {
    if (screenType == 203) return 0;
    if (screenType == 101) return SubjectNamePageCount(rowsPerPage);
    // A course's members fill pages of their own.
    if (screenType == 604) return BuildCoursePageTable(rowsPerPage);
    if (screenType == 301) return BuildSpecialSubjectPageTable(rowsPerPage);
    if (screenType == 306) return SpecialSubjectDetailPageCount(g_specialSubjectRow, rowsPerPage);
    if (screenType == 606) return BuildElectiveGroupPageTable(rowsPerPage);
    if (screenType == 808) return ElectiveGroupDetailPageCount(g_currentElectiveGroup, rowsPerPage);
    if (screenType == 806) return CourseDetailPageCount(g_shownCourseCode, rowsPerPage);
    if (screenType == 807) return StudentSubjectsPageCount(g_shownStudentCode, rowsPerPage);
    return CountListPages(CountInfoListEntries(screenType), rowsPerPage);
}

int PrintMasterListPage(ListDevice& device, int screenType, int page) {
    switch (screenType) {
        case 101:
            return PrintSubjectNameTablePage(device, page);
        case 202:
            return PrintSubjectNameListPage(device, 202, page);
        case 204:
            return PrintGradeMeetingListPage(device, 3, page);
        case 205:
            return PrintGradeMeetingListPage(device, 1, page);
        case 206:
        case 207:
        case 208:
            return PrintInfoListPage(device, screenType, page);
        case 209:
            return PrintSubjectListPage(device, page);
        case 301:
            return PrintSpecialSubjectListPage(device, page);
        case 306:
            return PrintSpecialSubjectDetailPage(device, g_specialSubjectRow, page);
        case 604:
            return PrintCourseStudentDetailPage(device, 604, page);
        case 605:
            return PrintStudentListPage(device, page);
        case 606:
            return PrintElectiveGroupListPage(device, page);
        case 808:
            return PrintElectiveGroupPage(device, g_currentElectiveGroup, page - 1, page, true);
        case 806:
            return PrintCourseDetailPage(device, g_shownCourseCode, page);
        case 807:
            return PrintStudentSubjectsPage(device, g_shownStudentCode, page);
        default:
            return 0;
    }
}

}  // namespace kvr
