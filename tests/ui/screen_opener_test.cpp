// The screen opener under real MDI windows: one window per type or group,
// refusals, reusable screens, manual boards, rectangles and the maximised
// state, the close path with its questions, and the save on close.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/display_fonts.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/screen_entry.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "frame_fixture.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using ScreenOpener = FrameTest;

// Counts one moment's list, so callers pass a fresh Screens() after each opening or closing.
int CountOfType(const std::vector<app::CChildFrame*>& screens, int type) {
    int count = 0;
    for (app::CChildFrame* screen : screens) count += screen->ScreenType() == type ? 1 : 0;
    return count;
}

TEST_F(ScreenOpener, SharedFlagsAndRefusals) {
    struct Case {
        std::vector<int> commands;  // sent in order
        std::vector<int> expectedTypes;
    };
    // The order of a pair matters: 309 then 32782 leaves only type 309, while 32782 then 309
    // leaves both 302 and 309.
    const Case cases[] = {
        {{32777, 32806}, {208}},     // teacher then class information: one window
        {{309, 32782}, {309}},       // pieces by teacher while a detail is open: refused
        {{32782, 309}, {302, 309}},  // the detail while the pieces are open: opens
        {{306, 32781}, {306}},       // special subjects while their detail is open
        {{32785, 32785}, {401}},     // a second piece check: nothing
    };
    for (const Case& c : cases) {
        for (int command : c.commands) Command(command);
        std::vector<int> types;
        for (app::CChildFrame* screen : Screens()) types.push_back(screen->ScreenType());
        // The expected types are written in ascending order, so the case does not depend on the
        // order in which Screens lists the windows.
        std::sort(types.begin(), types.end());
        EXPECT_EQ(types, c.expectedTypes) << c.commands.front();
        // Each case has to start with no screen open, for one left over would change what the next
        // commands do.
        EXPECT_TRUE(frame->CloseAllChildren());
        EXPECT_FALSE(app->Opener().IsAnyScreenOpen());
    }
}

TEST_F(ScreenOpener, EveryTypeOpensAnEmptyScreenWithItsCaption) {
    Command(32777);
    ASSERT_EQ(Screens().size(), 1u);
    EXPECT_EQ(Caption(Active()), "先生情報設定");
    EXPECT_TRUE(IsZoomed(Active()->hwnd()));
    Command(32837);
    // The space at the end belongs to the caption and is compared too.
    EXPECT_EQ(Caption(Active()), "全クラス比較時間割 ");
}

TEST_F(ScreenOpener, AReusableScreenComesBackRestoredAndInFront) {
    Command(32790);
    app::CChildFrame* all = Active();
    ASSERT_NE(all, nullptr);
    // Taken out of the maximised state first, because MDI passes that state on to the child
    // activated next.
    SendMessageW(frame->Client(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(all->hwnd()), 0);
    ShowWindow(all->hwnd(), SW_MINIMIZE);
    Command(32785);
    // Both conditions have to hold before the command is sent again; otherwise the screen would
    // already be in front or unminimised and the checks below would prove nothing.
    ASSERT_NE(Active(), all);
    ASSERT_TRUE(IsIconic(all->hwnd()));

    Command(32790);
    EXPECT_EQ(Active(), all);
    EXPECT_FALSE(IsIconic(all->hwnd()));
    EXPECT_EQ(CountOfType(Screens(), 501), 1);
}

TEST_F(ScreenOpener, ManualBoardsAreNumberedAndAClosedOneLetsTheCommandOpenAnother) {
    Command(410);
    // The same command again finds the open board and adds none, whereas kNewManualBoardCommand
    // below adds one each time.
    Command(410);
    EXPECT_EQ(CountOfType(Screens(), 410), 1);
    EXPECT_EQ(Caption(Active()), "手動1");
    Command(kNewManualBoardCommand);
    app::CChildFrame* second = Active();
    EXPECT_EQ(Caption(second), "手動2");
    Command(kNewManualBoardCommand);
    EXPECT_EQ(Caption(Active()), "手動3");
    EXPECT_EQ(app->Opener().ManualBoards().size(), 3u);

    SendMessageW(second->hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(app->Opener().ManualBoards().size(), 2u);
    Command(410);
    // Numbers are not given out again: with 手動2 closed, the new board is 手動4, next to 1 and 3. The
    // command opens it although two boards are still there, because one was closed since.
    EXPECT_EQ(Caption(Active()), "手動4");
    EXPECT_EQ(app->Opener().ManualBoards().size(), 3u);
    EXPECT_EQ(CountOfType(Screens(), 410), 3);
}

TEST_F(ScreenOpener, RectanglesAndTheMaximisedStatePassFromOneFrameToTheNext) {
    Command(32777);
    app::CChildFrame* teacher = Active();
    SendMessageW(frame->Client(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(teacher->hwnd()), 0);
    ASSERT_FALSE(IsZoomed(teacher->hwnd()));
    // An MDI child is placed in client coordinates of the MDI client. Closing the screen
    // afterwards is what makes its type remember this rectangle.
    MoveWindow(teacher->hwnd(), 10, 20, 700, 350, TRUE);
    SendMessageW(teacher->hwnd(), WM_CLOSE, 0, 0);

    // Closed restored: the next screen of any type opens restored, at its
    // default place when its type has none remembered.
    Command(32785);
    app::CChildFrame* check = Active();
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(IsZoomed(check->hwnd()));
    RECT rect;
    GetWindowRect(check->hwnd(), &rect);
    // Only differences are used here, so the screen coordinates from GetWindowRect need no
    // mapping.
    EXPECT_EQ(rect.right - rect.left, 641);
    EXPECT_EQ(rect.bottom - rect.top, 459);

    Command(32777);
    GetWindowRect(Active()->hwnd(), &rect);
    // GetWindowRect answers in screen coordinates; both corners are mapped back to the MDI client
    // to compare them with the 10 and 20 given to MoveWindow.
    MapWindowPoints(nullptr, frame->Client(), reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right - rect.left, 700);

    // Closed maximised: the next one opens maximised.
    SendMessageW(frame->Client(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(Active()->hwnd()), 0);
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    Command(32786);
    // A type not opened before in this test, so the maximised state comes from the screen just
    // closed and not from its own past.
    ASSERT_EQ(Active()->ScreenType(), 402);
    EXPECT_TRUE(IsZoomed(Active()->hwnd()));
}

TEST_F(ScreenOpener, TheCreationConsoleClosesTheBoardsThroughTheirClosePath) {
    RecordingView* refusing = nullptr;
    app->Opener().SetViewFactory(410, [&refusing](int type) {
        auto view = std::make_unique<RecordingView>(type, nullptr, std::vector<int>{});
        // Only the first board built refuses to close; later ones keep the view's default. The
        // plain pointer stays usable after the first console command because the refusing board
        // survives it, but not after the second, which closes that board.
        if (refusing == nullptr) {
            refusing = view.get();
            refusing->allowClose = false;
        }
        return view;
    });
    Command(410);
    Command(kNewManualBoardCommand);
    ASSERT_EQ(CountOfType(Screens(), 410), 2);

    // A board that is told No keeps the console shut.
    Command(32788);
    EXPECT_EQ(CountOfType(Screens(), 405), 0);
    // At least one, not exactly two: the other board may already have closed before the refusal
    // stopped the command.
    EXPECT_GE(CountOfType(Screens(), 410), 1);

    refusing->allowClose = true;
    Command(32788);
    EXPECT_EQ(CountOfType(Screens(), 405), 1);
    EXPECT_EQ(CountOfType(Screens(), 410), 0);
    EXPECT_TRUE(app->Opener().ManualBoards().empty());
}

TEST_F(ScreenOpener, UnsavedWorkIsAskedAboutBeforeAScreenCloses) {
    Command(32807);
    app::CChildFrame* exam = Active();
    ASSERT_EQ(exam->ScreenType(), 702);
    g_examModified = 1;
    {
        SeenBox seen;
        // Set up before the close is sent, since SendMessage does not return until the question
        // has been answered.
        ModalScript script({AnswerBox("試験時間割", IDNO, &seen)});
        SendMessageW(exam->hwnd(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(seen.found);
        EXPECT_EQ(seen.text, "試験時間割が保存されていません。 このまま終了してよろしいですか。");
    }
    EXPECT_EQ(CountOfType(Screens(), 702), 1);
    {
        SeenBox seen;
        ModalScript script({AnswerBox("試験時間割", IDYES, &seen)});
        SendMessageW(exam->hwnd(), WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(CountOfType(Screens(), 702), 0);
    // The flag is global; left at 1, it would bring up the question again where no script is
    // waiting to answer it.
    g_examModified = 0;
}

TEST_F(ScreenOpener, ScreenToolbarsFollowTheOpenedAndTheActivatedScreen) {
    const auto shown = [this](int toolbar) {
        return IsWindowVisible(frame->ScreenToolBar(toolbar)->hwnd()) != FALSE;
    };
    g_weekMode = 1;
    Command(32777);
    EXPECT_TRUE(shown(128));
    EXPECT_EQ(app->Opener().CurrentScreenToolbar(), 128);

    Command(32790);
    HWND allClasses = Active()->hwnd();
    EXPECT_TRUE(shown(234));
    EXPECT_FALSE(shown(128));
    Command(32791);
    EXPECT_TRUE(shown(233));
    EXPECT_FALSE(shown(234));
    EXPECT_TRUE(IsWindowVisible(frame->DialogBarById(IDD_BAR_DISPLAY)->hwnd()));

    // A display screen brought to the front takes its own toolbar back.
    SendMessageW(frame->Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(allClasses), 0);
    // The activation is sent straight to the MDI client, so an idle pass is run before the
    // toolbars are looked at.
    Idle();
    EXPECT_TRUE(shown(234));
    EXPECT_FALSE(shown(233));

    EXPECT_TRUE(frame->CloseAllChildren());
    // Zero stands for no screen toolbar. The display bar goes away together with the last display
    // screen.
    EXPECT_EQ(app->Opener().CurrentScreenToolbar(), 0);
    EXPECT_FALSE(shown(234));
    EXPECT_FALSE(IsWindowVisible(frame->DialogBarById(IDD_BAR_DISPLAY)->hwnd()));
    g_weekMode = 0;
}

TEST_F(ScreenOpener, FramesKeepTheirTypesMinimumSize) {
    for (int command : {32777, 32788}) {
        Command(command);
        app::CChildFrame* screen = Active();
        ASSERT_NE(screen, nullptr);
        const kvr::ScreenType* type = FindScreenType(screen->ScreenType());
        // Zero-filled, so the sizes compared below come from the window's own answer.
        MINMAXINFO info{};
        SendMessageW(screen->hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // The minimum is kept in characters and rows; the frame turns it into pixels with the
        // current character width and row height.
        EXPECT_EQ(info.ptMinTrackSize.x, type->minColumns * app::g_charWidth) << command;
        EXPECT_EQ(info.ptMinTrackSize.y, type->minRows * app::g_rowHeight) << command;
    }
}

TEST_F(ScreenOpener, TheFrameStaysOpenWhileAScreenKeepsItsWork) {
    Command(32807);
    g_examModified = 1;
    {
        // Closing the main frame asks the screens first, so the exam's own question appears, and
        // its No stops the whole close.
        ModalScript script({AnswerBox("試験時間割", IDNO, nullptr)});
        SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
    }
    EXPECT_TRUE(frame->IsAlive());
    EXPECT_EQ(CountOfType(Screens(), 702), 1);
    // The refused close let screens open again.
    Command(32777);
    EXPECT_EQ(CountOfType(Screens(), 208), 1);
    g_examModified = 0;
}

// A global because SetSpanPropagator is given a plain function, which cannot capture a test's
// local.
int g_closedType = 0;
void RecordClosedType(int type, const CTableSnapshot&) {
    g_closedType = type;
}

TEST_F(ScreenOpener, TheSaveOnCloseTakesTheClosedScreensOwnType) {
    SetSpanPropagator(&RecordClosedType);
    Command(32777);
    HWND teacher = Active()->hwnd();
    Command(32785);  // another screen becomes the current one
    // The closing screen and the current one must differ here: a save that went by the current
    // type would record 401 instead of 208.
    ASSERT_EQ(g_currentScreenType, 401);
    SendMessageW(teacher, WM_CLOSE, 0, 0);
    EXPECT_EQ(g_closedType, 208);
    // Taken out again so that screens closed by later tests no longer reach the recorder.
    SetSpanPropagator(nullptr);
}

}  // namespace
}  // namespace kvr::uitest
