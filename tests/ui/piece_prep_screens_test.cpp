// The two screens that prepare a run, driven as a teacher drives them on
// the junior-high sample: the piece order (a row click, the criteria dialog
// of 順序, 選択 and 解除) and the piece checks (their status cells and the
// detail dialogs).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/display_fonts.h"
#include "app/main_toolbars.h"
#include "app/screen_views.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/piece_checks.h"
#include "construction/piece_order.h"
#include "construction/piece_order_marks.h"
#include "construction/piece_shape.h"
#include "construction/ui/period_teacher_count_dlg.h"
#include "construction/ui/piece_check_dialogs.h"
#include "construction/ui/piece_check_view.h"
#include "construction/ui/piece_order_criteria_dlg.h"
#include "construction/ui/piece_order_view.h"
#include "construction/ui/student_selection_check.h"
#include "data/data_model.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "piece_prep_ids.h"
#include "sample_copy.h"
#include "sample_frame_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

// Operates the piece order and piece check screens with window messages and compares what they
// show with the global piece, order and teacher tables. Open sends a menu command and hands back
// the active screen's view, while the dialogs are reached through script steps that look them up
// by caption. Each script is built before the command or DoModal call that brings up its dialog,
// because its steps must run while the dialog is modal. Several tests change the global model
// directly, so the order of loading, changing and opening matters.
constexpr int kPieceOrderCommand = 32800;
constexpr int kPieceCheckCommand = 32785;
// The status cells and check dialogs use blue for a normal value and red for an abnormal one.
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kRed = MakeColour(255, 0, 0);

// The middle of a body row of a painted list, in its owner's client area.
POINT RowPoint(const CListTable& list, int row) {
    // Row is an index into the whole list, and two heading lines come before the body. With top 0,
    // line height 16 and firstRow 0, row 1 gives y = 32 + 16 + 8 = 56. A row above firstRow gives
    // a point outside the body, so scroll first.
    return {list.left + 4, list.top + 2 * list.lineHeight +
                               (row - list.firstRow) * list.lineHeight + list.lineHeight / 2};
}

template <typename Dialog>
Dialog* DialogOf(HWND window) {
    // Gives null when the window has no wrapper as well as when the wrapper is of another type,
    // since a dynamic_cast of null is null.
    return dynamic_cast<Dialog*>(fw::Window::FromHandle(window));
}

// A step that finds the dialog with this caption and acts on it.
template <typename Dialog>
ModalScript::Step InDialog(std::string caption, std::function<void(HWND, Dialog&)> act) {
    // Returning false means the dialog is not up yet and the step is to be tried again. The
    // callback is copied into the step, but whatever it captured by reference still belongs to the
    // test, so the script must not outlive those locals.
    return [caption = std::move(caption), act] {
        HWND box = FindDialog(caption);
        if (box == nullptr) return false;
        Dialog* dialog = DialogOf<Dialog>(box);
        if (dialog == nullptr) return false;
        act(box, *dialog);
        return true;
    };
}

// Presses a button by its id in the dialog with this caption. The command is posted, so the step
// has returned before the dialog handles it; a message box raised by the button can then be
// answered by the next step.
ModalScript::Step PressPrep(std::string caption, int id) {
    return [caption = std::move(caption), id] {
        HWND box = FindDialog(caption);
        if (box == nullptr) return false;
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        return true;
    };
}

// Loads a fresh junior-high copy for each test, after the base fixture's own setup and after the
// two screen views are registered, so that Open can create them.
class PrepScreens : public SampleFrameTest {
  protected:
    PrepScreens() : SampleFrameTest("prep") {}
    void SetUp() override {
        SampleFrameTest::SetUp();
        app::RegisterScreenViews({SCREEN_PIECE_ORDER, SCREEN_PIECE_CHECK});
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
        // The insert position is a global that would survive from an earlier test; the move test
        // expects its caption to start at place 1.
        g_orderInsertPos = 0;
    }
    // Returns null when no screen became active or when its view is of another type, so callers
    // assert on the result before using it. Pending messages are handled before a found view is
    // returned.
    template <typename View>
    View* Open(int command) {
        Command(command);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        auto* view = dynamic_cast<View*>(screen->View());
        if (view != nullptr) DrainMessages();
        return view;
    }
    // Collects the one-based rows of the piece heads that are not released. A piece can take
    // several rows, one per class row, and the rows after its head are left out, so each piece
    // counts once.
    static std::vector<int> SelectedPieces() {
        std::vector<int> pieces;
        for (int row = 1; row <= g_pieceCount; ++row) {
            if (IsPieceHead(row) && !IsPieceReleased(row)) pieces.push_back(row);
        }
        return pieces;
    }
};

// Checks the opening state of the order screen and then measures its painting through the view's
// counter of formatted rows.
TEST_F(PrepScreens, TheOrderOpensWithItsToolbarAndFormatsOnlyTheRowsItShows) {
    auto* view = Open<ui::PieceOrderView>(kPieceOrderCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "コマ順決定");
    EXPECT_GT(g_pieceOrderCount, 0);
    EXPECT_TRUE(IsPieceOrderComplete());
    EXPECT_EQ(view->List().rowCount, g_pieceOrderCount);
    EXPECT_EQ(view->List().HeadingOf(0), "選");
    fw::ToolBar* bar = frame->ScreenToolBar(app::kPieceOrderToolbarId);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    EXPECT_EQ(SendMessageW(bar->hwnd(), TB_BUTTONCOUNT, 0, 0), 3);
    for (int id : {IDC_ORDER_RUN, ID_ORDER_MOVE, IDC_ORDER_EXIT, IDC_ORDER_SIDE_BAR})
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(view->hwnd(), id))) << id;
    EXPECT_EQ(view->CaptionText(), "");
    // The list must be longer than the window, or formatting the whole list would pass the limit
    // below unnoticed.
    ASSERT_GT(g_pieceOrderCount, view->List().visibleRows);
    // The counter keeps running, so only its growth over one forced repaint is compared.
    const int before = view->FormattedRows();
    RedrawWindow(view->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const int formatted = view->FormattedRows() - before;
    EXPECT_GT(formatted, 0);
    // The extra one allows for a partly visible row at the bottom: with 20 visible rows, 21 may be
    // formatted.
    EXPECT_LE(formatted, view->List().visibleRows + 1);
    SaveWindowPng(view->hwnd(), "piece_order_screen.png");
}

// The order's commands in its menu's and toolbar's order, while it is the
// active screen; closing it takes them away.
TEST_F(PrepScreens, TheOrderMenuAndToolbarGiveItsThreeCommandsWhileItIsOpen) {
    auto* view = Open<ui::PieceOrderView>(kPieceOrderCommand);
    ASSERT_NE(view, nullptr);
    app::CChildFrame* screen = Active();
    ASSERT_NE(screen->OwnMenu(), nullptr);
    EXPECT_EQ(GetMenu(frame->hwnd()), screen->OwnMenu());
    HMENU popup = nullptr;
    HMENU menuBar = GetMenu(frame->hwnd());
    // Finds the popup by a command it contains, not by its position in the bar. GetMenuState
    // answers -1 for a command that a menu does not hold, and the loop stops at the first match.
    for (int i = 0; i < GetMenuItemCount(menuBar) && popup == nullptr; ++i) {
        HMENU sub = GetSubMenu(menuBar, i);
        if (sub != nullptr &&
            GetMenuState(sub, ID_ORDER_MOVE, MF_BYCOMMAND) != static_cast<UINT>(-1))
            popup = sub;
    }
    ASSERT_NE(popup, nullptr);
    fw::ToolBar* bar = frame->ScreenToolBar(app::kPieceOrderToolbarId);
    ASSERT_NE(bar, nullptr);
    Idle();
    // The index into this table is also the position in the popup and on the toolbar, so
    // reordering either of them means reordering these entries.
    const std::pair<int, const char*> items[] = {{ID_ORDER_MOVE, "順序（&J）"},
                                                 {ID_ORDER_SELECT, "選択（&T）"},
                                                 {ID_ORDER_RELEASE, "解除（&D）"}};
    ASSERT_EQ(GetMenuItemCount(popup), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<int>(GetMenuItemID(popup, i)), items[i].first);
        wchar_t text[64] = {};
        GetMenuStringW(popup, i, text, 64, MF_BYPOSITION);
        // The menu text is read as wide characters and converted to Shift-JIS, the encoding in
        // which the narrow literals are compared.
        EXPECT_EQ(fw::ToSjis(text), items[i].second);
        TBBUTTON button{};
        SendMessageW(bar->hwnd(), TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        EXPECT_EQ(button.idCommand, items[i].first);
        EXPECT_TRUE(SendMessageW(bar->hwnd(), TB_ISBUTTONENABLED, items[i].first, 0));
    }
    SendMessageW(screen->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_TRUE(Screens().empty());
    // The toolbar comes from the frame and not from the screen, so it can still be asked after the
    // screen has closed; it is hidden, not gone.
    EXPECT_FALSE(IsWindowVisible(bar->hwnd()));
}

TEST_F(PrepScreens, ScrollingTheOrderListShiftsTheRowsAClickReaches) {
    auto* view = Open<ui::PieceOrderView>(kPieceOrderCommand);
    ASSERT_NE(view, nullptr);
    HWND listBar = GetDlgItem(view->hwnd(), IDC_ORDER_LIST_BAR);
    // The scroll bar is a control of the view, so its handle goes in lParam, as Windows does for
    // scroll bar controls. The message is sent, which makes the new firstRow readable on the next
    // line.
    SendMessageW(view->hwnd(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(listBar));
    ASSERT_EQ(view->List().firstRow, 1);
    // With firstRow 1, row 1 lies on the first body line, where row 0 was before. A view that
    // ignored the scrolling would release g_pieceOrder[0] instead.
    const POINT p = RowPoint(view->List(), 1);  // the first row shown
    Click(view->hwnd(), p.x, p.y);
    EXPECT_TRUE(IsPieceReleased(g_pieceOrder[1]));
    EXPECT_FALSE(IsPieceReleased(g_pieceOrder[0]));
}

// Compares the full set of selected pieces before and after, so a click that also touched a
// neighbouring piece would fail.
TEST_F(PrepScreens, ARowClickFlipsTheMarkOfThatPieceAlone) {
    auto* view = Open<ui::PieceOrderView>(kPieceOrderCommand);
    ASSERT_NE(view, nullptr);
    const std::vector<int> all = SelectedPieces();
    // g_pieceOrder is indexed by list row and holds one-based piece rows, the same numbers that
    // SelectedPieces returns.
    const int piece = g_pieceOrder[1];
    const POINT p = RowPoint(view->List(), 1);
    Click(view->hwnd(), p.x, p.y);
    std::vector<int> expected;
    for (int row : all) {
        if (row != piece) expected.push_back(row);
    }
    EXPECT_EQ(SelectedPieces(), expected);
    // The second click at the same point has to bring back the first selection, which shows that
    // the click toggles and does not just release.
    Click(view->hwnd(), p.x, p.y);
    EXPECT_EQ(SelectedPieces(), all);
    // Below the last row nothing changes.
    Click(view->hwnd(), 1, 1);
    EXPECT_EQ(SelectedPieces(), all);
}

// Releases everything first, so that the pieces selected afterwards can only come from the chosen
// class.
TEST_F(PrepScreens, ReleasingEveryPieceThenSelectingOneClassMarksItsLessonPieces) {
    auto* view = Open<ui::PieceOrderView>(kPieceOrderCommand);
    ASSERT_NE(view, nullptr);
    {
        // The braces end this script's life before the next one is created, so each dialog is
        // served by its own steps.
        ModalScript script({InDialog<ui::CPieceOrderCriteriaDlg>(
                                "解除",
                                [](HWND box, ui::CPieceOrderCriteriaDlg& dialog) {
                                    EXPECT_EQ(dialog.CriteriaCount(), 10);
                                    EXPECT_EQ(dialog.CriterionText(9), "   全  部  ");
                                    // Row 9 is the last of the ten criteria and covers all pieces;
                                    // the double click carries it out without choosing an entity.
                                    const POINT p = RowPoint(dialog.Criteria(), 9);
                                    DoubleClick(box, p.x, p.y);
                                }),
                            PressPrep("解除", IDC_CRITERIA_EXIT)});
        SendCommand(view->hwnd(), ID_ORDER_RELEASE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_TRUE(SelectedPieces().empty());
    {
        ModalScript script({InDialog<ui::CPieceOrderCriteriaDlg>(
                                "選択",
                                [](HWND box, ui::CPieceOrderCriteriaDlg& dialog) {
                                    EXPECT_FALSE(
                                        IsWindowVisible(GetDlgItem(box, IDC_CRITERIA_TO_FRONT)));
                                    EXPECT_EQ(dialog.CriterionText(6), " ｸﾗｽ (↓)  ");
                                    const POINT p = RowPoint(dialog.Criteria(), 6);
                                    // A single click on a criterion only shows its entities. The
                                    // double click on entity row 0 then performs the selection for
                                    // class 1, as entity numbers start at one.
                                    Click(box, p.x, p.y);
                                    EXPECT_EQ(dialog.ShownKind(), kOrderByClass);
                                    const POINT q = RowPoint(dialog.Entities(), 0);
                                    DoubleClick(box, q.x, q.y);
                                }),
                            PressPrep("選択", IDC_CRITERIA_EXIT)});
        SendCommand(view->hwnd(), ID_ORDER_SELECT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    std::vector<int> expected;
    // Builds the expectation from the matching rule itself. SelectedPieces returns heads only, so
    // the comparison also requires that PieceMatchesEntity is false for the rows that follow a
    // head.
    for (int row = 1; row <= g_pieceCount; ++row) {
        if (PieceMatchesEntity(row, kOrderByClass, 1)) expected.push_back(row);
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(SelectedPieces(), expected);
    EXPECT_EQ(view->Mode(), 0);
}

// Follows the view's mode and caption through one move: the caption has text while the dialog is
// open and is empty again once it has closed.
TEST_F(PrepScreens, MovingATeachersPiecesShowsTheInsertPosition) {
    auto* view = Open<ui::PieceOrderView>(kPieceOrderCommand);
    ASSERT_NE(view, nullptr);
    std::string shownBefore;
    std::string shownAfter;
    int moved = 0;
    ModalScript script(
        {InDialog<ui::CPieceOrderCriteriaDlg>(
             "順序",
             [&](HWND box, ui::CPieceOrderCriteriaDlg& dialog) {
                 EXPECT_EQ(view->Mode(), ui::kOrderModeMove);
                 shownBefore = view->CaptionText();
                 EXPECT_TRUE(IsWindowVisible(GetDlgItem(box, IDC_CRITERIA_TO_FRONT)));
                 const POINT p = RowPoint(dialog.Criteria(), 4);  // 先生(↓)
                 DoubleClick(box, p.x, p.y);
                 EXPECT_EQ(dialog.ShownKind(), kOrderByTeacher);
                 // 実行 on the first teacher.
                 SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDC_CRITERIA_RUN, BN_CLICKED), 0);
                 // The position started at 0, so it now equals the number of pieces placed at the
                 // front.
                 moved = g_orderInsertPos;
                 shownAfter = view->CaptionText();
             }),
         PressPrep("順序", IDC_CRITERIA_EXIT)});
    SendCommand(view->hwnd(), ID_ORDER_MOVE);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(shownBefore, "   1 番目から");
    ASSERT_GT(moved, 0);
    char expected[32];
    // The caption names the next free place, one past the moved pieces, in a field four characters
    // wide. Twelve moved pieces give "  13 番目から", and none give the "   1 番目から" seen before the
    // move.
    std::snprintf(expected, sizeof expected, "%4d 番目から", moved + 1);
    EXPECT_EQ(shownAfter, expected);
    // The first places of the order must now belong to teacher 1, the entity the run button acted
    // on.
    for (int i = 0; i < moved; ++i)
        EXPECT_TRUE(PieceMatchesEntity(g_pieceOrder[i], kOrderByTeacher, 1));
    EXPECT_EQ(view->Mode(), 0);
    EXPECT_EQ(view->CaptionText(), "");
    EXPECT_TRUE(IsPieceOrderComplete());
}

// Rows 3 and 4 have no status with this sample. Row 0 is expected to be normal, while rows 1 and 2
// are compared with the view's own IsAbnormal.
TEST_F(PrepScreens, TheChecksOfTheJuniorHighSampleAreNormalAndShowNoStudentRow) {
    auto* view = Open<ui::PieceCheckView>(kPieceCheckCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "コマチェック");
    EXPECT_FALSE(view->HasStatus(4));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view->hwnd(), IDC_CHECK_LABEL_4)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view->hwnd(), IDC_CHECK_SHOW_4)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view->hwnd(), IDC_CHECK_EXIT)));
    EXPECT_FALSE(view->HasStatus(3));
    EXPECT_EQ(view->StatusText(0), "正 常");
    EXPECT_EQ(view->StatusColour(0), kBlue);
    // These rows may be either way in the sample; what is checked is that text and colour agree
    // with the same flag.
    for (int row : {1, 2}) {
        EXPECT_EQ(view->StatusText(row), view->IsAbnormal(row) ? "異 常" : "正 常");
        EXPECT_EQ(view->StatusColour(row), view->IsAbnormal(row) ? kRed : kBlue);
    }
    SaveWindowPng(view->hwnd(), "piece_check_screen.png");
    SeenBox seen;
    // With no abnormal piece the command brings up a message box in place of the list dialog, and
    // this step has to be waiting before the command is sent.
    ModalScript script({AnswerAnyBox(IDOK, &seen)});
    SendCommand(view->hwnd(), IDC_CHECK_SHOW_0);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(seen.text, "異常コマはありません。");
}

TEST_F(PrepScreens, TheHighSchoolEditionShowsTheStudentRowWithItsButtonEnabled) {
    // Swaps the fixture's junior-high data for the high-school sample. The model is freed and the
    // folder removed first, because a plain copy reports an error for a file that already exists.
    FreeDataModel();
    fs::remove_all(folder_);
    fs::copy(fs::path(KVR_SAMPLES_DIR) / "high-school", folder_);
    // The edition and the three folder settings must be in place before the data set is loaded.
    g_schoolKind = kHighSchoolEdition;
    g_baseDir = g_spanDir = g_dataSetDir = fw::ToSjis(folder_.wstring());
    ASSERT_EQ(LoadStartupDataSet(), 1);
    auto* view = Open<ui::PieceCheckView>(kPieceCheckCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->HasStatus(4));
    EXPECT_EQ(view->StatusText(4), view->IsAbnormal(4) ? "異 常" : "正 常");
    HWND button = GetDlgItem(view->hwnd(), IDC_CHECK_SHOW_4);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(view->hwnd(), IDC_CHECK_LABEL_4)));
    EXPECT_TRUE(IsWindowVisible(button));
    Idle();
    EXPECT_TRUE(IsWindowEnabled(button));
    // 表示 lists the students whose choices clash: 小松湊 alone.
    int rows = -1;
    // Results are kept in locals of the test, because the dialog has closed by the time they are
    // checked.
    std::vector<std::string> cells;
    SIZE size{};
    ModalScript script({InDialog<ui::CStudentSelectionCheckDlg>(
        "生徒選択状況チェック", [&](HWND box, ui::CStudentSelectionCheckDlg& dialog) {
            rows = dialog.List().rowCount;
            cells = dialog.List().RowCells(0);
            RECT window{};
            GetWindowRect(box, &window);
            size = {window.right - window.left, window.bottom - window.top};
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(box, IDCANCEL)));
            SaveWindowPng(box, "student_selection_check.png");
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        })});
    SendCommand(view->hwnd(), IDC_CHECK_SHOW_4);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(rows, 1);
    // Stops the test before cells[1] is read from a row that is too short.
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[1], "小松湊  ");
    EXPECT_EQ(size.cx, 560);
    EXPECT_EQ(size.cy, 360);
    DrainMessages();
    EXPECT_EQ(Active()->View(), view);
}

TEST_F(PrepScreens, DeletingTheErrorPiecesTurnsTheConsistencyRowNormal) {
    // The first check screen is opened and closed before any error is planted, so the second one
    // has to pick up the changed records when it opens.
    auto* first = Open<ui::PieceCheckView>(kPieceCheckCommand);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(app->Opener().CloseScreensOfType(SCREEN_PIECE_CHECK));
    DrainMessages();
    // Two adjacent pieces broken, the second through one of its class rows.
    int head = 0;
    // Looks for a single-row piece followed directly by a piece with at least two class rows. The
    // bound row + 2 keeps g_pieces[head + 1] inside the table. With head 5, the first piece is
    // g_pieces[4], the second starts at g_pieces[5], and its next class row is g_pieces[6].
    for (int row = 1; row + 2 <= g_pieceCount && head == 0; ++row) {
        if (IsPieceHead(row) && IsPieceHead(row + 1) && g_pieces[row].classRows >= 2) head = row;
    }
    ASSERT_GT(head, 0);
    const int rowsBefore = g_pieceCount;
    const int secondRows = g_pieces[head].classRows;
    g_pieces[head - 1].errorWord = 0x1;
    // This error sits on a class row below the second piece's head, so the dialog has to look past
    // the heads to list that piece.
    g_pieces[head + 1].errorWord = 0x40;

    auto* view = Open<ui::PieceCheckView>(kPieceCheckCommand);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->StatusText(0), "異 常");
    EXPECT_EQ(view->StatusColour(0), kRed);
    SeenBox seen;
    int listed = 0;
    ModalScript script(
        {InDialog<ui::CPieceConsistencyCheckDlg>(
             "コマ整合性チェック",
             [&](HWND box, ui::CPieceConsistencyCheckDlg& dialog) {
                 listed = dialog.RowCount();
                 SaveWindowPng(box, "consistency_dialog.png");
                 // Rows follow the two broken pieces. The first shows red in the teacher column,
                 // the second in the class column while its teacher cell stays blue.
                 EXPECT_EQ(dialog.CellColour(0, 2), kRed);  // teacher
                 EXPECT_EQ(dialog.CellColour(1, 1), kRed);  // class
                 EXPECT_EQ(dialog.CellColour(1, 2), kBlue);
                 // Posted, so that this step ends first and the next one can answer the delete
                 // question.
                 PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDC_CONSISTENCY_DELETE, BN_CLICKED), 0);
             }),
         AnswerBox("異常コマリスト", IDYES, &seen),
         InDialog<ui::CPieceConsistencyCheckDlg>(
             "コマ整合性チェック", [](HWND box, ui::CPieceConsistencyCheckDlg& dialog) {
                 EXPECT_EQ(dialog.RowCount(), 0);
                 PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDC_CHECK_DIALOG_EXIT, BN_CLICKED), 0);
             })});
    SendCommand(view->hwnd(), IDC_CHECK_SHOW_0);
    EXPECT_TRUE(script.WaitUntilFinished());
    // One line per broken piece, not per row it takes.
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(seen.text, "異常コマを全て削除してもよろしいですか。");
    // An error on one class row deletes the whole piece. If the second piece has two rows, the
    // table shrinks by 1 + 2 = 3.
    EXPECT_EQ(g_pieceCount, rowsBefore - 1 - secondRows);
    EXPECT_EQ(view->StatusText(0), "正 常");
    EXPECT_EQ(view->StatusColour(0), kBlue);
}

TEST_F(PrepScreens, NoAtTheDeleteQuestionKeepsEveryPiece) {
    // The dialog is run here without a check screen, so the error is written straight into the
    // first piece before the dialog is created.
    g_pieces[0].errorWord = 0x2;
    const int rowsBefore = g_pieceCount;
    ui::CPieceConsistencyCheckDlg dialog;
    SeenBox seen;
    ModalScript script({PressPrep("コマ整合性チェック", IDC_CONSISTENCY_DELETE),
                        AnswerBox("異常コマリスト", IDNO, &seen),
                        PressPrep("コマ整合性チェック", IDC_CHECK_DIALOG_EXIT)});
    dialog.DoModal(frame->hwnd());
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(g_pieceCount, rowsBefore);
    // The dialog object outlives its window, so its row count can still be read after DoModal has
    // returned.
    EXPECT_EQ(dialog.RowCount(), 1);
}

TEST_F(PrepScreens, TheTeacherAndClassDayDialogsListEveryRowAndChangeNoTeacher) {
    // A copy of the teacher table from before the first dialog, compared with the live table once
    // that dialog has closed.
    const std::vector<TeacherRec> teachers(g_teachers, g_teachers + g_teacherCount);
    {
        ui::CClassDayTeacherCountCheckDlg dialog;
        int rows = -1;
        std::string firstCount;
        ModalScript script({InDialog<ui::CClassDayTeacherCountCheckDlg>(
            "クラス・曜日授業可能先生数チェック",
            [&](HWND box, ui::CClassDayTeacherCountCheckDlg& shown) {
                rows = shown.RowCount();
                firstCount = shown.CellText(0, 1);
                // One column for the class and one per day of the cycle: a five-day cycle gives
                // six columns.
                EXPECT_EQ(shown.List().columnCount, 1 + g_daysPerCycle);
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDC_CHECK_DIALOG_EXIT, BN_CLICKED), 0);
            })});
        dialog.DoModal(frame->hwnd());
        EXPECT_TRUE(script.WaitUntilFinished());
        EXPECT_EQ(rows, g_classCount);
        EXPECT_EQ(firstCount.size(), 4u);
    }
    // The comparison is byte by byte, so it also catches a change in a field the dialog does not
    // show.
    EXPECT_EQ(std::memcmp(teachers.data(), g_teachers, sizeof(TeacherRec) * teachers.size()), 0);
    {
        ui::CTeacherHoursCheckDlg dialog;
        ModalScript script({PressPrep("先生別授業可能時間数チェック", IDOK)});
        dialog.DoModal(frame->hwnd());
        EXPECT_TRUE(script.WaitUntilFinished());
        ASSERT_EQ(dialog.RowCount(), g_teacherCount);
        for (int row = 0; row < g_teacherCount; ++row) {
            // List rows count from zero and teachers from one. A teacher who is short of hours
            // must be red and the others blue.
            const bool isShort = TeacherHoursOf(row + 1).Short();
            EXPECT_EQ(dialog.CellColour(row, 0), isShort ? kRed : kBlue);
        }
    }
}

// A ten-day cycle shows seven days and scrolls over the other three; a
// week of five has nothing to scroll.
TEST_F(PrepScreens, ThePeriodDialogShowsAWeekAtATimeAndScrollsOverTheRest) {
    // The maximum is the number of days that do not fit in the seven shown: 10 - 7 = 3 for the
    // long cycle, and 0 for five days.
    struct Case {
        int weekMode;
        int days;
        int maximum;
    };
    // Rows of a 9-point display font, lower than the template's line.
    const int savedRowHeight = app::g_rowHeight;
    // The row height is a global shared with other screens, so its old value is put back after the
    // loop.
    app::g_rowHeight = 12;
    for (const Case& c : {Case{1, 10, 3}, Case{0, 5, 0}}) {
        SCOPED_TRACE(c.days);
        // The model is freed before the day settings change and allocated again afterwards, so
        // that the tables are made under the new cycle.
        FreeDataModel();
        g_weekMode = c.weekMode;
        g_sixDayWeeks = 0;
        g_firstWeekDays = 5;
        g_daysPerCycle = c.days;
        ASSERT_EQ(AllocDataModel(), 0);
        // Runs on the newly allocated model before the dialog opens; the dialog's teacher and
        // class lines are then expected to show zero.
        CheckTeachersPerPeriod();
        ui::CPeriodTeacherCountCheckDlg dialog;
        std::vector<int> firsts;
        bool barEnabled = true;
        ModalScript script({InDialog<ui::CPeriodTeacherCountCheckDlg>(
            "曜日・時限別授業可能先生数チェック",
            [&](HWND box, ui::CPeriodTeacherCountCheckDlg& shown) {
                EXPECT_EQ(shown.ShownDays(), std::min(c.days, 7));
                EXPECT_EQ(shown.ScrollMaximum(), c.maximum);
                barEnabled = IsWindowEnabled(GetDlgItem(box, IDC_PERIOD_DAY_BAR)) != FALSE;
                // Starting at day 0 with a maximum of 3, a page right stops at 3, a line right
                // stays at 3, a line left gives 2, and a page left stops at 0. With a maximum of 0
                // each code leaves the first day at 0.
                for (int code : {SB_PAGERIGHT, SB_LINERIGHT, SB_LINELEFT, SB_PAGELEFT}) {
                    SendMessageW(box, WM_HSCROLL, code, 0);
                    firsts.push_back(shown.FirstDay());
                }
                EXPECT_EQ(shown.TeacherLine(0, 1), "  0 ");
                // The explanation line stands above the day headings.
                RECT note{};
                GetWindowRect(GetDlgItem(box, IDC_PERIOD_NOTE), &note);
                // A RECT is laid out as two points, hence the count of 2; this turns the screen
                // coordinates into the dialog's client coordinates, in which GridTop is compared.
                MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&note), 2);
                EXPECT_LE(note.bottom, shown.GridTop());
                EXPECT_GE(note.top, 0);
                SaveWindowPng(box, "period_dialog_" + std::to_string(c.days) + ".png");
                EXPECT_EQ(shown.ClassLine(0, 1), "/  0");
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDC_CHECK_DIALOG_EXIT, BN_CLICKED), 0);
            })});
        dialog.DoModal(frame->hwnd());
        EXPECT_TRUE(script.WaitUntilFinished());
        if (c.maximum == 3) {
            EXPECT_EQ(firsts, (std::vector<int>{3, 3, 2, 0}));
            EXPECT_TRUE(barEnabled);
        } else {
            EXPECT_EQ(firsts, (std::vector<int>{0, 0, 0, 0}));
            // With nothing to scroll the bar is disabled, yet the scroll messages sent above still
            // reach the dialog and must not move it.
            EXPECT_FALSE(barEnabled);
        }
    }
    app::g_rowHeight = savedRowHeight;
}

}  // namespace
}  // namespace kvr::uitest
