#include "construction/ui/sheet_board_view.h"

#include "base/paint_globals.h"
#include "construction/board_closing.h"
#include "construction/ui/console_return.h"
#include "construction/ui/screen_metrics.h"
#include "data/settings.h"
#include "data/tables.h"
#include "display/ui/sheet_font.h"

namespace kvr::ui {

CSheetBoardView::CSheetBoardView(int formId, int screenType, SheetLayoutRec& sharedLayout,
                                 int displayMode)
    : BoardView(formId, screenType), shared_(sharedLayout), displayMode_(displayMode) {}

void CSheetBoardView::OnInitialUpdate() {
    BoardView::OnInitialUpdate();
    // The first board of its kind starts from the default all-classes
    // layout; later ones take the layout as the last one left it.
    if (shared_.mm == 0) {
        sheet_.SetKind(kSheetAllClasses);
        shared_ = sheet_.Layout();
    } else {
        sheet_.SetKind(kSheetAllClasses);
        sheet_.Layout() = shared_;
    }
    week_ = g_weekMode == 1 ? 2 : InitialWeek();
    initialised_ = true;
    LayOut();
}

void CSheetBoardView::LayOut() {
    if (!initialised_) return;
    PlaceSheet(RowHeight(), 3, week_);
    shared_ = sheet_.Layout();
    AfterLayOut();
}

void CSheetBoardView::Refresh() {
    LayOut();
    Invalidate();
    UpdateNow();
}

void CSheetBoardView::PaintBoard(Canvas& canvas) {
    sheet_.Paint(canvas, week_, 0);
}

bool CSheetBoardView::OnPress(int x, int y) {
    BoardCell cell;
    if (sheet_.HitTest(x, y, &cell) && cell.row >= 1 && cell.row <= g_classCount) OnCellClick(cell);
    return true;
}

void CSheetBoardView::OnSheetScrolled() {
    shared_ = sheet_.Layout();
    Invalidate();
}

void CSheetBoardView::OnDisplayMode() {
    if (ChooseDisplayMode(displayMode_, 2)) Refresh();
}

bool CSheetBoardView::ApplyRuleLines(const RuleLineStyles& styles) {
    styles.CopyTo(sheet_.Layout());
    shared_ = sheet_.Layout();
    Invalidate();
    UpdateNow();
    // The boards of the kind keep their layout in memory: nothing to write.
    return true;
}

void CSheetBoardView::OnDestroy() {
    // The other screens draw with the standard display font again.
    RestoreStandardDisplayFont(hwnd());
    // A failed write of the working timetable has been told and leaves it
    // marked changed; closing goes on all the same, so that the console
    // comes back and the frame learns the board is gone.
    if (initialised_) {
        SaveWorkTimetableOnClose();
        ReturnToConsoleWhenGone(*this);
    }
    initialised_ = false;
    BoardView::OnDestroy();
}

}  // namespace kvr::ui
