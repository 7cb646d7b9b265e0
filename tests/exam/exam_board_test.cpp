// The exam screen's own changes: copy and paste, clearing, the teachers'
// counters and the results update, and which part of the grid a point hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/canvas.h"
#include "data/exam_timetable.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "exam/exam_cells.h"
#include "exam/exam_grid_layout.h"
#include "exam/exam_slots.h"
#include "exam/supervision_counters.h"
#include "exam_fixture.h"

namespace kvr::test {
namespace {

using exam::ExamHit;
using exam::ExamRows;
using exam::SubjectAt;
using exam::SupervisorAt;

// Starts each test with three slots and the four optional conditions off, so that a refused paste
// comes from a rule that holds regardless of them. The modified flag is cleared after the slots
// are added, so a test sees only its own changes.
class ExamBoardTest : public ExamTest {
  protected:
    void SetUp() override {
        ExamTest::SetUp();
        AddSlots(3);
        board.conditions.sameClass = board.conditions.homeroom = false;
        board.conditions.annualCount = board.conditions.ownClassesOnly = false;
        g_examModified = 0;
    }
    // The hit takes slot before row, while SupervisorAt and SubjectAt take class before slot. A
    // click on slot 1, row 2 therefore means SupervisorAt(2, 1) when the rows are classes.
    void ClickLine(int part, int slot, int row) { board.Click(ExamHit{part, slot, row}); }
};

// Cells hold teacher numbers from 1, with 0 for empty, while TeacherName counts from 0, so cell
// value 2 is TeacherName(1). The modified flag is expected to be set by Copy alone, before
// anything is pasted. One copy serves both pastes.
TEST_F(ExamBoardTest, ACopiedSupervisorIsPromptedAndPastedThroughTheConditions) {
    SupervisorAt(0, 0) = 2;
    ClickLine(exam::kLowerLine, 0, 0);
    EXPECT_EQ(board.Copy(), "複写先を指定してください.[" + exam::ExamBoard::TeacherName(1) + "] ");
    EXPECT_EQ(g_examModified, 1);
    ClickLine(exam::kLowerLine, 1, 2);
    board.Paste();
    EXPECT_EQ(SupervisorAt(2, 1), 2);
    // The same teacher in the same slot is refused.
    ClickLine(exam::kLowerLine, 0, 1);
    board.Paste();
    EXPECT_EQ(SupervisorAt(1, 0), 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "設定できません。");
}

// Copying an empty cell gives no prompt, yet it still counts as a source: pasting it writes 0 over
// teacher 3. A source from the lower line does nothing on an upper line, so both values survive
// the first paste.
TEST_F(ExamBoardTest, PastingAnEmptySupervisorClearsAndAnotherKindPastesNothing) {
    SupervisorAt(1, 1) = 3;
    SubjectAt(1, 1) = 2;
    ClickLine(exam::kLowerLine, 0, 0);
    EXPECT_EQ(board.Copy(), "");
    ClickLine(exam::kUpperLine, 1, 1);
    board.Paste();
    EXPECT_EQ(SubjectAt(1, 1), 2);
    EXPECT_EQ(SupervisorAt(1, 1), 3);
    ClickLine(exam::kLowerLine, 1, 1);
    board.Paste();
    EXPECT_EQ(SupervisorAt(1, 1), 0);
}

// With teachers as rows, a subject belongs to the class the teacher supervises in that slot. Row 0
// is teacher 1, who supervises class 0, so subject 2 is copied. Row 1 has no class in slot 1 and
// the paste is refused with a message. Once teacher 2 is given class 2 there, the same paste
// succeeds without a new click.
TEST_F(ExamBoardTest, SubjectsPasteIntoTheClassATeacherRowSupervises) {
    SubjectAt(0, 0) = 2;
    SupervisorAt(0, 0) = 1;
    board.SetRows(ExamRows::kTeachers);
    ClickLine(exam::kUpperLine, 0, 0);
    EXPECT_EQ(board.Copy(), "複写先を指定してください.[数学    ] ");
    ClickLine(exam::kUpperLine, 1, 1);
    board.Paste();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "クラスを設定して下さい。");
    SupervisorAt(2, 1) = 2;
    board.Paste();
    EXPECT_EQ(SubjectAt(2, 1), 2);
}

// In teacher rows the lower line is the class. The copy remembers the cell and not its content:
// after class 2 is given to teacher 1 in slot 0, a second paste without a new copy finds it and
// makes teacher 2 its supervisor in slot 1.
TEST_F(ExamBoardTest, AClassPasteFromATeacherWithoutClassChangesNothing) {
    board.SetRows(ExamRows::kTeachers);
    ClickLine(exam::kLowerLine, 0, 0);
    board.Copy();
    ClickLine(exam::kLowerLine, 1, 1);
    board.Paste();
    for (int c = 0; c < 3; ++c) EXPECT_EQ(SupervisorAt(c, 1), 0);
    SupervisorAt(2, 0) = 1;
    board.Paste();
    EXPECT_EQ(SupervisorAt(2, 1), 2);
}

// The copy source is a position, so after slots are inserted, deleted or reloaded it could point
// at different data. The three rounds try one of these each, and the paste afterwards must leave
// its target empty.
TEST_F(ExamBoardTest, InsertingDeletingOrReloadingDropsTheCopySource) {
    SupervisorAt(0, 1) = 2;
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        ClickLine(exam::kLowerLine, 1, 0);
        board.Copy();
        ASSERT_TRUE(board.copy.active);
        host.answers = {true};
        bool done = true;
        if (how == 0) done = board.InsertSlot("x");
        if (how == 1) done = board.DeleteCurrentSlot();
        if (how == 2) board.Reloaded();
        ASSERT_TRUE(done);
        EXPECT_FALSE(board.copy.active);
        ClickLine(exam::kLowerLine, 0, 2);
        board.Paste();
        EXPECT_EQ(SupervisorAt(2, 0), 0);
        // The round may have moved or removed the copied cell, so it is filled again for the next
        // one.
        SupervisorAt(0, 1) = 2;
    }
}

// Clearing needs both a last click on a line and a yes to the question. It then empties subject
// and supervisor together, even though only the upper line was clicked.
TEST_F(ExamBoardTest, ClearingEmptiesTheClickedCellOnlyAfterAClickOnALine) {
    SubjectAt(1, 2) = 1;
    SupervisorAt(1, 2) = 4;
    board.Click(ExamHit{exam::kRowHeading, -1, 1});
    // A row heading hit carries slot -1. Setting the slot by hand makes row 1, slot 2 a complete
    // position, so the refusal can only come from the kind of click.
    board.currentSlot = 2;
    host.answers = {true};
    board.ClearCurrentCell();
    EXPECT_EQ(SupervisorAt(1, 2), 4);
    ClickLine(exam::kUpperLine, 2, 1);
    host.answers = {false};
    board.ClearCurrentCell();
    EXPECT_EQ(SupervisorAt(1, 2), 4);
    host.answers = {true};
    board.ClearCurrentCell();
    EXPECT_EQ(SubjectAt(1, 2), 0);
    EXPECT_EQ(SupervisorAt(1, 2), 0);
    EXPECT_EQ(host.shown.back().text, "指定されたデータをクリアしてよろしいですか。");
}

// Each update adds the number of cells a teacher supervises: teacher 1 has two, so two updates
// give 4, and teacher 3 has one, giving 2. With teacher 3 at 999 the next update is refused as a
// whole, so teacher 1 also stays at 4.
TEST_F(ExamBoardTest, UpdatingTwiceAddsTwiceAndNeverBeyond999) {
    SupervisorAt(0, 0) = 1;
    SupervisorAt(1, 1) = 1;
    SupervisorAt(2, 0) = 3;
    host.answers = {true, true};
    ASSERT_TRUE(board.UpdateResults());
    ASSERT_TRUE(board.UpdateResults());
    EXPECT_EQ(g_teachers[0].supervision[exam::kExamResults], 4);
    EXPECT_EQ(g_teachers[2].supervision[exam::kExamResults], 2);
    EXPECT_EQ(g_teachersModified, 1);
    g_teachers[2].supervision[exam::kExamResults] = 999;
    host.answers = {true};
    EXPECT_FALSE(board.UpdateResults());
    EXPECT_EQ(g_teachers[0].supervision[exam::kExamResults], 4);
    EXPECT_EQ(g_teachers[2].supervision[exam::kExamResults], 999);
    EXPECT_EQ(host.shown.back().text, "これ以上は設定できません｡");
}

// The two counters are judged separately: the second text is always "12" and is stored even when
// the first is rejected. A leading blank is accepted, so " 0" gives 0, while an empty text, a
// sign, a letter or a third digit leaves the 5 in place.
TEST_F(ExamBoardTest, TypedCountersOutsideZeroTo99InDigitsKeepTheOldValue) {
    struct Case {
        const char* typed;
        int expected;
    };
    for (const Case& c : {Case{"7", 7}, Case{"12", 12}, Case{" 0", 0}, Case{"99", 99},
                          Case{"100", 5}, Case{"-1", 5}, Case{"1a", 5}, Case{"", 5}}) {
        SCOPED_TRACE(c.typed);
        g_teachers[1].supervision[exam::kExamResults] = 5;
        g_teachers[1].supervision[exam::kExamAnnual] = 5;
        board.SetCounters(1, c.typed, "12");
        EXPECT_EQ(g_teachers[1].supervision[exam::kExamResults], c.expected);
        EXPECT_EQ(g_teachers[1].supervision[exam::kExamAnnual], 12);
    }
}

// Rows keep the trailing blanks of the fixed-width names, so the expected texts must include them.
TEST_F(ExamBoardTest, PickListsHoldTheirTableInOrder) {
    EXPECT_STREQ(exam::PickCaption(exam::kPickClasses), "クラス選択");
    const std::vector<std::string> classes = exam::PickRows(exam::kPickClasses);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[2], "組3       ");
    EXPECT_EQ(exam::PickRows(exam::kPickSubjects)[1], "数学                ");
    EXPECT_EQ(exam::PickRows(exam::kPickTeachers).size(), 4u);
}

// A negative or zero delta raises the value and a positive one lowers it: 9 with delta 0 becomes
// 10, and 2 with delta 1 becomes 1. At either end the value stays where it is.
TEST(ExamSpin, StepsStopAtTheirEnds) {
    struct Case {
        int value, delta, lowest, highest, expected;
    };
    for (const Case& c : {Case{10, -1, 1, 10, 10}, Case{9, 0, 1, 10, 10}, Case{1, 1, 1, 10, 1},
                          Case{2, 1, 1, 10, 1}, Case{20, -1, 2, 20, 20}, Case{2, 1, 2, 8, 2},
                          Case{3, 5, 2, 8, 2}}) {
        EXPECT_EQ(exam::SpinValue(c.value, c.delta, c.lowest, c.highest), c.expected)
            << c.value << " " << c.delta;
    }
}

TEST_F(ExamBoardTest, PointsHitHeadingsLinesAndThePlaceAfterTheLastSlot) {
    const exam::ExamGeometry g = exam::ComputeExamGeometry(board, 8, 16, 800, 600);
    // Slots 0 to 2 exist. Index 3 is the place after the last and index 4 is nothing, so both must
    // be on screen for the points below to test the slot count and not the window's edge.
    ASSERT_GE(g.visibleSlots, 4);
    struct Case {
        int x, y;
        ExamHit hit;
    };
    const int x1 = g.SlotLeft(1) + 3;
    // Each row has two lines, the upper starting at RowTop and the lower one rowHeight further
    // down. The place after the last slot is hit only in the heading; beside a row, the same x
    // hits nothing.
    const int row1 = g.RowTop(1);
    for (const Case& c : {
             Case{x1, g.originY + 2, {exam::kSlotHeading, 1, -1}},
             Case{g.SlotLeft(3) + 3, g.originY + 2, {exam::kAfterLastSlot, 3, -1}},
             Case{g.SlotLeft(4) + 3, g.originY + 2, {exam::kNoPart, -1, -1}},
             Case{x1, row1 + 2, {exam::kUpperLine, 1, 1}},
             Case{x1, row1 + g.rowHeight + 3, {exam::kLowerLine, 1, 1}},
             Case{g.originX + 2, row1 + 2, {exam::kRowHeading, -1, 1}},
             Case{g.originX + 2, g.RowTop(3) + 2, {exam::kNoPart, -1, -1}},
             Case{g.SlotLeft(3) + 3, row1 + 2, {exam::kNoPart, -1, -1}},
         }) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const ExamHit hit = exam::HitTestExam(g, board, c.x, c.y);
        EXPECT_EQ(hit.part, c.hit.part);
        // When nothing is hit only the part is compared, so slot and row are left open in that
        // case.
        if (c.hit.part != exam::kNoPart) {
            EXPECT_EQ(hit.slot, c.hit.slot);
            EXPECT_EQ(hit.row, c.hit.row);
        }
    }
}

// Row 1 is teacher 2, who supervises class index 2, shown as 組3, with subject 1 above it. The
// counters are painted as results before annual count, each two characters wide.
TEST_F(ExamBoardTest, TeacherRowsShowTheirClassAndCounters) {
    SupervisorAt(2, 1) = 2;
    SubjectAt(2, 1) = 1;
    g_teachers[1].supervision[exam::kExamResults] = 3;
    g_teachers[1].supervision[exam::kExamAnnual] = 5;
    board.SetRows(ExamRows::kTeachers);
    EXPECT_EQ(exam::UpperLineText(board, 1, 1), "国語");
    EXPECT_EQ(exam::LowerLineText(board, 1, 1), "組3");
    RecordingCanvas canvas;
    canvas.metrics = {16, 0, 8};
    const exam::ExamGeometry g = exam::ComputeExamGeometry(board, 8, 16, 800, 600);
    exam::PaintExamGrid(canvas, g, board, exam::ScreenBlock(g, board));
    bool counters = false;
    for (const auto& op : canvas.ops) counters = counters || op.text == "[ 3/ 5]";
    EXPECT_TRUE(counters);
}

// Every text of the grid, the 計 column's heading and counts the last of
// them, ends before the grid's right-hand line, on the screen and on a page.
TEST_F(ExamBoardTest, TheCountsColumnHoldsItsHeadingAndCounts) {
    SupervisorAt(2, 1) = 2;
    const int W = 8;
    const exam::ExamGeometry g = exam::ComputeExamGeometry(board, W, 16, 800, 600);
    const exam::ExamPagePlan plan =
        exam::PlanExamPages(g_examSlotCount, board.RowCount(), 40, 40, 1, 1);
    // Checks the screen and the last printed page, since both must carry the counts column.
    for (const exam::ExamBlock& block :
         {exam::ScreenBlock(g, board),
          exam::PageBlock(plan, g_examSlotCount, board.RowCount(), plan.Pages())}) {
        ASSERT_TRUE(block.counts);
        RecordingCanvas canvas;
        canvas.metrics = {16, 0, W};
        exam::PaintExamGrid(canvas, g, board, block);
        // A line whose left and right are equal is vertical, and the one furthest right is taken
        // as the edge of the grid.
        int right = 0;
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kLine && op.rect.left == op.rect.right)
                right = std::max(right, op.rect.left);
        bool heading = false;
        for (const auto& op : canvas.ops) {
            if (op.kind != RecordingCanvas::Op::Kind::kText) continue;
            heading = heading || op.text == "計";
            // The width is bytes times W, so "[ 3/ 5]" takes 7 * 8 = 56. Text that ends exactly on
            // the line fails as well.
            EXPECT_LT(op.rect.left + static_cast<int>(op.text.size()) * W, right) << op.text;
        }
        // Without this the width check would also pass if the column had not been painted at all.
        EXPECT_TRUE(heading);
    }
}

}  // namespace
}  // namespace kvr::test
