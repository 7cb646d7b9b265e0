// The display-change values: the spin's limits, what a typed width reads as,
// and the range message.
#include "display/display_change.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(DisplayChangeValues, TheSpinStopsAtThreeAndTwenty) {
    struct Case {
        int width, delta, expected;
    };
    // A positive delta narrows the width by one, while a zero or negative delta widens it: 4 with
    // 1 gives 3, and 19 with 0 gives 20. At 3 and 20 a step past the limit returns the width
    // unchanged.
    const Case cases[] = {
        {3, 1, 3}, {4, 1, 3}, {3, -1, 4}, {19, 0, 20}, {20, -1, 20}, {20, 1, 19},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepDisplayWidth(c.width, c.delta), c.expected) << c.width << " " << c.delta;
}

TEST(DisplayChangeValues, TypedWidthsAndTheirRange) {
    EXPECT_EQ(ParseDisplayWidth("12"), 12);
    EXPECT_EQ(ParseDisplayWidth(" 7 "), 7);
    EXPECT_EQ(ParseDisplayWidth(""), -1);
    EXPECT_EQ(ParseDisplayWidth("1a"), -1);
    EXPECT_EQ(ParseDisplayWidth("-3"), -1);
    // Digits alone are not enough: a number this long reads as -1, which CheckDisplayWidth refuses
    // below.
    EXPECT_EQ(ParseDisplayWidth("99999"), -1);
    EXPECT_EQ(CheckDisplayWidth(3), "");
    EXPECT_EQ(CheckDisplayWidth(20), "");
    for (int bad : {-1, 2, 21})
        EXPECT_EQ(CheckDisplayWidth(bad), "表示桁数は3から20の間で入力してください。");
}

}  // namespace
}  // namespace kvr
