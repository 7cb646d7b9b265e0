// The printed pages of a one-entity timetable: a table per chosen class,
// teacher, room or student, xsu across and ysu down the page in the order
// of the print selection. Room tables grow with the pieces that meet in a
// slot, so room pages are filled as far as the tables fit; one pagination
// serves the page count and the drawing. The comparisons print frames,
// headings and names with the cells that differ from the compared timetable.
#pragma once

#include <vector>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "display/sheet_pages.h"

namespace kvr {

// The selection array of a one-entity sheet (8 classes, 9 teachers, 10
// rooms, 13 students) and the entities (1-based, students the n-th) chosen
// in it, in table order.
int EntitySelectionArray(int entityKind);
std::vector<int> ChosenEntities(int entityKind);

struct RoomTablePlace {
    int room = 0;    // 1-based
    int column = 0;  // 0-based on the page
    int row = 0;
    double y = 0;  // below the page's first row of tables
};
// The rooms with their table heights, placed page by page: a row of tables
// is as tall as its tallest; a page takes at most across x down tables and
// ends before a table that would reach below height, unless the table
// starts the page. Every room lands on exactly one page.
struct RoomTableSize {
    int room = 0;
    double height = 0;
};
std::vector<std::vector<RoomTablePlace>> PaginateRoomTables(
    const std::vector<RoomTableSize>& tables, int across, int down, double height);

// Whether a teacher table's heading takes two lines: its extras do not fit
// beside the name in the table's width.
bool TeacherHeadingOnTwoLines(const SheetLayoutRec& layout, double tableWidth, double charWidth);

// The pages a sheet kind (502-506, 516-518, 557, 552-556) prints; at least
// one, which shows no table when nothing is chosen.
int CountEntitySheetPages(const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                          int sheetKind, const PageDevice& device);
// One page; false, with nothing drawn, for a kind that is no such sheet.
// The caller sets the grid's character extra on the target first.
bool PrintEntitySheetPage(const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                          int pageNumber, int sheetKind, const PageDevice& device, Canvas& canvas);

}  // namespace kvr
