/*
 * Turns a one-entity table's layout into character columns, line numbers and canvas positions. The
 * free functions count in characters; the class scales them by the character width and line step
 * it took at construction, so it must be built anew when either changes. Row positions add up the
 * sub-row counts that the constructor fixed.
 */
#include "sheet/entity_table_geometry.h"

#include <algorithm>

#include "base/paint_globals.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_fit.h"

namespace kvr {

namespace {

int TruncEntityTable(double v) {
    return static_cast<int>(v);
}

}  // namespace

// With ml 1 and mm 10 the edges lie at 5, 16 and 27, and the cell texts start at 6 and 17.
int EntityColumnEdge(const SheetLayoutRec& l, int j) {
    return l.ml + 4 + j * (l.ml + l.mm);
}

int EntityCellColumn(const SheetLayoutRec& l, int j) {
    return EntityColumnEdge(l, j) + l.ml;
}

int EntityDayLabelColumn(const SheetLayoutRec& l, int j) {
    return EntityCellColumn(l, j) + (l.mm - 2) / 2;
}

int EntityTableFitWidth(const SheetLayoutRec& l, int days) {
    return EntityColumnEdge(l, days) - l.ml + 2;
}

EntityTableGeometry::EntityTableGeometry(const SheetDrawContext& ctx, const SheetLayoutRec& l,
                                         int room, int week)
    : layout_(l),
      cw_(g_sheetCharWidth),
      lineH_(SheetLineStep(ctx)),
      inset_(l.ml == 2   ? g_sheetCharWidth
             : l.ml == 1 ? g_sheetCharWidth * 0.5
                         : 0.0) {
    for (int i = 0; i < l.yy; ++i)
        subRows_.push_back(room > 0 ? RoomTableRowSubRows(l, room, i, week) : 1);
    subRowCounts_ = subRows_;
    // Only the first row is cut, and the clamp leaves it at least one sub-row. Of 7 sub-rows with
    // 3 continued and 2 to show, 2 remain here while subRowCounts_ still holds 7.
    if (room > 0 && !subRows_.empty()) {
        // A period row taller than a page goes on over the next pages.
        firstSubRow_ = std::clamp(ctx.continuedSubRows, 0, subRows_[0] - 1);
        subRows_[0] -= firstSubRow_;
        if (ctx.subRowsShown > 0) subRows_[0] = std::min(subRows_[0], ctx.subRowsShown);
    }
}

int EntityTableGeometry::RuleLeft(double x0) const {
    return TruncEntityTable(x0 + inset_);
}

int EntityTableGeometry::RuleX(double x0, int j) const {
    return TruncEntityTable(x0 + inset_ + EntityColumnEdge(layout_, j) * cw_);
}

int EntityTableGeometry::CellX(double x0, int j) const {
    return TruncEntityTable(x0 + EntityCellColumn(layout_, j) * cw_);
}

double EntityTableGeometry::Width() const {
    return EntityColumnEdge(layout_, layout_.xx) * cw_;
}

int EntityTableGeometry::RowLine(int i) const {
    int line = 1;
    for (int k = 0; k < i && k < static_cast<int>(subRows_.size()); ++k)
        line += layout_.ksu * subRows_[static_cast<std::size_t>(k)];
    return line;
}

int EntityTableGeometry::RowSubRows(int i) const {
    return i >= 0 && i < static_cast<int>(subRows_.size()) ? subRows_[static_cast<std::size_t>(i)]
                                                           : 1;
}

int EntityTableGeometry::RowFirstSubRow(int i) const {
    return i == 0 ? firstSubRow_ : 0;
}

int EntityTableGeometry::RowSubRowCount(int i) const {
    return i >= 0 && i < static_cast<int>(subRowCounts_.size())
               ? subRowCounts_[static_cast<std::size_t>(i)]
               : 1;
}

int EntityTableGeometry::Y(double y0, int line) const {
    return TruncEntityTable(y0 + line * lineH_);
}

}  // namespace kvr
