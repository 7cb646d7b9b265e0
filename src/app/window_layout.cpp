/*
 * Places buttons along a view's bottom edge and whole windows on the screen. The positions come
 * from layout functions that take plain numbers; the code here supplies client or screen sizes and
 * moves the window to the resulting box.
 */
#include "app/window_layout.h"

#include "app/display_fonts.h"
#include "base/screen_layout.h"
#include "framework/window_ops.h"

namespace kvr::app {

namespace {

// One font for all buttons: views place their buttons on every resize.
fw::Font g_buttonFont;

void Place(HWND button, const PixelBox& box) {
    fw::WindowRef(button).Move(box.x, box.y, box.width, box.height);
}

// Gives the button the shared font and reports whether it is to be moved as well. The font is set
// before the mode is tested, so mode -1 still gets it. client is filled in only when the answer is
// true.
bool PrepareButton(HWND view, HWND button, RECT& client, int mode) {
    if (button == nullptr) return false;
    fw::WindowRef(button).SetFont(BottomButtonFont());
    const fw::WindowRef owner(view);
    if (mode == -1 || !owner.IsAlive()) return false;
    client = owner.ClientRect();
    return true;
}

}  // namespace

HFONT BottomButtonFont() {
    // g_buttonFont owns the handle and the buttons go on using it, so callers must not delete it.
    if (!g_buttonFont) {
        LOGFONTW logFont{};
        g_buttonFont = CreatePointFont(nullptr, logFont, "ＭＳ Ｐゴシック", 9);
    }
    return g_buttonFont.get();
}

void PlaceBottomButton(HWND view, HWND button, int slot, int count, int mode) {
    RECT client{};
    if (!PrepareButton(view, button, client, mode)) return;
    Place(button, BottomButtonBox(client.right, client.bottom, g_charWidth, slot, count, mode));
}

void PlaceBottomButtonFixed(HWND view, HWND button, int slot, int count, int mode) {
    RECT client{};
    if (!PrepareButton(view, button, client, mode)) return;
    Place(button, BottomButtonFixedBox(client.right, client.bottom, slot, count, mode));
}

namespace {

// place receives the screen's width and height, then the window's. A window that no longer exists
// is left alone.
void PlaceOnScreen(HWND window, PixelBox (*place)(int, int, int, int)) {
    const fw::WindowRef target(window);
    if (!target.IsAlive()) return;
    const RECT rect = target.BoundsOnScreen();
    const PixelBox box = place(fw::SystemMetric(SM_CXSCREEN), fw::SystemMetric(SM_CYSCREEN),
                               rect.right - rect.left, rect.bottom - rect.top);
    target.SetPosition(nullptr, box.x, box.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void CenterWindowOnScreen(HWND window) {
    PlaceOnScreen(window, &CenteredOnScreen);
}

void CentreWindowInMiddleOfScreen(HWND window) {
    PlaceOnScreen(window, &InMiddleOfScreen);
}

}  // namespace kvr::app
