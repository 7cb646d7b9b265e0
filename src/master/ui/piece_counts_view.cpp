#include "master/ui/piece_counts_view.h"

#include <memory>

#include "app/display_fonts.h"
#include "app/main_frame.h"
#include "app/screen_opener.h"
#include "base/screen_types.h"
#include "controls/list_scroll_message.h"
#include "data/span_sync.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "kvr2014_ids.h"
#include "master/piece_counts.h"
#include "master/piece_detail.h"
#include "master/ui/piece_detail_view.h"
#include "master/ui/view_canvas.h"
#include "pieces_ids.h"

namespace kvr::master_ui {

namespace {

std::string ScreenCaptionOf(int type) {
    const kvr::ScreenType* screen = FindScreenType(type);
    return screen != nullptr ? screen->caption : "";
}

}  // namespace

int DetailCommandOf(int countsType) {
    switch (countsType) {
        case kPiecesByClass:
            return kPieceDetailOfClass;
        case kPiecesByRoom:
            return kPieceDetailOfRoom;
        default:
            return kPieceDetailOfTeacher;
    }
}

CKvw210v::CKvw210v(int screenType)
    : CPrintedScreenView(IDD_PIECE_COUNTS, screenType), printer_(screenType) {}

void CKvw210v::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    // The counters follow the pieces as they are now.
    PreparePieceCounts(ScreenType());
    list_.SetScreenType(ScreenType());
    list_.top = app::g_rowHeight;
    list_.left = 2 * app::g_charWidth;
    bar_.Attach(Item(IDC_PIECE_LIST_BAR));
    // Back from a detail screen, its entity is at the top with the cursor.
    const int start = PieceCountStartRow(PieceCountRowTotal(ScreenType()));
    list_.firstRow = start;
    list_.currentRow = start;
    LayoutList();
    if (bar_.hwnd() != nullptr) SetFocus(bar_.hwnd());
}

void CKvw210v::LayoutList() {
    if (bar_.hwnd() == nullptr) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    WithClientCanvas(hwnd(), DisplayFont(hwnd()), [&](Canvas& canvas) {
        list_.Layout(canvas, client.left, client.top, client.right,
                     client.bottom - app::g_rowHeight, bar_);
    });
}

bool CKvw210v::OnSize(UINT, int, int) {
    if (list_.lineHeight == 0) return false;
    LayoutList();
    InvalidateRect(hwnd(), nullptr, TRUE);
    return false;
}

bool CKvw210v::OnPaint() {
    g_currentScreenType = ScreenType();
    PaintCanvas(hwnd(), DisplayFont(hwnd()), [&](Canvas& canvas) {
        list_.DrawHeader(canvas);
        list_.DrawRows(canvas);
    });
    return true;
}

bool CKvw210v::OnMouseButton(UINT message, int x, int y) {
    if (message == WM_LBUTTONDOWN) {
        if (list_.HitTest(x, y) >= 0) InvalidateRect(hwnd(), nullptr, FALSE);
        return true;
    }
    if (message == WM_LBUTTONDBLCLK) {
        const int row = list_.HitTest(x, y);
        if (row < 0) return false;
        OpenDetail(row);
        return true;
    }
    return false;
}

void CKvw210v::OpenDetail(int row) {
    g_pieceDetailRow = row + 1;
    app::ReplaceScreen(hwnd(), DetailCommandOf(ScreenType()));
}

bool CKvw210v::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_VSCROLL) return false;
    if (controls::ScrollByMessage(list_, bar_, wParam, lParam))
        InvalidateRect(hwnd(), nullptr, FALSE);
    result = 0;
    return true;
}

std::string CKvw210v::DocumentTitle() const {
    return ScreenCaptionOf(ScreenType());
}

}  // namespace kvr::master_ui
