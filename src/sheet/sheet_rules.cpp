#include "sheet/sheet_rules.h"

#include <algorithm>
#include <vector>

#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "data/grids.h"
#include "data/settings.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"

namespace kvr {

namespace {

int Trunc(double v) {
    return static_cast<int>(v);
}

void Rule(Canvas& canvas, int x1, int y1, int x2, int y2, int style) {
    DrawRuleLine(canvas, x1, y1, x2, y2, kBlack, style);
}

// The school-wide attribute of a slot as the rules test it: the first
// week's day when drawing for the printer.
bool IsRuleHiddenSlot(const SheetLayoutRec& l, int slot, int week) {
    const int day = SlotDay(slot, g_drawForPrinter == 1 ? 0 : week);
    return IsHiddenSlot(l, day, SlotPeriod(slot));
}

// The selected entities in table order.
std::vector<int> SelectedEntities(const SheetLayoutRec& l) {
    std::vector<int> entities;
    const int kind = SheetEntityKind(l);
    const int count = SheetEntityCount(kind);
    for (int e = 1; e <= count; ++e)
        if (IsEntityShown(l, e)) entities.push_back(e);
    return entities;
}

int RowRuleStyle(const SheetLayoutRec& l, const std::vector<int>& selected, int upper, int lower) {
    const int kind = SheetEntityKind(l);
    if (upper < 1 || lower < 1 || upper > static_cast<int>(selected.size()) ||
        lower > static_cast<int>(selected.size()))
        return l.kei5;
    const std::string a = SheetEntityGroup(kind, selected[static_cast<std::size_t>(upper - 1)]);
    const std::string b = SheetEntityGroup(kind, selected[static_cast<std::size_t>(lower - 1)]);
    return a != b ? l.kei6 : l.kei5;
}

// The slot columns' vertical lines: day boundaries from the top, the
// others from the second heading line; a hidden slot's boundary is drawn
// at the last place only when it ends a day or the morning.
template <typename Segment>
void ColumnBoundaries(const SheetLayoutRec& l, int week, Segment segment) {
    const int periods = g_periodsPerDay > 0 ? g_periodsPerDay : 1;
    int drawn = 0;
    for (int j = 1; j <= l.xx - 1; ++j) {
        const int slot = l.sx + j - 1;
        const int s = (l.sx + j) % periods;
        const bool lunch = SlotPeriod(slot) == g_lunchAfterPeriod;
        if (IsRuleHiddenSlot(l, slot, week)) {
            if (s == 0)
                segment(drawn, l.kei9, true);
            else if (lunch)
                segment(drawn, l.kei4, false);
            continue;
        }
        ++drawn;
        segment(drawn, s == 0 ? l.kei9 : lunch ? l.kei4 : l.kei8, s == 0);
    }
}

// The entity columns of a transposed sheet whose first column starts at
// x0: the lines between them (by group), the right edge, the top from L and
// the line under the headings. A printed page keeps to the selected
// entities. Returns the right edge.
int TransposedEntityRules(SheetLayoutRec& l, Canvas& canvas, const std::vector<int>& selected,
                          double x0, int L, double y0, int B) {
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep();
    if (g_printPageMode == 1 && static_cast<int>(selected.size()) < l.sy + l.yy)
        l.yy = static_cast<int>(selected.size()) - l.sy;
    // The transposed walk starts at table position sy.
    int s = 0;
    for (int e : selected)
        if (e <= l.sy) ++s;
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int x = Trunc(x0 + i * (l.mm + l.ml) * cw);
        Rule(canvas, x, Trunc(y0), x, B, RowRuleStyle(l, selected, s + i, s + i + 1));
    }
    const int R = Trunc(x0 + l.yy * (l.mm + l.ml) * cw);
    Rule(canvas, R, Trunc(y0), R, B, l.kei1);
    Rule(canvas, L, Trunc(y0), R, Trunc(y0), l.kei1);
    Rule(canvas, L, Trunc(y0 + l.mch * lineH), R, Trunc(y0 + l.mch * lineH), l.kei7);
    return R;
}

// The piece an entity's cell holds on the sheet's board: teachers (2),
// rooms (3), else classes.
int EntityCellPiece(int kind, int entity, int day, int period) {
    switch (kind) {
        case 2:
            return GetTeacherCellPiece(entity, day, period);
        case 3:
            return GetRoomCellPiece(entity, day, period);
        default:
            return GetClassCellPiece(entity, day, period);
    }
}

// The print edit's rule style of a cell; 0 where there are no edits.
int EditStyleAt(int entity, int day, int period) {
    if (g_printEditStyle == nullptr || entity < 1) return 0;
    return g_printEditStyle[GridIndex(entity, day, period) - 1];
}

}  // namespace

int SheetRuleInset(const SheetLayoutRec& l) {
    return l.ml == 0 ? 0 : l.ml == 1 ? Trunc(g_sheetCharWidth * 0.5) : Trunc(g_sheetCharWidth);
}

int DrawSheetEntityRules(SheetLayoutRec& l, Canvas& canvas, double top, double left, int week) {
    if (l.ty != 1) return DrawTransposedSheetRules(l, canvas, top, left, week);
    if (g_prinaltoMode == 1) return 0;
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep();
    const int off = SheetRuleInset(l);
    const double y0 = top - 2.0;
    int c = 0;
    for (int j = l.sx; j < l.sx + l.xx; ++j)
        if (!IsRuleHiddenSlot(l, j, week)) ++c;
    const int L = Trunc(left + off);
    const int R = Trunc(left + (l.ml + (l.ml + l.mm) * c + l.mch) * cw + off);
    const int N = Trunc(left + (l.ml + l.mch) * cw + off);
    Rule(canvas, L, Trunc(y0), R, Trunc(y0), l.kei1);
    Rule(canvas, N, Trunc(y0 + lineH), R, Trunc(y0 + lineH), l.kei2);
    Rule(canvas, L, Trunc(y0 + 2 * lineH), R, Trunc(y0 + 2 * lineH), l.kei3);
    const std::vector<int> selected = SelectedEntities(l);
    if (g_printPageMode == 1 && static_cast<int>(selected.size()) < l.yy)
        l.yy = static_cast<int>(selected.size());
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int y = Trunc(y0 + (i * l.ksu + 2) * lineH);
        Rule(canvas, L, y, R, y, RowRuleStyle(l, selected, l.sy + i, l.sy + i + 1));
    }
    const int B = Trunc(y0 + (l.ksu * l.yy + 2) * lineH);
    Rule(canvas, L, B, R, B, l.kei1);
    Rule(canvas, L, Trunc(y0), L, B, l.kei1);
    Rule(canvas, N, Trunc(y0), N, B, l.kei7);
    ColumnBoundaries(l, week, [&](int v, int style, bool fullHeight) {
        const int X = Trunc(left + ((l.ml + l.mm) * v + l.ml + l.mch) * cw + off);
        Rule(canvas, X, Trunc(fullHeight ? y0 : y0 + lineH), X, B, style);
    });
    Rule(canvas, R, Trunc(y0), R, B, l.kei1);
    return 0;
}

int DrawTransposedSheetRules(SheetLayoutRec& l, Canvas& canvas, double top, double left, int week) {
    if (g_prinaltoMode == 1) return 0;
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep();
    const int off = SheetRuleInset(l);
    const double H0 = 2 * (l.ml + 2) * cw;
    const double y0 = top - 2.0;
    int c = 0;
    for (int j = l.sx; j < l.sx + l.xx; ++j)
        if (!IsRuleHiddenSlot(l, j, week)) ++c;
    const int B = Trunc((l.ksu * c + l.mch) * lineH + y0);
    const int L = Trunc(left + off);
    Rule(canvas, L, Trunc(y0), L, B, l.kei1);
    const int divider = Trunc(left + off + (l.ml + 2) * cw);
    Rule(canvas, divider, Trunc(y0 + l.mch * lineH), divider, B, l.kei2);
    Rule(canvas, Trunc(left + off + H0), Trunc(y0), Trunc(left + off + H0), B, l.kei3);
    const std::vector<int> selected = SelectedEntities(l);
    const int R = TransposedEntityRules(l, canvas, selected, left + off + H0, L, y0, B);
    ColumnBoundaries(l, week, [&](int v, int style, bool fullWidth) {
        const int Y = Trunc(y0 + (l.ksu * v + l.mch) * lineH);
        Rule(canvas, fullWidth ? L : divider, Y, R, Y, style);
    });
    const int bottom = Trunc(y0 + (l.ksu * c + l.mch) * lineH);
    Rule(canvas, L, bottom, R, bottom, l.kei1);
    return 0;
}

int DrawRoomSheetRules(SheetLayoutRec& l, Canvas& canvas, double top, double left, int week) {
    if (l.ty != 1) return DrawTransposedRoomSheetRules(l, canvas, top, left, week);
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep();
    const int off = SheetRuleInset(l);
    const double y0 = top - 2.0;
    if (g_printPageMode == 1) l.yy = std::min(l.yy, l.ysu);
    int c = 0;
    for (int j = l.sx; j < l.sx + l.xx; ++j)
        if (!IsRuleHiddenSlot(l, j, week)) ++c;
    const int L = Trunc(left + off);
    const int R = Trunc(left + (l.ml + (l.ml + l.mm) * c + l.mch) * cw + off);
    const int N = Trunc(left + (l.ml + l.mch) * cw + off);
    Rule(canvas, L, Trunc(y0), R, Trunc(y0), l.kei1);
    Rule(canvas, N, Trunc(y0 + lineH), R, Trunc(y0 + lineH), l.kei2);
    Rule(canvas, L, Trunc(y0 + 2 * lineH), R, Trunc(y0 + 2 * lineH), l.kei3);
    const std::vector<int> selected = SelectedEntities(l);
    int H = 0, rooms = 0;
    for (std::size_t k = static_cast<std::size_t>(std::max(0, l.sy)); k < selected.size(); ++k) {
        if (rooms == l.yy) break;
        int n = 1;
        for (int j = l.sx; j < l.sx + l.xx; ++j)
            n = std::max(n, GetRoomCellCount(selected[k], SlotDay(j, week), SlotPeriod(j)));
        H += std::min(n, std::max(1, l.ysu));
        ++rooms;
        if (rooms < l.yy && k + 1 < selected.size()) {
            const int y = Trunc(y0 + (l.ksu * H + 2) * lineH);
            Rule(canvas, L, y, R, y, l.kei5);
        }
    }
    const int B = Trunc(y0 + (l.ksu * H + 2) * lineH);
    Rule(canvas, L, B, R, B, l.kei1);
    Rule(canvas, L, Trunc(y0), L, B, l.kei1);
    Rule(canvas, N, Trunc(y0), N, B, l.kei7);
    ColumnBoundaries(l, week, [&](int v, int style, bool fullHeight) {
        const int X = Trunc(left + ((l.ml + l.mm) * v + l.ml + l.mch) * cw + off);
        Rule(canvas, X, Trunc(fullHeight ? y0 : y0 + lineH), X, B, style);
    });
    Rule(canvas, R, Trunc(y0), R, B, l.kei1);
    return 0;
}

int DrawTransposedRoomSheetRules(SheetLayoutRec& l, Canvas& canvas, double top, double left,
                                 int week) {
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep();
    const int off = SheetRuleInset(l);
    const double H0 = 2 * (l.ml + 2) * cw;
    const double y0 = top - 2.0;
    const std::vector<int> selected = SelectedEntities(l);
    // Sub-rows of every shown slot and the lines before each.
    std::vector<int> slotTop;
    int rows = 0;
    for (int j = l.sx; j < l.sx + l.xx; ++j) {
        if (IsRuleHiddenSlot(l, j, week)) continue;
        int f = 1;
        for (int room : selected)
            f = std::max(f, GetRoomCellCount(room, SlotDay(j, week), SlotPeriod(j)));
        slotTop.push_back(rows);
        rows += f;
    }
    const int B = Trunc((l.ksu * rows + l.mch) * lineH + y0);
    const int L = Trunc(left + off);
    Rule(canvas, L, Trunc(y0), L, B, l.kei1);
    const int divider = Trunc(left + off + (l.ml + 2) * cw);
    Rule(canvas, divider, Trunc(y0 + l.mch * lineH), divider, B, l.kei2);
    Rule(canvas, Trunc(left + off + H0), Trunc(y0), Trunc(left + off + H0), B, l.kei3);
    const int R = TransposedEntityRules(l, canvas, selected, left + off + H0, L, y0, B);
    ColumnBoundaries(l, week, [&](int v, int style, bool fullWidth) {
        const int at = v >= 0 && v < static_cast<int>(slotTop.size())
                           ? slotTop[static_cast<std::size_t>(v)]
                           : rows;
        const int Y = Trunc(y0 + (l.ksu * at + l.mch) * lineH);
        Rule(canvas, fullWidth ? L : divider, Y, R, Y, style);
    });
    Rule(canvas, L, B, R, B, l.kei1);
    return 0;
}

int DrawEditedTransposedSheetRules(SheetLayoutRec& l, Canvas& canvas, int kind, double top,
                                   double left, int week) {
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep();
    const int off = SheetRuleInset(l);
    const double H0 = 2 * (l.ml + 2) * cw;
    const double y0 = top - 2.0;
    std::vector<int> shownSlots;
    for (int j = l.sx; j < l.sx + l.xx; ++j)
        if (!IsRuleHiddenSlot(l, j, week)) shownSlots.push_back(j);
    const int c = static_cast<int>(shownSlots.size());
    const int B = Trunc((l.ksu * c + l.mch) * lineH + y0);
    const int L = Trunc(left + off);
    const int divider = Trunc(left + off + (l.ml + 2) * cw);
    Rule(canvas, L, Trunc(y0), L, B, l.kei1);
    Rule(canvas, divider, Trunc(y0 + l.mch * lineH), divider, B, l.kei2);
    Rule(canvas, Trunc(left + off + H0), Trunc(y0), Trunc(left + off + H0), B, l.kei3);
    const std::vector<int> selected = SelectedEntities(l);
    if (g_printPageMode == 1 && static_cast<int>(selected.size()) < l.sy + l.yy)
        l.yy = static_cast<int>(selected.size()) - l.sy;
    // The columns of the transposed walk: table positions from sy on.
    std::vector<int> columns;
    for (int e : selected)
        if (e > l.sy && static_cast<int>(columns.size()) < l.yy) columns.push_back(e);
    int s = 0;
    for (int e : selected)
        if (e <= l.sy) ++s;
    auto pieceAt = [&](int entity, int day, int period) {
        return EntityCellPiece(kind, entity, day, period);
    };
    auto columnX = [&](int i) { return Trunc(left + off + H0 + i * (l.mm + l.ml) * cw); };
    auto rowY = [&](int v) { return Trunc(y0 + (l.ksu * v + l.mch) * lineH); };
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int x = columnX(i);
        const int columnStyle = RowRuleStyle(l, selected, s + i, s + i + 1);
        Rule(canvas, x, Trunc(y0), x, rowY(0), columnStyle);
        const int leftEntity =
            i - 1 < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(i - 1)] : 0;
        const int rightEntity =
            i < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(i)] : 0;
        for (int v = 0; v < c; ++v) {
            const int slot = shownSlots[static_cast<std::size_t>(v)];
            const int day = SlotDay(slot, week), period = SlotPeriod(slot);
            int d = 0;
            if (leftEntity > 0 && rightEntity > 0 &&
                pieceAt(leftEntity, day, period) == pieceAt(rightEntity, day, period))
                d = EditStyleAt(rightEntity, day, period) & 15;
            if (d == 1) continue;
            Rule(canvas, x, rowY(v), x, rowY(v + 1), d == 0 ? columnStyle : d - 1);
        }
    }
    const int R = columnX(l.yy);
    Rule(canvas, R, Trunc(y0), R, B, l.kei1);
    Rule(canvas, L, Trunc(y0), R, Trunc(y0), l.kei1);
    Rule(canvas, L, rowY(0), R, rowY(0), l.kei7);
    ColumnBoundaries(l, week, [&](int v, int layoutStyle, bool dayBoundary) {
        const int Y = rowY(v);
        Rule(canvas, dayBoundary ? L : divider, Y, columnX(0), Y, layoutStyle);
        // A border between periods keeps its style in the cell after it,
        // where the print-content editor and the sheet-change files put it.
        const int slot = v >= 0 && v < c ? shownSlots[static_cast<std::size_t>(v)] : l.sx;
        const int day = SlotDay(slot, week), period = SlotPeriod(slot);
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            const int K =
                (EditStyleAt(columns[static_cast<std::size_t>(i)], day, period) >> 4) & 15;
            if (K == 1) continue;
            Rule(canvas, columnX(i), Y, columnX(i + 1), Y, K == 0 ? layoutStyle : K - 1);
        }
    });
    Rule(canvas, L, B, R, B, l.kei1);
    return 0;
}

int DrawEditedSheetRules(SheetLayoutRec& l, Canvas& canvas, int kind, double top, double left,
                         int week) {
    if (l.ty != 1) return DrawEditedTransposedSheetRules(l, canvas, kind, top, left, week);
    const double cw = g_sheetCharWidth;
    const double lineH = SheetLineStep();
    const int off = SheetRuleInset(l);
    const double y0 = top - 2.0;
    int c = 0;
    std::vector<int> shownSlots;
    for (int j = l.sx; j < l.sx + l.xx; ++j)
        if (!IsRuleHiddenSlot(l, j, week)) {
            ++c;
            shownSlots.push_back(j);
        }
    const int L = Trunc(left + off);
    const int R = Trunc(left + (l.ml + (l.ml + l.mm) * c + l.mch) * cw + off);
    const int N = Trunc(left + (l.ml + l.mch) * cw + off);
    Rule(canvas, L, Trunc(y0), R, Trunc(y0), l.kei1);
    Rule(canvas, N, Trunc(y0 + lineH), R, Trunc(y0 + lineH), l.kei2);
    Rule(canvas, L, Trunc(y0 + 2 * lineH), R, Trunc(y0 + 2 * lineH), l.kei3);
    const std::vector<int> selected = SelectedEntities(l);
    if (g_printPageMode == 1 && static_cast<int>(selected.size()) < l.yy)
        l.yy = static_cast<int>(selected.size());
    const int B = Trunc(y0 + (l.ksu * l.yy + 2) * lineH);
    Rule(canvas, L, B, R, B, l.kei1);
    Rule(canvas, L, Trunc(y0), L, B, l.kei1);
    Rule(canvas, N, Trunc(y0), N, B, l.kei7);
    Rule(canvas, R, Trunc(y0), R, B, l.kei1);
    const int count = SheetEntityCount(kind == 4 ? 1 : kind);
    auto entityAt = [&](int row) {
        if (g_printPageMode == 1)
            return row >= 1 && row <= static_cast<int>(selected.size())
                       ? selected[static_cast<std::size_t>(row - 1)]
                       : 0;
        const int e = l.sy + row;
        return e >= 1 && e <= count ? e : 0;
    };
    auto pieceAt = [&](int entity, int day, int period) {
        return EntityCellPiece(kind, entity, day, period);
    };
    auto columnX = [&](int v) {
        return Trunc(left + ((l.ml + l.mm) * v + l.ml + l.mch) * cw + off);
    };
    // Row boundaries, one segment per column.
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int y = Trunc(y0 + (i * l.ksu + 2) * lineH);
        const int rowStyle = RowRuleStyle(l, selected, l.sy + i, l.sy + i + 1);
        Rule(canvas, L, y, N, y, rowStyle);
        const int upper = entityAt(i), lower = entityAt(i + 1);
        for (int v = 0; v < c; ++v) {
            const int slot = shownSlots[static_cast<std::size_t>(v)];
            const int day = SlotDay(slot, week), period = SlotPeriod(slot);
            int d = 0;
            if (upper > 0 && lower > 0 &&
                pieceAt(upper, day, period) == pieceAt(lower, day, period))
                d = (EditStyleAt(lower, day, period) >> 4) & 15;
            if (d == 1) continue;
            Rule(canvas, columnX(v), y, columnX(v + 1), y, d == 0 ? rowStyle : d - 1);
        }
    }
    // Column boundaries, one segment per row.
    ColumnBoundaries(l, week, [&](int v, int layoutStyle, bool dayBoundary) {
        const int X = columnX(v);
        Rule(canvas, X, Trunc(y0 + (dayBoundary ? 0 : lineH)), X, Trunc(y0 + 2 * lineH),
             layoutStyle);
        // A border between periods keeps its style in the cell after it,
        // where the print-content editor and the sheet-change files put it.
        const int slot = v >= 0 && v < c ? shownSlots[static_cast<std::size_t>(v)] : l.sx;
        const int day = SlotDay(slot, week), period = SlotPeriod(slot);
        for (int M = 1; M <= l.yy; ++M) {
            const int K = EditStyleAt(entityAt(M), day, period) & 15;
            if (K == 1) continue;
            Rule(canvas, X, Trunc(y0 + (l.ksu * (M - 1) + 2) * lineH), X,
                 Trunc(y0 + (l.ksu * M + 2) * lineH), K == 0 ? layoutStyle : K - 1);
        }
    });
    return 0;
}

}  // namespace kvr
