// The format dialog's number fields: each up-down step wraps or stops where
// its field does, and a typed number out of range leaves the old value.
#include "calendar/event_format_steps.h"

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

// The cases below meet these as 26 to 52 lines, at most 84 characters, 3 months and 15 days per
// page.
const EventFormatLimits kLimits{26, 52, 42, 84, 3, 15};

// A fresh default record for each case, so that no case sees the changes of another. It starts
// with 12 months and 31 days per page, both above kLimits.
EventPrintFormatRec Annual() {
    return DefaultEventFormat(true, {"ＭＳ 明朝", -16});
}

struct StepCase {
    int field;
    int from;
    bool up;
    int expected;
};

TEST(EventFormatSteps, EachFieldWrapsOrStopsAtItsEnds) {
    // Paper lengths, the text length and the months wrap, for example 30 up to 2. Lines,
    // characters, months and days per page stop at their limits, and a margin stops at 0.
    const StepCase cases[] = {
        {kFormatHeight, 999, true, 1},      {kFormatHeight, 1, false, 999},
        {kFormatWidth, 210, true, 211},     {kFormatTextLength, 30, true, 2},
        {kFormatTextLength, 2, false, 30},  {kFormatStartMonth, 12, true, 1},
        {kFormatEndMonth, 1, false, 12},    {kFormatLines, 52, true, 52},
        {kFormatLines, 26, false, 26},      {kFormatChars, 84, true, 84},
        {kFormatMonthsPerPage, 3, true, 3}, {kFormatMonthsPerPage, 1, false, 1},
        {kFormatDaysPerPage, 15, true, 15}, {kFormatDaysPerPage, 14, true, 15},
        {kFormatLeft, 0, false, 0},         {kFormatRight, 10, true, 11},
    };
    for (const StepCase& c : cases) {
        EventPrintFormatRec rec = Annual();
        // Written directly, so a step can start from any value without the checks made on typing.
        rec.values[c.field] = c.from;
        StepEventFormatField(rec, c.field, c.up, kLimits);
        EXPECT_EQ(rec.values[c.field], c.expected) << "field " << c.field << " from " << c.from;
    }
}

TEST(EventFormatSteps, AMarginSteppedPastThePapersRoomGivesWayToTheOther) {
    EventPrintFormatRec rec = Annual();
    rec.values[kFormatTop] = 150;
    rec.values[kFormatBottom] = 137;  // 297 - 150 - 10: no room left
    // One step more would make 138 and leave only 297 - 150 - 138 = 9 mm between the margins.
    StepEventFormatField(rec, kFormatBottom, true, kLimits);
    EXPECT_EQ(rec.values[kFormatBottom], 137);
    EXPECT_EQ(rec.values[kFormatTop], 150);
}

// accepted and expected are separate because an accepted number may still be adjusted before it is
// stored.
struct TypeCase {
    int field;
    int typed;
    bool accepted;
    int expected;
};

TEST(EventFormatSteps, TypedNumbersOutOfTheirRangeKeepTheOldValue) {
    // A start month of 13 is accepted as 12 and a height of 0 as 10. A refused number keeps the
    // old value even if that is itself over the limit, as the 12 months and 31 days per page show.
    const TypeCase cases[] = {
        {kFormatLines, 53, false, 52},        {kFormatLines, 25, false, 52},
        {kFormatLines, 40, true, 40},         {kFormatChars, 0, false, 84},
        {kFormatMonthsPerPage, 4, false, 12}, {kFormatMonthsPerPage, 3, true, 3},
        {kFormatDaysPerPage, 16, false, 31},  {kFormatDaysPerPage, 15, true, 15},
        {kFormatTextLength, 31, false, 20},   {kFormatTextLength, 2, true, 2},
        {kFormatStartMonth, 13, true, 12},    {kFormatEndMonth, 0, false, 3},
        {kFormatHeight, 0, true, 10},         {kFormatWidth, 1000, false, 210},
        {kFormatLeft, -1, false, 10},         {kFormatBottom, 150, true, 150},
    };
    for (const TypeCase& c : cases) {
        EventPrintFormatRec rec = Annual();
        EXPECT_EQ(TypeEventFormatField(rec, c.field, c.typed, kLimits), c.accepted)
            << "field " << c.field << " typed " << c.typed;
        EXPECT_EQ(rec.values[c.field], c.expected) << "field " << c.field << " typed " << c.typed;
    }
}

// The top has to be typed first: the bottom is fitted into what the top leaves. Typing 150 is
// accepted but stored as 297 - 150 - 10 = 137.
TEST(EventFormatSteps, ATypedBottomMarginLeavesTenMillimetresUnderTheTop) {
    EventPrintFormatRec rec = Annual();
    ASSERT_TRUE(TypeEventFormatField(rec, kFormatTop, 150, kLimits));
    ASSERT_TRUE(TypeEventFormatField(rec, kFormatBottom, 150, kLimits));
    EXPECT_EQ(rec.values[kFormatTop], 150);
    EXPECT_EQ(rec.values[kFormatBottom], 137);
}

}  // namespace
}  // namespace kvr::test
