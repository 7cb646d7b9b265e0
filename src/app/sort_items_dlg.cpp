/*
 * Lets the user pick one row of a sort-key table and hands the row back in result. Initialisation
 * sets the table's mode from the caller's screen type and lays it out with its scroll bar;
 * painting, clicks and scrolling then work on that same table. A double click or OK leads to
 * Choose, which asks before it ends the dialog.
 */
#include "app/sort_items_dlg.h"

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "controls/list_scroll_message.h"
#include "pickers_ids.h"

namespace kvr::app {

namespace {

// The small font the lists are drawn with, or the dialog's own before the
// frame has made it.
HGDIOBJ SortListFont(HWND dialog) {
    if (g_smallFont != nullptr) return g_smallFont;
    return fw::WindowRef(dialog).CurrentFont();
}

}  // namespace

int SortItemsModeOf(int listKind) {
    const ScreenType* screen = FindScreenType(listKind);
    return screen != nullptr ? screen->sortItemsMode : -1;
}

CSortItemsDlg::CSortItemsDlg(int listKind) : fw::Dialog(IDD_SORT_ITEMS), listKind_(listKind) {}

bool CSortItemsDlg::OnInitDialog() {
    CenterWindowOnScreen(hwnd());
    // The bar must be attached before Layout, which hands it to the table.
    bar_.Attach(Item(IDC_SORT_ITEMS_BAR));
    SetListTableMode(table_, SortItemsModeOf(listKind_));
    table_.top = 12;
    table_.left = 6;
    Layout();
    PlaceButtons();
    result = -1;
    return true;
}

void CSortItemsDlg::Layout() {
    WithClientCanvas(hwnd(), SortListFont(hwnd()), [&](Canvas& canvas) {
        const RECT client = ClientRect();
        // The lowest 48 pixels are kept for the buttons: in a client area 300 high the table ends
        // at 252.
        table_.Layout(canvas, client.left, client.top, client.right, client.bottom - 48, bar_);
    });
}

void CSortItemsDlg::PlaceButtons() {
    PlaceBottomButtonFixed(hwnd(), Item(IDOK), 0, 2, 0);
    PlaceBottomButtonFixed(hwnd(), Item(IDCANCEL), 1, 2, 0);
}

bool CSortItemsDlg::OnSize(UINT, int, int) {
    // A size message can come before the dialog has its controls, so the OK button is looked up
    // first.
    if (Item(IDOK) != nullptr) PlaceButtons();
    return false;
}

bool CSortItemsDlg::OnPaint() {
    PaintCanvas(hwnd(), SortListFont(hwnd()), [&](Canvas& canvas) {
        table_.DrawHeaderFixed(canvas);
        table_.DrawRows(canvas);
    });
    return true;
}

void CSortItemsDlg::Choose(int row) {
    const bool yes = CurrentHost().AskYesNo("ソートしてよろしいですか。", "ソート");
    // No also ends the dialog with IDOK, so a caller has to test result for -1 and not rely on the
    // return code.
    result = yes ? row : -1;
    EndDialog(IDOK);
}

bool CSortItemsDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    const int row = table_.HitTest(x, y);
    // A click off the rows counts as handled but changes nothing.
    if (row < 0) return true;
    Invalidate(false);
    // The first press of a double click arrives as WM_LBUTTONDOWN and just repaints; the second
    // one asks.
    if (message == WM_LBUTTONDBLCLK) Choose(row);
    return true;
}

bool CSortItemsDlg::OnVScroll(int code, int position, HWND control) {
    if (controls::ScrollByHook(table_, bar_, code, position, control)) Invalidate(false);
    return true;
}

void CSortItemsDlg::OnOK() {
    // A list without keys has nothing to choose.
    if (table_.rowCount <= 0) {
        result = -1;
        EndDialog(IDOK);
        return;
    }
    Choose(table_.currentRow);
}

void CSortItemsDlg::OnCancel() {
    result = -1;
    EndDialog(IDCANCEL);
}

}  // namespace kvr::app
