/*
 * Computes pixel boxes for windows and bottom-edge buttons from the given sizes alone, keeping no
 * state. Buttons run from the right edge leftwards and touch each other.
 */
#include "base/screen_layout.h"

namespace kvr {

namespace {
constexpr int kButtonHeight = 22;
constexpr int kButtonTopFromBottom = 33;
constexpr int kFixedButtonWidth = 66;
}  // namespace

PixelBox BottomButtonBox(int clientWidth, int clientHeight, int charWidth, int slot, int count,
                         int mode) {
    const int width = 10 * charWidth + 6;
    const int top = clientHeight - kButtonTopFromBottom;
    // The wide button ends where its right neighbour starts: with clientWidth 640, charWidth 8 and
    // slot 2 it begins at 8 and is 452 wide, ending at 460, the x of slot 1.
    if (slot + 1 == count && mode == 1)
        return {charWidth, top, clientWidth - 2 * charWidth - width * slot, kButtonHeight};
    return {clientWidth - (slot + 1) * width - charWidth, top, width, kButtonHeight};
}

PixelBox BottomButtonFixedBox(int clientWidth, int clientHeight, int slot, int count, int mode) {
    const int top = clientHeight - kButtonTopFromBottom;
    if (slot + 1 == count && mode == 1)
        return {6, top, clientWidth - slot * kFixedButtonWidth - 12, kButtonHeight};
    return {clientWidth - slot * kFixedButtonWidth - 72, top, kFixedButtonWidth, kButtonHeight};
}

PixelBox CenteredOnScreen(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    // Of 300 spare rows, 100 go above the window and 200 below.
    return {(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 3, windowWidth,
            windowHeight};
}

PixelBox InMiddleOfScreen(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    return {(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 2, windowWidth,
            windowHeight};
}

}  // namespace kvr
