#include "base/num_input_pad.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace kvr {
namespace {

NumInputPad Pad(int minimum, int maximum, int allowNegative = 0) {
    NumInputPad pad;
    pad.minimum = minimum;
    pad.maximum = maximum;
    pad.allowNegative = allowNegative;
    pad.Start();
    return pad;
}

void Press(NumInputPad& pad, std::initializer_list<int> codes) {
    for (int code : codes) pad.ShowValue(code);
}

TEST(NumInputPad, EntriesShowTheirValueOrTheError) {
    struct Case {
        int minimum, maximum;
        std::initializer_list<int> codes;
        int value;
        const char* display;
        bool accepted;
    } cases[] = {
        {0, 9, {}, 0, "　　　　０", true},
        {0, 9, {7}, 7, "　　　　７", true},
        {0, 9, {7, 3}, -100, "　　　Ｅ　", false},
        {0, 99, {1, 2}, 12, "　　　１２", true},
        {0, 99, {1, 2, 3}, -100, "　　　Ｅ　", false},
        {0, 99, {1, 2, 3, 4, 5}, -100, "　　　Ｅ　", false},  // digits ignored after the error
        {0, 99, {1, 2, 3, -1}, 0, "　　　　０", true},
        {-50, 50, {-20, 3, 2}, -32, "　　－３２", true},
        {-50, 50, {-20, 3, 2, -10}, 32, "　　　３２", true},
        {-50, 50, {3, -20}, -3, "　　　－３", true},
        {-9999, 9999, {-20, 9, 9, 9, 9}, -9999, "－９９９９", true},
        {0, 9999, {9, 9, 9, 9, 9}, -100, "　　　Ｅ　", false},
    };
    for (const Case& c : cases) {
        NumInputPad pad = Pad(c.minimum, c.maximum);
        Press(pad, c.codes);
        EXPECT_EQ(pad.value, c.value) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(pad.Display(), c.display) << c.minimum << ".." << c.maximum << " " << pad.value;
        EXPECT_EQ(pad.Accepts(), c.accepted);
    }
}

TEST(NumInputPad, ARangeWithoutZeroStartsInError) {
    NumInputPad pad = Pad(1, 9);
    EXPECT_EQ(pad.value, -100);
    pad.ShowValue(5);
    EXPECT_EQ(pad.value, -100);  // an entry already out of range takes no digit
    EXPECT_EQ(pad.RangeText(), "入力範囲　1 ～ 9 ");
}

TEST(NumInputPad, OpensBesideThePointAndStaysOnTheScreen) {
    struct Case {
        int x, y;
        int left, top;
    } cases[] = {
        {100, 200, 164, 200},   // right of the point by eight characters
        {900, 200, 814, 200},   // pulled in from the right edge
        {100, 700, 164, 558},   // and up from the bottom
        {-600, 100, 384, 100},  // left of the point -x
        {-50, 100, 0, 100},     // which near the left edge would leave the screen
        {0, -20, 0, 0},
    };
    for (const Case& c : cases) {
        const PadPlacement p = PlaceNumInputPad(c.x, c.y, 8, 200, 200, 1024, 768);
        EXPECT_EQ(p.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(p.top, c.top) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace kvr
