#include "sheet/sheet_rules.h"

#include <algorithm>
#include <vector>

#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "data/grids.h"
#include "data/settings.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_geometry.h"

namespace kvr {

namespace {

void Rule(Canvas& canvas, int x1, int y1, int x2, int y2, int style) {
    DrawRuleLine(canvas, x1, y1, x2, y2, kBlack, style);
}

// The school-wide attribute of a slot as the rules test it: the first
// week's day when drawing for the printer.
bool IsRuleHiddenSlot(const SheetDrawContext& ctx, const SheetLayoutRec& l, int slot, int week) {
    const int day = SlotDay(slot, ctx.Printed() ? 0 : week);
    return IsHiddenSlot(ctx, l, day, SlotPeriod(slot));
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
void ColumnBoundaries(const SheetDrawContext& ctx, const SheetLayoutRec& l, int week,
                      Segment segment) {
    const int periods = g_periodsPerDay > 0 ? g_periodsPerDay : 1;
    int drawn = 0;
    for (int j = 1; j <= l.xx - 1; ++j) {
        const int slot = l.sx + j - 1;
        const int s = (l.sx + j) % periods;
        const bool lunch = SlotPeriod(slot) == g_lunchAfterPeriod;
        if (IsRuleHiddenSlot(ctx, l, slot, week)) {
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

// The frame's top and the heading lines of a time-across sheet, from L to
// R; N is the name column's right edge.
void AcrossHeadingRules(const SheetLayoutRec& l, Canvas& canvas, const SheetGeometry& g) {
    const int c = static_cast<int>(g.Slots().size());
    const int L = g.Left(), R = g.ColumnX(c), N = g.ColumnX(0);
    Rule(canvas, L, g.LineY(0), R, g.LineY(0), l.kei1);
    Rule(canvas, N, g.LineY(1), R, g.LineY(1), l.kei2);
    Rule(canvas, L, g.LineY(2), R, g.LineY(2), l.kei3);
}

// The frame's sides, bottom B and the name column's edge of a time-across
// sheet; with slotRules the lines between slot columns.
void AcrossFrameRules(const SheetDrawContext& ctx, const SheetLayoutRec& l, Canvas& canvas,
                      const SheetGeometry& g, int B, int week, bool slotRules) {
    const int L = g.Left(), R = g.ColumnX(static_cast<int>(g.Slots().size())), N = g.ColumnX(0);
    Rule(canvas, L, B, R, B, l.kei1);
    Rule(canvas, L, g.LineY(0), L, B, l.kei1);
    Rule(canvas, N, g.LineY(0), N, B, l.kei7);
    if (slotRules)
        ColumnBoundaries(ctx, l, week, [&](int v, int style, bool fullHeight) {
            const int X = g.ColumnX(v);
            Rule(canvas, X, fullHeight ? g.LineY(0) : g.LineY(1), X, B, style);
        });
    Rule(canvas, R, g.LineY(0), R, B, l.kei1);
}

// The heading columns of a time-down sheet down to B: its left side, the
// line between day and period and the headings' right edge.
void DownHeadingRules(const SheetLayoutRec& l, Canvas& canvas, const SheetGeometry& g, int B) {
    const int L = g.Left();
    Rule(canvas, L, g.LineY(0), L, B, l.kei1);
    Rule(canvas, g.Divider(), g.RowY(0), g.Divider(), B, l.kei2);
    Rule(canvas, g.ColumnX(0), g.LineY(0), g.ColumnX(0), B, l.kei3);
}

// The entity columns of a transposed sheet: the lines between them (by
// group), the right edge, the top from L and the line under the headings.
// A printed page keeps to the selected entities. Returns the right edge.
int TransposedEntityRules(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                          const SheetGeometry& g, int B) {
    const std::vector<int>& selected = g.Selected();
    // sy is a table position here: a printed page keeps to the selected
    // entities after it.
    if (ctx.Printed()) l.yy = static_cast<int>(g.Entities().size());
    const int s = g.FirstSelected();
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int x = g.ColumnX(i);
        Rule(canvas, x, g.LineY(0), x, B, RowRuleStyle(l, selected, s + i, s + i + 1));
    }
    const int R = g.ColumnX(l.yy);
    Rule(canvas, R, g.LineY(0), R, B, l.kei1);
    Rule(canvas, g.Left(), g.LineY(0), R, g.LineY(0), l.kei1);
    Rule(canvas, g.Left(), g.RowY(0), R, g.RowY(0), l.kei7);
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

// The entity at position i of a list, 0 past either end.
int EntityAt(const std::vector<int>& entities, int i) {
    return i >= 0 && i < static_cast<int>(entities.size()) ? entities[static_cast<std::size_t>(i)]
                                                           : 0;
}

}  // namespace

int DrawSheetEntityRules(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas, double top,
                         double left, int week) {
    if (l.ty != 1) return DrawTransposedSheetRules(ctx, l, canvas, top, left, week);
    if (ctx.prinalto) return 0;
    const SheetGeometry g(ctx, l, top, left, week);
    AcrossHeadingRules(l, canvas, g);
    const int L = g.Left(), R = g.ColumnX(static_cast<int>(g.Slots().size()));
    const std::vector<int>& selected = g.Selected();
    if (ctx.Printed()) l.yy = static_cast<int>(g.Entities().size());
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int y = g.RowY(i);
        Rule(canvas, L, y, R, y, RowRuleStyle(l, selected, l.sy + i, l.sy + i + 1));
    }
    AcrossFrameRules(ctx, l, canvas, g, g.RowY(l.yy), week, true);
    return 0;
}

int DrawTransposedSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                             double top, double left, int week) {
    if (ctx.prinalto) return 0;
    const SheetGeometry g(ctx, l, top, left, week);
    const int B = g.RowY(static_cast<int>(g.Slots().size()));
    DownHeadingRules(l, canvas, g, B);
    const int R = TransposedEntityRules(ctx, l, canvas, g, B);
    ColumnBoundaries(ctx, l, week, [&](int v, int style, bool fullWidth) {
        const int Y = g.RowY(v);
        Rule(canvas, fullWidth ? g.Left() : g.Divider(), Y, R, Y, style);
    });
    Rule(canvas, g.Left(), B, R, B, l.kei1);
    return 0;
}

int DrawRoomSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas, double top,
                       double left, int week) {
    if (l.ty != 1) return DrawTransposedRoomSheetRules(ctx, l, canvas, top, left, week);
    if (ctx.Printed()) l.yy = std::min(l.yy, l.ysu);
    const SheetGeometry g(ctx, l, top, left, week);
    AcrossHeadingRules(l, canvas, g);
    const int L = g.Left(), R = g.ColumnX(static_cast<int>(g.Slots().size()));
    const int rooms = g.RowCount();
    for (int k = 1; k < rooms; ++k) {
        const int y = g.RowY(g.RowStart(k));
        Rule(canvas, L, y, R, y, l.kei5);
    }
    AcrossFrameRules(ctx, l, canvas, g, g.RowY(g.RowStart(rooms)), week, true);
    return 0;
}

int DrawTransposedRoomSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                                 double top, double left, int week) {
    // The geometry grows every shown slot row to its sub-rows.
    const SheetGeometry g(ctx, l, top, left, week);
    const int slots = static_cast<int>(g.Slots().size());
    const int B = g.RowY(g.RowStart(slots));
    DownHeadingRules(l, canvas, g, B);
    const int R = TransposedEntityRules(ctx, l, canvas, g, B);
    ColumnBoundaries(ctx, l, week, [&](int v, int style, bool fullWidth) {
        const int Y = g.RowY(g.RowStart(v >= 0 && v < slots ? v : slots));
        Rule(canvas, fullWidth ? g.Left() : g.Divider(), Y, R, Y, style);
    });
    Rule(canvas, g.Left(), B, R, B, l.kei1);
    return 0;
}

int DrawEditedTransposedSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas,
                                   int kind, double top, double left, int week) {
    const SheetGeometry g(ctx, l, top, left, week);
    const std::vector<int>& shownSlots = g.Slots();
    const int c = static_cast<int>(shownSlots.size());
    const int B = g.RowY(c);
    const int L = g.Left();
    DownHeadingRules(l, canvas, g, B);
    const std::vector<int>& selected = g.Selected();
    if (ctx.Printed()) l.yy = static_cast<int>(g.Entities().size());
    // The columns of the transposed walk: table positions from sy on.
    std::vector<int> columns = g.Entities();
    if (static_cast<int>(columns.size()) > l.yy)
        columns.resize(static_cast<std::size_t>(std::max(0, l.yy)));
    const int s = g.FirstSelected();
    auto pieceAt = [&](int entity, int day, int period) {
        return EntityCellPiece(kind, entity, day, period);
    };
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int x = g.ColumnX(i);
        const int columnStyle = RowRuleStyle(l, selected, s + i, s + i + 1);
        Rule(canvas, x, g.LineY(0), x, g.RowY(0), columnStyle);
        const int leftEntity = EntityAt(columns, i - 1);
        const int rightEntity = EntityAt(columns, i);
        for (int v = 0; v < c; ++v) {
            const int slot = shownSlots[static_cast<std::size_t>(v)];
            const int day = SlotDay(slot, week), period = SlotPeriod(slot);
            int d = 0;
            if (leftEntity > 0 && rightEntity > 0 &&
                pieceAt(leftEntity, day, period) == pieceAt(rightEntity, day, period))
                d = EditStyleAt(rightEntity, day, period) & 15;
            if (d == 1) continue;
            Rule(canvas, x, g.RowY(v), x, g.RowY(v + 1), d == 0 ? columnStyle : d - 1);
        }
    }
    const int R = g.ColumnX(l.yy);
    Rule(canvas, R, g.LineY(0), R, B, l.kei1);
    Rule(canvas, L, g.LineY(0), R, g.LineY(0), l.kei1);
    Rule(canvas, L, g.RowY(0), R, g.RowY(0), l.kei7);
    ColumnBoundaries(ctx, l, week, [&](int v, int layoutStyle, bool dayBoundary) {
        const int Y = g.RowY(v);
        Rule(canvas, dayBoundary ? L : g.Divider(), Y, g.ColumnX(0), Y, layoutStyle);
        // A border between periods keeps its style in the cell after it,
        // where the print-content editor and the sheet-change files put it.
        const int slot = v >= 0 && v < c ? shownSlots[static_cast<std::size_t>(v)] : l.sx;
        const int day = SlotDay(slot, week), period = SlotPeriod(slot);
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            const int K =
                (EditStyleAt(columns[static_cast<std::size_t>(i)], day, period) >> 4) & 15;
            if (K == 1) continue;
            Rule(canvas, g.ColumnX(i), Y, g.ColumnX(i + 1), Y, K == 0 ? layoutStyle : K - 1);
        }
    });
    Rule(canvas, L, B, R, B, l.kei1);
    return 0;
}

int DrawEditedSheetRules(const SheetDrawContext& ctx, SheetLayoutRec& l, Canvas& canvas, int kind,
                         double top, double left, int week) {
    if (l.ty != 1) return DrawEditedTransposedSheetRules(ctx, l, canvas, kind, top, left, week);
    const SheetGeometry g(ctx, l, top, left, week);
    const std::vector<int>& shownSlots = g.Slots();
    const int c = static_cast<int>(shownSlots.size());
    AcrossHeadingRules(l, canvas, g);
    const std::vector<int>& selected = g.Selected();
    if (ctx.Printed()) l.yy = static_cast<int>(g.Entities().size());
    AcrossFrameRules(ctx, l, canvas, g, g.RowY(l.yy), week, false);
    const int L = g.Left(), N = g.ColumnX(0);
    // Row M shows the M-th entity of the window, the one drawn there, on
    // every printed page as on screen.
    const int count = SheetEntityCount(kind == 4 ? 1 : kind);
    auto entityAt = [&](int row) {
        const int e = EntityAt(g.Entities(), row - 1);
        return e <= count ? e : 0;
    };
    auto pieceAt = [&](int entity, int day, int period) {
        return EntityCellPiece(kind, entity, day, period);
    };
    // Row boundaries, one segment per column.
    for (int i = 1; i <= l.yy - 1; ++i) {
        const int y = g.RowY(i);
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
            Rule(canvas, g.ColumnX(v), y, g.ColumnX(v + 1), y, d == 0 ? rowStyle : d - 1);
        }
    }
    // Column boundaries, one segment per row.
    ColumnBoundaries(ctx, l, week, [&](int v, int layoutStyle, bool dayBoundary) {
        const int X = g.ColumnX(v);
        Rule(canvas, X, dayBoundary ? g.LineY(0) : g.LineY(1), X, g.LineY(2), layoutStyle);
        // A border between periods keeps its style in the cell after it,
        // where the print-content editor and the sheet-change files put it.
        const int slot = v >= 0 && v < c ? shownSlots[static_cast<std::size_t>(v)] : l.sx;
        const int day = SlotDay(slot, week), period = SlotPeriod(slot);
        for (int M = 1; M <= l.yy; ++M) {
            const int K = EditStyleAt(entityAt(M), day, period) & 15;
            if (K == 1) continue;
            Rule(canvas, X, g.RowY(M - 1), X, g.RowY(M), K == 0 ? layoutStyle : K - 1);
        }
    });
    return 0;
}

}  // namespace kvr
