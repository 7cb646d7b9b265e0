// The manual placement board driven with the mouse: a class, a row of its
// pieces, then clicks on cells until no copy is left; an occupied cell; a
// wrong row in all-classes mode; a right click and a drag onto the list
// that take a piece out; two boards that show the same counts; the list's
// clicks, right clicks and drags that keep the chosen row; each week's
// units and copies in a two-week cycle; a teacher's board whose teacher is
// sorted and deleted, and a piece detail beside it made smaller.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "../construction/board_cells.h"
#include "../construction/two_week_sample.h"
#include "app/display_fonts.h"
#include "app/main_toolbars.h"
#include "app/screen_views.h"
#include "app_rules/environment_file.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "board_fixture.h"
#include "construction/board_state.h"
#include "construction/piece_lists.h"
#include "construction/piece_shape.h"
#include "construction/rescore.h"
#include "construction/ui/manual_board_view.h"
#include "construction/week_cells.h"
#include "construction_ids.h"
#include "data/grids.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/ui/data_set_screens.h"
#include "datasets/ui/timetable_file_commands.h"
#include "delete_elsewhere_steps.h"
#include "framework/dialog_bar.h"
#include "kvr2014_ids.h"
#include "master/piece_detail.h"
#include "master/ui/piece_detail_view.h"
#include "modal_script.h"
#include "mouse_drag.h"
#include "painted_text.h"
#include "sheet/sheet_common.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kManualCommand = 410;

class ManualBoardWindow : public BoardTest {
  protected:
    ui::ManualBoardView* Open() { return OpenBoard<ui::ManualBoardView>(kManualCommand); }
    // 新規 of the board's File menu: another board beside the open ones.
    ui::ManualBoardView* OpenAnother() {
        app::CChildFrame* board = Active();
        if (board == nullptr) return nullptr;
        if (GetMenuState(board->OwnMenu(), kNewManualBoardCommand, MF_BYCOMMAND) ==
            static_cast<UINT>(-1))
            return nullptr;
        return OpenBoard<ui::ManualBoardView>(kNewManualBoardCommand);
    }

    static void ChooseEntity(ui::ManualBoardView* view, int entity) {
        HWND combo = GetDlgItem(view->hwnd(), IDC_BOARD_ENTITY);
        SendMessageW(combo, CB_SETCURSEL, entity - 1, 0);
        SendMessageW(view->hwnd(), WM_COMMAND, MAKEWPARAM(IDC_BOARD_ENTITY, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo));
        DrainMessages();
    }
    // Clicks a list row as the mouse does.
    static void ChooseRow(ui::ManualBoardView* view, int row) {
        RECT item{};
        item.left = LVIR_BOUNDS;
        HWND list = view->List().hwnd();
        SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
        Click(list, item.left + 5, (item.top + item.bottom) / 2);
        DrainMessages();
    }
    static int RowOf(ui::ManualBoardView* view, int piece) { return view->List().FindRow(piece); }
    // A point inside a list row, in the list's client coordinates.
    static POINT RowPoint(ui::ManualBoardView* view, int row) {
        RECT item{};
        item.left = LVIR_BOUNDS;
        SendMessageW(view->List().hwnd(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
        return {item.left + 20, (item.top + item.bottom) / 2};
    }
    static std::string Remaining(ui::ManualBoardView* view, int piece) {
        return view->List().CellText(RowOf(view, piece), 5);
    }
    // Class 1 chosen and one copy of a single-period piece of it taken out
    // by a right click, whose choice of the row a click on it clears again.
    static int FreeOneCopy(ui::ManualBoardView* view, std::vector<ui::BoardCell>* cells) {
        ChooseEntity(view, 1);
        const int piece = FreeSinglePiece(cells);
        if (piece <= 0) return 0;
        MouseRightClick(view->hwnd(), view->CellCentre(cells->front()));
        ChooseRow(view, RowOf(view, piece));
        return piece;
    }
    // Takes out every copy of a single-period piece of class 1 and gives it.
    static int FreeSinglePiece(std::vector<ui::BoardCell>* cells) {
        for (int p = 1; p <= g_periodsPerDay; ++p) {
            const int piece = GetClassCellPiece(1, 1, p);
            if (piece <= 0 || PieceLength(piece) != 1 || LastPieceClass(piece) != 1 ||
                FirstPieceClass(piece) != 1)
                continue;
            for (int d = 1; d <= g_daysPerCycle; ++d)
                for (int q = 1; q <= g_periodsPerDay; ++q)
                    if (GetClassCellPiece(1, d, q) == piece) cells->push_back({0, d, q});
            return piece;
        }
        return 0;
    }
};

TEST_F(ManualBoardWindow, ARowThenCellsPlaceCopiesUntilNoneIsLeftOnEveryBoard) {
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "手動1");
    ChooseEntity(view, 1);
    std::vector<ui::BoardCell> cells;
    const int piece = FreeSinglePiece(&cells);
    ASSERT_GT(piece, 0);
    ASSERT_GE(RowOf(view, piece), 0);
    EXPECT_EQ(Remaining(view, piece), "0");

    // Right clicks take every copy out; the list counts them back.
    for (const ui::BoardCell& cell : cells) MouseRightClick(view->hwnd(), view->CellCentre(cell));
    EXPECT_EQ(Remaining(view, piece), std::to_string(cells.size()));
    EXPECT_EQ(view->ChosenPiece(), piece);
    for (const ui::BoardCell& cell : cells)
        EXPECT_EQ(GetClassCellPiece(1, cell.day, cell.period), 0);

    // A second board on the same class shows the same counts.
    ui::ManualBoardView* second = OpenAnother();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Caption(Active()), "手動2");
    ChooseEntity(second, 1);
    EXPECT_EQ(Remaining(second, piece), std::to_string(cells.size()));
    BringWindowToTop(GetParent(view->hwnd()));
    SendMessageW(frame->Client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(GetParent(view->hwnd())),
                 0);
    DrainMessages();

    // The row the take-outs chose goes in with one click per copy, and both
    // lists drop.
    ASSERT_EQ(view->ChosenPiece(), piece);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        MousePress(view->hwnd(), view->CellCentre(cells[i]));
        MouseRelease(view->hwnd(), view->CellCentre(cells[i]));
        EXPECT_EQ(GetClassCellPiece(1, cells[i].day, cells[i].period), piece) << i;
        EXPECT_EQ(Remaining(view, piece), std::to_string(cells.size() - i - 1));
        EXPECT_EQ(Remaining(second, piece), std::to_string(cells.size() - i - 1));
    }

    // No copy left: the next click is told so; an occupied cell refuses.
    SeenBox none;
    {
        ModalScript script({AnswerAnyBox(IDOK, &none)});
        MousePress(view->hwnd(), view->CellCentre(cells[0]));
        MouseRelease(view->hwnd(), view->CellCentre(cells[0]));
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(none.text, "コマがありません。");
}

// The board in the program's shell, which has the timetable file commands.
class ManualBoardInTheProgram : public ManualBoardWindow {
  protected:
    void SetUp() override {
        // The program hands the file commands to the shell before it is made.
        datasets::RegisterDataSetScreens();
        ManualBoardWindow::SetUp();
    }
};

// Two lessons of the first class taken off the board, not yet handed on,
// and a piece of another class deleted in the piece screen: back on the
// board both cells stay empty, the class chosen again shows them so with
// the copies the two pieces had left, and 時間割保存 writes the board as the
// teacher left it without the deleted piece's cells.
TEST_F(ManualBoardInTheProgram, LessonsTakenOffStayOffAcrossAPieceOfAnotherClassDeletedElsewhere) {
    RegisterPieceDeleteScreens();
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntity(view, 1);
    // The first placed cells of two different single-period pieces of the class.
    std::vector<ui::BoardCell> off;
    std::set<int> offPieces;
    for (int d = 1; d <= g_daysPerCycle && off.size() < 2; ++d)
        for (int p = 1; p <= g_periodsPerDay && off.size() < 2; ++p) {
            const int piece = GetClassCellPiece(1, d, p);
            if (piece <= 0 || offPieces.count(piece) != 0 || PieceLength(piece) != 1 ||
                FirstPieceClass(piece) != 1 || LastPieceClass(piece) != 1)
                continue;
            off.push_back({0, d, p});
            offPieces.insert(piece);
        }
    ASSERT_EQ(off.size(), 2u);
    for (const ui::BoardCell& cell : off) {
        MouseRightClick(view->hwnd(), view->CellCentre(cell));
        ASSERT_EQ(GetClassCellPiece(1, cell.day, cell.period), 0);
    }
    // The copies each has left to place, by code.
    std::map<std::string, std::string> left;
    for (int piece : offPieces) left[PieceCodeOf(piece)] = Remaining(view, piece);
    ASSERT_EQ(g_timetableUnsaved, 0) << "nothing handed on yet";
    const PlacedCells worked = BoardCells();
    const std::string classOne = Trimmed(std::string(g_classes[0].code, 10));
    std::set<std::string> ofClassOne;
    for (const auto& [cell, piece] : worked)
        if (std::get<0>(cell) == classOne) ofClassOne.insert(piece);

    const std::string deleted = DeleteClassPiece(*frame, 3, [&](int piece) {
        const std::string code = PieceCodeOf(piece);
        if (ofClassOne.count(code) != 0) return false;
        for (const auto& [cell, placed] : worked)
            if (placed == code) return true;
        return false;
    });
    ASSERT_FALSE(deleted.empty());
    PlacedCells expected = worked;
    std::erase_if(expected, [&deleted](const auto& cell) { return cell.second == deleted; });
    ASSERT_LT(expected.size(), worked.size());
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, view) << "back on the board";
    EXPECT_EQ(BoardCells(), expected);
    // The list as it stands, then with the class chosen again: each piece
    // taken off shows the copies it had left.
    const auto expectTakenOff = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const ui::BoardCell& cell : off)
            EXPECT_EQ(view->Board().PieceAt(0, cell.day, cell.period), 0)
                << cell.day << cell.period;
        EXPECT_EQ(view->List().RowCount(), CollectClassPieces(1, 1));
        for (const auto& [code, copies] : left) {
            int piece = 0;
            for (int n = 1; n <= g_pieceCount && piece == 0; ++n)
                if (PieceCodeOf(n) == code) piece = n;
            ASSERT_GT(piece, 0) << code;
            ASSERT_GE(RowOf(view, piece), 0) << code;
            EXPECT_EQ(Remaining(view, piece), copies) << code;
        }
    };
    expectTakenOff("back on the board");
    ChooseEntity(view, 2);
    ChooseEntity(view, 1);
    expectTakenOff("the class chosen again");

    ASSERT_TRUE(SaveTimetableAs(frame->hwnd(), datasets::kSaveTimetableCommand, "Kept"));
    ASSERT_TRUE(std::filesystem::exists(folder_ / "Kept.KVR"));
    EXPECT_EQ(ReadCells((folder_ / "Kept.KVR").string(), 1), expected);
}

// The piece rows of the table, by code.
std::multiset<std::string> PieceTableCodes() {
    std::multiset<std::string> codes;
    for (int piece = 1; piece <= g_pieceCount; ++piece)
        if (IsPieceHeadRow(g_pieces[piece - 1])) codes.insert(PieceCodeOf(piece));
    return codes;
}

// The board in the program on each sample.
class ManualBoardOnBothSamples : public ManualBoardInTheProgram,
                                 public ::testing::WithParamInterface<int> {
  protected:
    ManualBoardOnBothSamples() {
        edition_ = GetParam();
        sample_ = edition_ == kHighSchoolEdition ? "high-school" : "junior-high";
    }
};

// クラス別コマ設定's 詳細 with its cursor clicked onto the last row in view;
// then クラス情報設定 opens, and the detail, no longer filling the frame,
// keeps that row in view at a smaller size. Back on the detail with Ctrl+F6,
// 削除 pressed with no click deletes the piece the teacher chose, and no
// other.
TEST_P(ManualBoardOnBothSamples, APieceDetailMadeSmallerByAnotherScreenDeletesThePieceChosen) {
    RegisterPieceDeleteScreens();
    app::RegisterScreenViews({SCREEN_CLASS_INFO});
    master_ui::CPieceDetailView* detail = OpenClassPieceDetail(*frame, 1);
    ASSERT_NE(detail, nullptr);
    const master_ui::CPieceListTable& list = detail->List();
    const int visible = list.visibleRows;
    const int row = std::min(list.CountRows(), list.firstRow + visible) - 1;
    ASSERT_GT(row, 0) << "the class lists too few pieces";
    const POINT at = PieceListRowCentre(list, row);
    Click(detail->hwnd(), at.x, at.y);
    ASSERT_EQ(list.currentRow, row);
    const int index = ListedPieceOfRow(g_pieceLists[0], row, list.IsDetailed());
    ASSERT_GE(index, 0);
    const std::string chosen = PieceCodeOf(g_pieceLists[0].pieces[static_cast<std::size_t>(index)]);

    // クラス情報設定 opens beside it, and the screens give up the whole frame.
    SendMessageW(frame->hwnd(), WM_COMMAND,
                 MAKEWPARAM(FindScreenType(SCREEN_CLASS_INFO)->command, 0), 0);
    DrainMessages();
    ASSERT_EQ(Screens().size(), 2u);
    // The chosen row no longer fits a window that starts at the top.
    ASSERT_GE(row, list.visibleRows) << "the detail was not made smaller";
    EXPECT_EQ(list.currentRow, row);
    EXPECT_GE(row, list.firstRow);
    EXPECT_LT(row, list.firstRow + list.visibleRows) << "the chosen row is out of view";
    NextScreen(*frame);
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, detail) << "back on the detail";
    EXPECT_EQ(list.currentRow, row);

    std::multiset<std::string> expected = PieceTableCodes();
    expected.erase(expected.find(chosen));
    ASSERT_TRUE(DeleteAtDetailCursor(detail));
    EXPECT_EQ(PieceTableCodes(), expected) << chosen << " was to go";
}

// A teacher's placing board with a piece chosen that the teacher's delete
// leaves (a lesson of a special subject). The teachers sorted by a click on
// 先生情報設定's heading: the board stays on its teacher with the piece
// chosen. The teacher then deleted through that list's own Delete: the
// board stands on no teacher and holds no piece of the gone teacher to
// place.
TEST_P(ManualBoardOnBothSamples, ATeacherBoardsChosenPieceFollowsASortAndGoesWithItsTeacher) {
    app::RegisterScreenViews({SCREEN_TEACHER_INFO});
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    fw::DialogBar* bar = frame->DialogBarById(IDD_BAR_MANUAL);
    ASSERT_NE(bar, nullptr);
    SendMessageW(GetDlgItem(bar->hwnd(), ID_BOARD_TEACHERS), BM_CLICK, 0, 0);
    DrainMessages();
    ASSERT_EQ(view->Board().mode(), ManualBoard::kOneTeacher);
    // The first teacher with a lesson of a special subject.
    const auto specialRow = [view] {
        for (int row = 0; row < view->List().RowCount(); ++row)
            if (g_pieces[view->List().RowData(row) - 1].subjectCode[0] == 'J') return row;
        return -1;
    };
    int entity = 1;
    int row = -1;
    for (; entity <= g_teacherCount && row < 0; ++entity) {
        ChooseEntity(view, entity);
        row = specialRow();
    }
    --entity;
    ASSERT_GE(row, 0) << "no teacher teaches a special subject";
    ASSERT_EQ(view->Board().entity(), entity);
    const std::string teacher = Trimmed(std::string(g_teachers[entity - 1].code, 10));
    const int piece = static_cast<int>(view->List().RowData(row));
    const std::string code = PieceCodeOf(piece);
    ChooseRow(view, row);
    ASSERT_EQ(view->ChosenPiece(), piece);

    const int command = FindScreenType(SCREEN_TEACHER_INFO)->command;
    SortListByHeading(*frame, command, 1);
    ASSERT_NE(view->Board().entity(), entity) << "the sort did not move the teacher";
    ASSERT_GE(view->Board().entity(), 1);
    EXPECT_EQ(Trimmed(std::string(g_teachers[view->Board().entity() - 1].code, 10)), teacher);
    ASSERT_GE(view->ChosenPiece(), 1);
    EXPECT_EQ(PieceCodeOf(view->ChosenPiece()), code);

    // The list's rows stand in the table's order.
    DeleteListRow(*frame, command, ScreenDeleteCaption(SCREEN_TEACHER_INFO),
                  view->Board().entity() - 1);
    for (int t = 1; t <= g_teacherCount; ++t)
        ASSERT_NE(Trimmed(std::string(g_teachers[t - 1].code, 10)), teacher) << "not deleted";
    ASSERT_EQ(PieceTableCodes().count(code), 1u) << "the chosen piece was to stay";
    EXPECT_EQ(view->Board().entity(), 0);
    EXPECT_EQ(view->ChosenPiece(), 0) << code << " of the gone teacher is still chosen";
    EXPECT_EQ(view->List().RowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, ManualBoardOnBothSamples,
                         ::testing::Values(kJuniorHighEdition, kHighSchoolEdition),
                         [](const auto& info) {
                             return std::string(info.param == kHighSchoolEdition ? "HighSchool"
                                                                                 : "JuniorHigh");
                         });

TEST_F(ManualBoardWindow, AnOccupiedCellRefusesThePieceAndADragOntoTheListTakesItOut) {
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntity(view, 1);
    std::vector<ui::BoardCell> cells;
    const int piece = FreeSinglePiece(&cells);
    ASSERT_GT(piece, 0);
    // Out by a drag onto the list.
    const RECT list = view->ListRect();
    MouseDrag(view->hwnd(), view->CellCentre(cells[0]),
              {(list.left + list.right) / 2, (list.top + list.bottom) / 2});
    EXPECT_EQ(GetClassCellPiece(1, cells[0].day, cells[0].period), 0);
    EXPECT_EQ(Remaining(view, piece), "1");

    // Onto a cell of another piece: refused, nothing changes.
    ui::BoardCell occupied{};
    for (int p = 1; p <= g_periodsPerDay && occupied.day == 0; ++p) {
        const int other = GetClassCellPiece(1, 2, p);
        if (other > 0 && other != piece) occupied = {0, 2, p};
    }
    ASSERT_NE(occupied.day, 0);
    const std::vector<int> before = ClassPieces();
    ChooseRow(view, RowOf(view, piece));
    ASSERT_EQ(view->ChosenPiece(), piece);
    SeenBox refused;
    {
        ModalScript script({AnswerAnyBox(IDOK, &refused)});
        MousePress(view->hwnd(), view->CellCentre(occupied));
        MouseRelease(view->hwnd(), view->CellCentre(occupied));
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(refused.text, "コマが埋め込まれません。");
    EXPECT_EQ(ClassPieces(), before);
}

TEST_F(ManualBoardWindow, ARowDraggedFromTheListOntoACellPlacesAndIsNotLeftChosen) {
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    std::vector<ui::BoardCell> cells;
    const int piece = FreeOneCopy(view, &cells);
    ASSERT_GT(piece, 0);
    ASSERT_EQ(GetClassCellPiece(1, cells[0].day, cells[0].period), 0);
    ASSERT_EQ(view->ChosenPiece(), 0);
    SystemMouseDrag(view->List().hwnd(), RowPoint(view, RowOf(view, piece)), view->hwnd(),
                    view->CellCentre(cells[0]));
    DrainMessages();
    EXPECT_EQ(GetClassCellPiece(1, cells[0].day, cells[0].period), piece);
    EXPECT_EQ(Remaining(view, piece), "0");
    EXPECT_EQ(view->ChosenPiece(), 0);
    EXPECT_NE(GetCapture(), view->hwnd());
}

// Every column of the piece list, 単位 and 残数 last, stands inside the
// list without scrolling it sideways, at the board font and one step larger.
TEST_F(ManualBoardWindow, ThePieceListShowsAllItsColumnsWithoutScrolling) {
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntity(view, 1);
    HWND list = view->List().hwnd();
    ASSERT_GT(view->List().RowCount(), 0);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        RECT client{};
        GetClientRect(list, &client);
        int right = 0;
        for (int column = 0; column < view->List().ColumnCount(); ++column)
            right += static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
        // Room for a vertical bar even while the rows fit without one.
        EXPECT_LE(right, client.right - (GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL
                                             ? 0
                                             : GetSystemMetrics(SM_CXVSCROLL)));
        const int units = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, 4, 0));
        EXPECT_GE(units, 3 * static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0,
                                                           reinterpret_cast<LPARAM>(L"0"))))
            << "the units still show their number";
        SendCommand(view->hwnd(), ID_BOARD_FONT_LARGER);
        DrainMessages();
    }
}

// The list's choice: a click chooses a row and a second click on it clears
// the choice; a right click keeps the choice, the chosen row or none
// selected; another row dragged while one is chosen carries the chosen one.
TEST_F(ManualBoardWindow, TheListsClicksAndDragsKeepTheChosenRow) {
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    std::vector<ui::BoardCell> cells;
    const int piece = FreeOneCopy(view, &cells);
    ASSERT_GT(piece, 0);
    ASSERT_EQ(GetClassCellPiece(1, cells[0].day, cells[0].period), 0);
    ASSERT_EQ(view->ChosenPiece(), 0);
    HWND list = view->List().hwnd();
    const int other = RowOf(view, piece) == 0 ? 1 : 0;
    ASSERT_LT(other, view->List().RowCount());
    const int otherPiece = static_cast<int>(view->List().RowData(other));

    SystemMouseRightClick(list, RowPoint(view, other));
    EXPECT_EQ(view->ChosenPiece(), 0);
    EXPECT_EQ(view->List().SelectedRow(), -1) << "a right-clicked row is not chosen";
    ChooseRow(view, RowOf(view, piece));
    EXPECT_EQ(view->ChosenPiece(), piece);
    ChooseRow(view, RowOf(view, piece));
    EXPECT_EQ(view->ChosenPiece(), 0) << "a click on the chosen row clears it";
    EXPECT_EQ(view->List().SelectedRow(), -1);

    ChooseRow(view, RowOf(view, piece));
    ASSERT_EQ(view->ChosenPiece(), piece);
    SystemMouseRightClick(list, RowPoint(view, other));
    EXPECT_EQ(view->ChosenPiece(), piece);
    EXPECT_EQ(view->List().SelectedRow(), RowOf(view, piece)) << "the right click keeps it";

    // Another row dragged onto the free cell puts in the chosen piece.
    SystemMouseDrag(list, RowPoint(view, other), view->hwnd(), view->CellCentre(cells[0]));
    DrainMessages();
    EXPECT_EQ(GetClassCellPiece(1, cells[0].day, cells[0].period), piece);
    EXPECT_NE(GetClassCellPiece(1, cells[0].day, cells[0].period), otherPiece);
    EXPECT_EQ(view->ChosenPiece(), piece) << "and it stays chosen";
    EXPECT_EQ(view->List().SelectedRow(), RowOf(view, piece));
}

TEST_F(ManualBoardWindow, TheAttributePopupFollowsThePlacementsAndClosesOnItsButton) {
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    fw::ToolBar* bar = frame->ScreenToolBar(app::kManualBoardToolbarId);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    ChooseEntity(view, 1);
    SendCommand(view->hwnd(), ID_BOARD_ATTRIBUTES);
    ui::CPieceAttributeDlg* popup = view->AttributePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Lines().empty());
    Idle();
    EXPECT_TRUE(SendMessageW(bar->hwnd(), TB_ISBUTTONCHECKED, ID_BOARD_ATTRIBUTES, 0));

    std::vector<ui::BoardCell> cells;
    const int piece = FreeSinglePiece(&cells);
    ASSERT_GT(piece, 0);
    MouseRightClick(view->hwnd(), view->CellCentre(cells[0]));
    EXPECT_TRUE(popup->Lines().empty());
    MousePress(view->hwnd(), view->CellCentre(cells[0]));
    MouseRelease(view->hwnd(), view->CellCentre(cells[0]));
    ASSERT_EQ(GetClassCellPiece(1, cells[0].day, cells[0].period), piece);
    EXPECT_EQ(popup->Lines(), ui::PieceAttributeLines(1, 0, cells[0].day, cells[0].period));

    SendMessageW(popup->hwnd(), WM_COMMAND, IDC_PA_EXIT, 0);
    DrainMessages();
    EXPECT_EQ(view->AttributePopup(), nullptr);
}

TEST_F(ManualBoardWindow, AllClassesModeRefusesARowThatIsNotTheClassOfThePiece) {
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    SendCommand(view->hwnd(), ID_BOARD_ALL_CLASSES);
    EXPECT_EQ(view->Sheet().Kind(), ui::kSheetAllClasses);
    // The teacher of a piece of class 1, and that piece out of the grid.
    const int piece = GetClassCellPiece(1, 1, 1);
    ASSERT_GT(piece, 0);
    int teacher = 0;
    ASSERT_NE(GetPieceTeacher(1, piece, &teacher), -1);
    ChooseEntity(view, teacher);
    MouseRightClick(view->hwnd(), view->CellCentre({1, 1, 1}));
    ASSERT_EQ(GetClassCellPiece(1, 1, 1), 0);
    ASSERT_EQ(view->ChosenPiece(), piece);
    const int otherClass = LastPieceClass(piece) + 1;
    ASSERT_LE(otherClass, g_classCount);
    SeenBox wrong;
    {
        ModalScript script({AnswerAnyBox(IDOK, &wrong)});
        MousePress(view->hwnd(), view->CellCentre({otherClass, 1, 1}));
        MouseRelease(view->hwnd(), view->CellCentre({otherClass, 1, 1}));
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(wrong.text, "クラスが違います。");
    // The right row takes it back.
    MousePress(view->hwnd(), view->CellCentre({1, 1, 1}));
    MouseRelease(view->hwnd(), view->CellCentre({1, 1, 1}));
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), piece);
}

TEST_F(ManualBoardWindow, EnlargeStepsTheFontOfEveryBoardUntilTheLastOneCloses) {
    ui::ManualBoardView* first = Open();
    ASSERT_NE(first, nullptr);
    ui::ManualBoardView* second = OpenAnother();
    ASSERT_NE(second, nullptr);
    const int rowHeight = app::g_rowHeight;
    HWND firstList = GetDlgItem(first->hwnd(), IDC_MANUAL_PIECES);
    RECT before{};
    GetWindowRect(firstList, &before);
    SendCommand(second->hwnd(), ID_BOARD_FONT_LARGER);
    EXPECT_EQ(g_fontSizeChg, app::g_displayFontSize + 1);
    EXPECT_GT(app::g_rowHeight, rowHeight);
    RECT after{};
    GetWindowRect(firstList, &after);
    EXPECT_GT(after.bottom - after.top, before.bottom - before.top) << "the other board laid out";
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(firstList, WM_GETFONT, 0, 0)),
              app::g_displayFont);
    CloseActive();
    EXPECT_GT(app::g_rowHeight, rowHeight) << "a board is still open";
    CloseActive();
    EXPECT_EQ(app::g_rowHeight, rowHeight);
}

TEST_F(ManualBoardWindow, TheFontDialogReplacesTheFontOfEveryBoard) {
    ui::ManualBoardView* first = Open();
    ASSERT_NE(first, nullptr);
    ui::ManualBoardView* second = OpenAnother();
    ASSERT_NE(second, nullptr);
    const int rowHeight = app::g_rowHeight;
    HWND firstList = GetDlgItem(first->hwnd(), IDC_MANUAL_PIECES);
    HWND dialog = nullptr;
    {
        ModalScript script({[&] { return (dialog = FindDialog("表示フォント設定")) != nullptr; },
                            [&] {
                                SendMessageW(FindControl(dialog, IDC_FONT_CHOSEN), BM_CLICK, 0, 0);
                                SendMessageW(FindControl(dialog, IDC_FONT_SIZE), CB_SETCURSEL,
                                             13 - 4, 0);
                                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                                return true;
                            }});
        SendCommand(second->hwnd(), ID_BOARD_FONT_DIALOG);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(g_dispFontMode, 1);
    EXPECT_EQ(g_fontSizeChg, 13);
    EXPECT_GT(app::g_rowHeight, rowHeight);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(firstList, WM_GETFONT, 0, 0)),
              app::g_displayFont)
        << "the other board uses the new font";
    // A third board opens with the font in place; the others keep theirs.
    ui::ManualBoardView* third = OpenAnother();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(firstList, WM_GETFONT, 0, 0)),
              app::g_displayFont);
    for (int i = 0; i < 3; ++i) CloseActive();
    EXPECT_EQ(app::g_rowHeight, rowHeight);
}

// The sample as a variable two-week cycle with no timetable: each week's
// list shows that week's units and copies, and a click on the second week's
// first day places into the cycle's sixth.
// Where the painted grid ends: the last inked column along row y from x,
// and the last inked row down column x from y, before the limits.
int LastInkedColumn(HWND window, int x, int y, int limit) {
    HDC dc = GetDC(window);
    int last = -1;
    for (; x < limit; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) last = x;
    }
    ReleaseDC(window, dc);
    return last;
}

int LastInkedRow(HWND window, int x, int y, int limit) {
    HDC dc = GetDC(window);
    int last = -1;
    for (; y < limit; ++y) {
        const COLORREF c = GetPixel(dc, x, y);
        if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) last = y;
    }
    ReleaseDC(window, dc);
    return last;
}

// 表示変更 to another number of items per cell: the grid is drawn again
// and both scroll bars stand at its new right and bottom edges.
TEST_F(ManualBoardWindow, TheScrollBarsFollowTheGridWhenTheItemsShownChange) {
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    for (const int mode : {ID_BOARD_CLASSES, ID_BOARD_ALL_CLASSES}) {
        SendCommand(view->hwnd(), mode);
        DrainMessages();
        if (mode == ID_BOARD_CLASSES) ChooseEntity(view, 1);
        for (const int items : {IDC_DM_LINES_THREE, IDC_DM_LINES_TWO}) {
            SCOPED_TRACE(std::to_string(mode) + " items " + std::to_string(items));
            ModalScript script({[items] {
                HWND dialog = FindDialog("表示モード設定");
                if (dialog == nullptr) return false;
                SendMessageW(GetDlgItem(dialog, items), BM_CLICK, 0, 0);
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_DM_EXIT, BN_CLICKED), 0);
                return true;
            }});
            SendCommand(view->hwnd(), ID_BOARD_DISPLAY_MODE);
            ASSERT_TRUE(script.WaitUntilFinished());
            DrainMessages();
            UpdateWindow(view->hwnd());
            RECT vertical{}, horizontal{};
            HWND vBar = GetDlgItem(view->hwnd(), IDC_BOARD_VSCROLL);
            HWND hBar = GetDlgItem(view->hwnd(), IDC_BOARD_HSCROLL);
            GetWindowRect(vBar, &vertical);
            GetWindowRect(hBar, &horizontal);
            MapWindowPoints(nullptr, view->hwnd(), reinterpret_cast<POINT*>(&vertical), 2);
            MapWindowPoints(nullptr, view->hwnd(), reinterpret_cast<POINT*>(&horizontal), 2);
            const CanvasRect cells = view->Sheet().CellsArea();
            const int midX = (cells.left + cells.right) / 2;
            const int midY = (cells.top + cells.bottom) / 2;
            // The frame's right and bottom lines as painted, and the bars
            // just past them (the frame may stand a rule's width inside the
            // cells' area).
            const int right = LastInkedColumn(view->hwnd(), midX, midY, vertical.left);
            const int bottom = LastInkedRow(view->hwnd(), midX, midY, horizontal.top);
            constexpr int kNear = 4;
            EXPECT_LE(vertical.left - right, kNear);
            EXPECT_LE(horizontal.top - bottom, kNear);
            EXPECT_LE(std::abs(vertical.bottom - bottom), kNear);
            EXPECT_LE(std::abs(horizontal.right - right), kNear);
        }
    }
}

// Every mode of the board shows its day headings whole, clear of the
// rules of the heading row, as the program's start-up font draws them and
// at every size 拡大 and 縮小 step to where the glyphs fit their line.
TEST_F(ManualBoardWindow, TheDayHeadingsShowWholeInEveryMode) {
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    for (const int mode : {ID_BOARD_CLASSES, ID_BOARD_TEACHERS, ID_BOARD_ALL_CLASSES}) {
        SendCommand(view->hwnd(), mode);
        DrainMessages();
        if (mode != ID_BOARD_ALL_CLASSES) ChooseEntity(view, 1);
        ExpectDayHeadingsWhole(
            view->hwnd(), [&]() -> const SheetLayoutRec& { return view->Sheet().Layout(); },
            mode == ID_BOARD_ALL_CLASSES ? g_periodsPerDay : 1, ID_BOARD_FONT_SMALLER,
            ID_BOARD_FONT_LARGER, "mode " + std::to_string(mode));
    }
}

class ManualBoardTwoWeeks : public ManualBoardWindow {
  protected:
    void SetUp() override {
        ManualBoardWindow::SetUp();
        if (HasFatalFailure()) return;
        test::CopyTwoWeekSample(folder_);
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ResetTimetableBuild();
        g_rebuildNeeded = 0;
        g_timetableModified = 0;
    }
    static int RowOfSubject(ui::ManualBoardView* view, const std::string& subject) {
        for (int row = 0; row < view->List().RowCount(); ++row)
            if (view->List().CellText(row, 0) == subject) return row;
        return -1;
    }
};

TEST_F(ManualBoardTwoWeeks, EachWeeksListShowsItsOwnUnitsAndCopies) {
    ASSERT_EQ(g_weekMode, 3);
    ASSERT_EQ(g_firstWeekDays, 5);
    ui::ManualBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntity(view, 1);
    const struct {
        const char* subject;
        std::string firstWeek, secondWeek;  // units, and as many copies left
    } cases[] = {
        {"国語", "4", "5"},
        {"数学", "4", "3"},
        {"社会", "3", "3"},
    };
    for (int week : {0, 1}) {
        SendCommand(view->hwnd(), week == 0 ? ID_BOARD_WEEK_ONE : ID_BOARD_WEEK_TWO);
        DrainMessages();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.subject) + " week " + std::to_string(week));
            const int row = RowOfSubject(view, c.subject);
            ASSERT_GE(row, 0);
            const std::string& expected = week == 0 ? c.firstWeek : c.secondWeek;
            EXPECT_EQ(view->List().CellText(row, 4), expected);
            EXPECT_EQ(view->List().CellText(row, 5), expected);
        }
    }

    // The second week shown: its first day is the cycle's sixth.
    const int row = RowOfSubject(view, "国語");
    ASSERT_GE(row, 0);
    const int piece = static_cast<int>(view->List().RowData(row));
    ChooseRow(view, row);
    ASSERT_EQ(view->ChosenPiece(), piece);
    MousePress(view->hwnd(), view->CellCentre({0, 1, 1}));
    MouseRelease(view->hwnd(), view->CellCentre({0, 1, 1}));
    EXPECT_EQ(GetClassCellPiece(1, g_firstWeekDays + 1, 1), piece);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 0);
    EXPECT_EQ(view->List().CellText(RowOfSubject(view, "国語"), 4), "5");
    EXPECT_EQ(view->List().CellText(RowOfSubject(view, "国語"), 5), "4");
    SendCommand(view->hwnd(), ID_BOARD_WEEK_ONE);
    DrainMessages();
    EXPECT_EQ(view->List().CellText(RowOfSubject(view, "国語"), 4), "4");
    EXPECT_EQ(view->List().CellText(RowOfSubject(view, "国語"), 5), "4")
        << "the first week's copies untouched";
}

}  // namespace
}  // namespace kvr::uitest
