// The boards' bars: shown with their board, their buttons marked as the
// board stands, a click changing the board as its menu does.
#include <gtest/gtest.h>
#include <windows.h>

#include "base/screen_types.h"
#include "board_fixture.h"
#include "construction/manual_board.h"
#include "construction/swap_board.h"
#include "construction/ui/manual_board_view.h"
#include "construction/ui/swap_board_view.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "framework/dialog_bar.h"
#include "kvr2014_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kManualBoardCommand = 410;
constexpr int kSwapBoardCommand = 409;

class BoardBars : public BoardTest {
  protected:
    // Null when the frame has no such bar or the bar no such button. Checked then reads false, as
    // a message sent to a null window returns 0 and BST_CHECKED is 1.
    HWND Button(int bar, int id) {
        fw::DialogBar* found = frame->DialogBarById(bar);
        return found != nullptr ? GetDlgItem(found->hwnd(), id) : nullptr;
    }
    bool Checked(int bar, int id) {
        return SendMessageW(Button(bar, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // BM_CLICK has the button notify its parent before SendMessageW returns. The drain then
    // handles what that posted, and Idle comes last, so the marks read afterwards are those left
    // by an idle pass.
    void Press(int bar, int id) {
        SendMessageW(Button(bar, id), BM_CLICK, 0, 0);
        DrainMessages();
        Idle();
    }
};

TEST_F(BoardBars, TheSwapBoardsBarShowsItsModeAndSwitchesIt) {
    auto* view = OpenBoard<ui::SwapBoardView>(kSwapBoardCommand);
    ASSERT_NE(view, nullptr);
    Idle();
    fw::DialogBar* bar = frame->DialogBarById(IDD_BAR_SWAP);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    EXPECT_TRUE(Checked(IDD_BAR_SWAP, ID_BOARD_CLASSES));
    EXPECT_FALSE(Checked(IDD_BAR_SWAP, ID_BOARD_TEACHERS));
    // The weeks are the board's only in week mode 3.
    EXPECT_EQ(IsWindowEnabled(Button(IDD_BAR_SWAP, ID_BOARD_WEEK_ONE)) != FALSE, g_weekMode == 3);

    Press(IDD_BAR_SWAP, ID_BOARD_TEACHERS);
    EXPECT_EQ(view->Board().mode(), SwapBoard::kTeacherMode);
    EXPECT_TRUE(Checked(IDD_BAR_SWAP, ID_BOARD_TEACHERS));
    EXPECT_FALSE(Checked(IDD_BAR_SWAP, ID_BOARD_CLASSES));
    // Going back to the first mode shows that the mark returns to a button it has left.
    Press(IDD_BAR_SWAP, ID_BOARD_CLASSES);
    EXPECT_EQ(view->Board().mode(), SwapBoard::kClassMode);
    EXPECT_TRUE(Checked(IDD_BAR_SWAP, ID_BOARD_CLASSES));
    CloseActive();
    // The board's bar goes with it, and no other board's bar shows without
    // its board.
    Idle();
    EXPECT_FALSE(IsWindowVisible(frame->DialogBarById(IDD_BAR_SWAP)->hwnd()));
    EXPECT_FALSE(IsWindowVisible(frame->DialogBarById(IDD_BAR_MANUAL)->hwnd()));
}

TEST_F(BoardBars, TheManualBoardsBarFollowsTheActiveBoard) {
    auto* first = OpenBoard<ui::ManualBoardView>(kManualBoardCommand);
    ASSERT_NE(first, nullptr);
    Idle();
    EXPECT_TRUE(IsWindowVisible(frame->DialogBarById(IDD_BAR_MANUAL)->hwnd()));
    EXPECT_TRUE(Checked(IDD_BAR_MANUAL, ID_BOARD_CLASSES));
    // Puts the first board in a mode other than the one a new board opens in. Otherwise the marks
    // checked after the second board opens would look the same whichever board the bar followed.
    Press(IDD_BAR_MANUAL, ID_BOARD_ALL_CLASSES);
    EXPECT_EQ(first->Board().mode(), ManualBoard::kAllClasses);
    EXPECT_TRUE(Checked(IDD_BAR_MANUAL, ID_BOARD_ALL_CLASSES));
    EXPECT_FALSE(Checked(IDD_BAR_MANUAL, ID_BOARD_CLASSES));

    // A second board opens in one-class mode: the bar is its.
    auto* second = OpenBoard<ui::ManualBoardView>(kNewManualBoardCommand);
    ASSERT_NE(second, nullptr);
    // The second command must make another view. With the same view twice, the two mode checks
    // below would read one board.
    ASSERT_NE(second, first);
    Idle();
    EXPECT_TRUE(Checked(IDD_BAR_MANUAL, ID_BOARD_CLASSES));
    Press(IDD_BAR_MANUAL, ID_BOARD_TEACHERS);
    EXPECT_EQ(second->Board().mode(), ManualBoard::kOneTeacher);
    EXPECT_EQ(first->Board().mode(), ManualBoard::kAllClasses) << "only the active board";
    // Each call closes the one active screen, so two boards need two calls.
    CloseActive();
    CloseActive();
}

}  // namespace
}  // namespace kvr::uitest
