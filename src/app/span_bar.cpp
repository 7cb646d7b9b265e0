/*
 * Draws a coloured tab per span and turns mouse actions on the tabs into span changes. The tabs
 * are laid out afresh for painting, hit tests and tips, so no stored positions can go stale. The
 * hovered tab is tracked in hover_ under mouse capture, and the tip appears or goes as that index
 * changes. A click switches to a span and a double click runs the change dialog; both first
 * require the screens to be closed and end in SpansChanged.
 */
#include "app/span_bar.h"

#include <algorithm>

#include "app/data_set_dialogs.h"
#include "app/kvr_app.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "datasets/span_dates.h"
#include "datasets/span_list_file.h"
#include "datasets/span_select.h"
#include "framework/dc_ops.h"
#include "framework/message_box.h"
#include "framework/offscreen_canvas.h"
#include "framework/top_level_window.h"
#include "framework/window_ops.h"

namespace kvr::app {

namespace {

// Takes 0xRRGGBB, while a COLORREF holds red in its low byte: 0x112233 becomes 0x00332211.
COLORREF Colour(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

bool CSpanBar::Create(HWND parent, int id, const RECT& rect) {
    if (!fw::PaintedView::Create(parent, id, rect)) return false;
    tip_.Create(parent);
    return true;
}

void CSpanBar::OnDestroy() {
    // The tip was created with the bar's parent, not the bar, so it is destroyed here explicitly.
    if (tip_.hwnd() != nullptr) tip_.DestroyWindow();
    fw::PaintedView::OnDestroy();
}

std::vector<SpanTab> CSpanBar::Tabs() const {
    // A bar wider than the main window ends its tabs inside it.
    const RECT main = fw::WindowRef(fw::TopLevelWindow(hwnd())).BoundsOnScreen();
    // The main window's right edge in the bar's own coordinates. With the bar 900 wide and that
    // edge at 804, the tabs get min(900, 800) = 800 pixels.
    const POINT edge = fw::WindowRef(hwnd()).ToClient(POINT{main.right, main.top});
    return LayoutSpanTabs(std::min<int>(ClientRect().right, edge.x - 4), g_schoolYear);
}

int CSpanBar::TabAt(POINT at) const {
    const RECT client = ClientRect();
    // The same 5-pixel margins as in OnDraw, so the strips above and below the boxes hit no tab.
    if (at.y < client.top + 5 || at.y > client.bottom - 5) return -1;
    return SpanTabAt(Tabs(), at.x);
}

void CSpanBar::OnDraw(HDC target, const RECT&) {
    const RECT client = ClientRect();
    const fw::OffscreenCanvas canvas(target, client);
    const fw::DcOps ops(canvas.dc());
    ops.FillSystem(client, COLOR_BTNFACE);
    for (const SpanTab& tab : Tabs()) {
        const RECT box{tab.left, client.top + 5, tab.right, client.bottom - 5};
        if (tab.current) {
            // The white box stays visible as a rim round the colour and marks the current span.
            ops.FillSolid(box, RGB(255, 255, 255));
            ops.FillSolid(RECT{box.left + 3, box.top + 3, box.right - 2, box.bottom - 2},
                          Colour(tab.colour));
        } else {
            ops.FillSolid(box, Colour(tab.colour));
        }
        ops.FrameSolid(box, RGB(0, 0, 0));
    }
}

void CSpanBar::ShowTip(int tab) {
    const std::vector<SpanTab> tabs = Tabs();
    if (tab < 0 || tab >= static_cast<int>(tabs.size())) return;
    const SIZE size = tip_.SetTipText(SpanTipText(tab));
    const RECT client = ClientRect();
    const POINT topLeft = ToScreen(POINT{0, client.top});
    const POINT bottom = ToScreen(POINT{0, client.bottom});
    // Centres the tip on the tab. For a tab from 100 to 200, a tip 60 wide and a bar starting at
    // screen x 10, x is 10 + (300 - 60) / 2 = 130.
    int x = topLeft.x + (tabs[tab].left + tabs[tab].right - size.cx) / 2;
    int y = topLeft.y - 5 - size.cy;
    // Without room above the bar the tip goes below it.
    if (y < 0) y = bottom.y + 5;
    const int screenRight = fw::SystemMetric(SM_CXSCREEN);
    if (x < 0) x = 0;
    if (x + size.cx > screenRight) x = screenRight - size.cx;
    tip_.ShowAt(x, y);
}

void CSpanBar::HideTip() {
    fw::WindowRef(tip_.hwnd()).Hide();
}

void CSpanBar::OnMouseMove(POINT at, UINT) {
    const int tab = TabAt(at);
    // Moves within one tab stop here, so the tip is not measured and placed again each time.
    if (tab == hover_) return;
    if (tab >= 0) {
        ShowTip(tab);
        // Capture keeps the moves coming after the pointer has left the bar; without it the tip
        // would stay up.
        if (!HasCapture()) CaptureMouse();
        hover_ = tab;
    } else {
        HideTip();
        hover_ = -1;
        ReleaseMouse();
    }
}

void CSpanBar::OnCaptureLost() {
    HideTip();
    hover_ = -1;
}

bool CSpanBar::ScreensClosed(UINT icon) const {
    CKvrv8App* app = CKvrv8App::Instance();
    // Without an application object no screen counts as open.
    if (app == nullptr || app->IsAnyScreenOpen() == 0) return true;
    fw::MessageBoxSjis(hwnd(), "期間を変更する場合は、すべての画面を閉じてください。", "期間変更",
                       MB_OK | icon);
    return false;
}

void CSpanBar::SpansChanged() {
    if (g_spanTitleChanged != nullptr) g_spanTitleChanged();
    Invalidate();
}

void CSpanBar::OnButtonDown(Button button, POINT at) {
    if (button != Button::kLeft) return;
    const int tab = TabAt(at);
    const std::vector<SpanTab> tabs = Tabs();
    if (tab < 0 || tabs[tab].current) return;
    HideTip();
    if (!ScreensClosed(MB_ICONINFORMATION)) return;
    if (fw::MessageBoxSjis(hwnd(), "実施期間を変更しますか", "期間", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    if (SwitchSpan(tab) == 0) return;
    SpansChanged();
}

void CSpanBar::OnDoubleClick(Button button, POINT at) {
    if (button != Button::kLeft) return;
    const int tab = TabAt(at);
    if (tab < 0) return;
    HideTip();
    if (!ScreensClosed(MB_ICONSTOP)) return;
    // An empty slot or an answer of 0 means nothing changed, so the list file is not written.
    if (!DataSetDialogs().changeSpan || DataSetDialogs().changeSpan(tab, hwnd()) == 0) return;
    WriteSpanListFile(JoinFolder(SpanFolderPath(g_spanList), kSpanListFileName));
    SpansChanged();
}

}  // namespace kvr::app
