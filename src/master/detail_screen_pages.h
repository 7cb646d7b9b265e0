// The printed course detail and student subjects: the shown course's member
// subjects, or the shown student's chosen elective subjects, a page of rows
// per page. Both headings are wider than 80 characters and print whole.
#pragma once

namespace kvr {

class ListDevice;

// Pages of the course (or student) with the code; at least one, and rows
// per page below 1 count as 1.
int CourseDetailPageCount(const char* courseCode, int rowsPerPage);
int StudentSubjectsPageCount(const char* studentCode, int rowsPerPage);
// Page (from 1) with g_listRowsPerPage rows; 1 printed, 0 not.
int PrintCourseDetailPage(ListDevice& device, const char* courseCode, int page);
int PrintStudentSubjectsPage(ListDevice& device, const char* studentCode, int page);

}  // namespace kvr
