// The piece lists' pages: the pieces of one teacher, class or room, one
// line per line of each piece (its classes, and its further teachers and
// rooms), each entity on pages of its own.
#pragma once

#include <vector>

namespace kvr {

class ListDevice;

enum PieceListKind { kPieceListTeacher = 0, kPieceListClass = 1, kPieceListRoom = 2 };

// The pieces the screen collected for the entity and the lines of each.
struct ListedPieces {
    const std::vector<int>& pieces;
    const std::vector<int>& lines;
};

int CountListedPieceLines(const ListedPieces& listed);

// Sets the title ("<name>先生コマ一覧" ...) and heading lines of the entity.
void SetPieceListHeaders(int entity, int kind);
// Line n (from 1) of a piece into g_printText; the alternative columns are
// the detail screen's.
void FormatPieceListLine(int piece, int n, int kind, bool alternative);

// The counts screen's page: lines rowsPerPage x pageWithin ... of the
// entity, pageWithin being the entity's pages before this one.
int PrintPieceListPage(ListDevice& device, const ListedPieces& listed, int entity, int kind,
                       int page, int rowsPerPage, int pageWithin);
// The detail screen's page p: lines (p - 1) x rowsPerPage ... .
int PrintPieceListPageAlt(ListDevice& device, const ListedPieces& listed, int entity, int kind,
                          int page, int rowsPerPage);

}  // namespace kvr
