#include "controls/band_scroll_bar.h"

namespace kvr::controls {

bool BandScrollBar::Create(HWND parent, int id, bool horizontal) {
    if (!bar_.Create(parent, id, horizontal)) return false;
    ShowWindow(bar_.hwnd(), SW_HIDE);
    return true;
}

void BandScrollBar::Show(bool shown) {
    if (bar_.hwnd() != nullptr) ShowWindow(bar_.hwnd(), shown ? SW_SHOW : SW_HIDE);
}

}  // namespace kvr::controls
