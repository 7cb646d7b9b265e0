// The printed exam timetable: pages by column block first, 計 on the last
// column block only, and a page too small or a coarse printer handled.
#include <gtest/gtest.h>

#include "exam/exam_grid_layout.h"

namespace kvr::test {
namespace {

TEST(ExamPages, SixtyClassesAndThirtySlotsMakeNinePagesColumnBlocksFirst) {
    // 12 columns and 24 rows fit: 10 slots and 20 rows a page.
    const exam::ExamPagePlan plan = exam::PlanExamPages(30, 60, 12, 24, 1, 1);
    ASSERT_EQ(plan.slotsPerPage, 10);
    ASSERT_EQ(plan.rowsPerPage, 20);
    ASSERT_EQ(plan.Pages(), 9);
    for (int page = 1; page <= 9; ++page) {
        SCOPED_TRACE(page);
        const exam::ExamBlock block = exam::PageBlock(plan, 30, 60, page);
        EXPECT_EQ(block.firstSlot, (page - 1) / 3 * 10);
        EXPECT_EQ(block.firstRow, (page - 1) % 3 * 20);
        EXPECT_EQ(block.slots, 10);
        EXPECT_EQ(block.rows, 20);
        EXPECT_EQ(block.counts, page >= 7);
        EXPECT_FALSE(block.highlight);
    }
}

// A printed column's character is half the print font's em at least: a
// 16-point font whose driver reports 16 pixels for a double-byte character
// that prints 17 across gets 9-pixel columns; where the measure already
// holds the em (the 11-point font) it stays.
TEST(ExamPages, PrintedColumnsHoldHalfTheFontsEmAtLeast) {
    struct Case {
        int measured;
        FontMetrics font;
        int width;
    };
    for (const Case& c : {Case{8, {21, 0, 8, 4}, 9}, Case{6, {14, 0, 5, 3}, 6},
                          Case{7, {12, 0, 6, 2}, 7}, Case{10, {0, 0, 0, 0}, 10}}) {
        EXPECT_EQ(exam::PrintedColumnCharWidth(c.measured, c.font), c.width) << c.font.height;
    }
}

TEST(ExamPages, LastBlocksHoldTheRestAndRatiosBelowOneCountAsOne) {
    const exam::ExamPagePlan plan = exam::PlanExamPages(11, 21, 24, 48, 2, 0);
    EXPECT_EQ(plan.slotsPerPage, 10);
    EXPECT_EQ(plan.rowsPerPage, 44);
    EXPECT_EQ(plan.Pages(), 2);
    const exam::ExamBlock last = exam::PageBlock(plan, 11, 21, 2);
    EXPECT_EQ(last.firstSlot, 10);
    EXPECT_EQ(last.slots, 1);
    EXPECT_EQ(last.rows, 21);
}

TEST(ExamPages, APageWithoutRoomForThreeColumnsOrFiveRowsPrintsNothing) {
    for (auto [columns, rows] : {std::pair{2, 30}, std::pair{12, 4}, std::pair{0, 0}}) {
        const exam::ExamPagePlan plan = exam::PlanExamPages(30, 60, columns, rows, 1, 1);
        EXPECT_FALSE(plan.Fits());
        EXPECT_EQ(plan.Pages(), 0);
    }
}

}  // namespace
}  // namespace kvr::test
