/*
 * Drives one timetable or comparison screen from a layout that Open builds, Fit adapts to the
 * window, Scroll moves and Paint draws. Open must come first, because the other methods use row_
 * without a check. The scroll positions are the layout's own sx and sy, so the drawing, the hit
 * test and the scroll limits work from the same values. Comparisons take the same path but differ
 * in their starting layout, the entities they count, their rules and table, and the files they
 * use.
 */
#include "display/display_sheet.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "data/grids.h"
#include "data/settings.h"
#include "display/sheet_pages.h"
#include "sheet/compare_table.h"
#include "sheet/print_template_file.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_geometry.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet/template_selection.h"

namespace kvr {

int g_displayWeek = 0;

namespace {

// The layout of a comparison starts as its entities' timetable's.
constexpr int kComparedKinds[3] = {SCREEN_ALL_CLASSES_TIMETABLE, SCREEN_ALL_TEACHERS_TIMETABLE,
                                   SCREEN_ALL_ROOMS_TIMETABLE};

// Drops the fraction, so the sheet's edges fall on whole units.
int Trunc(double v) {
    return static_cast<int>(v);
}

}  // namespace

// The table is built on the first call and not changed afterwards, so the pointers handed out stay
// valid and a DisplaySheet can keep one as its row.
const DisplaySheetKind* FindDisplaySheetKind(int kind) {
    // The all-entities sheets and comparisons that a screen shows.
    static const std::vector<DisplaySheetKind> kinds = [] {
        std::vector<DisplaySheetKind> rows;
        for (const ScreenType& screen : ScreenTypes()) {
            const SheetFacts& s = screen.sheet;
            if (s.entity == kNotASheet || s.perEntity) continue;
            rows.push_back(
                {screen.type, s.entity, s.timeAxis, s.comparison, s.caption, s.layoutFile});
        }
        return rows;
    }();
    for (const DisplaySheetKind& row : kinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

void DisplaySheet::Open(int kind, std::string_view folder, std::string_view face, int fontHeight) {
    row_ = FindDisplaySheetKind(kind);
    // An unknown kind opens as the all-classes timetable, so row_ is set after Open whatever kind
    // is passed.
    if (row_ == nullptr) row_ = FindDisplaySheetKind(SCREEN_ALL_CLASSES_TIMETABLE);
    // A comparison of teachers (entity kind 1) starts from the all-teachers timetable. The array
    // has three entries, so a comparison's entity kind must be 0 to 2.
    const int layoutKind = row_->comparison ? kComparedKinds[row_->entityKind] : row_->kind;
    layout_ = DefaultSheetLayout(layoutKind, g_daysPerCycle, g_periodsPerDay);
    page_ = DefaultPageSetup(layoutKind, face, fontHeight);
    week_ = 0;
    std::string base;
    if (row_->comparison) {
        layout_.xds = layout_.yds = 0;
        base = row_->layoutFile;
    } else {
        base = ChooseSheetTemplate(folder, row_->kind);
        // The name is kept for WriteSelection, which writes it when the screen closes; it stays
        // empty when no template was chosen.
        templateFile_ = base.empty() ? std::string() : base + ".DAT";
    }
    if (!base.empty()) ReadPrintTemplate(folder, base, layout_, page_);
    // Comes after the template is read, so that an axis fixed by the kind wins over the one the
    // template holds.
    if (row_->forcedTy != 0) layout_.ty = row_->forcedTy;
    // Scroll positions that came with the layout are dropped, so the screen opens at the first
    // entity and the first slot.
    layout_.sx = layout_.sy = 0;
}

std::string DisplaySheet::Caption(std::string_view comparedName) const {
    std::string caption = row_->caption;
    if (row_->comparison) {
        caption += "：";
        caption += comparedName;
    }
    return caption;
}

int DisplaySheet::ShownDays() const {
    return SheetWeekDays(week_);
}

int DisplaySheet::ChosenEntities() const {
    // A comparison scrolls over every entity, chosen or not.
    return row_->comparison ? SheetEntitiesOfKind(row_->entityKind)
                            : SelectedSheetEntities(row_->entityKind);
}

double DisplaySheet::Left() const {
    return Trunc(2 * g_sheetCharWidth);
}

double DisplaySheet::Top() const {
    return Trunc(g_sheetLineHeight);
}

void DisplaySheet::Fit(double clientWidth, double clientHeight) {
    // The margins taken off include the two character widths and the one line height by which Left
    // and Top shift the sheet.
    FitSheetLayout(DrawContext(), layout_, clientWidth - 6 * g_sheetCharWidth,
                   clientHeight - 3 * g_sheetLineHeight, week_);
    const int all = SheetEntitiesOfKind(row_->entityKind);
    // With 20 entities, 8 shown rows and sy at 15, rows would run to 23, so sy goes back to 12.
    // The clamp that follows uses the entities chosen, which may be fewer: with 10 chosen the
    // limit is 2.
    if (all < layout_.yy + layout_.sy) layout_.sy = std::max(0, all - layout_.yy);
    layout_.sy = std::clamp(layout_.sy, 0, EntityScrollLimit());
}

int DisplaySheet::EntityScrollLimit() const {
    return std::max(0, ChosenEntities() - layout_.yy);
}

bool DisplaySheet::EntityBarShown(int barHeight, int systemBarHeight) const {
    if (!row_->comparison) return true;
    return layout_.ty == 1 ? barHeight > 0 : systemBarHeight > 0;
}

// With 7 periods, 6 shown days and room for 14 columns the limit is 42 - 14 = 28; when every slot
// fits it is 0.
int DisplaySheet::TimeScrollLimit() const {
    return std::max(0, g_periodsPerDay * ShownDays() - layout_.xx);
}

// Codes not listed leave the position alone. The limit must not be negative, which both limit
// methods ensure with their max against 0. From position 3 a page back of 10 gives -7, clamped to
// 0 and reported as a move; the same request again returns false.
bool StepScrollPosition(int& position, int code, int page, int thumb, int limit) {
    int next = position;
    switch (code) {
        case 0:
            --next;
            break;
        case 1:
            ++next;
            break;
        case 2:
            next -= page;
            break;
        case 3:
            next += page;
            break;
        case 5:
            next = thumb;
            break;
        default:
            return false;
    }
    next = std::clamp(next, 0, limit);
    if (next == position) return false;
    position = next;
    return true;
}

bool DisplaySheet::Scroll(bool entities, int code, int thumb) {
    return StepScrollPosition(entities ? layout_.sy : layout_.sx, code,
                              entities ? layout_.yy : g_periodsPerDay, thumb,
                              entities ? EntityScrollLimit() : TimeScrollLimit());
}

SheetGeometry DisplaySheet::Geometry() const {
    return SheetGeometry(DrawContext(), layout_, Top(), Left(), week_);
}

CanvasRect DisplaySheet::Area() const {
    // Every slot column and entity row the window has room for, shown or not.
    const SheetGeometry g = Geometry();
    // With ty 1 time runs across, so xx counts columns and yy rows; otherwise the two change
    // places.
    const bool across = layout_.ty == 1;
    return {Trunc(Left()), Trunc(Top() - 5), g.ColumnX(across ? layout_.xx : layout_.yy),
            g.RowY(across ? layout_.yy : layout_.xx)};
}

void DisplaySheet::Paint(Canvas& canvas) {
    const SheetDrawContext ctx = DrawContext();
    // The background has to be filled first, since it covers the whole area and would wipe out
    // rules and cells drawn before it.
    canvas.FillRect(Area(), g_btnFaceColour);
    // Entity kinds count from 0 in the row, but the drawing calls take them from 1: classes 1,
    // teachers 2, rooms 3.
    const int entityCode = row_->entityKind + 1;
    // The rules are drawn from a copy, so nothing done to it there reaches the layout the table is
    // drawn from.
    SheetLayoutRec rules = layout_;
    // A comparison gets the plain entity rules even in the Prinalto mode; the edited rules are for
    // timetables only, with one routine for each direction of time.
    if (!ctx.prinalto || row_->comparison)
        DrawSheetEntityRules(ctx, rules, canvas, Top(), Left(), week_);
    else if (layout_.ty == 1)
        DrawEditedSheetRules(ctx, rules, canvas, entityCode, Top(), Left(), week_);
    else
        DrawEditedTransposedSheetRules(ctx, rules, canvas, entityCode, Top(), Left(), week_);
    if (row_->comparison)
        DrawCompareSheetTable(ctx, layout_, canvas, Top(), Left(), entityCode, week_);
    else
        DrawSheetTable(ctx, layout_, canvas, Top(), Left(), entityCode, week_);
}

int DisplaySheet::RuleLineDialogMode() const {
    const int kind = row_->kind;
    return row_->comparison || kind == SCREEN_ALL_ROOMS_TIMETABLE ||
                   kind == SCREEN_PRINALTO_ALL_ROOMS_H || kind == SCREEN_PRINALTO_ALL_ROOMS_V
               ? 2
               : 0;
}

// The three outputs are set only when a cell is hit; on false they keep what the caller had in
// them.
bool DisplaySheet::CellAt(int x, int y, int* entity, int* day, int* period) const {
    // The cell boundaries are the rules', and the rows the entities drawn.
    const std::optional<SheetCell> cell = Geometry().CellAt(x, y);
    if (!cell) return false;
    *entity = cell->entity;
    *day = cell->day;
    *period = cell->period;
    return true;
}

int DisplaySheet::WriteLayoutFile(std::string_view folder) const {
    return WritePrintTemplate(folder, row_->layoutFile, layout_, page_);
}

int DisplaySheet::WriteSelection(std::string_view folder) const {
    // Having no selection to write counts as success, so 0 is returned here as well.
    if (row_->comparison || templateFile_.empty()) return 0;
    return WriteSelectedTemplateName(folder, templateFile_, row_->kind);
}

}  // namespace kvr
