/*
 * Fits, scrolls, draws and hit-tests the timetable grid of a board. The shared state is layout_,
 * which holds the shown columns and rows (xx, yy), the first ones shown (sx, sy) and the rule-line
 * styles. SetKind starts a fresh layout and Place fits it to the window, so both come before
 * painting or hit testing. HitTest, CellRect and CellsArea all take their geometry from Measure,
 * which keeps clicks and drawn cells in agreement.
 */
#include "construction/ui/board_sheet.h"

#include <algorithm>
#include <string>

#include "base/paint_globals.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data/tables.h"
#include "sheet/board_rule_lines.h"
#include "sheet/per_entity_sheet.h"
#include "sheet/print_template_file.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"

namespace kvr::ui {

namespace {

int Trunc(double value) {
    return static_cast<int>(value);
}

struct Grid {
    int x0 = 0, y0 = 0, width = 0, height = 0;
};

// The cell grid as the hit test measures it.
Grid Measure(const SheetLayoutRec& l, bool perEntity, int left, int top) {
    const double cw = g_sheetCharWidth;
    const double lh = g_sheetLineHeight + 1.0;
    // With character width 6, line height 15, ml 1, mch 8, mm 3 and ksu 2, an all-entities grid at
    // 0, 0 starts at x 57 (54 + 3) and y 32, with cells 24 wide and 32 high.
    const int g = l.ml == 1 ? Trunc(cw * 0.5) : l.ml == 2 ? Trunc(cw) : 0;
    const double originChars = perEntity ? 4 : l.mch;
    const double originLines = perEntity ? 1 : 2;
    Grid grid;
    grid.x0 = Trunc((l.ml + originChars) * cw + g + left);
    grid.y0 = Trunc(originLines * lh + top);
    grid.width = Trunc((l.ml + l.mm) * cw);
    grid.height = Trunc(lh * l.ksu);
    return grid;
}

}  // namespace

void BoardSheet::SetKind(int sheetKind) {
    kind_ = sheetKind;
    // The whole layout is replaced, including loaded rule lines and the scroll position; Place has
    // to follow to fit it.
    layout_ = DefaultSheetLayout(sheetKind, g_daysPerCycle, g_periodsPerDay);
}

void BoardSheet::SetLayout(const SheetLayoutRec& layout) {
    layout_ = layout;
    Place(left_, top_, width_, height_, week_);
}

void BoardSheet::Place(int left, int top, int width, int height, int week) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    week_ = week;
    // The fit comes before the limits below, since ScrollLimit depends on xx and yy.
    FitSheetLayout(DrawContext(), layout_, width, height, week);
    // The first row shown is pulled back when the rows would pass the end.
    layout_.sx = std::clamp(static_cast<int>(layout_.sx), 0, ScrollLimit(false));
    layout_.sy = std::clamp(static_cast<int>(layout_.sy), 0, ScrollLimit(true));
}

int BoardSheet::ScrollLimit(bool vertical) const {
    const int periods = g_periodsPerDay;
    const int days = SheetWeekDays(week_);
    int total = 0;
    if (vertical)
        total = PerEntity() ? periods : kind_ == kSheetAllTeachers ? g_teacherCount : g_classCount;
    else
        total = PerEntity() ? days : days * periods;
    // Five days of 6 periods make 30 columns; with 12 shown, the last possible start is 18. When
    // everything fits the limit is 0.
    return std::max(0, total - (vertical ? layout_.yy : layout_.xx));
}

bool BoardSheet::Scroll(bool vertical, int code, int thumb) {
    const int before = vertical ? layout_.sy : layout_.sx;
    // A page is at least 1, so paging still moves when no full row is shown.
    const int page = vertical ? std::max(1, static_cast<int>(layout_.yy))
                              : (PerEntity() ? 1 : std::max(1, g_periodsPerDay));
    int next = before;
    // The codes are the Windows SB_ values. Code 5 is SB_THUMBTRACK, so the sheet follows the
    // thumb during the drag; SB_THUMBPOSITION (4) falls to the default and moves nothing.
    switch (code) {
        case 0:
            next = before - 1;
            break;
        case 1:
            next = before + 1;
            break;
        case 2:
            next = before - page;
            break;
        case 3:
            next = before + page;
            break;
        case 5:
            next = thumb;
            break;
        default:
            return false;
    }
    next = std::clamp(next, 0, ScrollLimit(vertical));
    // At either end the limited value equals the old one, and false spares the caller a repaint.
    if (next == before) return false;
    (vertical ? layout_.sy : layout_.sx) = next;
    return true;
}

CanvasRect BoardSheet::CellsArea() const {
    const Grid g = Measure(layout_, PerEntity(), left_, top_);
    return CanvasRect{g.x0, g.y0, g.x0 + layout_.xx * g.width, g.y0 + layout_.yy * g.height};
}

void BoardSheet::LoadRuleLines(std::string_view templateName) {
    // The copy starts from the current layout and the page from zeros, so nothing from a
    // previously loaded template lingers.
    templateCopy_ = layout_;
    page_ = PageSetupRec{};
    LoadBoardRuleLines(g_dataSetDir, templateName, PerEntity(), layout_, templateCopy_, page_);
}

// Call LoadRuleLines first, because templateCopy_ and page_ are written whole. The copy is written
// rather than layout_, so fitting and scrolling done since the load stay out of the file. The new
// styles remain in the layout even when writing fails.
bool BoardSheet::SaveRuleLines(std::string_view templateName, const SheetLayoutRec& styles) {
    for (int i = 0; i < 9; ++i) {
        layout_.Kei(i) = styles.Kei(i);
        templateCopy_.Kei(i) = styles.Kei(i);
    }
    return WritePrintTemplate(g_dataSetDir, templateName, templateCopy_, page_) == 0;
}

bool BoardSheet::HitTest(int x, int y, BoardCell* cell) const {
    const Grid g = Measure(layout_, PerEntity(), left_, top_);
    // Points left of or above the grid must go before the division: it rounds toward zero, so -5 /
    // 24 would count as column 0.
    if (g.width <= 0 || g.height <= 0 || x < g.x0 || y < g.y0) return false;
    const int column = (x - g.x0) / g.width;
    const int row = (y - g.y0) / g.height;
    if (column >= layout_.xx || row >= layout_.yy) return false;
    const int periods = g_periodsPerDay > 0 ? g_periodsPerDay : 1;
    if (PerEntity()) {
        *cell = BoardCell{0, layout_.sx + column + 1, layout_.sy + row + 1};
    } else {
        // The columns run through the periods day by day: with 6 periods, sx 4 and column 3, slot
        // 7 is day 2, period 2.
        const int slot = layout_.sx + column;
        *cell = BoardCell{layout_.sy + row + 1, slot / periods + 1, slot % periods + 1};
    }
    return true;
}

CanvasRect BoardSheet::CellRect(const BoardCell& cell) const {
    const Grid g = Measure(layout_, PerEntity(), left_, top_);
    const int periods = g_periodsPerDay > 0 ? g_periodsPerDay : 1;
    int column = 0, row = 0;
    if (PerEntity()) {
        column = cell.day - 1 - layout_.sx;
        row = cell.period - 1 - layout_.sy;
    } else {
        // The reverse of HitTest: day 2, period 2 with 6 periods and sx 4 gives 6 + 2 - 1 - 4 =
        // column 3.
        column = (cell.day - 1) * periods + cell.period - 1 - layout_.sx;
        row = cell.row - 1 - layout_.sy;
    }
    if (column < 0 || row < 0 || column >= layout_.xx || row >= layout_.yy) return {};
    const int x = g.x0 + column * g.width;
    const int y = g.y0 + row * g.height;
    return CanvasRect{x, y, x + g.width, y + g.height};
}

CanvasRect BoardSheet::Area() const {
    return CanvasRect{left_, top_, left_ + width_, top_ + height_};
}

void BoardSheet::Paint(Canvas& canvas, int week, int entity) {
    const SheetDrawContext ctx = DrawContext();
    const CanvasRect filled = CellsArea();
    // The white area starts at the sheet's corner, so it covers the headings, and reaches one
    // pixel past the cells for the closing rule lines.
    const CanvasRect cells{left_, top_, filled.right + 1, filled.bottom + 1};
    canvas.FillRect(cells, MakeColour(255, 255, 255));
    if (PerEntity()) {
        DrawPerEntitySheetHeadings(ctx, canvas, layout_, top_, left_, week);
        // Without an entity the sheet still gets its headings and rules, with empty cells.
        if (entity > 0) {
            if (kind_ == kSheetOneClass)
                DrawPerClassSheetCells(ctx, entity, top_, left_, layout_, canvas, week, 0);
            else
                DrawPerTeacherRoomSheetCells(ctx, entity, top_, left_, 1, layout_, canvas, week, 0);
        }
        // The rules come last so that cell contents cannot cover them.
        DrawPerEntitySheetRules(ctx, canvas, layout_, top_, left_);
        return;
    }
    DrawSheetTable(ctx, layout_, canvas, top_, left_, kind_ == kSheetAllTeachers ? 2 : 1, week);
    DrawSheetEntityRules(ctx, layout_, canvas, top_, left_, week);
}

}  // namespace kvr::ui

namespace kvr::ui {

void BoardSheet::PaintHeadings(Canvas& canvas, int week, const std::vector<int>& colours) {
    if (PerEntity()) return;
    const double cw = g_sheetCharWidth;
    const CanvasRect cells = CellsArea();
    const int periods = g_periodsPerDay > 0 ? g_periodsPerDay : 1;
    // Days of the second week continue after the first: with 6 first-week days, its first column
    // is day 7. The colours are indexed by column within the shown week, without this offset.
    const int offset = week == 1 ? g_firstWeekDays : 0;
    double x = Trunc(left_ + (2 * layout_.ml + layout_.mch) * cw);
    canvas.FillRect({static_cast<int>(x), top_, cells.right, cells.top - 1},
                    MakeColour(255, 255, 255));
    // No real day is -1, so the first shown column counts as a day's start even when scrolled to
    // the middle of a day.
    int previousDay = -1;
    for (int j = layout_.sx, c = 0; j < layout_.sx + layout_.xx; ++j, ++c) {
        const int day = j / periods + 1 + offset;
        const int period = j % periods + 1;
        // Columns beyond the end of the list take colour 7, so a short or empty list is allowed.
        const int colour = j < static_cast<int>(colours.size()) ? colours[j] : 7;
        const int charPos = (layout_.mm + layout_.ml) * c + layout_.ml + layout_.mch;
        DrawSheetColumnHeading(DrawContext(), layout_, canvas, top_, Trunc(x), day, period, colour,
                               week, charPos, day != previousDay ? 1 : 0);
        previousDay = day;
        // The step is cut to whole pixels exactly as the cell width in Measure is; adding the
        // fractions up would let the headings drift away from their columns.
        x += Trunc((layout_.mm + layout_.ml) * cw);
    }
}

}  // namespace kvr::ui
