// The frame with screens in it: the caption names the maximised screen the
// user works in, however it became the active one, and a screen's form is
// painted over its whole window from the start.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "data/span_list.h"
#include "data/span_sync.h"
#include "frame_fixture.h"
#include "framework/message_pump.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using FrameCaption = FrameTest;

std::string Named(const std::string& screen) {
    return app::FrameCaption() + " - [" + screen + "]";
}

TEST_F(FrameCaption, NamesTheActiveMaximisedScreenHoweverItBecameActive) {
    HWND main = frame->hwnd();
    EXPECT_EQ(GetText(main), app::FrameCaption());

    Command(32777);  // opened maximised
    ASSERT_TRUE(IsZoomed(Active()->hwnd()));
    EXPECT_EQ(GetText(main), Named("先生情報設定"));
    HWND teacher = Active()->hwnd();

    Command(32790);  // a second screen opened over it
    EXPECT_EQ(GetText(main), Named("全クラス時間割"));
    HWND allClasses = Active()->hwnd();

    // The window list's next screen, as Ctrl+F6 does it.
    SendMessageW(frame->Client(), WM_MDINEXT, reinterpret_cast<WPARAM>(allClasses), 0);
    EXPECT_EQ(Active()->hwnd(), teacher);
    EXPECT_EQ(GetText(main), Named("先生情報設定"));

    // A reusable screen asked for again comes to the front.
    Command(32790);
    EXPECT_EQ(Active()->hwnd(), allClasses);
    EXPECT_EQ(GetText(main), Named("全クラス時間割"));

    // A click into another screen's window.
    SendMessageW(teacher, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(main),
                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    SendMessageW(frame->Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(teacher), 0);
    EXPECT_EQ(GetText(main), Named("先生情報設定"));

    // Closing the active screen leaves the other one named.
    SendMessageW(teacher, WM_CLOSE, 0, 0);
    ASSERT_FALSE(IsWindow(teacher));
    EXPECT_EQ(GetText(main), Named("全クラス時間割"));

    // A restored screen is named in its own caption only.
    SendMessageW(frame->Client(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(allClasses), 0);
    EXPECT_EQ(GetText(main), app::FrameCaption());
    SendMessageW(frame->Client(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(allClasses), 0);
    EXPECT_EQ(GetText(main), Named("全クラス時間割"));

    // The last screen closed: the frame's own caption again.
    SendMessageW(allClasses, WM_CLOSE, 0, 0);
    EXPECT_EQ(GetText(main), app::FrameCaption());
}

TEST_F(FrameCaption, ANewSpanInTheFramesCaptionKeepsTheScreenNamed) {
    Command(32777);
    const std::string span = "Kavelo高等学校 Ver.10 (04/01-07/31)";
    frame->SetText(span);
    EXPECT_EQ(GetText(frame->hwnd()), span + " - [先生情報設定]");
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(GetText(frame->hwnd()), span);
}

TEST_F(FrameCaption, TheFrameNamesTheCurrentSpan) {
    SpanNode year{}, autumn{};
    std::memcpy(year.start, "0401", 4);
    std::memcpy(year.end, "0331", 4);
    std::memcpy(autumn.start, "0901", 4);
    std::memcpy(autumn.end, "1231", 4);
    year.next = &autumn;
    g_spanList = &year;
    g_currentSpan = &autumn;
    app::UpdateMainWindowTitle();
    const std::string caption = GetText(frame->hwnd());
    EXPECT_EQ(caption.substr(caption.size() - 14), " (09/01-12/31)");
    g_currentSpan = &year;
    app::UpdateMainWindowTitle();
    EXPECT_EQ(GetText(frame->hwnd()), app::FrameCaption());
    EXPECT_EQ(app::FrameCaption().substr(app::FrameCaption().size() - 5), " 通年");
    g_spanList = g_currentSpan = nullptr;
}

TEST_F(FrameCaption, AManualBoardIsNamedWithItsNumber) {
    Command(410);
    EXPECT_EQ(GetText(frame->hwnd()), Named("手動1"));
    Command(32976);
    EXPECT_EQ(GetText(frame->hwnd()), Named("手動2"));
}

TEST_F(FrameCaption, TheScreenTypeFollowsTheOpenedAndTheActivatedScreen) {
    Command(32777);
    HWND teacher = Active()->hwnd();
    EXPECT_EQ(g_currentScreenType, 208);
    Command(32785);
    EXPECT_EQ(g_currentScreenType, 401);
    SendMessageW(frame->Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(teacher), 0);
    EXPECT_EQ(g_currentScreenType, 208);
    // The save after a screen closes leaves none current.
    SendMessageW(teacher, WM_CLOSE, 0, 0);
    EXPECT_EQ(g_currentScreenType, -1);
}

// Counts the pixels of the window's client area that are pure white.
int WhitePixels(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    int white = 0;
    for (int y = 0; y < client.bottom; y += 7) {
        for (int x = 0; x < client.right; x += 7) {
            if (GetPixel(dc, x, y) == RGB(255, 255, 255)) ++white;
        }
    }
    ReleaseDC(window, dc);
    return white;
}

TEST_F(FrameCaption, AScreenIsPaintedOverItsWholeWindowWhenItOpens) {
    Command(32777);
    app::CChildFrame* screen = Active();
    ASSERT_NE(screen, nullptr);
    HWND view = screen->View()->hwnd();
    RECT client;
    GetClientRect(screen->hwnd(), &client);
    RECT viewRect;
    GetClientRect(view, &viewRect);
    EXPECT_EQ(viewRect.right, client.right);
    EXPECT_EQ(viewRect.bottom, client.bottom);
    // No scroll bars beside a maximised screen.
    EXPECT_EQ(GetWindowLongPtrW(frame->Client(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
    // Only the paint messages the opening left behind: no resize, no redraw asked.
    fw::PumpWaitingMessages();
    EXPECT_EQ(WhitePixels(view), 0);
    EXPECT_EQ(ClientPixel(view, client.right - 2, client.bottom - 2), GetSysColor(COLOR_BTNFACE));
    // A picture for a person: the frame with a screen open.
    EXPECT_TRUE(SaveWindowPng(frame->hwnd(), "frame_with_screen.png"));

    // A restored screen opened from there is painted whole too.
    SendMessageW(frame->Client(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(screen->hwnd()), 0);
    Command(32785);
    fw::PumpWaitingMessages();
    EXPECT_EQ(WhitePixels(Active()->View()->hwnd()), 0);
}

}  // namespace
}  // namespace kvr::uitest
