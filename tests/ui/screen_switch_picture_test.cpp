// What the frame shows as a teacher switches and closes maximised screens:
// the master lists, the piece counts and the creation console, one, two and
// three at a time, maximised by their maximise box, switched with Ctrl+F6
// and closed with Ctrl+F4, the menu and the close box. After every step the
// MDI client shows the open screens alone: its picture is the one a full
// repaint draws, and beside the screens only the empty workspace.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/screen_views.h"
#include "app_rules/screen_entry.h"
#include "base/screen_types.h"
#include "data/settings.h"
#include "framework/message_pump.h"
#include "kvr2014_ids.h"
#include "mouse_drag.h"
#include "sample_frame_fixture.h"
#include "ui_driver.h"
#include "x_screen.h"

namespace kvr::uitest {
namespace {

RECT OnScreen(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Messages handled as the program's loop handles them, the frame's keys
// (Ctrl+F6, Ctrl+F4) translated on the way.
void PumpAsProgram(int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
        fw::PumpWaitingMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// The middle of the part of a window's frame that answers hitTest (a
// caption button), in the window's client coordinates; {-1, -1} for none.
POINT MiddleOfFramePart(HWND window, LRESULT hitTest) {
    RECT outer{};
    GetWindowRect(window, &outer);
    const auto answers = [&](int x, int y) {
        return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == hitTest;
    };
    for (int y = outer.top; y < outer.top + 40; ++y) {
        for (int x = outer.right - 1; x > outer.right - 120; --x) {
            if (!answers(x, y)) continue;
            int left = x;
            while (answers(left - 1, y)) --left;
            int bottom = y;
            while (answers(x, bottom + 1)) ++bottom;
            POINT middle{(left + x) / 2, (y + bottom) / 2};
            ScreenToClient(window, &middle);
            return middle;
        }
    }
    return {-1, -1};
}

// The screen rectangles of the visible scroll bar controls inside a window.
std::vector<RECT> ScrollBarsIn(HWND window) {
    std::vector<RECT> bars;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            wchar_t name[32] = {};
            GetClassNameW(child, name, 32);
            RECT rect{};
            if (IsWindowVisible(child) && lstrcmpiW(name, L"ScrollBar") == 0 &&
                GetWindowRect(child, &rect))
                reinterpret_cast<std::vector<RECT>*>(found)->push_back(rect);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&bars));
    return bars;
}

class ScreenSwitchPictures : public SampleFrameTest {
  protected:
    ScreenSwitchPictures() : SampleFrameTest("switch") {}
    void SetUp() override {
        SampleFrameTest::SetUp();
        app::RegisterScreenViews(
            {SCREEN_CLASS_INFO, SCREEN_PIECES_BY_CLASS, SCREEN_TIMETABLE_CREATION});
    }

    void Load(const std::string& sample, int edition) {
        ASSERT_NO_FATAL_FAILURE(LoadSampleCopy(folder_, sample, edition));
        ShowWindow(frame->hwnd(), SW_SHOW);
        SetForegroundWindow(frame->hwnd());
        PumpAsProgram(100);
    }

    // Opens the screen from the menu; a new screen takes the maximised state
    // of the one in front.
    app::CChildFrame* OpenScreen(int type) {
        Command(FindScreenType(type)->command);
        PumpAsProgram(200);
        app::CChildFrame* screen = Active();
        return screen != nullptr && screen->ScreenType() == type ? screen : nullptr;
    }
    // The click a teacher gives a screen's maximise box.
    void Maximise(app::CChildFrame* screen) {
        const POINT box = MiddleOfFramePart(screen->hwnd(), HTMAXBUTTON);
        ASSERT_GE(box.x, 0) << "no maximise box";
        SystemMouseQuickClick(screen->hwnd(), box);
        PumpAsProgram(200);
        ASSERT_TRUE(IsZoomed(screen->hwnd()));
    }
    // The close box of the maximised screen, which stands at the end of the
    // frame's menu bar.
    void ClickMaximisedCloseBox() {
        HMENU bar = GetMenu(frame->hwnd());
        const int last = GetMenuItemCount(bar) - 1;
        ASSERT_EQ(GetMenuItemID(bar, last), static_cast<UINT>(SC_CLOSE));
        RECT item{};
        ASSERT_TRUE(GetMenuItemRect(frame->hwnd(), bar, last, &item));
        POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        ScreenToClient(frame->hwnd(), &middle);
        SystemMouseQuickClick(frame->hwnd(), middle);
        PumpAsProgram(300);
    }
    // Keys pressed on the system's keyboard: they reach the focused window.
    void Keys(std::initializer_list<WORD> keys) {
        SystemKeys(keys);
        PumpAsProgram(300);
    }

    // The client's picture against a full repaint of the frame, and the
    // client beside the screens against the empty workspace.
    void ExpectOnlyOpenScreensShown(const std::string& step) {
        SCOPED_TRACE(step);
        // The mouse on the frame's caption, where it lights nothing.
        RECT outer{};
        GetWindowRect(frame->hwnd(), &outer);
        SetCursorPos((outer.left + outer.right) / 2, outer.top + 4);
        PumpAsProgram(200);
        const RECT area = OnScreen(frame->Client());
        const auto shown = ReadXScreen(KVR_SCREEN_READER);
        ASSERT_TRUE(shown.has_value()) << "the X screen could not be read";
        std::vector<RECT> screens;
        for (app::CChildFrame* screen : Screens()) {
            if (!IsWindowVisible(screen->hwnd())) continue;
            RECT rect{};
            GetWindowRect(screen->hwnd(), &rect);
            screens.push_back(rect);
        }
        RedrawWindow(frame->hwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpAsProgram(200);
        const auto repainted = ReadXScreen(KVR_SCREEN_READER);
        ASSERT_TRUE(repainted.has_value());

        const COLORREF workspace = GetSysColor(COLOR_APPWORKSPACE);
        int stray = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                bool covered = false;
                for (const RECT& rect : screens) covered = covered || PtInRect(&rect, {x, y});
                if (!covered && shown->At(x, y) != workspace) ++stray;
            }
        }
        // A scroll bar that has the focus blinks its thumb: the bars are
        // controls of their own, which paint themselves.
        int differing = DifferingPixels(*shown, *repainted, area);
        for (const RECT& bar : ScrollBarsIn(frame->Client()))
            differing -= DifferingPixels(*shown, *repainted, bar);
        if (stray != 0 || differing != 0) {
            SavePicture(*shown, KvrBuildPath("tests/ui/screen-switch-shown.png"));
            SavePicture(*repainted, KvrBuildPath("tests/ui/screen-switch-repainted.png"));
        }
        EXPECT_EQ(stray, 0) << "pixels beside the " << screens.size()
                            << " open screens are not the empty workspace";
        EXPECT_EQ(differing, 0) << "of " << (area.right - area.left) * (area.bottom - area.top)
                                << " pixels of the client, the screen shows otherwise than a "
                                   "full repaint";
    }
};

// One maximised screen, Ctrl+F6: the system restores it, and nothing of its
// maximised picture is left around it.
TEST_F(ScreenSwitchPictures, CtrlF6OnTheOneMaximisedScreenLeavesNothingAroundIt) {
    const struct {
        const char* sample;
        int edition;
    } samples[] = {{"junior-high", kJuniorHighEdition}, {"high-school", kHighSchoolEdition}};
    for (const auto& sample : samples) {
        ASSERT_NO_FATAL_FAILURE(Load(sample.sample, sample.edition));
        for (int type : {SCREEN_TIMETABLE_CREATION, SCREEN_CLASS_INFO}) {
            SCOPED_TRACE(std::string(sample.sample) + ", screen " + std::to_string(type));
            app::CChildFrame* screen = OpenScreen(type);
            ASSERT_NE(screen, nullptr);
            if (!IsZoomed(screen->hwnd())) {
                ASSERT_NO_FATAL_FAILURE(Maximise(screen));
            }
            Keys({VK_CONTROL, VK_F6});
            ASSERT_EQ(Screens().size(), 1U);
            ASSERT_FALSE(IsZoomed(screen->hwnd())) << "Ctrl+F6 left the screen maximised";
            ExpectOnlyOpenScreensShown("Ctrl+F6");
            Keys({VK_CONTROL, VK_F4});
            ASSERT_TRUE(Screens().empty());
        }
        FreeDataModel();
    }
}

// Three screens maximised, switched and closed one by one in every way a
// teacher closes them, down to none.
TEST_F(ScreenSwitchPictures, SwitchingAndClosingMaximisedScreensLeavesOnlyTheOpenOnes) {
    ASSERT_NO_FATAL_FAILURE(Load("junior-high", kJuniorHighEdition));
    app::CChildFrame* list = OpenScreen(SCREEN_CLASS_INFO);
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(Maximise(list));
    ASSERT_NE(OpenScreen(SCREEN_PIECES_BY_CLASS), nullptr);
    ASSERT_NE(OpenScreen(SCREEN_TIMETABLE_CREATION), nullptr);
    ASSERT_EQ(Screens().size(), 3U);
    ASSERT_TRUE(IsZoomed(Active()->hwnd()));

    const auto nextScreen = [&] { Keys({VK_CONTROL, VK_F6}); };
    const auto closeByKeys = [&] { Keys({VK_CONTROL, VK_F4}); };
    const struct {
        const char* what;
        std::function<void()> step;
        std::size_t screensLeft;
    } steps[] = {
        {"Ctrl+F6 among three", nextScreen, 3},
        {"Ctrl+F6 among three again", nextScreen, 3},
        {"Ctrl+F4 of one of three", closeByKeys, 2},
        {"Ctrl+F6 between two", nextScreen, 2},
        {"Ctrl+F6 between two again", nextScreen, 2},
        {"画面を閉じる of the list, one of two",
         [&] {
             ASSERT_EQ(Active()->ScreenType(), SCREEN_CLASS_INFO);
             Command(ID_CLOSE_SCREEN);
             PumpAsProgram(300);
         },
         1},
        {"Ctrl+F6 on the console left alone", nextScreen, 1},
        {"the close box of the console, maximised again",
         [&] {
             ASSERT_NO_FATAL_FAILURE(Maximise(Active()));
             ClickMaximisedCloseBox();
         },
         0},
    };
    for (const auto& s : steps) {
        s.step();
        ASSERT_EQ(Screens().size(), s.screensLeft) << s.what;
        ExpectOnlyOpenScreensShown(s.what);
    }
}

}  // namespace
}  // namespace kvr::uitest
