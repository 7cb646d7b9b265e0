// The bars along the main frame's top: a screen's toolbar and dialog bar
// come and go with the screen in places of their own, so the other bars and
// the screens' area stay where they are.
#include <gtest/gtest.h>
#include <windows.h>

#include "frame_fixture.h"
#include "framework/dialog_bar.h"
#include "framework/message_pump.h"
#include "framework/tool_bar.h"
#include "kvr2014_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using FrameBars = FrameTest;

// Stands for "no dialog bar" in the case table; it is tested before DialogBarById is called, so it
// is never looked up as an id.
constexpr int kNoBar = 0;
constexpr int kScreenDialogBars[] = {IDD_BAR_MANUAL,  IDD_BAR_SWAP,  IDD_BAR_ASSIGN,
                                     IDD_BAR_DISPLAY, IDD_BAR_HOURS, IDD_BAR_EXAM};

// A window's rectangle in the frame's client coordinates, so positions stay comparable even if the
// frame itself moves on the screen. The RECT is mapped as its two corner points, hence the count
// of 2.
RECT InFrame(HWND frame, HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool Same(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

// Bars that merely touch do not overlap, since right and bottom edges are exclusive: rows 0 to 30
// and 30 to 60 share nothing.
bool Overlap(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

TEST_F(FrameBars, TheScreensBarsComeAndGoWithoutMovingTheOthers) {
    HWND main = frame->MainToolBar()->hwnd();
    HWND message = frame->DialogBarById(IDD_BAR_MESSAGE)->hwnd();
    // No screen yet: no screen's dialog bar either.
    for (int id : kScreenDialogBars)
        EXPECT_FALSE(IsWindowVisible(frame->DialogBarById(id)->hwnd())) << id;
    // Measured once, before any screen opens; every case compares with these same rectangles, so a
    // shift left behind by one case also shows in the later ones.
    const RECT mainAt = InFrame(frame->hwnd(), main);
    const RECT messageAt = InFrame(frame->hwnd(), message);
    const RECT clientAt = InFrame(frame->hwnd(), frame->Client());

    struct Case {
        int command;
        int toolbar;
        int dialogBar;
    };
    // The cases share one frame and run in order, so the last one repeats the first to find out
    // whether its toolbar still comes back in place.
    const Case cases[] = {
        {32777, 128, kNoBar},         // teacher information
        {32789, 235, IDD_BAR_HOURS},  // hours
        {32837, 244, kNoBar},         // all classes compared
        {32807, 228, IDD_BAR_EXAM},   // the exam timetable
        {32777, 128, kNoBar},         // the first again, after all the others
    };
    for (const Case& c : cases) {
        Command(c.command);
        Idle();
        DrainMessages();
        fw::ToolBar* toolbar = frame->ScreenToolBar(c.toolbar);
        ASSERT_NE(toolbar, nullptr) << c.command;
        ASSERT_TRUE(IsWindowVisible(toolbar->hwnd())) << c.command;
        // The handles are kept past the closing of the screen, when the same bars must no longer
        // be visible. A destroyed window counts as not visible too.
        std::vector<HWND> own = {toolbar->hwnd()};
        if (c.dialogBar != kNoBar) {
            own.push_back(frame->DialogBarById(c.dialogBar)->hwnd());
            EXPECT_TRUE(IsWindowVisible(own.back())) << c.command;
        }
        for (HWND bar : own) {
            const RECT at = InFrame(frame->hwnd(), bar);
            EXPECT_FALSE(Overlap(at, mainAt)) << c.command;
            EXPECT_FALSE(Overlap(at, messageAt)) << c.command;
            EXPECT_FALSE(Overlap(at, clientAt)) << c.command;
        }
        // Only the cases with a dialog bar get here, such as 32789 with toolbar 235 and
        // IDD_BAR_HOURS.
        if (own.size() == 2) {
            EXPECT_FALSE(Overlap(InFrame(frame->hwnd(), own[0]), InFrame(frame->hwnd(), own[1])));
        }
        EXPECT_TRUE(Same(InFrame(frame->hwnd(), main), mainAt)) << c.command;
        EXPECT_TRUE(Same(InFrame(frame->hwnd(), message), messageAt)) << c.command;
        EXPECT_TRUE(Same(InFrame(frame->hwnd(), frame->Client()), clientAt)) << c.command;

        // Fatal on failure, because a screen left open would spoil the checks below and the next
        // case.
        ASSERT_TRUE(frame->CloseAllChildren());
        DrainMessages();
        Idle();
        for (HWND bar : own) EXPECT_FALSE(IsWindowVisible(bar)) << c.command;
        EXPECT_TRUE(Same(InFrame(frame->hwnd(), message), messageAt)) << c.command;
        EXPECT_TRUE(Same(InFrame(frame->hwnd(), frame->Client()), clientAt)) << c.command;
    }
}

}  // namespace
}  // namespace kvr::uitest
