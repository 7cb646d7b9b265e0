// The two progress windows: the self-drawn bar's colours at the steps where
// they change, keys that must not end a run, and the owner's enabled state.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "app/display_fonts.h"
#include "app/file_progress_dlg.h"
#include "app/progress_dlg.h"
#include "app/set_cursor.h"
#include "base/progress_meter.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using app::CFileProgressDlg;
using app::CProgressDlg;

// The solid fill colour of the bar, compared for exact equality with pixels read back, so a
// dithered or blended shade would not count.
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Each test declares its Owner before the dialog. C++ destroys locals in reverse order, so the
// dialog goes first and its window is not torn down along with its owner.
class Owner {
  public:
    Owner() {
        window_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // The font name and size are globals that have to be set before InitDisplayFonts runs.
        // TextWidth later measures with the resulting g_displayFont, so it needs a live Owner.
        app::g_displayFontName = "ＭＳ ゴシック";
        app::g_displayFontSize = 10;
        app::InitDisplayFonts(window_);
    }
    ~Owner() { DestroyWindow(window_); }
    HWND get() const { return window_; }

  private:
    HWND window_;
};

// Measures with the display font rather than the DC's default one. The old font is selected back
// before the DC is released.
int TextWidth(HWND window, const char* text) {
    HDC dc = GetDC(window);
    HGDIOBJ previous = SelectObject(dc, app::g_displayFont);
    SIZE size{};
    const std::wstring wide = fw::ToWide(text);
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return size.cx;
}

// Pixels of colour within columns [x0, x1) of the bar's rows.
int CountInBar(HWND window, const FileProgressGeometry& g, int x0, int x1, COLORREF colour) {
    // Both ranges are half-open. If x0 is not below x1 the result is 0, which fails a check for
    // "more than none" but passes a check for "none".
    const CanvasRect bar = g.EmptyRect();
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = bar.top; y < bar.bottom; ++y)
            if (ClientPixel(window, x, y) == colour) ++n;
    return n;
}

// The digits start at the middle of the bar, so their colour depends on whether the fill has
// passed that point. Exactly half still gives blue digits: with a bar 200 wide, 10 of 20 ends the
// fill at 100, where the text begins, while 11 of 20 ends it at 110, under the first digits.
TEST(FileProgress, PercentageColourChangesPastHalfway) {
    struct Case {
        int total, done;
        bool whiteText;
    } cases[] = {{13, 6, false}, {13, 7, true}, {20, 10, false}, {20, 11, true}};
    for (const Case& c : cases) {
        Owner owner;
        CFileProgressDlg dialog(owner.get());
        dialog.SetPhase(1);
        dialog.SetTotal(c.total);
        ASSERT_TRUE(dialog.Create());
        DrainThroughFramework();
        // SendMessageW returns only after the step is handled, and the pixels are read without
        // pumping messages again, so the handler itself must have drawn the new state.
        SendMessageW(dialog.hwnd(), WM_USER_PROGRESS_STEP, static_cast<WPARAM>(c.done), 0);
        const FileProgressGeometry g = dialog.Geometry();
        const CanvasRect bar = g.EmptyRect();
        // Multiplying before dividing keeps the integer result exact to a pixel: 7 of 13 on a
        // width of 200 gives 1400 / 13 = 107.
        const int blueEnd = bar.left + c.done * (bar.right - bar.left) / c.total;
        const int textX = bar.left + (bar.right - bar.left) / 2;
        // "100%" is the longest text possible, so this span also covers the shorter percentages.
        const int textEnd = textX + TextWidth(dialog.hwnd(), "100%");
        // The digits share their colour with the opposite part of the bar, so each branch counts
        // only on the side where that colour can come from text alone. The blue search skips one
        // column at the edge of the fill.
        if (c.whiteText) {
            // white digits on the blue part
            EXPECT_GT(CountInBar(dialog.hwnd(), g, textX, std::min(blueEnd, textEnd), kWhite), 0)
                << c.done << "/" << c.total;
        } else {
            // blue digits on the white part
            EXPECT_GT(CountInBar(dialog.hwnd(), g, std::max(blueEnd + 1, textX), textEnd, kBlue), 0)
                << c.done << "/" << c.total;
        }
        // left of the text the bar is blue up to the step, white after it
        EXPECT_EQ(ClientPixel(dialog.hwnd(), bar.left + 1, bar.bottom - 2), kBlue);
        EXPECT_EQ(ClientPixel(dialog.hwnd(), bar.right - 2, bar.bottom - 2), kWhite);
        // The black frame lies just outside EmptyRect, so the fill must not spread over it.
        EXPECT_EQ(ClientPixel(dialog.hwnd(), bar.left - 1, bar.top - 1), RGB(0, 0, 0));
    }
}

TEST(FileProgress, FullBarIsAllBlueAndARepaintKeepsIt) {
    Owner owner;
    CFileProgressDlg dialog(owner.get());
    dialog.SetPhase(3);
    dialog.SetTotal(20);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(GetText(GetDlgItem(dialog.hwnd(), 109)), "時間割ファイル読み込み中");
    DrainThroughFramework();
    SendMessageW(dialog.hwnd(), WM_USER_PROGRESS_STEP, 20, 0);
    const FileProgressGeometry g = dialog.Geometry();
    const CanvasRect bar = g.EmptyRect();
    const int textX = bar.left + (bar.right - bar.left) / 2;
    // Counting stops at the middle because the digits beyond it are white on a full bar.
    EXPECT_EQ(CountInBar(dialog.hwnd(), g, bar.left, textX, kWhite), 0);
    EXPECT_EQ(ClientPixel(dialog.hwnd(), bar.right - 1, bar.bottom - 1), kBlue);

    // Erases and paints before returning, so the blue found afterwards has to come from the
    // progress the dialog remembers, not from pixels left by the step.
    RedrawWindow(dialog.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    DrainThroughFramework();
    EXPECT_EQ(ClientPixel(dialog.hwnd(), bar.left + 1, bar.bottom - 2), kBlue);
    EXPECT_EQ(ClientPixel(dialog.hwnd(), bar.right - 1, bar.bottom - 1), kBlue);
    SaveWindowPng(dialog.hwnd(), "file_progress.png");
}

TEST(FileProgress, ShowsThePenOverItsClientAreaOnly) {
    Owner owner;
    CFileProgressDlg dialog(owner.get());
    ASSERT_TRUE(dialog.Create());
    // WM_SETCURSOR carries the hit-test code in the low word of lParam and the mouse message in
    // the high word.
    const auto setCursor = [&](UINT hitTest) {
        return SendMessageW(dialog.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog.hwnd()),
                            MAKELPARAM(hitTest, WM_MOUSEMOVE));
    };
    EXPECT_EQ(setCursor(HTCLIENT), TRUE);
    // Stops the test here, since a null pen would equal a null GetCursor() and the next check
    // would prove nothing.
    ASSERT_NE(app::g_penCursor, nullptr) << "the pen comes from the program's resources";
    EXPECT_EQ(GetCursor(), app::g_penCursor);
    // Puts the arrow back first; otherwise the pen set by the client-area call would still be
    // current.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    setCursor(HTCAPTION);
    EXPECT_NE(GetCursor(), app::g_penCursor);
}

TEST(FileProgress, KeysDoNotCloseIt) {
    Owner owner;
    CFileProgressDlg dialog(owner.get());
    dialog.SetTotal(16);
    ASSERT_TRUE(dialog.Create());
    // Dialog keyboard handling turns Esc into IDCANCEL and Enter into IDOK, so both keys have to
    // pass through the message loop to be a real trial.
    PostKey(dialog.hwnd(), VK_ESCAPE);
    PostKey(dialog.hwnd(), VK_RETURN);
    DrainThroughFramework();
    EXPECT_TRUE(IsWindowVisible(dialog.hwnd()));
}

TEST(Progress, PercentageTextFollowsThePosition) {
    Owner owner;
    CProgressDlg dialog;
    ASSERT_EQ(dialog.Create(owner.get()), 1);
    HWND percent = GetDlgItem(dialog.hwnd(), 1004);
    EXPECT_EQ(GetText(dialog.hwnd()), "しばらくお待ちください");
    struct Case {
        int position;
        const char* text;
    } cases[] = {{37, "37%"}, {100, "100%"}, {0, "0%"}};
    // The positions also go backwards, from 100 to 0, so the text must follow the current value
    // and not just grow.
    for (const Case& c : cases) {
        dialog.SetPos(c.position);
        EXPECT_EQ(GetText(percent), c.text);
        EXPECT_EQ(SendMessageW(GetDlgItem(dialog.hwnd(), 1003), PBM_GETPOS, 0, 0), c.position);
    }
    // The percentage is relative to the range: 15 in 10..20 is (15 - 10) / 10 = 50%. SetPos
    // returns the previous position, here the 0 left by the loop, although it lies below the new
    // range.
    dialog.SetRange(10, 20);
    EXPECT_EQ(dialog.SetPos(15), 0);
    EXPECT_EQ(GetText(percent), "50%");
    // StepIt also returns the position before the move. The 60% that follows means position 16, a
    // step of one.
    EXPECT_EQ(dialog.StepIt(), 15);
    EXPECT_EQ(GetText(percent), "60%");
    dialog.SetStatus("科目を書き出しています");
    EXPECT_EQ(GetText(GetDlgItem(dialog.hwnd(), 1005)), "科目を書き出しています");
    DrainThroughFramework();
    SaveWindowPng(dialog.hwnd(), "progress.png");
}

TEST(Progress, EscDoesNothing) {
    Owner owner;
    CProgressDlg dialog;
    ASSERT_EQ(dialog.Create(owner.get()), 1);
    // Esc is tried on a child control as well as on the dialog, as a key message goes to whichever
    // window has the focus.
    PostKey(GetDlgItem(dialog.hwnd(), 1003), VK_ESCAPE);
    PostKey(dialog.hwnd(), VK_ESCAPE);
    DrainThroughFramework();
    EXPECT_TRUE(IsWindowVisible(dialog.hwnd()));
}

// Create disables the owner in both rounds, and the end of the dialog restores the state found
// before it. An owner that was already disabled must not come back enabled.
TEST(Progress, OwnerIsEnabledAfterwardsUnlessItWasDisabledBefore) {
    for (bool enabledBefore : {true, false}) {
        Owner owner;
        EnableWindow(owner.get(), enabledBefore);
        {
            CProgressDlg dialog(0);
            ASSERT_EQ(dialog.Create(owner.get()), 1);
            EXPECT_FALSE(IsWindowEnabled(owner.get()));
            dialog.StepIt();
        }  // destroyed with the object
        EXPECT_EQ(IsWindowEnabled(owner.get()) != FALSE, enabledBefore);
    }
    Owner owner;
    CProgressDlg dialog;
    ASSERT_EQ(dialog.Create(owner.get()), 1);
    // The handle is copied before the explicit DestroyWindow, so that IsWindow is asked about the
    // old window whatever the dialog object then holds. The owner must be enabled at once, without
    // waiting for the destructor.
    HWND window = dialog.hwnd();
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(IsWindowEnabled(owner.get()));
}

}  // namespace
}  // namespace kvr::uitest
