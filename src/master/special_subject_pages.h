// The printed special subjects: each gets pages of its own listing the rows
// of its member subjects, on the list screen for every special subject and
// on the detail screen for the one it shows.
#pragma once

#include <vector>

namespace kvr {

class ListDevice;

// Lines of one special subject: the rows of its member subjects.
int SpecialSubjectLineCount(int head);
// The page table of the list screen (entry p - 1: the 1-based list position
// printed on page p): each special subject at least one page. It grows with
// the pages, and rows per page below 1 count as 1. The number of pages.
int BuildSpecialSubjectPageTable(int rowsPerPage);
extern std::vector<int> g_specialSubjectPageTable;
int PrintSpecialSubjectListPage(ListDevice& device, int page);
// The detail screen's pages of the special subject at head.
int SpecialSubjectDetailPageCount(int head, int rowsPerPage);
int PrintSpecialSubjectDetailPage(ListDevice& device, int head, int page);

}  // namespace kvr
