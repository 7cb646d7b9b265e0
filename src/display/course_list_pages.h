// The course list's pages: each course with members gets pages of its own,
// listing its member subjects with their teachers, rooms and units.
#pragma once

#include <vector>

namespace kvr {

class ListDevice;

// Entry p - 1: the course (n-th course head) that page p prints.
extern std::vector<int> g_listPageEntity;

// Builds g_listPageEntity for this many rows per page and returns the page
// count; a course without members gets no page.
int BuildCoursePageTable(int rowsPerPage);
// kind 604. 1 when the page was printed (a page of no readable course stays
// empty), 0 when its header or a line could not be output.
int PrintCourseStudentDetailPage(ListDevice& device, int kind, int page);

}  // namespace kvr
