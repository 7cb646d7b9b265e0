/*
 * Shows the piece counts list and leads from a row to that entity's detail screen. Opening
 * prepares the counters, gives the list its screen type, attaches the scroll bar and then lays
 * out; painting draws from that state. A chosen row is recorded first, and then the detail screen
 * replaces this one.
 */
#include "master/ui/piece_counts_view.h"

#include <memory>

#include "app/display_fonts.h"
#include "app/main_frame.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "base/screen_types.h"
#include "construction/front_screen.h"
#include "data/span_sync.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"
#include "master/piece_counts.h"
#include "master/piece_detail.h"
#include "master/shown_detail_rows.h"
#include "master/ui/piece_detail_view.h"
#include "master/ui/setup_metrics.h"
#include "pieces_ids.h"

namespace kvr::master_ui {

namespace {

std::string ScreenCaptionOf(int type) {
    const kvr::ScreenType* screen = FindScreenType(type);
    return screen != nullptr ? screen->caption : "";
}

}  // namespace

// A type that is unknown, or that has no detail screen, falls back to the teacher's detail screen.
int DetailCommandOf(int countsType) {
    const ScreenType* screen = FindScreenType(countsType);
    return screen != nullptr && screen->detailScreen != kNoScreen ? screen->detailScreen
                                                                  : kPieceDetailOfTeacher;
}

CPieceCountsView::CPieceCountsView(int screenType)
    : PaintedListView(IDD_PIECE_COUNTS, screenType), printer_(screenType) {}

void CPieceCountsView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    // The counters follow the pieces as they are now.
    PreparePieceCounts(ScreenType());
    // Set before LayoutList, which takes the headings and the row total from the type.
    list_.SetScreenType(ScreenType());
    const SetupMetrics m = MeasureSetupFont(hwnd());
    list_.top = m.rowHeight;
    list_.left = 2 * m.charWidth;
    bar_.Attach(Item(IDC_PIECE_LIST_BAR));
    // Back from a detail screen, its entity is at the top with the cursor.
    const int start = PieceCountStartRow(PieceCountRowTotal(ScreenType()));
    list_.firstRow = start;
    list_.currentRow = start;
    LayoutList();
    if (bar_.hwnd() != nullptr) fw::WindowRef(bar_.hwnd()).FocusIfActive();
}

void CPieceCountsView::LayoutList() {
    // Until the scroll bar is attached in OnInitialUpdate there is nothing to lay out against, so
    // an earlier call does nothing.
    if (bar_.hwnd() == nullptr) return;
    RECT client = ClientRect();
    const int rowHeight = MeasureSetupFont(hwnd()).rowHeight;
    app::WithClientCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        list_.Layout(canvas, client.left, client.top, client.right, client.bottom - rowHeight,
                     bar_);
    });
}

bool CPieceCountsView::OnPaint() {
    BringScreenToFront(ScreenType());
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        list_.DrawHeader(canvas);
        list_.DrawRows(canvas);
    });
    return true;
}

void CPieceCountsView::OnListRow(int row) {
    // Recorded before the screens change, so that the detail screen can collect the pieces of this
    // entity when it opens. Row 0 of the list is entity row 1.
    ChoosePieceDetailRow(ScreenType(), row + 1);
    app::ReplaceScreen(hwnd(), DetailCommandOf(ScreenType()));
}

std::string CPieceCountsView::DocumentTitle() const {
    return ScreenCaptionOf(ScreenType());
}

}  // namespace kvr::master_ui
