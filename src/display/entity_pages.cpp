/*
 * Lays out and draws the printed pages of one-entity timetables. SplitEntityPages cuts the week
 * into blocks of days that fit the page width and lists the pages of every block; the page count
 * is the length of that list and the drawing looks its page up in it, so the two agree. FramePage
 * gathers the measures the tables of a page share and also writes three sheet globals, so it runs
 * before tables are measured or drawn. Room tables that grow go through CutRoomTable and
 * PaginateRoomTables, while the other tables stand in a plain grid of equal rows.
 */
#include "display/entity_pages.h"

#include <algorithm>
#include <functional>
#include <string>

#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "base/screen_types.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/work_areas.h"
#include "display/entity_sheet_kinds.h"
#include "sheet/compare_cells.h"
#include "sheet/entity_table_geometry.h"
#include "sheet/per_entity_export.h"
#include "sheet/per_entity_sheet.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/student_rows.h"

namespace kvr {

namespace {

// Drops the fraction towards zero, so 12.9 gives 12 and -0.5 gives 0; positions and sizes go
// through it to stay on whole units.
int TruncPages(double v) {
    return static_cast<int>(v);
}

// A length of the page setup in millimetres in logical units.
int MillimetresToUnits(int mm, double dpi) {
    // Multiplies before it divides, as 10 / 254 alone would be 0 in integers. At 96 dpi, 25 mm
    // give 25 * 96 * 10 / 254 = 94.
    return mm * TruncPages(dpi) * 10 / 254;
}

// What every table of a page shares.
struct PageFrame {
    SheetDrawContext ctx;
    SheetLayoutRec layout{};
    SheetPageGrid grid;
    double step = 0;        // the line step
    double tableWidth = 0;  // w
    int gap = 0;            // g
    int across = 0;         // xds in logical units
    int down = 0;           // yds
    double titleShift = 0;  // the tables stand below the title's room
    bool titled = false;    // the page carries the title text
    bool twoLineHeading = false;
    int entityKind = 0;
    // Points at the caller's kind row and is set by FramePage; DrawTable and PagesOfDays follow it
    // without a test.
    const EntitySheetKind* row = nullptr;
};

// Days with a count of 0 mean the whole week. The page number decides only whether the title text
// is printed, so the measures are the same for every page of a block and a split made with page 1
// holds for the others.
PageFrame FramePage(const SheetDrawContext& ctx, const SheetLayoutRec& layout,
                    const PageSetupRec& page, int week, int pageNumber, const EntitySheetKind& row,
                    const PageDevice& device, const EntityDayBlock& days = {}) {
    PageFrame f;
    f.ctx = ctx;
    f.row = &row;
    f.entityKind = row.entityKind;
    f.grid = StretchPageGrid(page, device);
    // These three are globals and not part of the returned frame, so each call changes them for
    // whatever reads them next.
    g_sheetCharWidth = f.grid.charWidth;
    g_sheetLineHeight = f.grid.lineHeight;
    g_printHeadingOffset = f.grid.headingOffset;
    SheetLayoutRec& l = f.layout;
    l = layout;
    // Paper starts at the first day and period, whatever scroll position the given layout carries.
    l.sx = 0;
    l.sy = 0;
    l.mch = 4;
    l.xx = SheetWeekDays(week);
    // A block {5, 3} shows three columns from day column 5 on. The width below is measured after
    // this, so it is the width of the block and not of the week.
    if (days.count > 0) {
        l.sx = days.first;
        l.xx = days.count;
    }
    l.yy = g_periodsPerDay;
    // Keeps the last two digits and makes the hundreds 1: 7, 107 and 207 all become 107.
    l.pat = l.pat % 100 + 100;
    const double cw = f.grid.charWidth;
    f.step = SheetLineStep(ctx);
    const EntityTableGeometry table(ctx, l);
    f.tableWidth = TruncPages(table.Width());
    f.gap = table.RuleLeft(0);
    // A device that reports no positive resolution is taken as 96 dpi, so the spacing between
    // tables does not shrink to nothing.
    const double dpiX = device.referenceDpiX > 0 ? device.referenceDpiX : 96;
    const double dpiY = device.referenceDpiY > 0 ? device.referenceDpiY : 96;
    f.across = MillimetresToUnits(l.xds, dpiX);
    f.down = MillimetresToUnits(l.yds, dpiY);
    f.titled = page.til == 0 || (page.til == 1 && pageNumber == 1);
    // Depends on til alone and not on the page number: with til 1 the later pages keep the room
    // though they carry no text. Tables therefore start at one height on all pages and one
    // pagination fits them.
    f.titleShift = page.til != 2 ? TruncPages(4 * f.step) : 0;
    f.twoLineHeading =
        row.entityKind == 1 && !row.comparison && TeacherHeadingOnTwoLines(l, f.tableWidth, cw);
    return f;
}

// The height a table takes on the page, the gap below it included.
double TableRowHeight(const PageFrame& f) {
    const SheetLayoutRec& l = f.layout;
    if (f.twoLineHeading) {
        // With two heading lines the height is counted in line height plus one instead of the
        // step, and three lines are added instead of two. Down 10, ksu 2, 6 periods and a line
        // height of 14 give 10 + 180 + 45 = 235.
        const double lh1 = f.grid.lineHeight + 1;
        return TruncPages(f.down + l.ksu * l.yy * lh1 + 3 * lh1);
    }
    // Down 10, ksu 2, 6 periods and a step of 15 give 10 + 180 + 30 = 220.
    return TruncPages(f.down + l.ksu * l.yy * f.step + 2 * f.step);
}

// Counts the sub-rows of every period row of each chosen room, cuts each table to the page height
// and then places the parts. Count and drawing must pass frames of the same day block, or a page
// index found by one would point at another page in the other.
std::vector<std::vector<RoomTablePlace>> RoomPages(const PageFrame& f, const PageSetupRec& page,
                                                   int week) {
    const RoomTableFrame frame{f.layout.ksu, f.step, f.down};
    // The title's room comes off here because the places are measured from below it: 60 lines of
    // 14 less 60 leave 780.
    const double height = page.lin * f.grid.lineHeight - f.titleShift;
    std::vector<RoomTableSize> tables;
    for (int room : ChosenEntities(2)) {
        std::vector<int> rowLines;
        for (int row = 0; row < f.layout.yy; ++row)
            rowLines.push_back(RoomTableRowSubRows(f.layout, room, row, week));
        for (const RoomTableSize& part : CutRoomTable(room, rowLines, frame, height))
            tables.push_back(part);
    }
    return PaginateRoomTables(tables, f.layout.xsu, f.layout.ysu, height);
}

// One-room tables grow where the room rows of the printer's context do,
// for either room sheet; the comparison prints its tables one row a
// period.
bool GrowsRoomTables(const SheetDrawContext& ctx, const EntitySheetKind& row) {
    return row.entityKind == 2 && !row.comparison && RoomRowsGrow(ctx, 3);
}

// The name box over a table and the entity's name, or the teacher's heading.
void DrawNameBox(Canvas& canvas, const PageFrame& f, double x, double yT, double yH,
                 const std::string& heading, bool addExtra) {
    const SheetLayoutRec& l = f.layout;
    const double cw = f.grid.charWidth;
    const int left = TruncPages(x + f.gap);
    const int right = TruncPages(x + f.gap + f.tableWidth);
    const int bottom = TruncPages(yH + f.grid.lineHeight);
    // Only the top and the two sides are ruled here. The sides end one line height below yH, which
    // lies a step lower for a two-line heading, so the box grows with it.
    DrawRuleLine(canvas, left, TruncPages(yT), right, TruncPages(yT), kBlack, l.kei1);
    DrawRuleLine(canvas, left, TruncPages(yT), left, bottom, kBlack, l.kei1);
    DrawRuleLine(canvas, right, TruncPages(yT), right, bottom, kBlack, l.kei1);
    const int extra = addExtra ? f.grid.charExtra : 0;
    const int textY = TruncPages(yT + f.grid.headingOffset);
    // A negative mc counts as 0; turned into an unsigned length it would become huge and take in
    // the whole heading.
    const int mc = std::max(0, l.mc);
    const std::string name = heading.substr(0, std::min<std::size_t>(heading.size(), mc));
    const std::string extras = heading.size() > static_cast<std::size_t>(mc)
                                   ? heading.substr(static_cast<std::size_t>(mc))
                                   : std::string();
    // Half the characters are taken in whole numbers: 9 characters of width 8 in a table of 200
    // start at 100 - 4 * 8 = 68. Text wider than the table starts at its left edge instead of
    // before it.
    auto centred = [&](int chars) {
        return std::max(0, TruncPages(f.tableWidth / 2 - (chars / 2) * cw));
    };
    // The name is centred by mc and not by its own length, so short and long names start in the
    // same column.
    if (extras.empty() || f.twoLineHeading) {
        canvas.Text(TruncPages(x + f.gap) + centred(mc) + extra, textY, name, kBlack);
        if (!extras.empty()) {
            // Extras are cut to the whole characters the table is wide, 25 for a width of 200 and
            // characters of 8.
            const int fit = std::max(0, TruncPages(f.tableWidth / cw));
            const std::string cut = ToField(extras, std::min<int>(fit, extras.size()));
            canvas.Text(TruncPages(x + f.gap) + centred(static_cast<int>(cut.size())),
                        TruncPages(textY + f.step), cut, kBlack);
        }
        return;
    }
    // Name and extras go out as one text on one line, centred by mc, the extras and one more
    // character.
    canvas.Text(TruncPages(x + f.gap) + centred(mc + static_cast<int>(extras.size()) + 1), textY,
                heading, kBlack);
}

// The heading text of a table: the name cut to mc bytes and, for a
// teacher, the bracket of its extras.
std::string TableHeading(const PageFrame& f, int entity) {
    // The heading call counts kinds from 1, so 4 means students, whose n-th position is first
    // turned into a sheet row.
    const int kind = f.entityKind + 1;
    const int which = kind == 4 ? StudentSheetRow(entity) : entity;
    return PerEntityHeading(f.ctx, f.layout, kind, which);
}

// One table with its frame, headings, name and cells at (x, yT), or the
// part of it a page holds.
void DrawTable(Canvas& canvas, const PageFrame& page, int entity, double x, double yT, int week,
               const RoomTablePart& part) {
    // Works on a copy, so the rows and sub-rows set for one part do not carry over to the next
    // table of the page.
    PageFrame f = page;
    SheetLayoutRec& l = f.layout;
    // A part with 0 rows is the whole table and leaves the frame's full range of periods.
    // Otherwise the part's first row takes the place of the scroll position, and its sub-rows
    // travel in the context.
    if (part.rows > 0) {
        l.sy = part.firstRow;
        l.yy = part.rows;
        f.ctx.continuedSubRows = part.firstSubRow;
        f.ctx.subRowsShown = part.subRows;
    }
    // A two-line heading pushes the day headings and the cells down by one step, while the name
    // box still starts at yT.
    const double yH = yT + (f.twoLineHeading ? f.step : 0);
    const double t = TruncPages(yH + f.step);
    const int kind = f.entityKind;
    const bool grows = GrowsRoomTables(f.ctx, *f.row);
    if (grows)
        DrawPerRoomSheetHeadings(f.ctx, canvas, l, t, x, entity, week);
    else
        DrawPerEntitySheetHeadings(f.ctx, canvas, l, t, x, week);
    DrawNameBox(canvas, f, x, yT, yH, TableHeading(f, entity), kind != 1 && !grows);
    const double cellsY = TruncPages(f.grid.headingOffset + yH + f.grid.lineHeight);
    // Cells are inset by half the character extra; growing room tables take the full extra further
    // down.
    const double cellsX = x + f.grid.charExtra / 2;
    if (f.row->comparison) {
        // Only the cells that differ from the compared timetable.
        if (kind == 0)
            DrawPerClassCompareCells(f.ctx, entity, cellsY, cellsX, l, canvas, week);
        else
            DrawPerTeacherRoomCompareCells(f.ctx, entity, cellsY, cellsX, kind, l, canvas, week);
        return;
    }
    switch (kind) {
        case 0:
            DrawPerClassSheetCells(f.ctx, entity, cellsY, cellsX, l, canvas, week, 0);
            break;
        case 3:
            DrawPerStudentSheetCells(f.ctx, StudentSheetRow(entity), cellsY, cellsX, l, canvas,
                                     week, 0);
            break;
        default:
            DrawPerTeacherRoomSheetCells(f.ctx, entity, cellsY,
                                         grows ? x + f.grid.charExtra : cellsX, kind, l, canvas,
                                         week, 0);
            break;
    }
}

// The pages of one block of days: its tables, as many pages as they fill.
int PagesOfDays(const PageFrame& f, const PageSetupRec& page, int week) {
    // Growing tables differ in height, so their pages are known only by placing them. With no room
    // chosen the placing gives no page, and one is counted all the same.
    if (GrowsRoomTables(f.ctx, *f.row)) return std::max<int>(1, RoomPages(f, page, week).size());
    const int perPage = std::max(1, f.layout.xsu) * std::max(1, f.layout.ysu);
    const int chosen = static_cast<int>(ChosenEntities(f.entityKind).size());
    // Rounds up: 13 tables at 6 a page give 12 / 6 + 1 = 3 pages, and 12 tables give 11 / 6 + 1 =
    // 2.
    return chosen > 0 ? (chosen - 1) / perPage + 1 : 1;
}

// A printed page: its block of days and its place among that block's pages.
struct EntityPage {
    EntityDayBlock days;
    int index = 0;  // 0-based within the block
};

// Lists the pages in printing order, all pages of the first block of days before those of the
// next. With two blocks of three pages, page 4 is index 0 of the second block.
std::vector<EntityPage> SplitEntityPages(const SheetDrawContext& ctx, const SheetLayoutRec& layout,
                                         const PageSetupRec& page, int week,
                                         const EntitySheetKind& row, const PageDevice& device) {
    const PageFrame whole = FramePage(ctx, layout, page, week, 1, row, device);
    std::vector<EntityPage> pages;
    for (const EntityDayBlock& days :
         SplitDaysAcross(whole.layout.xx, page.col * whole.grid.charWidth, [&](int count) {
             // Each trial width is measured on a frame of that many days from day 0, with the
             // inset added. The count is at least 2 here, so it is not mistaken for the 0 that
             // means the whole week.
             const PageFrame f = FramePage(ctx, layout, page, week, 1, row, device, {0, count});
             return f.gap + f.tableWidth;
         })) {
        // Each block needs its own frame, since a narrower last block can change the table width
        // and with it the teacher's heading.
        const PageFrame f = FramePage(ctx, layout, page, week, 1, row, device, days);
        const int n = PagesOfDays(f, page, week);
        for (int i = 0; i < n; ++i) pages.push_back({days, i});
    }
    return pages;
}

}  // namespace

std::vector<EntityDayBlock> SplitDaysAcross(int days, double width,
                                            const std::function<double(int)>& tableWidth) {
    // No days still give one block, so the sheet keeps a page; its count of 0 leaves the week as
    // it is in FramePage.
    if (days <= 0) return {{0, 0}};
    // The most days a table holds within the width, one at least.
    int perPage = days;
    while (perPage > 1 && tableWidth(perPage) > width) --perPage;
    std::vector<EntityDayBlock> blocks;
    // The last block takes what is left: 12 days at 5 a page give blocks of 5, 5 and 2.
    for (int first = 0; first < days; first += perPage)
        blocks.push_back({first, std::min(perPage, days - first)});
    return blocks;
}

int EntitySelectionArray(int entityKind) {
    static constexpr int kArrays[4] = {8, 9, 10, 13};
    // A kind outside 0 to 3 gives -1, which callers must test before they index the flag arrays.
    return entityKind >= 0 && entityKind <= 3 ? kArrays[entityKind] : -1;
}

std::vector<int> ChosenEntities(int entityKind) {
    std::vector<int> chosen;
    const int array = EntitySelectionArray(entityKind);
    if (array < 0 || g_rowFlagArrays[array] == nullptr) return chosen;
    // Stops at the shorter of the two lengths, so neither flags beyond the table nor entities
    // beyond the flags are read.
    const int count = std::min(SheetEntityCount(entityKind + 1), g_rowFlagLengths[array]);
    // Only a flag of exactly 1 counts, and positions become 1-based: flags 1, 0, 1 give 1 and 3.
    for (int i = 0; i < count; ++i)
        if (g_rowFlagArrays[array][i] == 1) chosen.push_back(i + 1);
    return chosen;
}

std::vector<std::vector<RoomTablePlace>> PaginateRoomTables(
    const std::vector<RoomTableSize>& tables, int across, int down, double height) {
    std::vector<std::vector<RoomTablePlace>> pages;
    across = std::max(1, across);
    const int perPage = across * std::max(1, down);
    int placed = 0;  // tables on the current page
    double rowTop = 0;
    double rowHeight = 0;
    for (const RoomTableSize& table : tables) {
        // A page is full by number at across times down tables, even when height is left.
        bool newPage = pages.empty() || placed == perPage || table.continued;
        // With across 2, height 500 and tables of 200, 300 and 250, the third would start at 300
        // and reach 550, so it opens a new page.
        if (!newPage && placed % across == 0) {
            // A new row of tables starts below the tallest of the last row.
            const double next = rowTop + rowHeight;
            newPage = next + table.height > height;
            if (!newPage) {
                rowTop = next;
                rowHeight = 0;
            }
        } else if (!newPage) {
            // A later table of a row can be taller than those before it; it then moves alone and
            // its neighbours stay. In the first row it stays, as a new page would give it no more
            // height.
            newPage = rowTop > 0 && rowTop + table.height > height;
        }
        if (newPage) {
            // A table starting a page stands there even when it is taller.
            pages.emplace_back();
            placed = 0;
            rowTop = 0;
            rowHeight = 0;
        }
        // The running number on the page gives both places: with across 3, placed 4 is column 1 of
        // row 1.
        pages.back().push_back({table.room, placed % across, placed / across, rowTop, table.part});
        rowHeight = std::max(rowHeight, table.height);
        ++placed;
    }
    return pages;
}

// Ksu 2, 10 lines, a step of 15 and a gap of 10 give 300 + 10 + 30 = 340.
double RoomTableFrame::Height(int lines) const {
    return TruncPages(ksu * lines * step + gap + 2 * step);
}

std::vector<RoomTableSize> CutRoomTable(int room, const std::vector<int>& rowLines,
                                        const RoomTableFrame& frame, double height) {
    int lines = 0;
    for (int n : rowLines) lines += n;
    const int rows = static_cast<int>(rowLines.size());
    // A table that fits returns as one piece with the default part, which stands for all rows. If
    // not, the lines a page holds are found by trying one more until the height is passed.
    if (frame.Height(lines) <= height) return {{room, frame.Height(lines)}};
    // The most lines a part holds (one at least).
    int pageLines = 1;
    while (pageLines < lines && frame.Height(pageLines + 1) <= height) ++pageLines;
    auto rowLinesOf = [&](int r) { return rowLines[static_cast<std::size_t>(r)]; };
    std::vector<RoomTableSize> parts;
    for (int first = 0; first < rows;) {
        if (rowLinesOf(first) > pageLines) {
            // A period row taller than a page goes on by its sub-rows.
            for (int done = 0; done < rowLinesOf(first); done += pageLines) {
                // With 4 lines a page, a row of 10 goes out as 4, 4 and 2, starting at sub-rows 0,
                // 4 and 8.
                const int shown = std::min(pageLines, rowLinesOf(first) - done);
                parts.push_back(
                    {room, frame.Height(shown), {first, 1, done, shown}, first > 0 || done > 0});
            }
            // The rest of a tall row's last page is not filled up; the next period row starts a
            // part of its own.
            ++first;
            continue;
        }
        int taken = 0;
        int partLines = 0;
        // The first row is known to fit, so at least one is taken and the outer loop moves on.
        // With 10 lines a page, rows of 3, 4, 3 and 2 give a part of three rows and one of the
        // last.
        while (first + taken < rows && rowLinesOf(first + taken) <= pageLines &&
               partLines + rowLinesOf(first + taken) <= pageLines) {
            partLines += rowLinesOf(first + taken);
            ++taken;
        }
        // Every part but the table's first is marked continued, which makes PaginateRoomTables
        // start a page with it.
        parts.push_back({room, frame.Height(partLines), {first, taken, 0, 0}, first > 0});
        first += taken;
    }
    return parts;
}

bool TeacherHeadingOnTwoLines(const SheetLayoutRec& l, double tableWidth, double charWidth) {
    if (l.mcf == 0) return false;
    // Adds up the characters the extras need from the bits of mcf. A value of 0x15 gives 4 + 9 + 3
    // = 16.
    int n = (l.mcf & 1) != 0 ? 4 : 1;
    if ((l.mcf & 0xC) == 4) n += 9;
    if ((l.mcf & 0xC) == 0xC) n += 4;
    if ((l.mcf & 0x10) != 0) n += 3;
    // An exact fit already takes two lines: mc 8, n 16, ml 0 and characters of 8 need 200, so a
    // table of 200 wraps.
    return tableWidth <= (l.mc + n + 1 + l.ml) * charWidth;
}

int CountEntitySheetPages(const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                          int sheetKind, const PageDevice& device) {
    const EntitySheetKind* row = FindEntitySheetKind(sheetKind);
    if (row == nullptr) return 1;
    const SheetDrawContext ctx = PrinterSheetContext();
    // Context and globals object stand before the split and last until the return, around every
    // write FramePage makes.
    const PrintPageGlobals globals(ctx);
    return static_cast<int>(SplitEntityPages(ctx, layout, page, week, *row, device).size());
}

bool PrintEntitySheetPage(const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                          int pageNumber, int sheetKind, const PageDevice& device, Canvas& canvas,
                          const PageTitleBlock& titleBlock) {
    const EntitySheetKind* row = FindEntitySheetKind(sheetKind);
    if (row == nullptr) return false;
    const SheetDrawContext ctx = PrinterSheetContext();
    const PrintPageGlobals globals(ctx);
    const std::vector<EntityPage> pages = SplitEntityPages(ctx, layout, page, week, *row, device);
    // A page number out of range draws nothing and still returns true; false is kept for an
    // unknown kind.
    if (pageNumber < 1 || pageNumber > static_cast<int>(pages.size())) return true;
    const EntityPage& at = pages[static_cast<std::size_t>(pageNumber - 1)];
    // Framed again with the real page number, since the split used page 1 and could not tell
    // whether this page shows the title.
    const PageFrame f = FramePage(ctx, layout, page, week, pageNumber, *row, device, at.days);
    // The page's place among the pages of its days.
    const int blockPage = at.index + 1;
    const double top = f.grid.top + f.titleShift;
    const double left = f.grid.left;
    struct Placed {
        int entity;
        double x, y;
        RoomTablePart part = {};
    };
    std::vector<Placed> tables;
    if (GrowsRoomTables(ctx, *row)) {
        const auto roomPages = RoomPages(f, page, week);
        // With no room chosen there is one counted page but no placed one, so the page stays
        // without tables.
        if (blockPage <= static_cast<int>(roomPages.size()))
            for (const RoomTablePlace& p : roomPages[static_cast<std::size_t>(blockPage - 1)])
                tables.push_back(
                    {p.room, left + p.column * (f.across + f.tableWidth), top + p.y, p.part});
    } else {
        const int across = std::max(1, layout.xsu);
        const int perPage = across * std::max(1, layout.ysu);
        const std::vector<int> chosen = ChosenEntities(row->entityKind);
        // With xsu 2 and ysu 3, the second page of a block starts at chosen entity 6, and its u of
        // 3 stands in column 1 of row 1.
        const int first = (blockPage - 1) * perPage;
        for (int u = 0; u < perPage && first + u < static_cast<int>(chosen.size()); ++u)
            tables.push_back({chosen[static_cast<std::size_t>(first + u)],
                              left + (u % across) * (f.across + f.tableWidth),
                              top + TruncPages((u / across) * TableRowHeight(f))});
    }
    // The title hangs on the first table, so a page without tables has none. Taking titleShift off
    // again brings it back to the top of the grid.
    if (f.titled && !tables.empty())
        DrawPageTitle(canvas, tables.front().x, tables.front().y - f.titleShift, page, pageNumber,
                      f.step, titleBlock);
    for (const Placed& t : tables) DrawTable(canvas, f, t.entity, t.x, t.y, week, t.part);
    return true;
}

}  // namespace kvr
