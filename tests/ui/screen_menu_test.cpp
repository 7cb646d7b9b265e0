// Screens whose template has a menu of its own: the frame shows the active
// screen's menu, another screen's when that one is activated and its own once
// no such screen is active; the screen's menu items and keys reach the view
// along the frame's command route, and its update handlers gray and check them.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "frame_fixture.h"
#include "frame_test_ids.h"
#include "framework/message_pump.h"

namespace kvr::uitest {
namespace {

// A view that runs one command, keeps a second disabled and checks a third.
class MenuView : public app::CScreenView {
  public:
    MenuView(int type, std::vector<int>* seen) : app::CScreenView(IDD_EMPTY_SCREEN, type) {
        OnCommandId(ID_TEST_SCREEN_RUN, [seen] { seen->push_back(ID_TEST_SCREEN_RUN); });
        OnCommandId(
            ID_TEST_SCREEN_OFF, [seen] { seen->push_back(ID_TEST_SCREEN_OFF); },
            [](fw::CommandState& state) { state.Enable(false); });
        OnCommandId(
            ID_TEST_SCREEN_MARK, [] {}, [](fw::CommandState& state) { state.SetCheck(true); });
    }
};

class ScreenMenu : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        app->Opener().SetViewFactory(
            101, [this](int type) { return std::make_unique<MenuView>(type, &seen); });
    }
    HMENU Bar() const { return GetMenu(frame->hwnd()); }
    // The state of an item once its popup of the menu bar opened.
    UINT OpenedState(int id) const {
        HMENU bar = Bar();
        for (int i = 0; i < GetMenuItemCount(bar); ++i) {
            HMENU popup = GetSubMenu(bar, i);
            if (popup == nullptr || GetMenuState(popup, id, MF_BYCOMMAND) == static_cast<UINT>(-1))
                continue;
            SendMessageW(frame->hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                         MAKELPARAM(i, 0));
            return GetMenuState(popup, id, MF_BYCOMMAND);
        }
        return static_cast<UINT>(-1);
    }

    std::vector<int> seen;
};

TEST_F(ScreenMenu, TheFrameShowsTheActiveScreensMenuAndItsOwnWhenNoneIsLeft) {
    HMENU frameMenu = frame->OwnMenu();
    ASSERT_NE(frameMenu, nullptr);
    EXPECT_EQ(Bar(), frameMenu);

    Command(32768);  // subject names: a menu of its own
    app::CChildFrame* names = Active();
    ASSERT_NE(names, nullptr);
    ASSERT_NE(names->OwnMenu(), nullptr);
    EXPECT_EQ(Bar(), names->OwnMenu());

    Command(32769);  // other names: another menu
    app::CChildFrame* others = Active();
    ASSERT_NE(others->OwnMenu(), nullptr);
    EXPECT_NE(others->OwnMenu(), names->OwnMenu());
    EXPECT_EQ(Bar(), others->OwnMenu());

    SendMessageW(frame->Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(names->hwnd()), 0);
    EXPECT_EQ(Bar(), names->OwnMenu());

    SendMessageW(frame->Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(others->hwnd()), 0);
    EXPECT_EQ(Bar(), others->OwnMenu());
    SendMessageW(others->hwnd(), WM_CLOSE, 0, 0);
    // The screen activated in its place brings its own.
    EXPECT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar(), Active()->OwnMenu() != nullptr ? Active()->OwnMenu() : frameMenu);

    EXPECT_TRUE(frame->CloseAllChildren());
    EXPECT_EQ(Bar(), frameMenu);
    // The frame's own menu works as before.
    EXPECT_EQ(OpenedState(ID_VIEW_ENVIRONMENT) & MF_GRAYED, 0u);
}

TEST_F(ScreenMenu, ItsItemsAndKeysReachTheViewWithTheirStates) {
    Command(32768);
    HWND view = Active()->View()->hwnd();

    Command(ID_TEST_SCREEN_RUN);  // as the menu item sends it
    EXPECT_EQ(seen, std::vector<int>{ID_TEST_SCREEN_RUN});
    EXPECT_EQ(OpenedState(ID_TEST_SCREEN_RUN) & (MF_GRAYED | MF_CHECKED), 0u);
    EXPECT_EQ(OpenedState(ID_TEST_SCREEN_OFF) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(OpenedState(ID_TEST_SCREEN_MARK) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));

    // The screen's key, pressed in the screen.
    seen.clear();
    SetFocus(view);
    PostMessageW(view, WM_KEYDOWN, VK_F5, 1);
    PostMessageW(view, WM_KEYUP, VK_F5, 0xC0000001);
    fw::PumpWaitingMessages();
    EXPECT_EQ(seen, std::vector<int>{ID_TEST_SCREEN_RUN});

    // Another screen active: neither its menu nor its key is there.
    Command(32777);
    seen.clear();
    HWND other = Active()->View()->hwnd();
    PostMessageW(other, WM_KEYDOWN, VK_F5, 1);
    fw::PumpWaitingMessages();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(OpenedState(ID_TEST_SCREEN_RUN), static_cast<UINT>(-1));
}

}  // namespace
}  // namespace kvr::uitest
