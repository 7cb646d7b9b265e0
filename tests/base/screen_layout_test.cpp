/*
 * Checks pixel boxes, given as left, top, width and height, for buttons along the bottom edge and
 * for windows placed on a screen. Button slots count from the right, and the last one can stretch
 * to the left margin.
 */
#include "base/screen_layout.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

// The margin is one character: slot 0 starts at 800 - 7 - 76 = 717, and each further slot 76 to
// its left. The stretched slot 2 is 634 wide and ends at 641, where slot 1 begins.
TEST(ScreenLayout, BottomButtonsFollowTheCharacterWidth) {
    struct Case {
        int width, height, charWidth, slot, count, mode;
        PixelBox expected;
    } cases[] = {
        {800, 600, 7, 0, 3, 0, {717, 567, 76, 22}},
        {800, 600, 7, 2, 3, 0, {565, 567, 76, 22}},
        // the last slot spans the rest of the edge in mode 1 only
        {800, 600, 7, 2, 3, 1, {7, 567, 800 - 14 - 152, 22}},
        {800, 600, 7, 1, 3, 1, {641, 567, 76, 22}},
        {640, 200, 8, 0, 1, 1, {8, 167, 624, 22}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BottomButtonBox(c.width, c.height, c.charWidth, c.slot, c.count, c.mode),
                  c.expected)
            << "slot " << c.slot << " of " << c.count << " mode " << c.mode;
}

// The margin is 6 here: 800 - 6 - 66 = 728.
TEST(ScreenLayout, FixedBottomButtonsAre66Wide) {
    struct Case {
        int width, height, slot, count, mode;
        PixelBox expected;
    } cases[] = {
        {800, 600, 0, 3, 0, {728, 567, 66, 22}},
        {800, 600, 1, 3, 0, {662, 567, 66, 22}},
        {800, 600, 2, 3, 1, {6, 567, 800 - 132 - 12, 22}},
        {800, 600, 2, 3, 0, {596, 567, 66, 22}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BottomButtonFixedBox(c.width, c.height, c.slot, c.count, c.mode), c.expected)
            << "slot " << c.slot;
}

// A third of the spare height goes above: (768 - 400) / 3 = 122, cut from 122.67.
TEST(ScreenLayout, CentredAcrossAndAThirdDown) {
    EXPECT_EQ(CenteredOnScreen(1024, 768, 600, 400), (PixelBox{212, 122, 600, 400}));
    EXPECT_EQ(CenteredOnScreen(1024, 768, 1024, 768), (PixelBox{0, 0, 1024, 768}));
    // larger than the screen: the window starts off its top-left corner
    EXPECT_EQ(CenteredOnScreen(800, 600, 900, 690), (PixelBox{-50, -30, 900, 690}));
}

TEST(ScreenLayout, InTheMiddleAsMuchRoomAboveAsBelow) {
    // 363 high on 768: 202 above, 203 below (not 135 and 270, a third down).
    EXPECT_EQ(InMiddleOfScreen(1024, 768, 600, 363), (PixelBox{212, 202, 600, 363}));
    EXPECT_EQ(InMiddleOfScreen(1024, 768, 1024, 768), (PixelBox{0, 0, 1024, 768}));
    // Half of the 90 missing rows lies above the screen, not a third.
    EXPECT_EQ(InMiddleOfScreen(800, 600, 900, 690), (PixelBox{-50, -45, 900, 690}));
}

}  // namespace
}  // namespace kvr
