#include "construction/ui/board_scroll.h"

namespace kvr::ui {

void BoardScrollBars::Attach(HWND form, int verticalId, int horizontalId) {
    vertical_.Attach(GetDlgItem(form, verticalId));
    horizontal_.Attach(GetDlgItem(form, horizontalId));
}

void BoardScrollBars::Place(const BoardSheet& sheet) {
    const CanvasRect cells = sheet.CellsArea();
    const int width = vertical_.BarWidth();
    const int height = GetSystemMetrics(SM_CYHSCROLL);
    vertical_.Move(cells.right + 1, cells.top, width, std::max(0, cells.bottom - cells.top));
    horizontal_.Move(cells.left, cells.bottom + 1, std::max(0, cells.right - cells.left), height);
    vertical_.SetRange(0, sheet.ScrollLimit(true));
    vertical_.SetPosition(sheet.ScrollPosition(true));
    horizontal_.SetRange(0, sheet.ScrollLimit(false));
    horizontal_.SetPosition(sheet.ScrollPosition(false));
}

bool BoardScrollBars::OnScroll(UINT message, WPARAM wParam, LPARAM lParam, BoardSheet& sheet) {
    const bool vertical = message == WM_VSCROLL;
    const HWND from = reinterpret_cast<HWND>(lParam);
    if (from != (vertical ? vertical_.hwnd() : horizontal_.hwnd())) return false;
    if (!sheet.Scroll(vertical, LOWORD(wParam), static_cast<short>(HIWORD(wParam)))) return false;
    (vertical ? vertical_ : horizontal_).SetPosition(sheet.ScrollPosition(vertical));
    return true;
}

}  // namespace kvr::ui
