/*
 * Checks which cells are marked as differing between the board's timetable and a compared one. The
 * tests copy the board's grids into the compared grids, change one side, draw on a RecordingCanvas
 * and pick out the text in the comparison colour. The order matters: CompareWithBoard takes the
 * grids as they stand, so a piece moved before it leaves no difference and one moved after it
 * does. All of this hangs on g_compareLoaded, a global that the fixture clears around each test.
 */
#include "sheet/compare_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/canvas.h"
#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/settings.h"
#include "data/tables.h"
#include "moved_piece.h"
#include "sheet/compare_cells.h"
#include "sheet/sheet_fit.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

constexpr Colour kBlue = MakeColour(0, 0, 255);

class CompareTableTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        g_compareLoaded = 0;
    }
    // The flag outlives the fixture object, so it is cleared here as well, before the base class
    // tears down; otherwise a later test could start with a compared timetable.
    void TearDown() override {
        g_compareLoaded = 0;
        SheetSampleTest::TearDown();
    }
    // The grids of the board as they are now become the compared timetable.
    void CompareWithBoard() {
        // Each grid is one flat array with a run of g_cellsPerCycle cells per entity. The copies
        // cover the full capacity, not just the entities in use, so no stale cells stay behind in
        // the compared grids.
        const std::size_t cells = static_cast<std::size_t>(g_cellsPerCycle);
        std::copy(g_classGrid, g_classGrid + cells * g_maxClasses, g_compareClassGrid);
        std::copy(g_teacherGrid, g_teacherGrid + cells * g_maxTeachers, g_compareTeacherGrid);
        std::copy(g_roomGrid, g_roomGrid + cells * g_maxRooms, g_compareRoomGrid);
        g_compareLoaded = 1;
    }
    // The cells painted in the comparison colour, as (x, y) of their text.
    std::set<std::pair<int, int>> PaintedCells(int sheetKind, int kind) {
        SheetLayoutRec layout = DefaultSheetLayout(sheetKind, g_daysPerCycle, g_periodsPerDay);
        FitSheetLayout(ctx, layout, 4000, 4000, 2);
        RecordingCanvas canvas;
        DrawCompareSheetTable(ctx, layout, canvas, 20, 10, kind, 2);
        // A cell with several painted lines gives one entry per line, as their tops differ.
        // Callers that want to count cells side by side use the distinct left edges instead.
        std::set<std::pair<int, int>> cells;
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kText && op.colour == kBlue)
                cells.insert({op.rect.left, op.rect.top});
        return cells;
    }
    // Counts the differing cells over entities 1 to count, with days and periods also counted from
    // 1.
    int DifferingCells(int kind, int count) {
        int n = 0;
        for (int e = 1; e <= count; ++e)
            for (int d = 1; d <= g_daysPerCycle; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p) n += CompareCellDiffers(kind, e, d, p);
        return n;
    }
};

TEST_F(CompareTableTest, NoCellsBeforeALoadNorForTheSameTimetable) {
    // The move comes before any comparison is loaded, so the first checks show that the flag alone
    // holds painting back. CompareWithBoard then copies the board with the move already in it, and
    // both sides are equal.
    const MovedPiece moved = MoveTeacherPieceToPeriodThree();
    ASSERT_NE(moved.teacher, 0);
    // Nothing loaded: the grids may differ, nothing is painted.
    EXPECT_TRUE(PaintedCells(503, 2).empty());
    EXPECT_EQ(DifferingCells(2, g_teacherCount), 0);
    CompareWithBoard();
    EXPECT_TRUE(PaintedCells(501, 1).empty());
    EXPECT_TRUE(PaintedCells(503, 2).empty());
    EXPECT_TRUE(PaintedCells(505, 3).empty());
}

TEST_F(CompareTableTest, MovedPieceShowsItsTwoPeriodsAndNothingElse) {
    CompareWithBoard();
    const MovedPiece moved = MoveTeacherPieceToPeriodThree();
    // Teacher 0 means that no pair of pieces could be exchanged, and the checks below would then
    // have nothing to look at.
    ASSERT_NE(moved.teacher, 0);
    // The pieces of periods 2 and 3 change places, so both of the teacher's cells differ, while
    // the other teachers' cells stay equal.
    EXPECT_EQ(DifferingCells(2, g_teacherCount), 2);
    EXPECT_TRUE(CompareCellDiffers(2, moved.teacher, moved.day, 2));
    EXPECT_TRUE(CompareCellDiffers(2, moved.teacher, moved.day, 3));
    std::set<int> columns;
    // On this sheet the periods of a day stand side by side, so the two cells have two left edges.
    for (const auto& cell : PaintedCells(503, 2)) columns.insert(cell.first);
    EXPECT_EQ(columns.size(), 2u);
    // A span change forgets the compared timetable.
    g_compareLoaded = 0;
    EXPECT_TRUE(PaintedCells(503, 2).empty());
}

TEST_F(CompareTableTest, TransposedSheetPaintsTheSameTwoCells) {
    CompareWithBoard();
    const MovedPiece moved = MoveTeacherPieceToPeriodThree();
    ASSERT_NE(moved.teacher, 0);
    SheetLayoutRec layout = DefaultSheetLayout(513, g_daysPerCycle, g_periodsPerDay);
    layout.ty = 2;
    FitTransposedSheetLayout(ctx, layout, 4000, 4000, 2);
    RecordingCanvas canvas;
    DrawCompareTransposedSheetTable(ctx, layout, canvas, 20, 10, 2, 2);
    std::set<int> columns;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kText && op.colour == kBlue)
            columns.insert(op.rect.left);
    // Here the two periods of the day stand one below the other, so both cells share a single left
    // edge, against two on the sheet that is not transposed.
    EXPECT_EQ(columns.size(), 1u);
}

// A teacher booked twice at a slot in the compared timetable only: the
// compared line of the cell is the double-booking mark, not one piece.
TEST_F(CompareTableTest, ASlotBookedTwiceOnlyInTheComparedTimetableShowsTheMark) {
    struct Placed {
        int cls, day, period, piece;
    };
    // The classes' placed pieces of each teacher.
    std::vector<std::vector<Placed>> placed(static_cast<std::size_t>(g_teacherCount) + 1);
    for (int c = 1; c <= g_classCount; ++c)
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                const int piece = GetClassCellPiece(c, d, p);
                if (piece <= 0) continue;
                int t = 0;
                // Walks the piece's teachers by position until -1 marks the end. The range test
                // keeps numbers that are no teacher's from being used as an index.
                for (int k = 1; GetPieceTeacher(k, piece, &t) != -1; ++k)
                    if (t >= 1 && t <= g_teacherCount)
                        placed[static_cast<std::size_t>(t)].push_back({c, d, p, piece});
            }
    int teacher = 0;
    Placed first{}, second{};
    // Looks for two different pieces of one teacher, in different classes and at different slots.
    // The count of 1 makes sure the first slot is not double-booked on the current board. The
    // inner loops do not break, so the test for teacher 0 is what keeps the first match.
    for (int t = 1; t <= g_teacherCount && teacher == 0; ++t)
        for (const Placed& a : placed[static_cast<std::size_t>(t)])
            for (const Placed& b : placed[static_cast<std::size_t>(t)])
                if (teacher == 0 && a.cls != b.cls && a.piece != b.piece &&
                    (a.day != b.day || a.period != b.period) &&
                    GetTeacherCellCount(t, a.day, a.period) == 1) {
                    teacher = t;
                    first = a;
                    second = b;
                }
    ASSERT_NE(teacher, 0);
    // In the compared timetable the second piece stands beside the first.
    CompareWithBoard();
    // GridIndex counts from 1, hence the -1. The first piece stays in its own class's compared
    // row, so with the second piece added to another class the teacher is booked twice at that
    // slot. The teacher grid has room for one piece per slot, so it cannot show this by itself and
    // simply takes the second piece.
    g_compareClassGrid[GridIndex(second.cls, first.day, first.period) - 1] = second.piece;
    g_compareTeacherGrid[GridIndex(teacher, first.day, first.period) - 1] = second.piece;
    ASSERT_TRUE(CompareCellDiffers(2, teacher, first.day, first.period));

    SheetLayoutRec layout = DefaultSheetLayout(503, g_daysPerCycle, g_periodsPerDay);
    FitSheetLayout(ctx, layout, 4000, 4000, 2);
    layout.ksu = 3;
    layout.kno1 = 1;
    layout.kno2 = 2;
    // The counts are copied before drawing, to be held against the live array at the end: painting
    // a compared cell must leave the current board's counts unchanged.
    const std::vector<int> counts(g_teacherCellCount,
                                  g_teacherCellCount + g_cellsPerCycle * g_maxTeachers);
    RecordingCanvas canvas;
    DrawComparedTeacherRoomCell(ctx, teacher, first.day, first.period, 100, 50, 1, layout, canvas,
                                0);
    std::vector<std::string> lines;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kText && op.colour == kBlue)
            lines.push_back(op.text);
    // With ksu at 3 the cell has three lines. The first carries no mark, since the teacher has one
    // piece there on the current board; the mark stands in the last, the compared one.
    ASSERT_EQ(lines.size(), 3u);
    // The mark, as wide as the cell lets it be.
    EXPECT_EQ(lines[0].find("++++"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[2], ToField(" ++++++++ ", layout.mm)) << lines[2];
    // The current timetable's counts are as they were.
    EXPECT_EQ(
        std::vector<int>(g_teacherCellCount, g_teacherCellCount + g_cellsPerCycle * g_maxTeachers),
        counts);
}

}  // namespace
}  // namespace kvr
