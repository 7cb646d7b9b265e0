// The page printers of the master-data information lists: each sets the
// list's title and heading lines, prints the page header and the entries
// that fall on the page, g_listRowsPerPage entries to a page.
#pragma once

namespace kvr {

class ListDevice;

void SetTeacherListHeaders();
void SetClassListHeaders();
void SetRoomListHeaders();
void SetStudentListHeaders();
void SetRegularSubjectListHeaders();
// kind 1 grades, 3 meetings.
void SetGradeMeetingListHeaders(int kind);
// kind 101 subject names, 202 subject areas.
void SetSubjectListHeaders(int kind);

// Each formats record n (0-based row) into g_printText.
void FormatTeacherListLine(int n);
void FormatClassListLine(int n);
void FormatRoomListLine(int n);
void FormatStudentListLine(int n);
void FormatRegularSubjectListLine(int n);
void FormatSubjectAreaColumn(int n);
void FormatSubjectNameColumn(int n);

// Every page printer returns 1 when the page was printed, 0 when its header
// or a line could not be output.
// Teachers, classes or rooms by screen type 208, 206 or 207.
int PrintInfoListPage(ListDevice& device, int screenType, int page);
int PrintStudentListPage(ListDevice& device, int page);
int PrintSubjectListPage(ListDevice& device, int page);
// kind 1 grades, 3 meetings.
int PrintGradeMeetingListPage(ListDevice& device, int kind, int page);
// kind 202 subject areas.
int PrintSubjectNameListPage(ListDevice& device, int kind, int page);

// Entries of a list and the pages they fill, for a screen's print run.
int CountInfoListEntries(int screenType);
int CountListPages(int entries, int rowsPerPage);

}  // namespace kvr
