// The printed pages of a one-entity timetable: a table per chosen class,
// teacher, room or student, xsu across and ysu down the page in the order
// of the print selection. Room tables grow with the pieces that meet in a
// slot, so room pages are filled as far as the tables fit; one pagination
// serves the page count and the drawing. The comparisons print frames,
// headings and names with the cells that differ from the compared timetable.
#pragma once

#include <functional>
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

// The part of a room table a page holds: its period rows (0-based first,
// count; 0 rows the whole table) and, of a period row taller than a page,
// the sub-rows before and on the page (0 all).
struct RoomTablePart {
    int firstRow = 0;
    int rows = 0;
    int firstSubRow = 0;
    int subRows = 0;
    bool operator==(const RoomTablePart&) const = default;
};
struct RoomTablePlace {
    int room = 0;    // 1-based
    int column = 0;  // 0-based on the page
    int row = 0;
    double y = 0;  // below the page's first row of tables
    RoomTablePart part = {};
};
// The rooms with their table heights, placed page by page: a row of tables
// is as tall as its tallest; a page takes at most across x down tables and
// ends before a table that would reach below height, unless the table
// starts the page. Every table lands on exactly one page; the part that
// goes on with a table cut before it starts a page.
struct RoomTableSize {
    int room = 0;
    double height = 0;
    RoomTablePart part = {};
    bool continued = false;
};
std::vector<std::vector<RoomTablePlace>> PaginateRoomTables(
    const std::vector<RoomTableSize>& tables, int across, int down, double height);

// The height of a printed room table over a number of lines: ksu lines a
// sub-row, the heading and name lines and the gap below the table.
struct RoomTableFrame {
    int ksu = 1;
    double step = 0;
    int gap = 0;
    double Height(int lines) const;
};
// A room table whose period rows take rowLines sub-rows each: whole when
// it fits a page of height, else cut into parts of whole period rows that
// each fill a page as far as they fit, a period row taller than a page
// starting a part of its own and going on over the next by its sub-rows;
// every part with its own heading.
std::vector<RoomTableSize> CutRoomTable(int room, const std::vector<int>& rowLines,
                                        const RoomTableFrame& frame, double height);

// The days of a table a page holds: a cycle's days (week 2 of a two-week
// cycle takes them all) may make a table wider than the page, and then the
// tables go over the pages in blocks of as many days as fit the width
// (one at least), as the time-down sheets cut their days: every block of
// days prints every chosen table. tableWidth gives a table's width over a
// number of days, its inset included.
struct EntityDayBlock {
    int first = 0;  // 0-based day column of the week shown
    int count = 0;  // 0: every day of the week shown
    bool operator==(const EntityDayBlock&) const = default;
};
std::vector<EntityDayBlock> SplitDaysAcross(int days, double width,
                                            const std::function<double(int)>& tableWidth);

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
                          int pageNumber, int sheetKind, const PageDevice& device, Canvas& canvas,
                          const PageTitleBlock& titleBlock = {});

}  // namespace kvr
