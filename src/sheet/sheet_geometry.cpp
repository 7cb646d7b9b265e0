#include "sheet/sheet_geometry.h"

#include <algorithm>
#include <utility>

#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/settings.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"

namespace kvr {

namespace {

int TruncGeometry(double v) {
    return static_cast<int>(v);
}

}  // namespace

int SheetRuleInset(const SheetLayoutRec& l) {
    return l.ml == 0   ? 0
           : l.ml == 1 ? TruncGeometry(g_sheetCharWidth * 0.5)
                       : TruncGeometry(g_sheetCharWidth);
}

std::vector<int> SheetShownSlots(const SheetDrawContext& ctx, const SheetLayoutRec& l, int week) {
    std::vector<int> slots;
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

int RoomSubRows(int room, const std::vector<int>& slots, int week) {
    int n = 1;
    for (int j : slots) n = std::max(n, GetRoomCellCount(room, SlotDay(j, week), SlotPeriod(j)));
    return n;
}

int SlotSubRows(int slot, const std::vector<int>& rooms, int week) {
    int n = 1;
    for (int room : rooms)
        n = std::max(n, GetRoomCellCount(room, SlotDay(slot, week), SlotPeriod(slot)));
    return n;
}

bool RoomRowsGrow(const SheetDrawContext& ctx, int kind) {
    return ctx.Printed() && PrintedRoomRowsGrow(ctx, kind);
}

bool PrintedRoomRowsGrow(const SheetDrawContext& ctx, int kind) {
    return kind == 3 && !ctx.prinalto && !ctx.Exporting();
}

std::vector<int> SheetSlotRange(const SheetLayoutRec& l) {
    std::vector<int> slots;
    for (int j = l.sx; j < l.sx + l.xx; ++j) slots.push_back(j);
    return slots;
}

std::vector<int> RoomRowHeights(const SheetLayoutRec& l, const std::vector<int>& rooms, int week) {
    const std::vector<int> slots = SheetSlotRange(l);
    std::vector<int> heights;
    for (int room : rooms) heights.push_back(RoomSubRows(room, slots, week));
    return heights;
}

std::vector<int> SlotRowHeights(const std::vector<int>& slots, const std::vector<int>& rooms,
                                int week) {
    std::vector<int> heights;
    for (int slot : slots) heights.push_back(SlotSubRows(slot, rooms, week));
    return heights;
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
    const int first = std::max(0, layout_.sy);
    if (TimeAcross()) {
        firstSelected_ = std::min(first, static_cast<int>(selected_.size()));
        for (std::size_t k = static_cast<std::size_t>(firstSelected_);
             k < selected_.size() && static_cast<int>(entities_.size()) < layout_.yy; ++k)
            entities_.push_back(selected_[k]);
        return;
    }
    // The transposed walk starts after table position sy.
    for (int e : selected_) {
        if (e <= layout_.sy)
            ++firstSelected_;
        else if (static_cast<int>(entities_.size()) < layout_.yy)
            entities_.push_back(e);
    }
}

int SheetGeometry::Left() const {
    return TruncGeometry(left_ + off_);
}

int SheetGeometry::Top() const {
    return TruncGeometry(top_ - 2.0);
}

int SheetGeometry::ColumnX(int c) const {
    const SheetLayoutRec& l = layout_;
    if (TimeAcross()) return TruncGeometry(left_ + ((l.ml + l.mm) * c + l.ml + l.mch) * cw_ + off_);
    const double h0 = 2 * (l.ml + 2) * cw_;
    return TruncGeometry(left_ + off_ + h0 + c * (l.mm + l.ml) * cw_);
}

int SheetGeometry::RowY(int r) const {
    const SheetLayoutRec& l = layout_;
    const int headings = TimeAcross() ? 2 : l.mch;
    return TruncGeometry(top_ - 2.0 + (l.ksu * r + headings) * lineH_);
}

int SheetGeometry::LineY(int k) const {
    return TruncGeometry(top_ - 2.0 + k * lineH_);
}

int SheetGeometry::Divider() const {
    return TruncGeometry(left_ + off_ + (layout_.ml + 2) * cw_);
}

int SheetGeometry::RowStart(int i) const {
    if (heights_.empty()) return i;
    int start = 0;
    for (int k = 0; k < i && k < static_cast<int>(heights_.size()); ++k) start += heights_[k];
    return start;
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
    const int slot = slots_[static_cast<std::size_t>(TimeAcross() ? column : row)];
    const int entity = entities_[static_cast<std::size_t>(TimeAcross() ? row : column)];
    return SheetCell{entity, SlotDay(slot, week_), SlotPeriod(slot)};
}

}  // namespace kvr
