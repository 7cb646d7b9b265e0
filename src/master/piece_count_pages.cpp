/*
 * Turns piece lists into printed page numbers. The line height in printer units gives the rows a
 * page holds, and each entity's line total, read from piece list 0 right after collecting it,
 * gives its pages. Building the table overwrites list 0 once per entity, so any earlier content of
 * that list is gone afterwards.
 */
#include "master/piece_count_pages.h"

#include "construction/piece_lists.h"
#include "display/list_page_tables.h"
#include "master/piece_counts.h"

namespace kvr {

int PieceListRowsPerPage(int pageHeight, int printerDpiX, int printerDpiY, int screenDpiY,
                         int lineHeight) {
    // With 600 dpi both ways, a 96 dpi screen and lineHeight 16, a line is 600 * 16 / 96 = 100
    // units; a page height of 7000 less 472.4 holds 65 whole lines, so 57 rows.
    const int line = screenDpiY > 0 ? printerDpiY * lineHeight / screenDpiY : 0;
    if (line <= 0) return 1;
    const int rows = static_cast<int>((pageHeight - 20.0 * printerDpiX / 25.4) / line) - 8;
    return rows < 1 ? 1 : rows;
}

int CollectCountsEntityPieces(int screenType, int entity) {
    switch (screenType) {
        case kPiecesByTeacher:
            return CollectTeacherOrRoomPieces(entity, true, 0);
        case kPiecesByClass:
            return CollectClassPieces(entity, 0);
        case kPiecesByRoom:
            return CollectTeacherOrRoomPieces(entity, false, 0);
        default:
            return 0;
    }
}

std::vector<int> BuildPieceCountPageTable(int screenType, int rowsPerPage) {
    const int entities = PieceCountRowTotal(screenType);
    std::vector<int> lines(static_cast<std::size_t>(entities > 0 ? entities : 0), 0);
    for (int e = 1; e <= entities; ++e) {
        CollectCountsEntityPieces(screenType, e);
        int total = 0;
        for (int n : g_pieceLists[0].rowCounts) total += n > 0 ? n : 0;
        lines[static_cast<std::size_t>(e - 1)] = total;
    }
    return BuildEntityPageTable(lines, rowsPerPage < 1 ? 1 : rowsPerPage, true);
}

int PieceDetailPageCount(int lines, int rowsPerPage) {
    return EntityPageCount(lines, rowsPerPage < 1 ? 1 : rowsPerPage, true);
}

}  // namespace kvr
