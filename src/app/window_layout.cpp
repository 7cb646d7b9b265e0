#include "app/window_layout.h"

#include "app/display_fonts.h"
#include "base/screen_layout.h"

namespace kvr::app {

namespace {

// One font for all buttons: views place their buttons on every resize.
fw::Font g_buttonFont;

void Place(HWND button, const PixelBox& box) {
    MoveWindow(button, box.x, box.y, box.width, box.height, TRUE);
}

bool PrepareButton(HWND view, HWND button, RECT& client, int mode) {
    if (button == nullptr) return false;
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(BottomButtonFont()), TRUE);
    return mode != -1 && GetClientRect(view, &client);
}

}  // namespace

HFONT BottomButtonFont() {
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

void CenterWindowOnScreen(HWND window) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) return;
    const PixelBox box =
        CenteredOnScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                         rect.right - rect.left, rect.bottom - rect.top);
    SetWindowPos(window, nullptr, box.x, box.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kvr::app
