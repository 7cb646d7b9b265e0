#include "app/sort_items_dlg.h"

#include "app/display_fonts.h"
#include "app/window_layout.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/message_box.h"
#include "pickers_ids.h"

namespace kvr::app {

CSortItemsDlg::CSortItemsDlg(int listKind, HWND /*parent*/)
    : fw::Dialog(IDD_SORT_ITEMS), listKind_(listKind) {}

int CSortItemsDlg::ModeOfListKind(int listKind) {
    switch (listKind) {
        case 206:
            return 3;
        case 208:
            return 5;
        case 209:
            return 6;
        case 605:
            return 8;
        case 701:
            return 7;
        default:
            return 0;
    }
}

void CSortItemsDlg::Layout() {
    RECT client{};
    GetClientRect(hwnd(), &client);
    fw::ClientDC dc(hwnd());
    fw::SelectGuard font(dc.get(), g_smallFont);
    fw::GdiCanvas canvas(dc.get());
    table_.Layout(canvas, 6, 12, client.right, client.bottom - 48, bar_);
}

void CSortItemsDlg::PlaceButtons(bool fixed) {
    auto place = fixed ? PlaceBottomButtonFixed : PlaceBottomButton;
    place(hwnd(), Item(IDOK), 0, 2, 0);
    place(hwnd(), Item(IDCANCEL), 1, 2, 0);
}

bool CSortItemsDlg::OnInitDialog() {
    CenterWindowOnScreen(hwnd());
    bar_.Attach(Item(IDC_SORT_ITEMS_BAR));
    SetListTableMode(table_, ModeOfListKind(listKind_));
    table_.SetAttr(LIST_ATTR_TOP, 12);
    table_.SetAttr(LIST_ATTR_LEFT, 6);
    Layout();
    PlaceButtons(true);
    result = -1;
    return true;
}

bool CSortItemsDlg::OnPaint() {
    fw::PaintDC paint(hwnd());
    fw::SelectGuard font(paint.get(), g_smallFont);
    fw::GdiCanvas canvas(paint.get());
    table_.DrawHeaderFixed(canvas);
    table_.DrawRows(canvas);
    return true;
}

bool CSortItemsDlg::OnSize(UINT, int, int) {
    if (table_.lineHeight == 0) return false;
    PlaceButtons(false);
    InvalidateRect(hwnd(), nullptr, TRUE);
    return false;
}

bool CSortItemsDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& out) {
    if (message != WM_VSCROLL) return false;
    if (table_.OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),
                         bar_.FromMessage(lParam), bar_) == 1)
        InvalidateRect(hwnd(), nullptr, FALSE);
    out = 0;
    return true;
}

bool CSortItemsDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    const int row = table_.HitTest(x, y);
    if (row < 0) return true;
    InvalidateRect(hwnd(), nullptr, FALSE);
    if (message == WM_LBUTTONDBLCLK) Choose(row);
    return true;
}

void CSortItemsDlg::Choose(int row) {
    const int answer = fw::MessageBoxSjis(hwnd(), "ソートしてよろしいですか。", "ソート",
                                          MB_YESNO | MB_ICONQUESTION);
    result = answer == IDYES ? row : -1;
    EndDialog(IDOK);
}

void CSortItemsDlg::OnOK() {
    Choose(table_.currentRow);
}

void CSortItemsDlg::OnCancel() {
    result = -1;
    EndDialog(IDCANCEL);
}

}  // namespace kvr::app
