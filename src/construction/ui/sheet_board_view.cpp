#include "construction/ui/sheet_board_view.h"

#include <algorithm>

#include "app/display_fonts.h"
#include "app/screen_opener.h"
#include "base/paint_globals.h"
#include "construction/board_closing.h"
#include "construction/front_screen.h"
#include "display/ui/sheet_font.h"
#include "construction/ui/console_return.h"
#include "construction/ui/display_mode_dlg.h"
#include "display/ui/rule_line_style_dlg.h"
#include "construction/ui/screen_metrics.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/window_ops.h"

namespace kvr::ui {

CSheetBoardView::CSheetBoardView(int formId, int screenType, SheetLayoutRec& sharedLayout,
                                 int displayMode)
    : app::CScreenView(formId, screenType), shared_(sharedLayout), displayMode_(displayMode) {
    BindCommands();
}

void CSheetBoardView::BindCommands() {
    OnCommandId(ID_BOARD_DISPLAY_MODE, [this] { OnDisplayMode(); });
    OnCommandId(ID_BOARD_RULE_LINES, [this] { OnRuleLines(); });
    OnCommandId(ID_BOARD_FONT_DIALOG, [this] {
        if (ChooseBoardFont(hwnd())) Refresh();
    });
    OnCommandId(ID_BOARD_FONT_LARGER, [this] {
        if (StepBoardFont(hwnd(), true)) Refresh();
    });
    OnCommandId(ID_BOARD_FONT_SMALLER, [this] {
        if (StepBoardFont(hwnd(), false)) Refresh();
    });
}

void CSheetBoardView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    sheet_.SetScreen(ScreenType());
    scroll_.Attach(hwnd(), IDC_BOARD_VSCROLL, IDC_BOARD_HSCROLL);
    UseBoardFont(hwnd());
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
    const RECT client = ClientRect();
    const int cw = CharWidth(), lh = RowHeight();
    // The scroll bars keep their room at the right and bottom edges.
    sheet_.Place(
        2 * cw, lh,
        std::max(0, static_cast<int>(client.right) - 6 * cw - fw::SystemMetric(SM_CXVSCROLL)),
        std::max(0, static_cast<int>(client.bottom) - 3 * lh - fw::SystemMetric(SM_CYHSCROLL)),
        week_);
    shared_ = sheet_.Layout();
    scroll_.Place(sheet_);
    AfterLayOut();
}

void CSheetBoardView::Refresh() {
    LayOut();
    Invalidate();
    UpdateNow();
}

POINT CSheetBoardView::CellCentre(const BoardCell& cell) const {
    const CanvasRect r = sheet_.CellRect(cell);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool CSheetBoardView::OnPaint() {
    fw::PaintDC dc(hwnd());
    if (!initialised_) return true;
    BringScreenToFront(ScreenType());
    fw::SelectGuard font(dc.get(), app::g_displayFont);
    fw::DcOps(dc.get()).SetTransparent();
    fw::GdiCanvas canvas(dc.get());
    sheet_.Paint(canvas, week_, 0);
    return true;
}

bool CSheetBoardView::OnSize(UINT type, int width, int height) {
    LayOut();
    if (initialised_) Invalidate();
    return app::CScreenView::OnSize(type, width, height);
}

bool CSheetBoardView::OnMouseButton(UINT message, int x, int y) {
    if (!initialised_ || message != WM_LBUTTONDOWN) return false;
    BoardCell cell;
    if (sheet_.HitTest(x, y, &cell) && cell.row >= 1 && cell.row <= g_classCount) OnCellClick(cell);
    return true;
}

bool CSheetBoardView::OnHScroll(int code, int position, HWND control) {
    Scroll(false, code, position, control);
    return true;
}

bool CSheetBoardView::OnVScroll(int code, int position, HWND control) {
    Scroll(true, code, position, control);
    return true;
}

void CSheetBoardView::Scroll(bool vertical, int code, int position, HWND control) {
    if (!initialised_ || !scroll_.OnScroll(vertical, code, position, control, sheet_)) return;
    shared_ = sheet_.Layout();
    Invalidate();
}

// The rule-line dialog's own messages, which no typed hook knows.
bool CSheetBoardView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_USER_SHEET_RULES_CHANGED:
        case WM_USER_ENTITY_RULES_CHANGED:
            if (ruleStyles_ != nullptr) ApplyRuleLines(*ruleStyles_);
            result = 0;
            return true;
        default:
            break;
    }
    return app::CScreenView::OnMessage(message, wParam, lParam, result);
}

void CSheetBoardView::OnDisplayMode() {
    CDisplayModeDlg dialog;
    dialog.SetLayout(sheet_.Layout(), displayMode_, 2);
    if (dialog.DoModal(hwnd()) != IDOK) return;
    sheet_.SetLayout(dialog.Result());
    Refresh();
}

void CSheetBoardView::OnRuleLines() {
    RuleLineStyles styles(sheet_.Layout());
    ruleStyles_ = &styles;
    CRuleLineStyleDlg dialog(hwnd(), styles, 0);
    dialog.DoModal(hwnd());
    ruleStyles_ = nullptr;
    // Closed either way, the styles stand as the clicks left them.
    ApplyRuleLines(styles);
}

void CSheetBoardView::ApplyRuleLines(const RuleLineStyles& styles) {
    styles.CopyTo(sheet_.Layout());
    shared_ = sheet_.Layout();
    Invalidate();
    UpdateNow();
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
    app::CScreenView::OnDestroy();
}

}  // namespace kvr::ui
