// Where the shared layout routines put windows and buttons, in pixels.
#pragma once

namespace kvr {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// A function button along a view's bottom edge, slot counted from the right
// (0 first); with mode 1 the last slot (slot + 1 == count) spans the rest of
// the edge. Buttons are 22 pixels high, their top 33 pixels above the bottom.
PixelBox BottomButtonBox(int clientWidth, int clientHeight, int charWidth, int slot, int count,
                         int mode);
// The same with 66-pixel buttons that do not follow the font.
PixelBox BottomButtonFixedBox(int clientWidth, int clientHeight, int slot, int count, int mode);

// The top-left corner of a window centred across and at a third down the screen.
PixelBox CenteredOnScreen(int screenWidth, int screenHeight, int windowWidth, int windowHeight);
// The same in the very middle: as much room above the window as below it.
PixelBox InMiddleOfScreen(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

}  // namespace kvr
