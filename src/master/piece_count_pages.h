// The printed piece lists of the counts and detail screens: every teacher,
// class or room on pages of its own, at least one each.
#pragma once

#include <vector>

namespace kvr {

// Rows of a printed page: the page height less 20 mm (converted with the
// horizontal density, as the lists always have), in list lines scaled from
// screen to printer, less 8 heading rows; at least 1 whatever the sizes.
int PieceListRowsPerPage(int pageHeight, int printerDpiX, int printerDpiY, int screenDpiY,
                         int lineHeight);

// Collects the pieces of a teacher, class or room of the counts screen
// (302, 303, 304) into piece list 0.
int CollectCountsEntityPieces(int screenType, int entity);

// Entry p - 1 is the entity that page p prints; every entity has at least
// one page. The table grows with the school.
std::vector<int> BuildPieceCountPageTable(int screenType, int rowsPerPage);

// Pages of the detail screen's list of lines.
int PieceDetailPageCount(int lines, int rowsPerPage);

}  // namespace kvr
