#include "sheet/sheet_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

constexpr double kTop = 20.5, kLeft = 10.25;

class SheetGeometryTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        ctx.screenType = SCREEN_ALL_CLASSES_TIMETABLE;
        g_sheetCharWidth = 7.3;
        g_sheetLineHeight = 13.7;
    }
    void TearDown() override {
        g_prinaltoMode = 0;
        SheetSampleTest::TearDown();
    }
    static void Choose(const std::set<int>& leftOut) {
        for (int i = 0; i < g_rowFlagLengths[5]; ++i)
            g_rowFlagArrays[5][i] = leftOut.count(i + 1) != 0 ? 0 : 1;
    }
    SheetLayoutRec Layout(int ty, int ml) {
        SheetLayoutRec l = DefaultSheetLayout(501, g_daysPerCycle, g_periodsPerDay);
        l.ty = ty;
        l.ml = ml;
        FitSheetLayout(ctx, l, 1024, 768, 2);
        return l;
    }
    // The classes a sheet shows from its first row or column on: time
    // across the chosen ones from the sy-th, time down those after table
    // position sy.
    static std::vector<int> Expected(const SheetLayoutRec& l, const std::set<int>& leftOut) {
        std::vector<int> chosen;
        for (int e = 1; e <= g_classCount; ++e)
            if (leftOut.count(e) == 0) chosen.push_back(e);
        std::vector<int> shown;
        int skipped = 0;
        for (int e : chosen) {
            const bool before = l.ty == 1 ? skipped++ < l.sy : e <= l.sy;
            if (!before && static_cast<int>(shown.size()) < l.yy) shown.push_back(e);
        }
        return shown;
    }
};

struct Case {
    int ty;
    int ml;
    int sy;
    int sx;
    std::set<int> leftOut;
};

const Case kCases[] = {
    {1, 0, 0, 0, {}}, {1, 1, 0, 0, {1}}, {1, 2, 2, 3, {1, 3}}, {1, 1, 1, 7, {2}},
    {2, 0, 0, 0, {}}, {2, 1, 0, 0, {1}}, {2, 2, 2, 3, {1, 3}}, {2, 1, 1, 7, {2}},
};

// Every cell's box maps to its class, day and period and back, in both
// orientations, scrolled, with classes left out; the edges belong to no
// cell.
TEST_F(SheetGeometryTest, EveryCellMapsToItsBoxAndBack) {
    for (const Case& c : kCases) {
        Choose(c.leftOut);
        SheetLayoutRec l = Layout(c.ty, c.ml);
        l.sy = c.sy;
        l.sx = c.sx;
        const std::string where = "ty " + std::to_string(c.ty) + " ml " + std::to_string(c.ml);
        const SheetGeometry g(ctx, l, kTop, kLeft, 2);
        const std::vector<int> shown = Expected(l, c.leftOut);
        ASSERT_EQ(g.Entities(), shown) << where;
        ASSERT_EQ(static_cast<int>(g.Slots().size()), l.xx) << where;
        const int columns = static_cast<int>(c.ty == 1 ? g.Slots().size() : shown.size());
        const int rows = static_cast<int>(c.ty == 1 ? shown.size() : g.Slots().size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int x0 = g.ColumnX(column), x1 = g.ColumnX(column + 1);
                const int y0 = g.RowY(row), y1 = g.RowY(row + 1);
                ASSERT_LT(x0, x1);
                ASSERT_LT(y0, y1);
                const int slot = l.sx + (c.ty == 1 ? column : row);
                const int entity = shown[static_cast<std::size_t>(c.ty == 1 ? row : column)];
                for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1 - 1, y1 - 1},
                                           std::pair{(x0 + x1) / 2, (y0 + y1) / 2}}) {
                    const std::optional<SheetCell> cell = g.CellAt(x, y);
                    ASSERT_TRUE(cell.has_value()) << where << " at " << x << "," << y;
                    EXPECT_EQ(cell->entity, entity) << where;
                    EXPECT_EQ(cell->day, slot / g_periodsPerDay + 1) << where;
                    EXPECT_EQ(cell->period, slot % g_periodsPerDay + 1) << where;
                }
            }
        }
        EXPECT_FALSE(g.CellAt(g.ColumnX(0) - 1, g.RowY(0))) << where;
        EXPECT_FALSE(g.CellAt(g.ColumnX(columns), g.RowY(0))) << where;
        EXPECT_FALSE(g.CellAt(g.ColumnX(0), g.RowY(0) - 1)) << where;
        EXPECT_FALSE(g.CellAt(g.ColumnX(0), g.RowY(rows))) << where;
    }
}

// Rows grown to sub-rows: a row's box spans its sub-rows, and every point
// of it names the row's entity (time across) or slot (time down).
TEST_F(SheetGeometryTest, GrownRowsSpanTheirSubRows) {
    for (int ty : {1, 2}) {
        Choose({});
        SheetLayoutRec l = Layout(ty, 1);
        SheetGeometry g(ctx, l, kTop, kLeft, 2);
        const std::vector<int> heights = {1, 3, 2, 1};
        g.SetRowHeights(heights);
        EXPECT_EQ(g.RowStart(0), 0);
        EXPECT_EQ(g.RowStart(2), 4);
        EXPECT_EQ(g.RowStart(4), 7);
        for (int row = 0; row < 4; ++row) {
            const int top = g.RowY(g.RowStart(row)), bottom = g.RowY(g.RowStart(row + 1));
            EXPECT_LT(top, bottom);
            for (int y : {top, (top + bottom) / 2, bottom - 1}) {
                const std::optional<SheetCell> cell = g.CellAt(g.ColumnX(0), y);
                ASSERT_TRUE(cell.has_value()) << "ty " << ty << " row " << row;
                if (ty == 1)
                    EXPECT_EQ(cell->entity, g.Entities()[static_cast<std::size_t>(row)]);
                else
                    EXPECT_EQ(cell->period, row + 1);
            }
        }
    }
}

// The lines the rules draw are the geometry's: each column boundary is a
// vertical rule, each row boundary a horizontal one.
TEST_F(SheetGeometryTest, RulesLieOnTheGeometrysLines) {
    for (const Case& c : kCases) {
        Choose(c.leftOut);
        SheetLayoutRec l = Layout(c.ty, c.ml);
        l.sy = c.sy;
        l.sx = c.sx;
        const SheetGeometry g(ctx, l, kTop, kLeft, 2);
        SheetLayoutRec rules = l;
        RecordingCanvas canvas;
        DrawSheetEntityRules(ctx, rules, canvas, kTop, kLeft, 2);
        std::set<int> xs, ys;
        for (const auto& op : canvas.ops) {
            if (op.kind != RecordingCanvas::Op::Kind::kLine &&
                op.kind != RecordingCanvas::Op::Kind::kPenLine)
                continue;
            if (op.rect.left == op.rect.right) xs.insert(op.rect.left);
            if (op.rect.top == op.rect.bottom) ys.insert(op.rect.top);
        }
        const int columns = c.ty == 1 ? static_cast<int>(g.Slots().size()) : l.yy;
        const int rows = c.ty == 1 ? l.yy : static_cast<int>(g.Slots().size());
        // A double rule lies one pixel either side of its place.
        auto near = [](const std::set<int>& at, int v) {
            return at.count(v) + at.count(v - 1) + at.count(v + 1) > 0;
        };
        for (int column = 0; column <= columns; ++column)
            EXPECT_TRUE(near(xs, g.ColumnX(column))) << "ty " << c.ty << " column " << column;
        for (int row = 0; row <= rows; ++row)
            EXPECT_TRUE(near(ys, g.RowY(row))) << "ty " << c.ty << " row " << row;
        EXPECT_TRUE(near(xs, g.Left()));
        EXPECT_TRUE(near(ys, g.Top()));
    }
}

// Time across, a class's name is drawn in the row that maps to it.
TEST_F(SheetGeometryTest, NamesSitInTheRowsThatMapToThem) {
    Choose({1});
    SheetLayoutRec l = Layout(1, 1);
    const SheetGeometry g(ctx, l, kTop, kLeft, 2);
    RecordingCanvas canvas;
    SheetLayoutRec drawn = l;
    DrawSheetTable(ctx, drawn, canvas, kTop, kLeft, 1, 2);
    int checked = 0;
    for (const auto& op : canvas.ops) {
        for (std::size_t row = 0; row < g.Entities().size(); ++row) {
            const std::string name = SheetEntityName(l, 1, g.Entities()[row]);
            if (name.empty() || op.text.rfind(name, 0) != 0) continue;
            const std::optional<SheetCell> cell = g.CellAt(g.ColumnX(0), op.rect.top);
            ASSERT_TRUE(cell.has_value());
            EXPECT_EQ(cell->entity, g.Entities()[row]);
            ++checked;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(g.Entities().size()));
    EXPECT_EQ(g.Entities().front(), 2);
}

// In the Prinalto mode, a cell's edited border is drawn in the row of the
// class shown there, also when classes before it are left out.
TEST_F(SheetGeometryTest, EditedBordersFollowTheClassDrawnInTheRow) {
    ASSERT_NE(g_printEditStyle, nullptr);
    ctx.prinalto = true;
    for (int ty : {1, 2}) {
        Choose({1});
        SheetLayoutRec l = Layout(ty, 1);
        std::fill(g_printEditStyle,
                  g_printEditStyle + GridIndex(g_classCount, g_daysPerCycle, g_periodsPerDay), 0);
        // No border before period 2 of day 1 for class 2, the first shown.
        const int border = ty == 1 ? 1 : 1 << 4;
        g_printEditStyle[GridIndex(2, 1, 2) - 1] = border;
        const SheetGeometry g(ctx, l, kTop, kLeft, 2);
        ASSERT_EQ(g.Entities().front(), 2);
        RecordingCanvas canvas;
        SheetLayoutRec rules = l;
        DrawEditedSheetRules(ctx, rules, canvas, 1, kTop, kLeft, 2);
        // Time across the line between the first two slot columns in the
        // first row; time down the line between the first two slot rows in
        // the first column.
        const CanvasRect gap = ty == 1
                                   ? CanvasRect{g.ColumnX(1), g.RowY(0), g.ColumnX(1), g.RowY(1)}
                                   : CanvasRect{g.ColumnX(0), g.RowY(1), g.ColumnX(1), g.RowY(1)};
        auto drawn = [&](const RecordingCanvas& c) {
            for (const auto& op : c.ops)
                if (op.kind == RecordingCanvas::Op::Kind::kLine && op.rect.left == gap.left &&
                    op.rect.top == gap.top && op.rect.right == gap.right &&
                    op.rect.bottom == gap.bottom)
                    return true;
            return false;
        };
        EXPECT_FALSE(drawn(canvas)) << "ty " << ty;
        g_printEditStyle[GridIndex(2, 1, 2) - 1] = 0;
        RecordingCanvas plain;
        rules = l;
        DrawEditedSheetRules(ctx, rules, plain, 1, kTop, kLeft, 2);
        EXPECT_TRUE(drawn(plain)) << "ty " << ty;
    }
}

}  // namespace
}  // namespace kvr
