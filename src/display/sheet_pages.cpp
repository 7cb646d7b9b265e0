/*
 * Splits a sheet of all chosen entities into printed pages and draws one of them.
 * PrintAllSheetPage fits the character grid to the page setup, publishes the cell size through
 * globals, takes the page list from SplitSheetPages and turns the wanted page into a layout for
 * the rules and then the table. Pages follow from plain arithmetic in DecomposeSheetPage unless
 * room rows grow; then the splitters fill pages by row height. Pages run down through the entities
 * first and then across the days.
 */
#include "display/sheet_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "base/screen_types.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/work_areas.h"
#include "display/display_sheet.h"
#include "display/sheet_title_lines.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_geometry.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"

namespace kvr {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// The printer's own unprintable edge the grid leaves out, in millimetres.
constexpr int kUnprintableEdge = 10;

int Trunc(double v) {
    return static_cast<int>(v);
}

bool IsAllEntitiesSheetKind(int sheetKind) {
    return FindDisplaySheetKind(sheetKind) != nullptr;
}

bool IsRoomSheetKind(int sheetKind) {
    return sheetKind == SCREEN_ALL_ROOMS_TIMETABLE || sheetKind == SCREEN_COMPARE_ALL_ROOMS;
}

// Days a page may take its columns from: the shown week's in week 0, the
// whole cycle otherwise (week 1 starts after the first week's days).
int PageColumnLimit(int week) {
    // The limit is a column number of the cycle and not a width, so DecomposeSheetPage subtracts
    // the first column from it.
    return g_periodsPerDay * (week == 0 ? SheetWeekDays(0) : g_daysPerCycle);
}

// The table position (0-based) of the chosen entity that follows `before`
// chosen ones; the count when there is none.
int PositionAfterChosen(int entityKind, int before) {
    const int array = SheetSelectionArray(entityKind);
    const int count = SheetEntitiesOfKind(entityKind);
    const int* flags = array >= 0 ? g_rowFlagArrays[array] : nullptr;
    if (flags == nullptr) return count;
    // The shorter of the two lengths keeps the scan inside both the entity table and the flag
    // array.
    const int length = std::min(count, g_rowFlagLengths[array]);
    int seen = 0;
    for (int i = 0; i < length; ++i) {
        if (flags[i] != 1) continue;
        // With flags 0, 1, 0, 1 and one entity before, the result is position 3.
        if (seen == before) return i;
        ++seen;
    }
    return count;
}

// The first slot column a page draws: its columns stay within the cycle.
int PageFirstSlot(const SheetPage& page) {
    const int total = g_periodsPerDay * g_daysPerCycle;
    // A page of 12 columns in a cycle of 36 starts at column 24 at the latest. The inner max keeps
    // the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(page.firstColumn, 0, std::max(0, total - page.columns));
}

}  // namespace

// Saves the cell size that the screen uses; the destructor puts it back on every way out. The
// object must therefore exist before the page's own sizes are assigned.
PrintPageGlobals::PrintPageGlobals(const SheetDrawContext& context)
    : lineHeight_(g_sheetLineHeight), charWidth_(g_sheetCharWidth), mode_(context) {}

PrintPageGlobals::~PrintPageGlobals() {
    g_sheetLineHeight = lineHeight_;
    g_sheetCharWidth = charWidth_;
}

int SheetSelectionArray(int entityKind) {
    // Positions in g_rowFlagArrays for entity kinds 0 to 3; -1 tells the callers that the kind has
    // no selection.
    static constexpr int kArrays[4] = {5, 6, 7, 14};
    return entityKind >= 0 && entityKind <= 3 ? kArrays[entityKind] : -1;
}

int SheetEntitiesOfKind(int entityKind) {
    // SheetEntityCount numbers the kinds from 1, hence the shift.
    return entityKind >= 0 && entityKind <= 3 ? SheetEntityCount(entityKind + 1) : 0;
}

int SelectedSheetEntities(int entityKind) {
    const int array = SheetSelectionArray(entityKind);
    if (array < 0 || g_rowFlagArrays[array] == nullptr) return 0;
    const int length = std::min(SheetEntitiesOfKind(entityKind), g_rowFlagLengths[array]);
    // Exactly the value 1 counts as chosen, the same test as in PositionAfterChosen, so that a
    // number of skipped entities means the same in both.
    return static_cast<int>(std::count(g_rowFlagArrays[array], g_rowFlagArrays[array] + length, 1));
}

int PrintedNameColumnWidth(const SheetLayoutRec& l) {
    // Outside type 1 the extras play no part: hou 1 gives a fixed width of 1 or 2, anything else
    // half of mc.
    if (l.ty != 1) return l.hou == 1 ? (l.mcf != 0 ? 2 : 1) : l.mc / 2;
    const int e = TeacherExtrasWidth(l.mcf);
    // With mc 8 and extras of 6 the width is 14 when ksu is 1, otherwise the wider of the two, 8.
    return l.ksu == 1 ? l.mc + e : std::max(l.mc, e);
}

SheetPageCount CountSheetPages(const SheetLayoutRec& l, int week, int selected) {
    // Type 1 puts xsu days across and ysu entities down; for the other types the two fields swap
    // roles.
    const int daysPerPage = l.ty == 1 ? l.xsu : l.ysu;
    const int entitiesPerPage = l.ty == 1 ? l.ysu : l.xsu;
    SheetPageCount pages;
    // Index of the week's last day counted from the first printed day sx. Six days from sx 0 at
    // four a page give 5 / 4 + 1 = 2 pages; an sx past the week makes this negative and leaves one
    // page.
    const int rest = SheetWeekDays(week) - 1 - l.sx;
    pages.across = daysPerPage > 0 && rest >= 0 ? rest / daysPerPage + 1 : 1;
    // 25 chosen entities at 10 a page give 24 / 10 + 1 = 3. Without a selection one page remains,
    // so count never drops below 1, and the clamp in DecomposeSheetPage depends on that.
    pages.down = entitiesPerPage > 0 && selected > 0 ? (selected - 1) / entitiesPerPage + 1 : 1;
    pages.count = pages.across * pages.down;
    return pages;
}

SheetPageGrid StretchPageGrid(const PageSetupRec& page, const PageDevice& d) {
    SheetPageGrid grid;
    // A missing reference resolution counts as 96 and a missing target one as equal to the
    // reference, which makes the scale 1 and rules out a division by zero.
    const double rx = d.referenceDpiX > 0 ? d.referenceDpiX : 96;
    const double ry = d.referenceDpiY > 0 ? d.referenceDpiY : 96;
    const double tx = d.targetDpiX > 0 ? d.targetDpiX : rx;
    const double ty = d.targetDpiY > 0 ? d.targetDpiY : ry;
    // Font and grid are compared in dots of the target device; a character 8 wide at 96 dpi takes
    // 50 dots at 600 dpi.
    const double fontCharDots = d.font.averageCharWidth * tx / rx;
    const double fontLineDots = (d.font.height + d.font.externalLeading) * ty / ry;
    // A page setup without a grid keeps the font's own cell.
    const double gridCharDots =
        page.col > 0 ? tx / kMillimetresPerInch *
                           (page.xln - page.lma - page.rma - kUnprintableEdge) / page.col
                     : fontCharDots;
    const double gridLineDots =
        page.lin > 0 ? ty / kMillimetresPerInch *
                           (page.yln - page.dma - page.uma - kUnprintableEdge) / page.lin
                     : fontLineDots;
    // Back in reference units. A width of 210 mm with margins of 10 and 10 and the edge of 10
    // leaves 180 mm; 90 columns are 2 mm each, or 7.56 units at 96 dpi whatever the target
    // resolution.
    grid.charWidth = gridCharDots * rx / tx;
    grid.lineHeight = gridLineDots * ry / ty;
    // Negative when the grid is narrower than the font, which draws the characters closer
    // together.
    grid.charExtra = Trunc((gridCharDots - fontCharDots) * rx / tx);
    // Half of the height by which a grid line exceeds the font's line.
    grid.headingOffset = Trunc((gridLineDots - fontLineDots) * ry / ty / 2);
    grid.left = page.lma * rx / kMillimetresPerInch;
    grid.top = page.uma * ry / kMillimetresPerInch;
    return grid;
}

SheetPaper PaperOfPage(const PageSetupRec& page, bool orientationOnly) {
    static constexpr int kSizes[5] = {9, 13, 12, 8, 256};
    SheetPaper paper;
    paper.orientation = page.ang != 0 ? 2 : 1;
    // Size, length and width keep their initial values in this case.
    if (orientationOnly) return paper;
    // siz counts from 0, unlike the kinds of PaperCodeForKind, which start at 1; a value out of
    // range takes the first entry.
    paper.size = kSizes[page.siz >= 0 && page.siz <= 4 ? page.siz : 0];
    if (paper.size == 256) {
        // The user size needs its measures, given in tenths of a millimetre: 210 mm become 2100.
        paper.length = page.yln * 10;
        paper.width = page.xln * 10;
    }
    return paper;
}

SheetPage DecomposeSheetPage(const SheetLayoutRec& l, int week, int page, int selected,
                             int allEntities) {
    const int periods = std::max(1, g_periodsPerDay);
    const int daysPerPage = std::max(0, l.ty == 1 ? l.xsu : l.ysu);
    const int entitiesPerPage = std::max(0, l.ty == 1 ? l.ysu : l.xsu);
    const SheetPageCount pages = CountSheetPages(l, week, selected);
    // A page number out of range is drawn as the nearest existing page.
    const int p = std::clamp(page, 1, pages.count) - 1;
    SheetPage out;
    // With three pages down, page 5 has p = 4 and so row block 1 of column block 1.
    out.rowBlock = p % pages.down;
    out.columnBlock = p / pages.down;
    // Days become slot columns: block 1 at 3 days a page and 6 periods, with sx 0, starts at
    // column 18.
    out.firstColumn = (out.columnBlock * daysPerPage + l.sx) * periods;
    // Week 1 lies behind the first week in the cycle's numbering.
    if (week == 1) out.firstColumn += periods * g_firstWeekDays;
    // The last block takes what is left: with a limit of 30 columns and a start at 18, a page of
    // 18 columns gets 12.
    out.columns =
        std::max(0, std::min(daysPerPage * periods, PageColumnLimit(week) - out.firstColumn));
    out.skipped = out.rowBlock * entitiesPerPage;
    // 25 chosen with 20 skipped leave 5 on the last page. The lower bound of 1 holds even when
    // nothing is chosen.
    out.entities =
        std::max(1, std::min({entitiesPerPage, allEntities, selected, selected - out.skipped}));
    return out;
}

// Fills pages in order. Heights 1, 6, 1 at 4 rows give three pages: the first entity alone, rows 0
// to 3 of the second, then its last 2 rows together with the third entity. firstSubRow is 4 on
// that last page and 0 on the others.
std::vector<SheetRowBlock> SplitRowsIntoPages(const std::vector<int>& heights, int rowsPerPage) {
    std::vector<SheetRowBlock> blocks;
    rowsPerPage = std::max(1, rowsPerPage);
    int rows = 0;  // the rows the last page has taken
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // At least one row, or the loop below would pass over the entity and no page would count
        // it.
        const int height = std::max(1, heights[i]);
        const int entity = static_cast<int>(i);
        // An entity that fits a page stays whole on one; a taller one
        // starts a page of its own and goes on over the next.
        const bool fresh = height <= rowsPerPage ? rows + height > rowsPerPage : rows > 0;
        for (int done = 0; done < height;) {
            if (blocks.empty() || rows >= rowsPerPage || (done == 0 && fresh)) {
                blocks.push_back({entity, 0, done});
                rows = 0;
            }
            // After the check above rows is below rowsPerPage, so each round takes at least one
            // row and the loop ends.
            SheetRowBlock& block = blocks.back();
            // skipped + entities is the first entity the block does not cover yet.
            if (block.skipped + block.entities <= entity) ++block.entities;
            const int taken = std::min(height - done, rowsPerPage - rows);
            rows += taken;
            done += taken;
        }
    }
    return blocks;
}

// Cuts between days where it can. With two slots a day and 4 rows a page, heights 1, 1, 2, 1 give
// the blocks {0, 2} and {2, 2}, because 2 + 3 rows do not fit together. A block holds its first
// slot and its number of slots.
std::vector<SheetSlotBlock> SplitDaysIntoPages(const std::vector<int>& heights, int slotsPerDay,
                                               int rowsPerPage) {
    std::vector<SheetSlotBlock> blocks;
    slotsPerDay = std::max(1, slotsPerDay);
    rowsPerPage = std::max(1, rowsPerPage);
    const int count = static_cast<int>(heights.size());
    auto height = [&](int s) { return std::max(0, heights[static_cast<std::size_t>(s)]); };
    int rows = 0;  // the rows the last page has taken
    for (int day = 0; day < count; day += slotsPerDay) {
        // A last day with fewer slots is cut at the end of the heights.
        const int end = std::min(count, day + slotsPerDay);
        int dayRows = 0;
        for (int s = day; s < end; ++s) dayRows += height(s);
        if (dayRows <= rowsPerPage) {
            if (blocks.empty() || rows + dayRows > rowsPerPage) {
                blocks.push_back({day, 0});
                rows = 0;
            }
            blocks.back().count += end - day;
            rows += dayRows;
            continue;
        }
        // A day taller than a page starts a page of its own and goes on
        // over the next ones, a slot row whole on one.
        for (int s = day; s < end; ++s) {
            // Asking for rows > 0 keeps a slot taller than the page from leaving an empty block in
            // front of it; such a slot simply overfills its own page.
            const bool fresh =
                s == day ? blocks.empty() || rows > 0 : rows > 0 && rows + height(s) > rowsPerPage;
            if (fresh) {
                blocks.push_back({s, 0});
                rows = 0;
            }
            ++blocks.back().count;
            rows += height(s);
        }
    }
    return blocks;
}

namespace {

// A printed time-down room sheet whose slot rows grow: each block of days
// cut where its grown rows reach the page's ysu days of periods, with its
// blocks of entities; none when no slot grows, whose pages are the plain
// ones.
std::vector<SheetPage> SplitGrownSlotPages(const SheetLayoutRec& l, int week, int entityKind,
                                           const SheetDrawContext& ctx) {
    const int selected = SelectedSheetEntities(entityKind);
    const int all = SheetEntitiesOfKind(entityKind);
    const std::vector<int> rooms = SheetSelectedEntities(ctx, l);
    const int periods = std::max(1, g_periodsPerDay);
    // Page 1 is decomposed just for its first column, which already includes sx and the shift of
    // week 1.
    const SheetPage first = DecomposeSheetPage(l, week, 1, selected, all);
    const int start = first.firstColumn;
    const int limit = PageColumnLimit(week);
    // An empty result sends SplitSheetPages back to the plain pages.
    if (rooms.empty() || start >= limit) return {};
    // The page's first column is a slot of the cycle already.
    SheetLayoutRec range = l;
    // sx holds a slot in this copy, whereas DecomposeSheetPage reads it as a day, so the calls
    // below pass l and not range.
    range.sx = start;
    range.xx = limit - start;
    const std::vector<int> shown = SheetShownSlots(ctx, range, 2);
    std::vector<int> heights;
    bool grows = false;
    for (int slot = start; slot < limit; ++slot) {
        const bool drawn = std::find(shown.begin(), shown.end(), slot) != shown.end();
        // A slot that is not shown takes no rows but still counts among its block's columns, which
        // keeps the columns contiguous.
        heights.push_back(drawn ? RoomSubRows(rooms, {slot}) : 0);
        grows = grows || heights.back() > 1;
    }
    if (!grows) return {};
    const int down = CountSheetPages(l, week, selected).down;
    std::vector<SheetPage> pages;
    // The capacity is counted in rows: 2 days of 6 periods allow 12.
    const std::vector<SheetSlotBlock> blocks =
        SplitDaysIntoPages(heights, periods, l.ysu * periods);
    for (std::size_t c = 0; c < blocks.size(); ++c) {
        for (int r = 0; r < down; ++r) {
            // Pages 1 to down supply the entity blocks; their column fields belong to the first
            // column block and are replaced here.
            SheetPage page = DecomposeSheetPage(l, week, r + 1, selected, all);
            page.columnBlock = static_cast<int>(c);
            page.firstColumn = start + blocks[c].first;
            page.columns = blocks[c].count;
            pages.push_back(page);
        }
    }
    return pages;
}

}  // namespace

std::vector<SheetPage> SplitSheetPages(const SheetLayoutRec& l, int week, int entityKind) {
    const int selected = SelectedSheetEntities(entityKind);
    const int all = SheetEntitiesOfKind(entityKind);
    const SheetPageCount count = CountSheetPages(l, week, selected);
    std::vector<SheetPage> pages;
    const SheetDrawContext ctx = PrinterSheetContext();
    // In type 2 the slots run down the page, so growth changes where the days are cut; in type 1,
    // handled below, it changes where the rooms are cut.
    if (l.ty == 2 && l.ysu > 0 && RoomRowsGrow(ctx, entityKind + 1)) {
        pages = SplitGrownSlotPages(l, week, entityKind, ctx);
        if (!pages.empty()) return pages;
    }
    const bool grown = l.ty == 1 && l.ysu > 0 && RoomRowsGrow(ctx, entityKind + 1);
    const std::vector<int> rooms = grown ? SheetSelectedEntities(ctx, l) : std::vector<int>();
    if (rooms.empty()) {
        for (int p = 1; p <= count.count; ++p)
            pages.push_back(DecomposeSheetPage(l, week, p, selected, all));
        return pages;
    }
    for (int c = 0; c < count.across; ++c) {
        // The first page of column block c: with three pages down, block 1 starts at page 4.
        const SheetPage first = DecomposeSheetPage(l, week, c * count.down + 1, selected, all);
        // The rooms grow with the busiest slot of the columns they print
        // on; the page's first column is a slot of the cycle already.
        const std::vector<int> columns = CycleSlots(PageFirstSlot(first), first.columns);
        std::vector<int> heights;
        for (int room : rooms) heights.push_back(RoomSubRows({room}, columns));
        // The heights are measured anew for each column block, so the blocks may differ in their
        // number of pages.
        const std::vector<SheetRowBlock> blocks = SplitRowsIntoPages(heights, l.ysu);
        for (std::size_t r = 0; r < blocks.size(); ++r) {
            // The copy keeps the column fields; the row fields come from the block.
            SheetPage page = first;
            page.rowBlock = static_cast<int>(r);
            page.skipped = blocks[r].skipped;
            page.entities = blocks[r].entities;
            page.firstSubRow = blocks[r].firstSubRow;
            pages.push_back(page);
        }
    }
    return pages;
}

// Runs the full split, so grown rows are counted too. The layout's sx is taken as the first day;
// PrintAllSheetPage sets it from dx before it splits, and the two agree only for the same sx.
int CountPrintedSheetPages(const SheetLayoutRec& layout, int week, int entityKind) {
    return static_cast<int>(SplitSheetPages(layout, week, entityKind).size());
}

void DrawPageTitle(Canvas& canvas, double x, double y, const PageSetupRec& page, int pageNumber,
                   double lineStep, const PageTitleBlock& block) {
    std::string title = ToField(page.ctl, PageSetupRec::kPrintedTitleBytes);
    // For an all-blank title the search returns npos, and npos + 1 wraps to 0, so the whole string
    // is erased.
    title.erase(title.find_last_not_of(' ') + 1);
    if (block.stamped) {
        // The stamped form is drawn even with an empty title, and it takes the vertical position
        // before the horizontal one.
        DrawSheetTitleLines(canvas, Trunc(y), Trunc(x), pageNumber, page.til, title,
                            block.companyName, static_cast<float>(lineStep), 1, 2);
        return;
    }
    if (!title.empty()) canvas.Text(Trunc(x), Trunc(y), title, kBlack);
}

bool PrintAllSheetPage(const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                       int pageNumber, int sheetKind, int entityKind, const PageDevice& device,
                       Canvas& canvas, SheetTableDrawer drawTable,
                       const PageTitleBlock& titleBlock) {
    SheetDrawContext ctx = PrinterSheetContext();
    // Must come before the assignments below, and it also covers the early return.
    const PrintPageGlobals globals(ctx);
    const SheetPageGrid grid = StretchPageGrid(page, device);
    g_sheetCharWidth = grid.charWidth;
    g_sheetLineHeight = grid.lineHeight;
    g_printHeadingOffset = grid.headingOffset;
    if (!IsAllEntitiesSheetKind(sheetKind) || entityKind < 0 || entityKind > 3) return false;

    SheetLayoutRec l = layout;
    // The split reads sx as a day, and printing starts from the day in dx.
    l.sx = l.dx;
    l.mch = PrintedNameColumnWidth(l);
    // Keeps the last two digits and moves the value into the hundreds: 7 becomes 107 and 205
    // becomes 105.
    l.pat = l.pat % 100 + 100;
    // The list holds at least one page in each branch of the split, so the clamped index below is
    // valid.
    const std::vector<SheetPage> pages = SplitSheetPages(l, week, entityKind);
    const SheetPage sheetPage = pages[static_cast<std::size_t>(
        std::clamp(pageNumber, 1, static_cast<int>(pages.size())) - 1)];
    // From here on sx and xx count slots and no longer days, so this must follow the split.
    l.sx = PageFirstSlot(sheetPage);
    l.xx = sheetPage.columns;
    l.yy = sheetPage.entities;
    // The row-wise walk counts chosen entities, the transposed one starts
    // at a table position.
    l.sy = l.ty == 1 ? sheetPage.skipped : PositionAfterChosen(entityKind, sheetPage.skipped);
    // The rows of the first entity that the page before has already printed; 0 when the entity
    // starts here.
    ctx.continuedSubRows = sheetPage.firstSubRow;

    const double lineStep = SheetLineStep(ctx);
    double y = grid.top;
    // til 0 puts the title on each page and til 1 on the first alone; otherwise the grid starts
    // right at the top margin.
    if (page.til == 0 || (page.til == 1 && pageNumber == 1)) {
        DrawPageTitle(canvas, grid.left, grid.top, page, pageNumber, lineStep, titleBlock);
        y += SheetTitleLines(page) * lineStep;
    }
    const int entityCode = entityKind + 1;
    {
        // The rules are drawn first, from a copy, so the table below still gets l as set up above.
        SheetLayoutRec rules = l;
        // The edited rules take precedence over the room rules, so a room sheet with prinalto set
        // does not reach the branch for rooms.
        if (ctx.prinalto) {
            if (l.ty == 1)
                DrawEditedSheetRules(ctx, rules, canvas, entityCode, y, grid.left, 2);
            else
                DrawEditedTransposedSheetRules(ctx, rules, canvas, entityCode, y, grid.left, 2);
        } else if (IsRoomSheetKind(sheetKind)) {
            DrawRoomSheetRules(ctx, rules, canvas, y, grid.left, 2);
        } else {
            DrawSheetEntityRules(ctx, rules, canvas, y, grid.left, 2);
        }
    }
    (drawTable != nullptr ? drawTable : DrawSheetTable)(ctx, l, canvas, y - 1, grid.left,
                                                        entityCode, 2);
    return true;
}

}  // namespace kvr
