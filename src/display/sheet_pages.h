// The printed pages of an all-entities sheet: how many pages a template
// gives, which entities and which day-period columns each page holds, the
// character grid stretched over the paper, and the page itself drawn on a
// canvas whose logical unit is one screen pixel. The screens' preview and
// printing, the comparison screens and the template manager's page printer
// all decompose a sheet here.
#pragma once

#include <string>
#include <vector>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// The screen whose pixels are the logical unit, the device drawn on, and the
// print font's metrics on that device in logical units.
struct PageDevice {
    double referenceDpiX = 96;
    double referenceDpiY = 96;
    double targetDpiX = 96;
    double targetDpiY = 96;
    FontMetrics font;
};

// Entity kind 0 classes, 1 teachers, 2 rooms, 3 students: the array of
// chosen rows, the entities the kind has (students as head rows) and how
// many of them are chosen.
int SheetSelectionArray(int entityKind);
int SheetEntitiesOfKind(int entityKind);
int SelectedSheetEntities(int entityKind);

// The width of the name column on paper (the heading height when the time
// runs down), from the teacher extras mcf asks for.
int PrintedNameColumnWidth(const SheetLayoutRec& layout);

struct SheetPageCount {
    int across = 1;  // pages of day columns
    int down = 1;    // pages of entities
    int count = 1;
};
// A template with no day or entity per page, or nothing chosen, still gives
// one page of headings.
SheetPageCount CountSheetPages(const SheetLayoutRec& layout, int week, int selected);

// The character grid stretched so that col characters and lin lines fill
// the printable area, in logical units; the character extra the target
// needs for it; the margins; and how far a heading text sits below its
// grid line (half the free height).
struct SheetPageGrid {
    double charWidth = 0;
    double lineHeight = 0;
    int charExtra = 0;
    double left = 0;
    double top = 0;
    int headingOffset = 0;
};
SheetPageGrid StretchPageGrid(const PageSetupRec& page, const PageDevice& device);

// Page (1-based) of a sheet: its block of entities and of columns, the
// first slot column over the cycle (0-based, day-major), the columns it
// holds, the chosen entities before its own and how many it shows.
struct SheetPage {
    int rowBlock = 0;
    int columnBlock = 0;
    int firstColumn = 0;
    int columns = 0;
    int skipped = 0;
    int entities = 0;
    // The sub-rows of its first entity the pages before printed.
    int firstSubRow = 0;
};
SheetPage DecomposeSheetPage(const SheetLayoutRec& layout, int week, int page, int selected,
                             int allEntities);

// Rows of entities cut into pages of `rowsPerPage` rows: an entity row is
// as many rows as its height, a page takes the entities whose rows fit,
// and an entity taller than a page starts a page and goes on over the
// next ones, whose rows it fills as far as it reaches. Each block is the
// entities before it, how many it holds (whole or in part) and the rows
// of its first entity printed before; no entity, no block.
struct SheetRowBlock {
    int skipped = 0;
    int entities = 0;
    int firstSubRow = 0;
};
std::vector<SheetRowBlock> SplitRowsIntoPages(const std::vector<int>& heights, int rowsPerPage);

// Slot rows cut into pages of `rowsPerPage` rows, a day of `slotsPerDay`
// slots at a time: a slot row is as many rows as its height (0 a slot not
// shown), a page takes the whole days that fit, and a day taller than a
// page starts a page and is cut between its slots where the page ends.
// Each block is its first slot (0-based) and how many slots it holds; no
// slot, no block.
struct SheetSlotBlock {
    int first = 0;
    int count = 0;
};
std::vector<SheetSlotBlock> SplitDaysIntoPages(const std::vector<int>& heights, int slotsPerDay,
                                               int rowsPerPage);

// Every page of an all-entities sheet as printed (sx = dx), in print
// order: each block of day columns with its blocks of entities. A printed
// time-across room sheet grows its rooms to sub-rows (the busiest slot of
// the page's columns), so its pages are cut by those rows, ysu a page;
// time down, its slot rows grow (the busiest of the rooms there), so its
// pages of days are cut by those rows, ysu days of periods a page; other
// sheets take ysu (time down xsu) entities a page. Drawing, the page
// count and the preview all take the pages from here.
std::vector<SheetPage> SplitSheetPages(const SheetLayoutRec& layout, int week, int entityKind);
int CountPrintedSheetPages(const SheetLayoutRec& layout, int week, int entityKind);

// The paper a page setup asks the printer for: the platform's paper codes
// (A4 9, B5 13, B4 12, A3 8, a size of its own 256 with its length and
// width in tenths of a millimetre) and the orientation (1 portrait, 2
// landscape). A comparison keeps the printer's paper (size 0).
struct SheetPaper {
    int size = 0;
    int length = 0;
    int width = 0;
    int orientation = 1;
};
SheetPaper PaperOfPage(const PageSetupRec& page, bool orientationOnly);

// The sheet grid a printed page sets and the printer's mode flags that the
// rule lines read, put back however the page ends (the heading offset stays
// the last page's).
class PrintPageGlobals {
  public:
    explicit PrintPageGlobals(const SheetDrawContext& context);
    ~PrintPageGlobals();
    PrintPageGlobals(const PrintPageGlobals&) = delete;
    PrintPageGlobals& operator=(const PrintPageGlobals&) = delete;

  private:
    double lineHeight_;
    double charWidth_;
    SheetModeScope mode_;
};

// What stands in a page's title room: the template's title, as paper
// pages print it, or (the clipboard picture) the whole title block: the
// stamp of date, time and page, the school name and the title, one line
// each within the same room, so that the tables stand where they print.
struct PageTitleBlock {
    bool stamped = false;
    std::string companyName;
};
// The title of a page whose title setting shows it, at (x, y).
void DrawPageTitle(Canvas& canvas, double x, double y, const PageSetupRec& page, int pageNumber,
                   double lineStep, const PageTitleBlock& block);

// Draws the rows and headings of a table; DrawSheetTable or the
// comparison's.
using SheetTableDrawer = int (*)(const SheetDrawContext&, SheetLayoutRec&, Canvas&, double, double,
                                 int, int);

// One printed page of an all-entities sheet kind: title, rules, headings
// and the page's entities. The sheet globals are set for the page and given
// back; false, with nothing drawn, for a kind that is no such sheet. The
// caller sets StretchPageGrid's character extra on the target first.
bool PrintAllSheetPage(const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                       int pageNumber, int sheetKind, int entityKind, const PageDevice& device,
                       Canvas& canvas, SheetTableDrawer drawTable = nullptr,
                       const PageTitleBlock& titleBlock = {});

}  // namespace kvr
