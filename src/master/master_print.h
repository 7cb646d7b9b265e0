// The printed master-data lists: rows to a page from the printer's page and
// font, the pages a list fills, and the page printer of each screen.
#pragma once

namespace kvr {

class ListDevice;

// Rows of one printed page of the screen's list: the page height less
// 20 mm, in lines of the list font scaled from screen to printer, less 8
// rows of headings, made even on the lists of the master records (202-209,
// 604, 605) alone; at least 1. Heights are vertical, so the vertical density
// is used.
int ListRowsPerPage(int screenType, int pageHeight, int printerDpiY, int screenDpiY,
                    int lineHeight);

// Pages of a master list (none when it has no entry).
int MasterListPageCount(int screenType, int rowsPerPage);

// Prints page (from 1) of the screen's list; 1 printed, 0 not.
int PrintMasterListPage(ListDevice& device, int screenType, int page);

}  // namespace kvr
