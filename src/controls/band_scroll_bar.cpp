/*
 * Creates the wrapped scroll bar hidden and shows or hides it on request; Show does nothing while
 * no window exists.
 */
#include "controls/band_scroll_bar.h"

#include "framework/window_ops.h"

namespace kvr::controls {

bool BandScrollBar::Create(HWND parent, int id, bool horizontal) {
    if (!bar_.Create(parent, id, horizontal)) return false;
    fw::WindowRef(bar_.hwnd()).Hide();
    return true;
}

void BandScrollBar::Show(bool shown) {
    if (bar_.hwnd() != nullptr) fw::WindowRef(bar_.hwnd()).Show(shown ? SW_SHOW : SW_HIDE);
}

}  // namespace kvr::controls
