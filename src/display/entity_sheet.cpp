/*
 * Holds what a one-entity timetable screen shows, its layout, list, chosen position and entity,
 * and paints it. Open must come first, since later methods follow row_ and only Follow tests it.
 * Choose, Rederive and Follow keep position and entity in step with the list, and Fit keeps the
 * scroll position within what the window leaves hidden. Paint, Area and CellAt share Left, Top and
 * the layout, so a click finds the cell that was painted. SoleEntitySelection narrows the print
 * selection to one entity for as long as it lives.
 */
#include "display/entity_sheet.h"

#include <algorithm>
#include <iterator>

#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "data/grids.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "data/work_areas.h"
#include "display/display_sheet.h"
#include "display/entity_pages.h"
#include "sheet/compare_cells.h"
#include "sheet/entity_table_geometry.h"
#include "sheet/per_entity_sheet.h"
#include "sheet/print_template_file.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_hit.h"
#include "sheet/student_rows.h"
#include "sheet/template_kinds.h"
#include "sheet/template_selection.h"

namespace kvr {

namespace {

int TruncEntity(double v) {
    return static_cast<int>(v);
}

// A comparison starts from its entities' timetable layout.
int LayoutKindOf(const EntitySheetKind& row) {
    // Indexed by the entity kind, 0 to 3, so the order must stay classes, teachers, rooms,
    // students.
    static constexpr int kPlain[4] = {SCREEN_CLASS_TIMETABLE, SCREEN_TEACHER_TIMETABLE,
                                      SCREEN_ROOM_TIMETABLE, SCREEN_STUDENT_TIMETABLE};
    return row.comparison ? kPlain[row.entityKind] : row.kind;
}

}  // namespace

// An unknown kind opens as the class timetable, so row_ can be followed afterwards. Defaults are
// set before a template is read and stand as they are when none is chosen.
void EntitySheet::Open(int kind, std::string_view folder, std::string_view face, int fontHeight) {
    row_ = FindEntitySheetKind(kind);
    if (row_ == nullptr) row_ = FindEntitySheetKind(SCREEN_CLASS_TIMETABLE);
    layout_ = DefaultSheetLayout(LayoutKindOf(*row_), g_daysPerCycle, g_periodsPerDay);
    page_ = DefaultPageSetup(LayoutKindOf(*row_), face, fontHeight);
    week_ = 0;
    std::string base;
    if (row_->comparison) {
        // A comparison reads its fixed layout file, while the other kinds remember the chosen
        // template for WriteSelection.
        base = row_->layoutFile;
    } else {
        base = ChooseSheetTemplate(folder, row_->kind);
        templateFile_ = base.empty() ? std::string() : base + ".DAT";
    }
    if (!base.empty()) ReadPrintTemplate(folder, base, layout_, page_);
    // Done after the reading, because the template is read into the same layout: the screen starts
    // unscrolled with the days of week 0.
    layout_.sx = layout_.sy = 0;
    layout_.xx = SheetWeekDays(0);
    shown_ = 0;
    position_ = -1;
    FillList();
}

std::string EntitySheet::Caption(std::string_view comparedName) const {
    std::string caption = row_->caption;
    if (row_->comparison) {
        caption += "：";
        caption += comparedName;
    }
    return caption;
}

void EntitySheet::FillList() {
    list_ = row_->comparison ? CodeOrderEntityList(row_->entityKind)
                             : TableOrderEntityList(row_->entityKind);
}

void EntitySheet::Choose(int position) {
    // A list closed without a choice changes neither the position nor the entity.
    if (position < 0) return;
    position_ = position;
    shown_ = EntityAfterChoice(list_, position, shown_);
}

void EntitySheet::Rederive() {
    FillList();
    // Keeps the position and takes the entity that now stands there, while Follow keeps the entity
    // and looks for its new position.
    if (position_ >= 0) shown_ = EntityAfterChoice(list_, position_, shown_);
    const int count = SheetEntityCount(row_->entityKind + 1);
    if (shown_ > count) shown_ = 0;
}

void EntitySheet::Follow(const RowMoves& moves) {
    if (row_ == nullptr) return;
    // The entity's number is carried through the row moves before the list is filled again, as the
    // search below compares it with the new numbers. A kind without a table keeps its number.
    if (RowMap RowMoves::*rows = EntityTable(row_->entityKind)) shown_ = (moves.*rows)(shown_);
    FillList();
    if (shown_ > SheetEntityCount(row_->entityKind + 1)) shown_ = 0;
    position_ = -1;
    // The test for shown_ above 0 matters: list entries may stand for entity 0 and would otherwise
    // match when nothing is shown. With entities 1, 3, 4 listed and 3 shown, the position becomes
    // 1.
    for (std::size_t n = 0; n < list_.size() && shown_ > 0; ++n) {
        if (list_[n].entity == shown_) {
            position_ = static_cast<int>(n);
            break;
        }
    }
    // An entity no longer listed is dropped, so the screen does not show one its list cannot name.
    if (position_ < 0) shown_ = 0;
}

void EntitySheet::Fit(double clientWidth, double clientHeight) {
    FitSheetLayout(DrawContext(), layout_, clientWidth - 6 * g_sheetCharWidth,
                   clientHeight - 4 * g_sheetLineHeight, week_);
    // Clamped only after the fit, since the limits depend on how many periods and days the layout
    // now shows.
    layout_.sy = std::clamp(layout_.sy, 0, PeriodScrollLimit());
    layout_.sx = std::clamp(layout_.sx, 0, DayScrollLimit());
}

int EntitySheet::DayScrollLimit() const {
    // With 6 days in the week and 4 visible, sx runs from 0 to 2; when all are visible the limit
    // is 0.
    return std::max(0, SheetWeekDays(week_) - layout_.xx);
}

int EntitySheet::PeriodScrollLimit() const {
    return std::max(0, g_periodsPerDay - layout_.yy);
}

bool EntitySheet::Scroll(bool periods, int code, int thumb) {
    // A page moves one row or day, as a line does.
    return StepScrollPosition(periods ? layout_.sy : layout_.sx, code, 1, thumb,
                              periods ? PeriodScrollLimit() : DayScrollLimit());
}

double EntitySheet::Left() const {
    return TruncEntity(2 * g_sheetCharWidth);
}

// Fit takes the same four line heights off the window, so the two must change together.
double EntitySheet::Top() const {
    return TruncEntity(4 * g_sheetLineHeight);
}

// Reaches 5 units above Top and down to the rule under the last visible period; Paint fills it as
// the background.
CanvasRect EntitySheet::Area() const {
    const EntityTableGeometry g(DrawContext(), layout_);
    const int left = TruncEntity(Left()) + g.RuleLeft(0);
    return {left, TruncEntity(Top()) - 5, left + TruncEntity(g.Width()),
            g.Y(Top(), g.RowLine(layout_.yy))};
}

void EntitySheet::Paint(Canvas& canvas) {
    const SheetDrawContext ctx = DrawContext();
    canvas.FillRect(Area(), g_btnFaceColour);
    DrawPerEntitySheetHeadings(ctx, canvas, layout_, Top(), Left(), week_);
    // Background and headings are already drawn, so a screen without an entity shows an empty
    // table.
    if (shown_ < 1) return;
    const int kind = row_->entityKind;
    if (row_->comparison) {
        // Only the cells that differ from the compared timetable, as on paper.
        if (kind == 0)
            DrawPerClassCompareCells(ctx, shown_, Top(), Left(), layout_, canvas, week_);
        else
            DrawPerTeacherRoomCompareCells(ctx, shown_, Top(), Left(), kind, layout_, canvas,
                                           week_);
        return;
    }
    switch (kind) {
        case 0:
            DrawPerClassSheetCells(ctx, shown_, Top(), Left(), layout_, canvas, week_, 0);
            break;
        case 3:
            DrawPerStudentSheetCells(ctx, StudentSheetRow(shown_), Top(), Left(), layout_, canvas,
                                     week_, 0);
            break;
        default:
            DrawPerTeacherRoomSheetCells(ctx, shown_, Top(), Left(), kind, layout_, canvas, week_,
                                         0);
            break;
    }
}

// Writes day and period only on a hit. In week 1 the day counts on from the first week: column 2
// after a first week of 6 days is day 8.
bool EntitySheet::CellAt(int x, int y, int* day, int* period) const {
    if (shown_ < 1) return false;
    int column = 0, row = 0;
    if (HitTestEntityGrid(MakeSheetHitLayout(layout_), TruncEntity(Left()), TruncEntity(Top()), x,
                          y, &column, &row) != 0)
        return false;
    *day = column + (week_ == 1 ? g_firstWeekDays : 0);
    *period = row;
    return true;
}

int EntitySheet::WriteLayoutFile(std::string_view folder) const {
    // Saves under the kind's own layout file name, not under the template Open chose.
    return WritePrintTemplate(folder, row_->layoutFile, layout_, page_);
}

int EntitySheet::WriteSelection(std::string_view folder) const {
    // Returns 0 with nothing written for a comparison or when Open found no template.
    if (row_->comparison || templateFile_.empty()) return 0;
    return WriteSelectedTemplateName(folder, templateFile_, row_->kind);
}

bool EntitySheet::HasEntities() const {
    return SheetEntityCount(row_->entityKind + 1) > 0;
}

// An empty text means the export may go on. The comparison is tested first, so its refusal comes
// whether or not an entity is shown.
std::string EntitySheet::ExportRefusal() const {
    if (row_->comparison) return "比較時間割は書き出せません。";
    if (shown_ < 1) return std::string("書き出し対象の") + row_->label + "が選択されていません。";
    return {};
}

// Saves the flags, clears them all and sets the one of the entity, so ChosenEntities then finds
// that one alone. An entity outside the array leaves nothing chosen.
SoleEntitySelection::SoleEntitySelection(int entityKind, int entity)
    : array_(EntitySelectionArray(entityKind)) {
    if (array_ < 0 || g_rowFlagArrays[array_] == nullptr) return;
    int* flags = g_rowFlagArrays[array_];
    const int length = g_rowFlagLengths[array_];
    saved_.assign(flags, flags + length);
    std::fill(flags, flags + length, 0);
    if (entity >= 1 && entity <= length) flags[entity - 1] = 1;
}

SoleEntitySelection::~SoleEntitySelection() {
    // Nothing was saved when the constructor stopped early, and then nothing is put back.
    if (array_ < 0 || g_rowFlagArrays[array_] == nullptr || saved_.empty()) return;
    // Puts back as many flags as were saved, so the array must keep at least that length while the
    // object lives.
    std::copy(saved_.begin(), saved_.end(), g_rowFlagArrays[array_]);
}

}  // namespace kvr
