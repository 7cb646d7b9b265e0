// Where a one-entity table's lines and cells lie: a period column ml + 4
// characters wide, then a column of mm + ml characters for each day shown;
// a heading line, then a row of ksu lines for each period shown, which on
// a printed room table grows to a sub-row for each piece meeting there.
// The table's rules, headings and cells, the screen's area and scroll
// bars, the printed page's table width and the export's character columns
// all take their places from here, as the all-entities sheet's take theirs
// from SheetGeometry.
#pragma once

#include <vector>

#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// In characters from the table's left edge: the boundary before day column
// j, its rule (0 the period column's right edge; days the table's right
// edge, so the table's width over that many days) ...
int EntityColumnEdge(const SheetLayoutRec& layout, int j);
// ... where the text of day column j starts, ml past its boundary ...
int EntityCellColumn(const SheetLayoutRec& layout, int j);
// ... and where its day label stands, centred in the column.
int EntityDayLabelColumn(const SheetLayoutRec& layout, int j);
// The width the fit of tables to a page reserves for a table over days:
// the day columns and six characters.
int EntityTableFitWidth(const SheetLayoutRec& layout, int days);

class EntityTableGeometry {
  public:
    // The table of a layout with the current grid (g_sheetCharWidth, the
    // context's line step). With a room (1-based) its period rows grow to
    // the room's sub-rows over the days shown in week.
    EntityTableGeometry(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int room = 0,
                        int week = 2);

    // Across, for a table whose left edge is x0: its left rule (after ml's
    // inset), the rule before day column j, the start of its text.
    int RuleLeft(double x0) const;
    int RuleX(double x0, int j) const;
    int CellX(double x0, int j) const;
    // The table's width over its days.
    double Width() const;

    // Down, in lines below the top of the heading line: where period row i
    // starts (i = yy: the table's height), the sub-rows it takes; of a
    // printed part of a table, the first row's sub-rows printed before and
    // the sub-rows the row holds in all.
    int RowLine(int i) const;
    int RowSubRows(int i) const;
    int RowFirstSubRow(int i) const;
    int RowSubRowCount(int i) const;
    // A line's place below y0.
    int Y(double y0, int line) const;
    double LineStep() const { return lineH_; }

  private:
    SheetLayoutRec layout_;
    double cw_;
    double lineH_;
    double inset_;
    std::vector<int> subRows_;
    std::vector<int> subRowCounts_;
    int firstSubRow_ = 0;
};

}  // namespace kvr
