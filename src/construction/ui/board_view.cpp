/*
 * Window messages and menu commands of a board arrive here, change the shared sheet_ and scroll_,
 * and then reach the derived board through its virtual functions. The class never sets
 * initialised_ itself: until the derived board does, paint, size, mouse and scroll messages do not
 * reach those functions. Whatever alters the sheet's place or layout calls scroll_.Place
 * afterwards, since the bars are placed from the sheet.
 */
#include "construction/ui/board_view.h"

#include <algorithm>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "base/host.h"
#include "construction/front_screen.h"
#include "construction/ui/display_mode_dlg.h"
#include "construction/ui/screen_metrics.h"
#include "construction_ids.h"
#include "display/ui/rule_line_style_dlg.h"
#include "display/ui/sheet_font.h"
#include "framework/window_ops.h"

namespace kvr::ui {

BoardView::BoardView(int templateId, int screenType) : app::CScreenView(templateId, screenType) {
    BindCommands();
}

void BoardView::BindCommands() {
    OnCommandId(ID_BOARD_DISPLAY_MODE, [this] { OnDisplayMode(); });
    OnCommandId(ID_BOARD_RULE_LINES, [this] { OnRuleLines(); });
    // The three font commands share one rule: the board lays itself out again only when the font
    // call returns true.
    OnCommandId(ID_BOARD_FONT_DIALOG, [this] {
        if (ChooseBoardFont(hwnd())) OnBoardFontChanged();
    });
    OnCommandId(ID_BOARD_FONT_LARGER, [this] {
        if (StepBoardFont(hwnd(), true)) OnBoardFontChanged();
    });
    OnCommandId(ID_BOARD_FONT_SMALLER, [this] {
        if (StepBoardFont(hwnd(), false)) OnBoardFontChanged();
    });
}

void BoardView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    sheet_.SetScreen(ScreenType());
    scroll_.Attach(hwnd(), IDC_BOARD_VSCROLL, IDC_BOARD_HSCROLL);
    UseBoardFont(hwnd());
}

// With 8-pixel characters, a client 800 wide and a 17-pixel bar, the width is 800 - 48 - 17 = 735.
// The clamp to 0 keeps a very small window from giving a negative size.
void BoardView::PlaceSheet(int top, int reservedRows, int week) {
    const RECT client = ClientRect();
    const int cw = CharWidth(), lh = RowHeight();
    // The scroll bars keep their room at the right and bottom edges.
    sheet_.Place(
        2 * cw, top,
        std::max(0, static_cast<int>(client.right) - 6 * cw - fw::SystemMetric(SM_CXVSCROLL)),
        std::max(0, static_cast<int>(client.bottom) - reservedRows * lh -
                        fw::SystemMetric(SM_CYHSCROLL)),
        week);
    scroll_.Place(sheet_);
}

POINT BoardView::CellCentre(const BoardCell& cell) const {
    const CanvasRect r = sheet_.CellRect(cell);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool BoardView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [this](Canvas& canvas) {
        if (!initialised_) return;
        BringScreenToFront(ScreenType());
        PaintBoard(canvas);
    });
    return true;
}

bool BoardView::OnSize(UINT type, int width, int height) {
    // Windows sends WM_SIZE while a window is still being created, so the derived LayOut must wait
    // for the opened board.
    if (initialised_) {
        LayOut();
        Invalidate();
    }
    return app::CScreenView::OnSize(type, width, height);
}

bool BoardView::OnMouseButton(UINT message, int x, int y) {
    if (!initialised_) return false;
    switch (message) {
        case WM_LBUTTONDOWN:
            return OnPress(x, y);
        case WM_LBUTTONUP:
            return OnRelease(x, y);
        case WM_LBUTTONDBLCLK:
            return OnDoubleClick(x, y);
        case WM_RBUTTONDOWN:
            return OnRightPress(x, y);
        default:
            return false;
    }
}

bool BoardView::OnHScroll(int code, int position, HWND control) {
    // The first argument picks the bar, false for horizontal and true for vertical. The board
    // hears of it only when OnScroll reports true.
    if (initialised_ && scroll_.OnScroll(false, code, position, control, sheet_)) OnSheetScrolled();
    return true;
}

bool BoardView::OnVScroll(int code, int position, HWND control) {
    if (initialised_ && scroll_.OnScroll(true, code, position, control, sheet_)) OnSheetScrolled();
    return true;
}

// Cancelling leaves the sheet's layout as it was. Nothing is repainted here, so the caller has to
// do that after a true result.
bool BoardView::ChooseDisplayMode(int mode, int skipped) {
    CDisplayModeDlg dialog;
    dialog.SetLayout(sheet_.Layout(), mode, skipped);
    if (dialog.DoModal(hwnd()) != IDOK) return false;
    sheet_.SetLayout(dialog.Result());
    // The grid grows or shrinks with the items shown: its bars follow its edge.
    scroll_.Place(sheet_);
    return true;
}

void BoardView::OnRuleLines() {
    // Declared before the dialog so that it outlives it: the callback holds it by reference while
    // the modal loop runs.
    RuleLineStyles styles(sheet_.Layout());
    CRuleLineStyleDlg dialog(styles, RuleLineMode(), [this, &styles] { ApplyRuleLines(styles); });
    dialog.DoModal(hwnd());
    // Closed either way, the styles stand as the clicks left them.
    if (!ApplyRuleLines(styles))
        CurrentHost().ShowText("テンプレートの書き込みに失敗しました。", "罫線",
                               MessageIcon::kWarning);
}

}  // namespace kvr::ui
