// The target dialog's rows and the event masks, and where the screen's
// widgets stand for a click.
#include "calendar/event_targets.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/event_editor.h"
#include "calendar/event_screen_layout.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class Targets : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        saved_ = g_classes;
        savedCount_ = g_classCount;
        classes_.resize(100);
        g_classes = classes_.data();
        g_classCount = 100;
    }
    void TearDown() override {
        g_classes = saved_;
        g_classCount = savedCount_;
        ModelTest::TearDown();
    }
    std::vector<SchoolClassRec> classes_{};
    SchoolClassRec* saved_ = nullptr;
    int savedCount_ = 0;
};

TEST_F(Targets, ClassRowsMapOntoTheTwoMasksAndRowsPastThemAreRefused) {
    const std::uint32_t none[2] = {0, 0};
    EventTargetRows rows;
    rows.Fill(kTargetRowsClasses, 0, none);
    ASSERT_EQ(rows.flags.size(), 100u);
    EXPECT_TRUE(rows.Toggle(30));  // the 31st row
    EXPECT_TRUE(rows.Toggle(0));
    EXPECT_TRUE(rows.Toggle(61));
    EXPECT_FALSE(rows.Toggle(62));  // no bit holds it
    EXPECT_FALSE(rows.Toggle(99));
    EXPECT_EQ(rows.flags[62], 0);
    std::int32_t grades = 0;
    std::uint32_t masks[2] = {};
    rows.Masks(&grades, masks);
    EXPECT_EQ(masks[0], 1u);
    EXPECT_EQ(masks[1], 1u | 1u << 31);
    // The masks come back as the same rows.
    EventTargetRows again;
    again.Fill(kTargetRowsClasses, 0, masks);
    for (int row = 0; row < 100; ++row)
        EXPECT_EQ(again.flags[static_cast<std::size_t>(row)], row == 0 || row == 30 || row == 61)
            << row;
}

TEST_F(Targets, GradeRowsAreTheMaskBitsAboveTheWholeSchool) {
    g_gradeCount = 3;
    const std::uint32_t none[2] = {0, 0};
    EventTargetRows rows;
    rows.Fill(kTargetRowsGrades, 0b1010, none);  // grades 1 and 3
    EXPECT_EQ(rows.flags, (std::vector<int>{1, 0, 1}));
    rows.Toggle(1);
    rows.Toggle(0);
    std::int32_t grades = 0;
    std::uint32_t masks[2] = {};
    rows.Masks(&grades, masks);
    EXPECT_EQ(grades, 0b1100);
}

TEST(EventScreenLayout, ClicksFindTheDayOrTheWidgetUnderThem) {
    const EventScreenLayout layout(8, 16, 1000);
    // A month whose 1st is a Wednesday: the 7th is the Tuesday of row 1.
    const CanvasRect seventh = layout.dayCell(1, 2);
    EventHitResult hit = layout.HitTest(seventh.left + 3, seventh.top + 3, 3, 30);
    EXPECT_EQ(hit.kind, EventHit::kDay);
    EXPECT_EQ(hit.index, 6);
    // The cell before the 1st holds no day.
    const CanvasRect before = layout.dayCell(0, 2);
    EXPECT_EQ(layout.HitTest(before.left + 1, before.top + 1, 3, 30).kind, EventHit::kNone);
    // The 31st of a 30-day month is no day either.
    const CanvasRect past = layout.dayCell(4, 5);
    EXPECT_EQ(layout.HitTest(past.left + 1, past.top + 1, 3, 30).kind, EventHit::kNone);
    const CanvasRect endDay = layout.box(kEndDayBox);
    hit = layout.HitTest(endDay.left + 1, endDay.top + 1, 3, 30);
    EXPECT_EQ(hit.kind, EventHit::kBox);
    EXPECT_EQ(hit.index, kEndDayBox);
    const CanvasRect ninth = layout.periodButton(8);
    hit = layout.HitTest(ninth.right - 1, ninth.bottom - 1, 3, 30);
    EXPECT_EQ(hit.kind, EventHit::kPeriod);
    EXPECT_EQ(hit.index, 8);
    // The panel keeps to the right edge but never over the calendar.
    EXPECT_GE(EventScreenLayout(8, 16, 100).box(kNameBox).left, layout.dayCell(0, 6).right);
    EXPECT_LE(layout.box(kNameBox).right, 1000);
    EXPECT_LE(layout.pushButton(2).right, 1000);
}

}  // namespace
}  // namespace kvr::test
