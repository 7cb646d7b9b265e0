// The assignment and partial confirmation boards driven with the mouse on a
// copy of the sample with its working timetable: a click on a lesson opens
// "割当" with the lesson's headings, 登録 with a wrong choice keeps it open,
// a choice with no scope ticked splits the lesson off; a click on the
// confirmation board confirms a lesson and a second gives its penalty back;
// both boards give way to the creation console when they close, even when
// the working copy cannot be written.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/screen_view.h"
#include "app/screen_views.h"
#include "app_rules/environment_file.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "board_fixture.h"
#include "construction/assign_cell.h"
#include "construction/board_state.h"
#include "construction/console_operations.h"
#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "construction/ui/assign_board_view.h"
#include "construction/ui/assign_dlg.h"
#include "construction/ui/partial_confirm_view.h"
#include "construction_ids.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// The last test also compares these numbers with the ScreenType of the board they open, so each
// must stay equal to its board's screen type.
constexpr int kAssignCommand = 407;
constexpr int kPartialConfirmCommand = 408;

// Drives both boards through their windows. A click that opens a dialog does not come back until
// the dialog closes, so a test builds its ModalScript before calling ClickCell, and the dialog
// helpers below are called from the steps of that script.
class SheetBoardWindow : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        app::RegisterScreenViews({SCREEN_ASSIGN, SCREEN_PARTIAL_CONFIRM});
    }
    void TearDown() override {
        // A test may have left g_envUpdate at kReadOnlyUpdate when an assertion ended it early, so
        // it is made writable again before the base class cleans up.
        g_envUpdate = 1;
        BoardTest::TearDown();
    }

    // A shown lesson of the first week that the assignment board may change
    // and whose subject has more than one lesson, clicked on its last period.
    static bool FindSplittable(const ui::AssignBoardView* view, int days, ui::BoardCell* cell) {
        // Periods are tried from last to first so that a lesson of several periods is met at its
        // end: one standing in periods 3 and 4 is found at 4. The click then also proves that the
        // board finds the lesson from a cell other than its first.
        for (int cls = 1; cls <= g_classCount; ++cls)
            for (int d = 1; d <= days; ++d)
                for (int p = g_periodsPerDay; p >= 1; --p) {
                    const int piece = AssignablePiece(cls, d, p);
                    if (piece == 0) continue;
                    // Piece and subject numbers count from 1 and the tables from 0, hence the
                    // minus one here and wherever a piece is looked up.
                    const SubjectRec& subject = g_subjects[PieceSubjectRow(piece) - 1];
                    // The subject needs more units than one lesson uses up, and a
                    // consecutiveLength of 0 counts as one period. With 2 units and a length of 2
                    // there is a single double lesson and nothing to split; with 4 units another
                    // lesson remains.
                    if (subject.units <= std::max(1, static_cast<int>(subject.consecutiveLength)))
                        continue;
                    const CanvasRect shown = view->Sheet().CellRect({cls, d, p});
                    // An empty rectangle means that the sheet does not show the cell at present,
                    // so no click could reach it.
                    if (shown.right <= shown.left) continue;
                    *cell = {cls, d, p};
                    return true;
                }
        // The caller's cell is untouched in this case, which is why callers assert the result
        // before they use it.
        return false;
    }

    // When the click opens a modal dialog, this returns only after a script step has closed it.
    // Messages left over from the click are handled before the caller looks at the board.
    template <typename View>
    static void ClickCell(View* view, const ui::BoardCell& cell) {
        const POINT at = view->CellCentre(cell);
        Click(view->hwnd(), at.x, at.y);
        DrainMessages();
    }
    // The assignment dialog open now, or nullptr.
    static ui::CAssignDlg* OpenDialog() {
        HWND dialog = FindDialog("割当");
        // The cast also gives nullptr for a window that has the caption but is of another class,
        // so a script step needs to test only one result.
        return dialog != nullptr ? dynamic_cast<ui::CAssignDlg*>(fw::Window::FromHandle(dialog))
                                 : nullptr;
    }
    // Clicks a row of the dialog's list, as the mouse does.
    static void ClickRow(ui::CAssignDlg* dialog, int row) {
        const CListTable& list = dialog->List();
        // Two lines stand above the first shown row, and half a line more aims at the middle of
        // the row. With top 10, lineHeight 20 and firstRow 5, row 6 gives 10 + 3 * 20 + 10 = 80.
        // The row must be scrolled into view, since a row before firstRow would land on the
        // headings or above the list.
        const int y = list.top + (row - list.firstRow + 2) * list.lineHeight + list.lineHeight / 2;
        Click(dialog->hwnd(), list.left + 10, y);
    }
    // Pixels of pure red in a row of the dialog's list, as painted.
    static int RedPixels(ui::CAssignDlg* dialog, int row) {
        const CListTable& list = dialog->List();
        const int top = list.top + (row - list.firstRow + 2) * list.lineHeight;
        int red = 0;
        // Counting starts one pixel inside the row and stops before the next one, which leaves the
        // row's top and left edges out. Only exact red counts, so blended pixels at the edge of a
        // letter add nothing.
        for (int y = top + 1; y < top + list.lineHeight; ++y)
            for (int x = list.left + 1; x < list.left + list.totalWidth; ++x)
                red += ClientPixel(dialog->hwnd(), x, y) == RGB(255, 0, 0) ? 1 : 0;
        return red;
    }
    // Rows the dialog shows that are free in the clicked cell, from the top.
    static std::vector<int> FreeRows(ui::CAssignDlg* dialog, int count) {
        std::vector<int> rows;
        // The result may be shorter than count, or empty, when too few free rows are visible, so a
        // caller must check before it indexes the list.
        for (int row = 0; row < g_teacherCount && static_cast<int>(rows.size()) < count; ++row)
            if (!dialog->RowBusy(row) && dialog->List().IsRowVisible(row)) rows.push_back(row);
        return rows;
    }
};

TEST_F(SheetBoardWindow, AssignmentDialogKeepsAWrongChoiceAndSplitsTheLessonWithNoScopeTicked) {
    auto* view = OpenBoard<ui::AssignBoardView>(kAssignCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "割当");
    EXPECT_EQ(view->Mode(), 0);
    ui::BoardCell cell;
    ASSERT_TRUE(FindSplittable(view, g_firstWeekDays, &cell));
    const int piece = GetClassCellPiece(cell.row, cell.day, cell.period);
    const int required = AssignRequiredCount(piece);
    const int pieces = g_pieceCount;
    const std::vector<int> board = ClassPieces();
    // Cleared so that the 1 expected after the registration can come only from it. The piece count
    // and the board were copied above for the same comparison.
    g_piecesModified = 0;

    std::vector<std::string> headings;
    bool ownTeacherRed = false;
    bool freeRowPlain = false;
    bool scopeUnticked = false;
    bool stayedOpen = false;
    SeenBox told;
    {
        // The three steps follow one dialog: press 登録 with nothing chosen, answer the message box,
        // then choose enough free teachers and press again. The steps that need the dialog return
        // false without touching anything while it cannot be found.
        ModalScript script({
            [&] {
                ui::CAssignDlg* dialog = OpenDialog();
                if (dialog == nullptr) return false;
                for (int line = 0; line < 3; ++line) headings.push_back(dialog->Heading(line));
                // The lesson's own teacher teaches in the cell.
                int teacher = 0;
                GetPieceTeacher(1, piece, &teacher);
                // Forces any pending paint now, because RedPixels reads what is painted and not
                // what the list holds.
                UpdateWindow(dialog->hwnd());
                // A teacher number of 0 would mean row -1, so it is ruled out before the row is
                // asked for. Both the busy flag and the painted colour must agree.
                ownTeacherRed = teacher > 0 && dialog->RowBusy(teacher - 1) &&
                                RedPixels(dialog, teacher - 1) > 0;
                const std::vector<int> free = FreeRows(dialog, 1);
                freeRowPlain = !free.empty() && RedPixels(dialog, free[0]) == 0;
                scopeUnticked =
                    IsDlgButtonChecked(dialog->hwnd(), IDC_ASSIGN_WHOLE_PIECE) == BST_UNCHECKED &&
                    IsDlgButtonChecked(dialog->hwnd(), IDC_ASSIGN_ONE_LESSON) == BST_UNCHECKED;
                // Nothing chosen yet: 登録 is refused.
                PostMessageW(dialog->hwnd(), WM_COMMAND,
                             MAKEWPARAM(IDC_ASSIGN_REGISTER, BN_CLICKED), 0);
                // The button press was posted, so this step ends before the dialog handles it. A
                // sent one would not return until the message box it raises had been closed.
                return true;
            },
            AnswerAnyBox(IDOK, &told),
            [&] {
                ui::CAssignDlg* dialog = OpenDialog();
                if (dialog == nullptr) return false;
                stayedOpen = true;
                // The free rows are collected once, before the first click, so the clicks cannot
                // change which rows are taken.
                for (int row : FreeRows(dialog, required)) ClickRow(dialog, row);
                PostMessageW(dialog->hwnd(), WM_COMMAND,
                             MAKEWPARAM(IDC_ASSIGN_REGISTER, BN_CLICKED), 0);
                return true;
            },
        });
        ClickCell(view, cell);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    DrainMessages();
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_NE(headings[0].find("１週目"), std::string::npos) << headings[0];
    EXPECT_EQ(headings[2], "先生数 (" + std::to_string(required) + ")");
    EXPECT_TRUE(ownTeacherRed) << "the lesson's own teacher is busy there, in red";
    EXPECT_TRUE(freeRowPlain);
    EXPECT_TRUE(scopeUnticked);
    EXPECT_EQ(told.text, "先生を選択して下さい。");
    EXPECT_TRUE(stayedOpen);

    // With no scope ticked only the clicked lesson changed: a new piece
    // stands in its cells, every other cell as it was.
    EXPECT_EQ(FindDialog("割当"), nullptr);
    // The split adds one piece entry for each class row of the original: with classRows 2 the
    // count grows by 2, and the first new entry, pieces + 1, is the number the cells carry.
    EXPECT_EQ(g_pieceCount, pieces + g_pieces[piece - 1].classRows);
    const int added = pieces + 1;
    // The code is read as exactly 10 bytes, so the check does not rely on a terminating zero.
    EXPECT_EQ(std::string(g_pieces[added - 1].code, 10).substr(0, 1), "P");
    EXPECT_EQ(GetClassCellPiece(cell.row, cell.day, cell.period), added);
    EXPECT_EQ(g_piecesModified, 1);
    const std::vector<int> after = ClassPieces();
    int changed = 0;
    // Each cell that differs must have gone from the old piece to the new one, which would expose
    // a neighbouring lesson changed by mistake.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != board[i]) {
            ++changed;
            EXPECT_EQ(after[i], added);
            EXPECT_EQ(board[i], piece);
        }
    // A lesson of length 2 with 2 class rows accounts for 4 changed cells; a length of 0 still
    // counts as one period.
    EXPECT_EQ(changed, std::max(1, PieceLength(added)) * g_pieces[added - 1].classRows);

    // The console that takes over rebuilds the pieces and reads the working
    // copy the board left: the new piece still stands in the cell.
    EXPECT_EQ(g_rebuildNeeded, 3) << "a piece was added";
    CloseActive();
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->ScreenType(), SCREEN_TIMETABLE_CREATION);
    EXPECT_NE(g_rebuildNeeded, 3) << "the console rebuilt the pieces";
    EXPECT_EQ(GetClassCellPiece(cell.row, cell.day, cell.period), added);
    // The whole board is compared, so a rebuild that kept the new piece but moved another lesson
    // would fail here.
    EXPECT_EQ(ClassPieces(), after);
}

TEST_F(SheetBoardWindow, CancelledAssignmentAndEmptyCellsChangeNothing) {
    auto* view = OpenBoard<ui::AssignBoardView>(kAssignCommand);
    ASSERT_NE(view, nullptr);
    ui::BoardCell cell;
    ASSERT_TRUE(FindSplittable(view, g_firstWeekDays, &cell));
    const std::vector<int> pieces = ClassPieces();
    const std::vector<int> states = ClassStates();
    // The subject count is kept too, so a subject added for an assignment that was then cancelled
    // would be noticed.
    const int subjects = g_subjectCount;
    {
        ModalScript script({AnswerBox("割当", IDC_ASSIGN_EXIT, nullptr)});
        ClickCell(view, cell);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(ClassPieces(), pieces);
    EXPECT_EQ(ClassStates(), states);
    EXPECT_EQ(g_subjectCount, subjects);
    // The room mode from the bar's command: the dialog asks for rooms.
    SendCommand(view->hwnd(), ID_BOARD_ROOMS);
    EXPECT_EQ(view->Mode(), 1);
    std::string countLine;
    {
        ModalScript script({[&] {
            ui::CAssignDlg* dialog = OpenDialog();
            if (dialog == nullptr) return false;
            countLine = dialog->Heading(2);
            PostMessageW(dialog->hwnd(), WM_COMMAND, MAKEWPARAM(IDC_ASSIGN_EXIT, BN_CLICKED), 0);
            return true;
        }});
        ClickCell(view, cell);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the number in the brackets open.
    EXPECT_EQ(countLine.rfind("教室数 (", 0), 0u) << countLine;
    EXPECT_EQ(ClassPieces(), pieces);
}

TEST_F(SheetBoardWindow, ConfirmationClicksToggleTheWholeLessonAndBack) {
    // Set before the board opens. With 0 the days on the sheet are the timetable's own days, so
    // the same cell serves for the click and for the state checks.
    g_confirmWeek = 0;
    auto* view = OpenBoard<ui::PartialConfirmView>(kPartialConfirmCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "部分確定");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view->hwnd(), IDC_BOARD_EXIT)));
    // An unconfirmed lesson of two periods, clicked on its second period.
    ui::BoardCell cell{};
    // cell.row doubles as the sign that a lesson was found: classes count from 1, so 0 means none
    // yet, and both outer loops stop once it is set. Periods begin at 2 because the period before
    // is looked at as well.
    for (int cls = 1; cls <= g_classCount && cell.row == 0; ++cls)
        for (int d = 1; d <= g_firstWeekDays && cell.row == 0; ++d)
            for (int p = 2; p <= g_periodsPerDay; ++p) {
                const int piece = GetClassCellPiece(cls, d, p);
                const CanvasRect shown = view->Sheet().CellRect({cls, d, p});
                // The same piece in the period before, with a length of 2, makes p its second
                // period. State -1 marks a confirmed lesson; those are passed over, since a click
                // there would withdraw the confirmation instead.
                if (piece > 0 && GetClassCellPiece(cls, d, p - 1) == piece &&
                    PieceLength(piece) == 2 && GetClassCellState(cls, d, p - 1) != -1 &&
                    shown.right > shown.left) {
                    cell = {cls, d, p};
                    break;
                }
            }
    ASSERT_NE(cell.row, 0) << "the sample has a two-period lesson";
    const int before = GetClassCellState(cell.row, cell.day, cell.period - 1);

    ClickCell(view, cell);
    EXPECT_EQ(GetClassCellState(cell.row, cell.day, cell.period - 1), -1);
    EXPECT_EQ(GetClassCellState(cell.row, cell.day, cell.period), -1);
    EXPECT_EQ(g_timetableModified, 1);

    ClickCell(view, cell);
    // The first period must get back its exact earlier state, not just lose the -1.
    EXPECT_EQ(GetClassCellState(cell.row, cell.day, cell.period - 1), before);
    EXPECT_NE(GetClassCellState(cell.row, cell.day, cell.period), -1);
}

// The assignment and confirmation boards' day headings.
TEST_F(SheetBoardWindow, TheDayHeadingsShowWhole) {
    auto* view = OpenBoard<ui::AssignBoardView>(kAssignCommand);
    ASSERT_NE(view, nullptr);
    // The layout is handed over as a function so that it can be read afresh after a font command
    // has changed it.
    ExpectDayHeadingsWhole(
        view->hwnd(), [&]() -> const SheetLayoutRec& { return view->Sheet().Layout(); },
        g_periodsPerDay, ID_BOARD_FONT_SMALLER, ID_BOARD_FONT_LARGER, "割当");
    CloseActive();
    CloseActive();  // the console it gave way to
    auto* confirm = OpenBoard<ui::PartialConfirmView>(kPartialConfirmCommand);
    ASSERT_NE(confirm, nullptr);
    ExpectDayHeadingsWhole(
        confirm->hwnd(), [&]() -> const SheetLayoutRec& { return confirm->Sheet().Layout(); },
        g_periodsPerDay, ID_BOARD_FONT_SMALLER, ID_BOARD_FONT_LARGER, "部分確定");
}

TEST_F(SheetBoardWindow, RuleLinesReachTheBoardAtOnceAndTheNextBoardOfItsKind) {
    auto* view = OpenBoard<ui::AssignBoardView>(kAssignCommand);
    ASSERT_NE(view, nullptr);
    const int before = view->Sheet().Layout().Kei(0);
    int onBoard = 0;
    {
        HWND dialog = nullptr;
        // This step only waits for the dialog and keeps its handle for the next one.
        ModalScript script({[&] { return (dialog = FindDialog("罫線")) != nullptr; },
                            [&] {
                                // Sent, not posted, so the click has been handled when the next
                                // line reads the board's layout. OK is posted only afterwards,
                                // which proves that the change did not wait for it.
                                SendMessageW(FindControl(dialog, IDC_RULE_FRAME), BM_CLICK, 0, 0);
                                onBoard = view->Sheet().Layout().Kei(0);
                                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                                return true;
                            }});
        SendCommand(view->hwnd(), ID_BOARD_RULE_LINES);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_NE(onBoard, before) << "shown while the dialog is open";
    CloseActive();
    CloseActive();  // the console it gave way to

    // The pointer is fetched again because the earlier view belonged to the board that was closed.
    view = OpenBoard<ui::AssignBoardView>(kAssignCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Sheet().Layout().Kei(0), onBoard);
    CloseActive();
    CloseActive();
    auto* confirm = OpenBoard<ui::PartialConfirmView>(kPartialConfirmCommand);
    ASSERT_NE(confirm, nullptr);
    // The value compared with was read from the assignment board, so this also relies on both
    // kinds starting with the same frame rule.
    EXPECT_EQ(confirm->Sheet().Layout().Kei(0), before) << "a layout of its own";
}

// The sample again, now in week mode 3 (two weeks of five days).
class TwoWeekConfirmWindow : public SheetBoardWindow {
  protected:
    void SetUp() override {
        SheetBoardWindow::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it is tested here
        // before the weeks are switched on a half-prepared sample.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(SwitchToTwoWeeks());
    }
};

TEST_F(TwoWeekConfirmWindow, SecondWeekShownAloneTogglesTheDayAfterTheFirstWeek) {
    // A lesson of the first week's Monday put on the second week's Monday.
    int cls = 0, piece = 0;
    for (int c = 1; c <= g_classCount && piece == 0; ++c)
        for (int p = 1; p <= g_periodsPerDay; ++p) {
            const int q = GetClassCellPiece(c, 1, p);
            // The order of the conditions matters: PutPiece changes the board, so it comes last
            // and runs only for a one-period piece whose target cell is empty and whose evaluation
            // is not negative. That evaluation is passed on to it, and a result of 0 ends the
            // search. With five days in the first week the target is day 6.
            if (q > 0 && PieceLength(q) <= 1 && GetClassCellPiece(c, g_firstWeekDays + 1, p) == 0 &&
                EvaluatePlacement(q, g_firstWeekDays + 1, p) >= 0 &&
                PutPiece(q, g_firstWeekDays + 1, p, EvaluatePlacement(q, g_firstWeekDays + 1, p),
                         0) == 0) {
                cls = c;
                piece = q;
                break;
            }
        }
    ASSERT_NE(piece, 0) << "a lesson that may stand in the second week";
    // The period found above went out of scope with its loop, so it is looked up again. The search
    // has no upper bound and relies on the piece standing in this class's column for that day.
    int period = 1;
    while (GetClassCellPiece(cls, g_firstWeekDays + 1, period) != piece) ++period;
    const int firstWeekState = GetClassCellState(cls, 1, period);

    g_confirmWeek = 1;
    auto* view = OpenBoard<ui::PartialConfirmView>(kPartialConfirmCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ShownWeek(), 1);
    // The second week shown alone numbers its days from 1, so shown day 1 is timetable day 6 with
    // five-day weeks. Checking both days catches a click applied without that shift.
    ClickCell(view, {cls, 1, period});
    EXPECT_EQ(GetClassCellState(cls, g_firstWeekDays + 1, period), -1);
    EXPECT_EQ(GetClassCellState(cls, 1, period), firstWeekState) << "shown day 1 is not day 1";
}

TEST_F(SheetBoardWindow, BoardsGiveWayToTheConsoleEvenWhenTheWorkingCopyCannotBeWritten) {
    for (int command : {kAssignCommand, kPartialConfirmCommand}) {
        SCOPED_TRACE(command);
        app::CScreenView* view = OpenBoard<app::CScreenView>(command);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(Active()->ScreenType(), command);
        // The modified flag gives the board something to write when it closes, and the read-only
        // setting makes that write fail.
        g_timetableModified = 1;
        g_envUpdate = kReadOnlyUpdate;
        SeenBox told;
        {
            ModalScript script({AnswerBox("終了", IDOK, &told)});
            CloseActive();
            EXPECT_TRUE(script.WaitUntilFinished());
        }
        DrainMessages();
        EXPECT_EQ(told.text, "TEMP9999が書き込めませんでした。");
        EXPECT_EQ(g_timetableModified, 1) << "nothing taken for saved";
        ASSERT_NE(Active(), nullptr);
        EXPECT_EQ(Active()->ScreenType(), SCREEN_TIMETABLE_CREATION);
        // Writable again before the console closes and the second board opens; TearDown would come
        // too late for the next round of the loop.
        g_envUpdate = 1;
        CloseActive();
    }
}

}  // namespace
}  // namespace kvr::uitest
