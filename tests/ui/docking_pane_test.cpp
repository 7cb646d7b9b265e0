// The docking pane that holds the navigation pane, driven by the mouse and
// the main toolbar: its close box and the toolbar's button hide and show it,
// its sizing edge changes its width, and it floats and docks back, each time
// with the frame's MDI client taking the width the pane leaves.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "frame_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using DockingPane = FrameTest;
using app::CDockPaneBar;

// A window's rectangle in its parent's client coordinates (the frame's, for
// the docked pane and the MDI client).
RECT InParent(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int Width(const RECT& rect) {
    return rect.right - rect.left;
}

int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

RECT ClientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

::testing::AssertionResult SameRect(const RECT& a, const RECT& b) {
    if (EqualRect(&a, &b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.left << ", " << a.top << ", " << a.right << ", " << a.bottom << ") vs ("
           << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << ")";
}

// Posted, as the mouse would send them: the pane follows the mouse with
// capture until the release arrives in its queue.
void DragInPane(HWND pane, POINT from, int dx) {
    PostMessageW(pane, WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
    PostMessageW(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    PostMessageW(pane, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x + dx / 2, from.y));
    PostMessageW(pane, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x + dx, from.y));
    PostMessageW(pane, WM_LBUTTONUP, 0, MAKELPARAM(from.x + dx, from.y));
    DrainMessages();
}

POINT Centre(const RECT& rect) {
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The navigation pane's dialog is 230 x 300; docked, the pane adds its
// sizing edge and border to that width.
constexpr int kDialogWidth = 230;
constexpr int kDialogHeight = 300;
constexpr int kStartWidth = kDialogWidth + 9;

// The pane docked at the frame's left below the bars, width wide and as tall
// as the dock, the dialog filling it below the gripper and inside the sizing
// edge and border, and the MDI client taking the rest.
::testing::AssertionResult DockedAtLeft(app::CMainFrame& frame, int width) {
    CDockPaneBar& bar = frame.NavigationBar();
    HWND pane = bar.hwnd();
    if (!IsWindowVisible(pane) || !bar.IsDocked() || GetParent(pane) != frame.hwnd() ||
        (GetWindowLongPtrW(pane, GWL_STYLE) & WS_CHILD) == 0)
        return ::testing::AssertionFailure() << "the pane is not shown docked in the frame";
    const RECT frameClient = ClientRect(frame.hwnd());
    const RECT client = InParent(frame.Client());
    const RECT toolBar = InParent(frame.MainToolBar()->hwnd());
    const RECT paneRect = InParent(pane);
    const RECT expectedPane{0, client.top, width, frameClient.bottom};
    if (client.top < toolBar.bottom || !EqualRect(&paneRect, &expectedPane))
        return ::testing::AssertionFailure()
               << "pane " << SameRect(paneRect, expectedPane).message();
    const RECT expectedClient{width, client.top, frameClient.right, frameClient.bottom};
    if (!EqualRect(&client, &expectedClient))
        return ::testing::AssertionFailure()
               << "MDI client " << SameRect(client, expectedClient).message();
    const RECT dialog = InParent(frame.NavigationPane().hwnd());
    const RECT expectedDialog{0, CDockPaneBar::kGripperHeight,
                              width - CDockPaneBar::kSizingEdge - CDockPaneBar::kBorder,
                              Height(paneRect) - CDockPaneBar::kBorder};
    if (!EqualRect(&dialog, &expectedDialog))
        return ::testing::AssertionFailure()
               << "dialog " << SameRect(dialog, expectedDialog).message();
    return ::testing::AssertionSuccess();
}

// The MDI client alone across the frame's client area below the bars.
::testing::AssertionResult ClientTakesTheWholeWidth(app::CMainFrame& frame) {
    const RECT frameClient = ClientRect(frame.hwnd());
    const RECT client = InParent(frame.Client());
    const RECT expected{0, client.top, frameClient.right, frameClient.bottom};
    if (EqualRect(&client, &expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "MDI client " << SameRect(client, expected).message();
}

bool NavigationButtonChecked(app::CMainFrame& frame) {
    return frame.MainToolBar()->IsButtonChecked(ID_VIEW_NAVIGATION_BAR);
}

TEST_F(DockingPane, StartsDockedLeftAsWideAsItsDialogWithTheButtonPressed) {
    EXPECT_TRUE(DockedAtLeft(*frame, kStartWidth));
    EXPECT_TRUE(NavigationButtonChecked(*frame));
    const SIZE floating = frame->NavigationBar().FloatingSize();
    EXPECT_EQ(floating.cx, kDialogWidth);
    EXPECT_EQ(floating.cy, kDialogHeight);
}

TEST_F(DockingPane, HiddenByTheCloseBoxOrTheButtonAndShownDockedByTheButton) {
    struct Case {
        const char* name;
        bool byCloseBox;
    };
    for (const Case& c : {Case{"close box", true}, Case{"toolbar button", false}}) {
        SCOPED_TRACE(c.name);
        CDockPaneBar& bar = frame->NavigationBar();
        ASSERT_TRUE(DockedAtLeft(*frame, kStartWidth));
        if (c.byCloseBox) {
            Click(bar.hwnd(), Centre(bar.CloseBoxRect()).x, Centre(bar.CloseBoxRect()).y);
            // The frame hears of it by a posted message.
            DrainMessages();
        } else {
            Command(ID_VIEW_NAVIGATION_BAR);
        }
        EXPECT_FALSE(IsWindowVisible(bar.hwnd()));
        EXPECT_FALSE(frame->IsNavigationBarShown());
        EXPECT_FALSE(NavigationButtonChecked(*frame));
        EXPECT_TRUE(ClientTakesTheWholeWidth(*frame));
        Idle();
        EXPECT_FALSE(NavigationButtonChecked(*frame));

        Command(ID_VIEW_NAVIGATION_BAR);
        EXPECT_TRUE(frame->IsNavigationBarShown());
        EXPECT_TRUE(NavigationButtonChecked(*frame));
        EXPECT_TRUE(DockedAtLeft(*frame, kStartWidth));
        Idle();
        EXPECT_TRUE(NavigationButtonChecked(*frame));
    }
}

TEST_F(DockingPane, TheSizingEdgeDraggedChangesTheWidthByTheMouseMovementDownTo32) {
    struct Case {
        int pressFromRight;  // where on the edge, from the pane's right side
        int dx;
        int width;  // the width after the drag from the starting width
    };
    for (const Case& c : {
             Case{3, 0, kStartWidth},
             Case{1, 0, kStartWidth},
             Case{6, 0, kStartWidth},
             Case{3, 60, kStartWidth + 60},
             Case{1, 60, kStartWidth + 60},
             Case{6, 60, kStartWidth + 60},
             Case{3, -100, kStartWidth - 100},
             Case{6, -100, kStartWidth - 100},
             Case{3, -(kStartWidth - 32), 32},
             Case{3, -(kStartWidth - 31), 32},
             Case{1, -2 * kStartWidth, 32},
         }) {
        SCOPED_TRACE(::testing::Message() << "press " << c.pressFromRight << " from the right, "
                                          << "moved " << c.dx);
        CDockPaneBar& bar = frame->NavigationBar();
        // Each case starts from the width the pane was made with.
        DragInPane(bar.hwnd(), {Width(ClientRect(bar.hwnd())) - 3, 100},
                   kStartWidth - Width(ClientRect(bar.hwnd())));
        ASSERT_TRUE(DockedAtLeft(*frame, kStartWidth));

        const RECT edge = bar.SizingEdgeRect();
        ASSERT_EQ(edge.right, kStartWidth);
        ASSERT_EQ(Width(edge), CDockPaneBar::kSizingEdge);
        DragInPane(bar.hwnd(), {kStartWidth - c.pressFromRight, 150}, c.dx);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(bar.DockedWidth(), c.width);
        EXPECT_TRUE(DockedAtLeft(*frame, c.width));
    }
}

TEST_F(DockingPane, FloatsByItsButtonOrAGripperDoubleClickAndDocksBackAsItWas) {
    struct Case {
        const char* name;
        bool doubleClick;
    };
    for (const Case& c : {Case{"float button", false}, Case{"gripper double click", true}}) {
        SCOPED_TRACE(c.name);
        CDockPaneBar& bar = frame->NavigationBar();
        HWND pane = bar.hwnd();
        // A width of the user's own, to be found again after docking back.
        DragInPane(pane, {Width(ClientRect(pane)) - 3, 100},
                   kStartWidth + 40 - Width(ClientRect(pane)));
        ASSERT_TRUE(DockedAtLeft(*frame, kStartWidth + 40));
        RECT docked{};
        GetWindowRect(pane, &docked);
        const int id = GetDlgCtrlID(pane);

        if (c.doubleClick) {
            DoubleClick(pane, 10, CDockPaneBar::kGripperHeight / 2);
        } else {
            Click(pane, Centre(bar.FloatButtonRect()).x, Centre(bar.FloatButtonRect()).y);
        }
        DrainMessages();
        EXPECT_FALSE(bar.IsDocked());
        EXPECT_TRUE(IsWindowVisible(pane));
        const LONG_PTR style = GetWindowLongPtrW(pane, GWL_STYLE);
        EXPECT_EQ(style & WS_CHILD, 0);
        EXPECT_NE(style & WS_CAPTION, 0);
        EXPECT_NE(style & WS_THICKFRAME, 0);
        EXPECT_EQ(GetAncestor(pane, GA_PARENT), GetDesktopWindow());
        EXPECT_EQ(GetWindow(pane, GW_OWNER), frame->hwnd());
        EXPECT_EQ(GetText(pane), "Kavelo");
        // No menu bar: the id it has docked is not to be read as a menu
        // handle, which would match some menu of the process now and then.
        EXPECT_EQ(GetMenu(pane), nullptr);
        const RECT client = ClientRect(pane);
        EXPECT_EQ(Width(client), kDialogWidth);
        EXPECT_EQ(Height(client), kDialogHeight);
        EXPECT_TRUE(SameRect(InParent(frame->NavigationPane().hwnd()), client));
        EXPECT_TRUE(ClientTakesTheWholeWidth(*frame));
        EXPECT_TRUE(frame->IsNavigationBarShown());

        // Resized by its frame, the dialog follows.
        RECT outer{};
        GetWindowRect(pane, &outer);
        SetWindowPos(pane, nullptr, 0, 0, Width(outer) + 50, Height(outer) + 30,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(Width(ClientRect(pane)), kDialogWidth + 50);
        EXPECT_TRUE(SameRect(InParent(frame->NavigationPane().hwnd()), ClientRect(pane)));
        // The sizing loop offers the system's smallest window as the limit;
        // the pane must not lower it.
        MINMAXINFO limits{};
        limits.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
        SendMessageW(pane, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        EXPECT_GE(limits.ptMinTrackSize.x, GetSystemMetrics(SM_CXMINTRACK));
        EXPECT_GE(limits.ptMinTrackSize.y, GetSystemMetrics(SM_CYMINTRACK));

        // A double click on its caption docks it back.
        PostMessageW(pane, WM_NCLBUTTONDBLCLK, HTCAPTION,
                     MAKELPARAM(outer.left + 30, outer.top + 5));
        DrainMessages();
        EXPECT_TRUE(DockedAtLeft(*frame, kStartWidth + 40));
        RECT again{};
        GetWindowRect(pane, &again);
        EXPECT_TRUE(SameRect(again, docked));
        EXPECT_EQ(GetWindowLongPtrW(pane, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
        EXPECT_EQ(GetDlgCtrlID(pane), id);
        EXPECT_TRUE(NavigationButtonChecked(*frame));
    }
}

TEST_F(DockingPane, ClosingTheFloatingPaneReleasesTheButtonWhichDocksItAgain) {
    CDockPaneBar& bar = frame->NavigationBar();
    HWND pane = bar.hwnd();
    Click(pane, Centre(bar.FloatButtonRect()).x, Centre(bar.FloatButtonRect()).y);
    ASSERT_FALSE(bar.IsDocked());

    // The caption's close box, as the system menu sends it.
    PostMessageW(pane, WM_SYSCOMMAND, SC_CLOSE, 0);
    DrainMessages();
    EXPECT_TRUE(IsWindow(pane));
    EXPECT_FALSE(IsWindowVisible(pane));
    EXPECT_FALSE(frame->IsNavigationBarShown());
    EXPECT_FALSE(NavigationButtonChecked(*frame));
    EXPECT_TRUE(ClientTakesTheWholeWidth(*frame));

    Command(ID_VIEW_NAVIGATION_BAR);
    EXPECT_TRUE(bar.IsDocked());
    EXPECT_TRUE(DockedAtLeft(*frame, kStartWidth));
    EXPECT_TRUE(NavigationButtonChecked(*frame));
}

}  // namespace
}  // namespace kvr::uitest
