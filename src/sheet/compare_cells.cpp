/*
 * Shows where the current timetable and a loaded comparison differ. Two loops walk the visible
 * periods and days of one entity and pass each cell whose pieces differ to a drawing function,
 * which puts the current and the compared text into one cell. Class cells get the compared piece
 * as an argument; teacher and room cells are composed twice, the second time with the shared grids
 * swapped for the compare grids. Edited print content replaces the comparison.
 */
#include "sheet/compare_cells.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "labels/cell_labels.h"
#include "labels/teacher_labels.h"
#include "sheet/cell_runs.h"
#include "sheet/entity_table_geometry.h"
#include "sheet/export_lines.h"
#include "sheet/sheet_fit.h"
#include "sheet/teacher_room_cell.h"

namespace kvr {

namespace {

constexpr Colour kBlue = MakeColour(0, 0, 255);

int Trunc(double v) {
    return static_cast<int>(v);
}

// The three lines of a compared cell: current, then "↓" and the compared
// one as the lines allow.
void ComparedLines(const SheetLayoutRec& l, const std::string& current, const std::string& compared,
                   std::string lines[3]) {
    // One line leaves room for the current text only, two show both, and three put the arrow
    // between them.
    const int ksu = std::clamp(l.ksu, 1, 3);
    for (int k = 0; k < 3; ++k) lines[k] = BlankLabel();
    lines[0] = current;
    if (ksu == 2) lines[1] = compared;
    if (ksu == 3) {
        // The arrow sits near the middle: mm 20 gives nine blanks before it. The max matters for
        // mm below 2, where a negative count would turn into a huge unsigned length.
        lines[1] =
            ToField(std::string(static_cast<std::size_t>(std::max(0, l.mm / 2 - 1)), ' ') + "↓",
                    kLabelFieldBytes);
        lines[2] = compared;
    }
}

void EmitCompared(const SheetDrawContext& ctx, const SheetLayoutRec& l, Canvas& canvas, int x,
                  int y, const std::string lines[3], Colour colour, int charPos, int width) {
    const double lineH = SheetLineStep(ctx);
    for (int k = 0; k < std::clamp(l.ksu, 1, 3); ++k) {
        const std::string text = ToField(lines[k], width);
        // Every export format is written as plain columns here, with a comma before the cell when
        // the filing type is 0 and there is a gap to hold it.
        if (!ctx.Exporting()) {
            const int ly = Trunc(y + k * lineH);
            // On screen the cell's place is blanked first, as the ordinary cell may already be
            // drawn there; print skips this.
            if (!ctx.Printed())
                canvas.OpaqueText(x, ly, std::string(static_cast<std::size_t>(l.mm), ' '), kBlack,
                                  kWhite);
            canvas.Text(x, ly, text, colour);
        } else {
            if (g_filingType == 0 && l.ml != 0) PutExportText(k, charPos - 1, ",");
            PutExportText(k, charPos, text);
        }
    }
}

// On compared class cells kno1 has its own meaning, 1 teacher, 2 room and otherwise subject,
// unlike the item numbers of an ordinary class cell.
const std::string& ComparedItem(const PieceLabels& labels, int kno1) {
    return kno1 == 1 ? labels.teacher : kno1 == 2 ? labels.room : labels.subject;
}

// Gives 0 for no edit, and also when the index is missing or a coordinate is below 1. Upper limits
// are the caller's duty.
int EditAt(int entity, int day, int period) {
    if (g_printEditIndex == nullptr || entity < 1 || day < 1 || period < 1) return 0;
    return g_printEditIndex[GridIndex(entity, day, period) - 1];
}

}  // namespace

int DrawComparedCell(const SheetDrawContext& ctx, int piece, int comparedPiece, int x, int y,
                     int state, int cls, const SheetLayoutRec& l, Canvas& canvas, int day,
                     int period, int charPos) {
    // Taken before the lookup, because a negative period would make EditAt report no edit.
    period = std::abs(period);
    std::string lines[3];
    const int edit = EditAt(cls, day, period);
    if (edit != 0) {
        GetCellDisplayLines(ctx, l, piece, cls, day, period, edit, lines);
        // The width includes the gap, so that text of a block running on into the next cell is not
        // cut.
        EmitCompared(ctx, l, canvas, x, y, lines, kBlack, charPos, l.mm + l.ml + 1);
        return 0;
    }
    PieceLabels current, compared;
    const int colourClass = MakeClassCellLabel(piece, state, l, &current, cls, nullptr);
    // The compared piece is labelled with state 0 and its colour class is dropped: only the
    // current cell decides whether the slot counts as blocked.
    MakeClassCellLabel(comparedPiece, 0, l, &compared, cls, nullptr);
    // A slot blocked now shows just its own text in black, with no arrow and no compared text,
    // even though the pieces differ.
    if (colourClass == kCellBlocked) {
        for (std::string& line : lines) line = BlankLabel();
        lines[std::clamp(l.ksu, 1, 3) == 1 ? 0 : 1] = current.subject;
        EmitCompared(ctx, l, canvas, x, y, lines, kBlack, charPos, l.mm);
        return 0;
    }
    ComparedLines(l, ComparedItem(current, l.kno1), ComparedItem(compared, l.kno1), lines);
    EmitCompared(ctx, l, canvas, x, y, lines, kBlue, charPos, l.mm);
    return 0;
}

int DrawComparedTeacherRoomCell(const SheetDrawContext& ctx, int entity, int day, int period, int y,
                                int x, int kind, const SheetLayoutRec& l, Canvas& canvas,
                                int charPos, int roomLine) {
    const int count = kind == 1 ? g_teacherCount : g_roomCount;
    // An entity out of range gives -1 before any grid is touched; every later exit gives 0.
    if (entity < 1 || entity > count) return -1;
    period = std::abs(period);
    std::string lines[3];
    const int edit = EditAt(entity, day, period);
    if (edit != 0) {
        GetCellDisplayLines(ctx, l, 0, entity, day, period, edit, lines);
        EmitCompared(ctx, l, canvas, x, y, lines, kBlack, charPos, l.mm + l.ml + 1);
        return 0;
    }
    // The current texts must be composed before the swap, while the shared grids still hold the
    // current timetable.
    const TeacherRoomCellTexts current =
        ComposeCellTexts(ctx, entity, day, period, l, kind, roomLine);
    // The compared texts: the compare grids put in place for the time of
    // the composition.
    const int cells = g_cellsPerCycle;
    // Exchanges the contents in place, so a second call restores them. It returns false before
    // changing anything when a grid is missing, and then no second call is due.
    auto swapGrids = [&]() {
        // The capacity, not the count in use, sets the number of rows, so the grids are exchanged
        // whole.
        const int rows = kind == 1 ? g_maxTeachers : g_maxRooms;
        int* grid = kind == 1 ? g_teacherGrid : g_roomGrid;
        int* compare = kind == 1 ? g_compareTeacherGrid : g_compareRoomGrid;
        if (grid == nullptr || compare == nullptr) return false;
        for (int i = 0; i < cells * rows; ++i) std::swap(grid[i], compare[i]);
        // The class grid goes along, so that it and the teacher or room grid describe the same
        // timetable during the composition.
        if (g_classGrid != nullptr && g_compareClassGrid != nullptr)
            for (int i = 0; i < cells * g_maxClasses; ++i)
                std::swap(g_classGrid[i], g_compareClassGrid[i]);
        return true;
    };
    TeacherRoomCellTexts compared;
    // Without compare grids these blanks stand as the compared texts.
    compared.subject = compared.cls = compared.other = BlankLabel();
    if (swapGrids()) {
        // The slot's piece count is the current timetable's; the compared
        // one's is counted from its grids, so that a slot booked twice only
        // there shows as such.
        int* counts = kind == 1 ? g_teacherCellCount : g_roomCellCount;
        const int at = GridIndex(entity, day, period) - 1;
        // The old count is kept because the count table is not part of the swap and has to be put
        // back by hand.
        const int kept = counts != nullptr ? counts[at] : 0;
        if (counts != nullptr)
            counts[at] = static_cast<int>(CollectSlotPieces(entity, kind, day, period).size());
        compared = ComposeCellTexts(ctx, entity, day, period, l, kind, roomLine);
        if (counts != nullptr) counts[at] = kept;
        // Count and grids must both be back before returning, as other code reads the same
        // globals; an early return added between the two swaps would leave the timetables
        // exchanged.
        swapGrids();
    }
    // Nothing is put out only when both sides are empty of output; if one was drawn, the other
    // appears next to it.
    if (!current.drawn && !compared.drawn) return 0;
    // One choice serves both sides, so the same kind of text is always set against its
    // counterpart.
    auto item = [&](const TeacherRoomCellTexts& t) {
        return l.kno1 == 1 ? t.cls : l.kno1 == 2 ? t.other : t.subject;
    };
    ComparedLines(l, item(current), item(compared), lines);
    EmitCompared(ctx, l, canvas, x, y, lines, kBlue, charPos, l.mm);
    return 0;
}

int DrawPerClassCompareCells(const SheetDrawContext& ctx, int cls, double y0, double x0,
                             const SheetLayoutRec& l, Canvas& canvas, int week) {
    // Without a loaded comparison, a valid class or a compare grid there is nothing to draw, which
    // is not an error.
    if (g_compareLoaded != 1 || cls < 1 || cls > g_classCount || g_compareClassGrid == nullptr)
        return 0;
    const EntityTableGeometry g(ctx, l);
    for (int i = 0; i < l.yy; ++i) {
        // Rows and columns count from 0 and the layout's sy and sx shift the visible part: with sy
        // 2 the first row is period 3.
        const int period = i + l.sy + 1;
        for (int j = 0; j < l.xx; ++j) {
            // For week 1 the days go on after the first week: with 6 days in that week, column 1
            // at sx 0 is day 8.
            const int day = j + l.sx + 1 + (week == 1 ? g_firstWeekDays : 0);
            const int piece = GetClassCellPiece(cls, day, period);
            const int compared = g_compareClassGrid[GridIndex(cls, day, period) - 1];
            // Only piece numbers are compared, so a cell that differs merely in its state is left
            // as it was drawn.
            if (piece == compared) continue;
            DrawComparedCell(ctx, piece, compared, g.CellX(x0, j), g.Y(y0, g.RowLine(i)),
                             GetClassCellState(cls, day, period), cls, l, canvas, day, period, 0);
        }
    }
    return 0;
}

// Same walk as for classes, but the drawing function gets only the position and looks up both
// timetables itself.
int DrawPerTeacherRoomCompareCells(const SheetDrawContext& ctx, int entity, double y0, double x0,
                                   int kind, const SheetLayoutRec& l, Canvas& canvas, int week) {
    // kind 1 selects the teacher grids, any other value the room grids; the count and the cell
    // lookup below must follow the same rule.
    const int* compare = kind == 1 ? g_compareTeacherGrid : g_compareRoomGrid;
    if (g_compareLoaded != 1 || compare == nullptr) return 0;
    const int count = kind == 1 ? g_teacherCount : g_roomCount;
    if (entity < 1 || entity > count) return 0;
    const EntityTableGeometry g(ctx, l);
    for (int i = 0; i < l.yy; ++i) {
        const int period = i + l.sy + 1;
        for (int j = 0; j < l.xx; ++j) {
            const int day = j + l.sx + 1 + (week == 1 ? g_firstWeekDays : 0);
            const int piece = kind == 1 ? GetTeacherCellPiece(entity, day, period)
                                        : GetRoomCellPiece(entity, day, period);
            // Equal cells are skipped, which also avoids the two full grid swaps that drawing a
            // compared cell costs.
            if (piece == compare[GridIndex(entity, day, period) - 1]) continue;
            DrawComparedTeacherRoomCell(ctx, entity, day, period, g.Y(y0, g.RowLine(i)),
                                        g.CellX(x0, j), kind, l, canvas, 0);
        }
    }
    return 0;
}

}  // namespace kvr
