/*
 * Keeps two scroll bar controls in step with a BoardSheet, which holds the real scroll position. A
 * request goes to the sheet first, and Place then copies the new ranges and positions back to the
 * bars.
 */
#include "construction/ui/board_scroll.h"

#include "framework/window_ops.h"

namespace kvr::ui {

void BoardScrollBars::Attach(HWND form, int verticalId, int horizontalId) {
    const fw::WindowRef owner(form);
    vertical_.Attach(owner.ItemHandle(verticalId));
    horizontal_.Attach(owner.ItemHandle(horizontalId));
}

void BoardScrollBars::Place(const BoardSheet& sheet) {
    const CanvasRect cells = sheet.CellsArea();
    const int width = vertical_.BarWidth();
    const int height = fw::SystemMetric(SM_CYHSCROLL);
    vertical_.Move(cells.right + 1, cells.top, width, std::max(0, cells.bottom - cells.top));
    horizontal_.Move(cells.left, cells.bottom + 1, std::max(0, cells.right - cells.left), height);
    // The range goes first because a scroll bar limits its position to the range it has.
    vertical_.SetRange(0, sheet.ScrollLimit(true));
    vertical_.SetPosition(sheet.ScrollPosition(true));
    horizontal_.SetRange(0, sheet.ScrollLimit(false));
    horizontal_.SetPosition(sheet.ScrollPosition(false));
}

bool BoardScrollBars::OnScroll(bool vertical, int code, int position, HWND from,
                               BoardSheet& sheet) {
    if (from != (vertical ? vertical_.hwnd() : horizontal_.hwnd())) return false;
    // The position is read as a signed 16-bit number: 65535 becomes -1, which the sheet limits to
    // 0.
    if (!sheet.Scroll(vertical, code, static_cast<short>(position))) return false;
    Place(sheet);
    return true;
}

}  // namespace kvr::ui
