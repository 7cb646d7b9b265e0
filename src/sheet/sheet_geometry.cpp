/*
 * Turns a sheet layout into canvas positions and turns a point back into a cell. The constructor
 * settles the shown slots, the selected entities and the window of them, and last the sub-row
 * heights, which need all three. The queries then read that state. A row index goes through
 * RowStart to a sub-row before RowY or TextY places it, and CellAt tests against the same
 * boundaries that the rules are drawn on.
 */
#include "sheet/sheet_geometry.h"

#include <algorithm>
#include <utility>

#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/settings.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"

namespace kvr {

namespace {

int TruncGeometry(double v) {
    return static_cast<int>(v);
}

}  // namespace

// With a character width of 7 the inset is 0, 3 or 7 units for ml 0, 1 or more.
int SheetRuleInset(const SheetLayoutRec& l) {
    return l.ml == 0   ? 0
           : l.ml == 1 ? TruncGeometry(g_sheetCharWidth * 0.5)
                       : TruncGeometry(g_sheetCharWidth);
}

// With ml 1, mm 4 and mch 10, boundary 2 lies at character 21 time across and at 16 when ty is 2.
int SheetColumnEdge(const SheetLayoutRec& l, int c) {
    if (l.ty != 2) return (l.ml + l.mm) * c + l.ml + l.mch;
    return 2 * (l.ml + 2) + c * (l.mm + l.ml);
}

std::vector<int> SheetShownSlots(const SheetDrawContext& ctx, const SheetLayoutRec& l, int week) {
    std::vector<int> slots;
    // Hidden slots are dropped without replacement, so fewer than xx may come back, and the slot
    // of column c must be read from the list, not taken as sx + c.
    for (int j = l.sx; j < l.sx + l.xx; ++j) {
        const int day = SlotDay(j, ctx.Printed() ? 0 : week);
        if (!IsHiddenSlot(ctx, l, day, SlotPeriod(j))) slots.push_back(j);
    }
    return slots;
}

std::vector<int> SheetSelectedEntities(const SheetDrawContext& ctx, const SheetLayoutRec& l) {
    std::vector<int> entities;
    const int count = SheetEntityCount(SheetEntityKind(l));
    for (int e = 1; e <= count; ++e)
        if (IsEntityShown(ctx, l, e)) entities.push_back(e);
    return entities;
}

SheetGeometry::SheetGeometry(const SheetDrawContext& ctx, const SheetLayoutRec& layout, double top,
                             double left, int week)
    : layout_(layout),
      top_(top),
      left_(left),
      week_(week),
      cw_(g_sheetCharWidth),
      lineH_(SheetLineStep(ctx)),
      off_(SheetRuleInset(layout)),
      slots_(SheetShownSlots(ctx, layout, week)),
      selected_(SheetSelectedEntities(ctx, layout)) {
    // sy means two things: time across it skips that many selected entities, time down it skips
    // table positions. With 2, 5 and 9 selected and sy 2, the window starts at 9 across but at 5
    // down.
    const int first = std::max(0, layout_.sy);
    if (TimeAcross()) {
        firstSelected_ = std::min(first, static_cast<int>(selected_.size()));
        for (std::size_t k = static_cast<std::size_t>(firstSelected_);
             k < selected_.size() && static_cast<int>(entities_.size()) < layout_.yy; ++k)
            entities_.push_back(selected_[k]);
    } else {
        // The transposed walk starts after table position sy.
        for (int e : selected_) {
            if (e <= layout_.sy)
                ++firstSelected_;
            else if (static_cast<int>(entities_.size()) < layout_.yy)
                entities_.push_back(e);
        }
    }
    if (RoomRowsGrow(ctx, SheetEntityKind(layout_))) GrowRoomRows(ctx);
}

void SheetGeometry::GrowRoomRows(const SheetDrawContext& ctx) {
    if (!TimeAcross()) {
        // A slot row is as high as the fullest of the selected rooms there.
        for (int slot : slots_)
            heights_.push_back(RoomSubRows(selected_, {CycleSlot(slot, week_)}));
        // Slot rows are not cut at a page end here, so the height shown and the full count are the
        // same.
        subRowCounts_ = heights_;
        return;
    }
    // A room row grows with the room's busiest slot of the columns, hidden
    // ones included. A page holds ysu sub-rows: a room taller than that
    // goes on, past the sub-rows printed before, on the next page.
    const std::vector<int> columns = LayoutCycleSlots(layout_, week_);
    // A limit of 0 means that the page height does not cut the rows.
    const int limit = layout_.ysu > 0 ? layout_.ysu : 0;
    continued_ = std::max(0, ctx.continuedSubRows);
    int rows = 0;
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        const int n = RoomSubRows({entities_[i]}, columns);
        // Only the first room can be a continuation. With 7 sub-rows and 4 printed before, it
        // shows 3; if ysu is 5, a second room of 4 is cut to 2 and a third gets none.
        int shown = i == 0 ? std::max(1, n - continued_) : n;
        if (limit > 0 && rows + shown > limit) shown = limit - rows;
        if (shown <= 0) {
            // The window is cut here so that entities_ and heights_ keep the same length.
            entities_.resize(i);
            break;
        }
        heights_.push_back(shown);
        subRowCounts_.push_back(n);
        rows += shown;
    }
    if (heights_.size() < 1) continued_ = 0;
}

int SheetGeometry::Left() const {
    return TruncGeometry(left_ + off_);
}

int SheetGeometry::Top() const {
    return TruncGeometry(top_ - 2.0);
}

int SheetGeometry::ColumnX(int c) const {
    const SheetLayoutRec& l = layout_;
    if (TimeAcross()) return TruncGeometry(left_ + SheetColumnEdge(l, c) * cw_ + off_);
    const double h0 = 2 * (l.ml + 2) * cw_;
    return TruncGeometry(left_ + off_ + h0 + c * (l.mm + l.ml) * cw_);
}

// The headings take two lines time across and mch lines time down. With top 100, line step 10 and
// ksu 2, row 3 across lies at 98 + 8 * 10 = 178.
int SheetGeometry::RowY(int r) const {
    const SheetLayoutRec& l = layout_;
    const int headings = TimeAcross() ? 2 : l.mch;
    return TruncGeometry(top_ - 2.0 + (l.ksu * r + headings) * lineH_);
}

int SheetGeometry::LineY(int k) const {
    return TruncGeometry(top_ - 2.0 + k * lineH_);
}

// The line lies ml + 2 characters in, half of the headings' 2 * (ml + 2).
int SheetGeometry::Divider() const {
    return TruncGeometry(left_ + off_ + (layout_.ml + 2) * cw_);
}

// Heights of 2, 1 and 3 give starts 0, 2 and 3, and 6 for the end; a larger i also gives 6.
int SheetGeometry::RowStart(int i) const {
    if (heights_.empty()) return i;
    int start = 0;
    for (int k = 0; k < i && k < static_cast<int>(heights_.size()); ++k) start += heights_[k];
    return start;
}

int SheetGeometry::RowHeight(int i) const {
    if (heights_.empty()) return 1;
    return i >= 0 && i < static_cast<int>(heights_.size()) ? heights_[static_cast<std::size_t>(i)]
                                                           : 0;
}

int SheetGeometry::RowFirstSubRow(int i) const {
    return i == 0 && !heights_.empty() ? continued_ : 0;
}

// The full count can exceed RowHeight when a room is split between pages. Without counts, the
// row's height stands in.
int SheetGeometry::RowSubRowCount(int i) const {
    if (i >= 0 && i < static_cast<int>(subRowCounts_.size()))
        return subRowCounts_[static_cast<std::size_t>(i)];
    return RowHeight(i);
}

// This matches RowY without the two units taken off there, so text stands two units below its
// rule.
int SheetGeometry::TextY(int subRow) const {
    const int headings = TimeAcross() ? 2 : layout_.mch;
    return TruncGeometry(top_ + (layout_.ksu * subRow + headings) * lineH_);
}

int SheetGeometry::RowCount() const {
    return static_cast<int>(TimeAcross() ? entities_.size() : slots_.size());
}

std::optional<SheetCell> SheetGeometry::CellAt(int x, int y) const {
    const int columns = static_cast<int>(TimeAcross() ? slots_.size() : entities_.size());
    const int rows = RowCount();
    int column = -1, row = -1;
    for (int c = 0; c < columns; ++c)
        if (x >= ColumnX(c) && x < ColumnX(c + 1)) column = c;
    for (int r = 0; r < rows; ++r)
        if (y >= RowY(RowStart(r)) && y < RowY(RowStart(r + 1))) row = r;
    if (column < 0 || row < 0) return std::nullopt;
    // Time down, rows are slots and columns are entities, so the two indexes change places.
    const int slot = slots_[static_cast<std::size_t>(TimeAcross() ? column : row)];
    const int entity = entities_[static_cast<std::size_t>(TimeAcross() ? row : column)];
    return SheetCell{entity, SlotDay(slot, week_), SlotPeriod(slot)};
}

}  // namespace kvr
