// The swap board driven with the mouse: pieces dragged onto other pieces
// (the question, the occupant into the holding area), into the holding
// area and onto a full holding place, undo and redo from the commands, and
// the working copy left when the board closes.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "app/display_fonts.h"
#include "app/main_toolbars.h"
#include "app_rules/environment_file.h"
#include "base/screen_types.h"
#include "board_fixture.h"
#include "construction/board_state.h"
#include "construction/partner_placement.h"
#include "construction/rescore.h"
#include "construction/swap_board.h"
#include "construction/ui/swap_board_view.h"
#include "construction_ids.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "framework/window_ops.h"
#include "framework/window_text.h"
#include "kvr2014_ids.h"
#include "kvr_source_path.h"
#include "modal_script.h"
#include "mouse_drag.h"
#include "ui_driver.h"
#include "x_screen.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kOpenSwapBoardCommand = 409;

class SwapBoardWindow : public BoardTest {
  protected:
    ui::SwapBoardView* Open() { return OpenBoard<ui::SwapBoardView>(kOpenSwapBoardCommand); }

    // A shown cell of class cls with a single-period piece standing alone.
    static bool Single(int cls, int day, int period) {
        const int piece = GetClassCellPiece(cls, day, period);
        if (piece <= 0) return false;
        const bool before = period > 1 && GetClassCellPiece(cls, day, period - 1) == piece;
        const bool after =
            period < g_periodsPerDay && GetClassCellPiece(cls, day, period + 1) == piece;
        return !before && !after;
    }
    // A source and a target of one class for which the forced move works:
    // tried on a model board and taken back, so the board is as it was.
    bool FindForcedMove(const ui::SwapBoardView& view, ui::BoardCell* from, ui::BoardCell* to) {
        for (int cls = 1; cls <= g_classCount; ++cls) {
            for (int d1 = 1; d1 <= view.Board().DaysShown(); ++d1) {
                for (int p1 = 1; p1 <= g_periodsPerDay; ++p1) {
                    if (!Single(cls, d1, p1)) continue;
                    for (int d2 = 1; d2 <= view.Board().DaysShown(); ++d2) {
                        for (int p2 = 1; p2 <= g_periodsPerDay; ++p2) {
                            if (d2 == d1 || !Single(cls, d2, p2)) continue;
                            if (GetClassCellPiece(cls, d2, p2) == GetClassCellPiece(cls, d1, p1))
                                continue;
                            RecordingHost yes;
                            yes.answers = {true};
                            ScopedHost scoped(yes);
                            SwapBoard trial;
                            if (trial.DropGridOnGrid(cls, d1, p1, cls, d2, p2) != 1) continue;
                            while (trial.Undo()) {
                            }
                            *from = {cls, d1, p1};
                            *to = {cls, d2, p2};
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }
    // Presses 元に戻す or やり直す as the menu does, after the idle pass
    // that enables them.
    bool Enabled(ui::SwapBoardView* view, int id) {
        Idle();
        fw::CommandState state;
        state.id = id;
        view->UpdateCommand(state);
        return state.enabled;
    }
};

TEST_F(SwapBoardWindow, OpensOnAllClassesWithEmptyHoldingPlacesNumbered) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "手差替");
    EXPECT_EQ(view->Sheet().Kind(), ui::kSheetAllClasses);
    ASSERT_GE(view->ShownPlaces(), 3);
    for (int place = 0; place < view->ShownPlaces(); ++place)
        EXPECT_EQ(view->PlaceText(place), std::to_string(place + 1));
    // The centre of a cell is that cell.
    ui::BoardCell hit;
    const POINT centre = view->CellCentre({2, 1, 3});
    ASSERT_TRUE(view->Sheet().HitTest(centre.x, centre.y, &hit));
    EXPECT_EQ(hit.row, 2);
    EXPECT_EQ(hit.day, 1);
    EXPECT_EQ(hit.period, 3);
    EXPECT_FALSE(Enabled(view, ID_SWAP_UNDO));
    EXPECT_FALSE(Enabled(view, ID_SWAP_REDO));
    fw::ToolBar* bar = frame->ScreenToolBar(app::kSwapBoardToolbarId);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    EXPECT_FALSE(SendMessageW(bar->hwnd(), TB_ISBUTTONENABLED, ID_SWAP_UNDO, 0));
    EXPECT_TRUE(SendMessageW(bar->hwnd(), TB_ISBUTTONENABLED, ID_BOARD_ADVICE, 0));
    // A picture of the board for a person to look at.
    DrainMessages();
    EXPECT_TRUE(SaveWindowPng(frame->hwnd(), KVR_SWAP_BOARD_PICTURE));
}

// The swap board's day headings, in each of its modes.
TEST_F(SwapBoardWindow, TheDayHeadingsShowWholeInEveryMode) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    for (const int mode : {ID_BOARD_CLASSES, ID_BOARD_TEACHERS}) {
        SendCommand(view->hwnd(), mode);
        DrainMessages();
        const int kind = view->Sheet().Kind();
        const bool allEntities = kind == ui::kSheetAllClasses || kind == ui::kSheetAllTeachers;
        ExpectDayHeadingsWhole(
            view->hwnd(), [&]() -> const SheetLayoutRec& { return view->Sheet().Layout(); },
            allEntities ? g_periodsPerDay : 1, ID_BOARD_FONT_SMALLER, ID_BOARD_FONT_LARGER,
            "mode " + std::to_string(mode));
    }
}

// Whether the board painted anything dark inside the rectangle, its frame
// left out: text drawn there.
bool HasTextInside(HWND window, const CanvasRect& r) {
    for (int y = r.top + 2; y < r.bottom - 2; ++y) {
        for (int x = r.left + 2; x < r.right - 2; ++x) {
            const COLORREF c = ClientPixel(window, x, y);
            if (GetRValue(c) < 96 && GetGValue(c) < 96 && GetBValue(c) < 96) return true;
        }
    }
    return false;
}

// The entity chooser is headed by its label and the piece chooser by its
// six column headings, painted in their cells.
TEST_F(SwapBoardWindow, TheChoosersAreHeadedByTheirPaintedLabels) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    DrainMessages();
    for (int k = 0; k < 7; ++k) {
        const CanvasRect r = view->LabelRect(k);
        ASSERT_GT(r.right - r.left, 4) << k;
        EXPECT_TRUE(HasTextInside(view->hwnd(), r)) << k;
    }
}

TEST_F(SwapBoardWindow, ADragOntoAnotherPieceAsksThenHoldsTheOccupantAndFourUndosRestore) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ui::BoardCell from, to;
    ASSERT_TRUE(FindForcedMove(*view, &from, &to));
    const std::vector<int> pieces = ClassPieces();
    const std::vector<int> states = ClassStates();
    const int moved = GetClassCellPiece(from.row, from.day, from.period);
    const int occupant = GetClassCellPiece(to.row, to.day, to.period);

    // No: nothing moves.
    SeenBox asked;
    {
        ModalScript script({AnswerBox("手差替", IDNO, &asked)});
        MouseDrag(view->hwnd(), view->CellCentre(from), view->CellCentre(to));
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_TRUE(asked.found);
    EXPECT_NE(asked.text.find("のコマが強制的に抜かれます。\n移動を実行してよろしいですか。"),
              std::string::npos)
        << asked.text;
    EXPECT_EQ(ClassPieces(), pieces);
    EXPECT_EQ(view->Board().place(0), 0);

    // Yes: the occupant waits in place 1, the piece stands at the target.
    {
        ModalScript script({AnswerBox("手差替", IDYES, &asked)});
        MouseDrag(view->hwnd(), view->CellCentre(from), view->CellCentre(to));
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view->Board().place(0), occupant);
    EXPECT_NE(view->PlaceText(0), "1");
    EXPECT_EQ(GetClassCellPiece(to.row, to.day, to.period), moved);
    EXPECT_NE(GetClassCellPiece(from.row, from.day, from.period), moved);
    EXPECT_EQ(g_timetableModified, 1);
    EXPECT_TRUE(Enabled(view, ID_SWAP_UNDO));
    EXPECT_TRUE(SendMessageW(frame->ScreenToolBar(app::kSwapBoardToolbarId)->hwnd(),
                             TB_ISBUTTONENABLED, ID_SWAP_UNDO, 0));

    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Enabled(view, ID_SWAP_UNDO)) << i;
        SendCommand(view->hwnd(), ID_SWAP_UNDO);
    }
    EXPECT_FALSE(Enabled(view, ID_SWAP_UNDO));
    EXPECT_TRUE(Enabled(view, ID_SWAP_REDO));
    EXPECT_EQ(ClassPieces(), pieces);
    EXPECT_EQ(ClassStates(), states);
    EXPECT_EQ(view->Board().place(0), 0);
    EXPECT_EQ(view->PlaceText(0), "1");
    EXPECT_EQ(view->Board().hand(), 0);

    // Redo all gives the moved board again.
    for (int i = 0; i < 4; ++i) SendCommand(view->hwnd(), ID_SWAP_REDO);
    EXPECT_EQ(GetClassCellPiece(to.row, to.day, to.period), moved);
    EXPECT_EQ(view->Board().place(0), occupant);
}

// A drag of a piece onto another of its row (Yes to the question) that
// changes the mark of a piece it does not move (a second lesson of a
// subject on a day, say): 元に戻す as often as the drag took steps puts
// everything back, and the board shows the marks it showed before the
// drag, cell for cell on the screen.
TEST_F(SwapBoardWindow, UndosOfADragShowTheMarksOfBeforeIt) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    const std::vector<int> states = ClassStates();
    const std::vector<int> pieces = ClassPieces();
    // Tried on a model board, then the board rescored as it opened.
    ui::BoardCell from, to;
    bool found = false;
    // Only cells the window shows, where the mouse can reach them.
    const RECT shown = fw::WindowRef(view->hwnd()).ClientRect();
    const auto reachable = [&](const ui::BoardCell& cell) {
        const POINT at = view->CellCentre(cell);
        return PtInRect(&shown, at) != FALSE;
    };
    for (int cls = 1; cls <= g_classCount && !found; ++cls)
        for (int d = 1; d <= view->Board().DaysShown() && !found; ++d)
            for (int p = 1; p <= g_periodsPerDay && !found; ++p) {
                if (!Single(cls, d, p) || !reachable({cls, d, p})) continue;
                for (int k = 0; k < view->Board().DaysShown() * g_periodsPerDay && !found; ++k) {
                    const int e = k / g_periodsPerDay + 1, q = k % g_periodsPerDay + 1;
                    if (e == d || !Single(cls, e, q) || !reachable({cls, e, q}) ||
                        GetClassCellPiece(cls, e, q) == GetClassCellPiece(cls, d, p))
                        continue;
                    // A refused trial tells the recorder, not the screen.
                    RecordingHost quiet;
                    quiet.answers = {true};
                    ScopedHost scoped(quiet);
                    SwapBoard trial;
                    if (trial.DropGridOnGrid(cls, d, p, cls, e, q) != 1) continue;
                    const std::vector<int> moved = ClassStates();
                    for (std::size_t i = 0; i < moved.size() && !found; ++i) {
                        const int c = static_cast<int>(i) / (g_daysPerCycle * g_periodsPerDay) + 1;
                        const int y = static_cast<int>(i) / g_periodsPerDay % g_daysPerCycle + 1;
                        const int r = static_cast<int>(i) % g_periodsPerDay + 1;
                        found = moved[i] != states[i] && GetClassCellPiece(c, y, r) > 0 &&
                                !(y == d && r == p) && !(y == e && r == q);
                    }
                    while (trial.Undo()) {
                    }
                    RescoreBoard();
                    if (found) {
                        from = {cls, d, p};
                        to = {cls, e, q};
                    }
                }
            }
    ASSERT_TRUE(found) << "no drag of the sample changes another piece's mark";
    ASSERT_EQ(ClassStates(), states);
    ASSERT_EQ(ClassPieces(), pieces);
    g_timetableModified = 0;
    RedrawWindow(view->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    DrainMessages();
    const auto before = ReadXScreen(KVR_SCREEN_READER);
    ASSERT_TRUE(before.has_value()) << "the X screen could not be read";

    const int moved = GetClassCellPiece(from.row, from.day, from.period);
    SeenBox asked;
    {
        ModalScript script({AnswerBox("手差替", IDYES, &asked)});
        MouseDrag(view->hwnd(), view->CellCentre(from), view->CellCentre(to));
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_EQ(GetClassCellPiece(to.row, to.day, to.period), moved);
    ASSERT_NE(ClassStates(), states);
    // Occupant out, into its place, piece off, piece on: four steps back.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Enabled(view, ID_SWAP_UNDO)) << i;
        SendCommand(view->hwnd(), ID_SWAP_UNDO);
    }
    EXPECT_EQ(ClassPieces(), pieces);
    EXPECT_EQ(ClassStates(), states);
    DrainMessages();
    const auto after = ReadXScreen(KVR_SCREEN_READER);
    ASSERT_TRUE(after.has_value());
    // The grid from its first cell to its last, as the screen shows it.
    const POINT first = view->CellCentre({1, 1, 1});
    const POINT last = view->CellCentre({g_classCount, view->Board().DaysShown(), g_periodsPerDay});
    const RECT client = fw::WindowRef(view->hwnd()).ClientRect();
    RECT grid{first.x, first.y, std::min<LONG>(last.x + 1, client.right),
              std::min<LONG>(last.y + 1, client.bottom)};
    MapWindowPoints(view->hwnd(), nullptr, reinterpret_cast<POINT*>(&grid), 2);
    const int differing = DifferingPixels(*before, *after, grid);
    if (differing != 0) {
        SavePicture(*before, KvrBuildPath("tests/ui/swap-undo-before.png"));
        SavePicture(*after, KvrBuildPath("tests/ui/swap-undo-after.png"));
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(SwapBoardWindow, AGridPieceDraggedIntoThePlacesAndOntoAFullOne) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ui::BoardCell first{}, second{};
    for (int d = 1; d <= view->Board().DaysShown() && second.row == 0; ++d) {
        for (int p = 1; p <= g_periodsPerDay; ++p) {
            if (!GetClassCellPiece(1, d, p) ||
                GetClassCellState(1, d, p) == -1)  // confirmed pieces move too, but keep it plain
                continue;
            const ui::BoardCell cell{1, d, p};
            if (first.row == 0) {
                first = cell;
            } else if (GetClassCellPiece(1, d, p) !=
                       GetClassCellPiece(1, first.day, first.period)) {
                second = cell;
                break;
            }
        }
    }
    ASSERT_NE(second.row, 0);
    const std::vector<int> pieces = ClassPieces();
    const int piece = view->Board().PieceAt(1, first.day, first.period);
    const CanvasRect place = view->PlaceRect(0);
    const POINT into{(place.left + place.right) / 2, (place.top + place.bottom) / 2};

    // While it is carried the mouse is the board's, with the drag cursor.
    MousePress(view->hwnd(), view->CellCentre(first));
    MouseMoveHeld(view->hwnd(), view->CellCentre(first), into);
    EXPECT_EQ(GetCapture(), view->hwnd());
    EXPECT_EQ(GetCursor(),
              LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_CURSOR_DRAG)));
    MouseRelease(view->hwnd(), into);
    EXPECT_NE(GetCapture(), view->hwnd());
    EXPECT_EQ(view->Board().place(0), piece);
    EXPECT_EQ(GetClassCellPiece(1, first.day, first.period), 0);

    // A second piece onto the same place is refused, with its box.
    SeenBox refused;
    const std::vector<int> held = ClassPieces();
    {
        ModalScript script({AnswerBox("手差替", IDOK, &refused)});
        MouseDrag(view->hwnd(), view->CellCentre(second), into);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(refused.text, "退避領域の指定場所には、既にコマが入っています。");
    EXPECT_EQ(ClassPieces(), held);
    EXPECT_EQ(view->Board().place(0), piece);

    // Two undos: out of the place into the hand, then back onto its cell.
    SendCommand(view->hwnd(), ID_SWAP_UNDO);
    EXPECT_EQ(view->Board().hand(), piece);
    EXPECT_EQ(view->Board().place(0), 0);
    SendCommand(view->hwnd(), ID_SWAP_UNDO);
    EXPECT_EQ(view->Board().hand(), 0);
    EXPECT_EQ(ClassPieces(), pieces);
}

TEST_F(SwapBoardWindow, WithAdviceAPressColoursTheHeadingsAndLeavesAConfirmedPieceConfirmed) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    SendCommand(view->hwnd(), ID_BOARD_ADVICE);
    ui::BoardCell cell{};
    for (int p = 1; p <= g_periodsPerDay && cell.row == 0; ++p)
        if (GetClassCellPiece(1, 1, p) > 0) cell = {1, 1, p};
    ASSERT_NE(cell.row, 0);
    ASSERT_EQ(TogglePieceConfirmed(1, 1, cell.period), 1);
    ASSERT_EQ(GetClassCellState(1, 1, cell.period), -1);
    const std::vector<int> states = ClassStates();
    const std::vector<int> expected = view->Board().PickAdvice(1, 1, cell.period);
    ASSERT_FALSE(expected.empty());

    const POINT at = view->CellCentre(cell);
    MousePress(view->hwnd(), at);
    EXPECT_EQ(view->AdviceColours(), expected);
    MouseRelease(view->hwnd(), at);
    EXPECT_TRUE(view->AdviceColours().empty());
    EXPECT_EQ(ClassStates(), states);
    EXPECT_EQ(GetClassCellState(1, 1, cell.period), -1);
}

// The pixel once the posted moves have been painted: on a loaded machine the
// last move may still be waiting in the queue when it is first read.
template <typename Settled>
COLORREF PixelWhenSettled(HWND window, int x, int y, Settled settled) {
    COLORREF seen = ClientPixel(window, x, y);
    const ULONGLONG deadline = GetTickCount64() + kDefaultTimeoutMs;
    while (!settled(seen) && GetTickCount64() < deadline) {
        PumpMessages(20);
        seen = ClientPixel(window, x, y);
    }
    return seen;
}

// While a piece is carried, the grid cell under the mouse shows dark grey
// inside a 2-pixel edge beside the carried picture; dropped back on its own
// cell, the board is as it was.
TEST_F(SwapBoardWindow, TheCellUnderACarriedPieceIsGreyedUntilTheDrop) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ui::BoardCell from{};
    for (int p = 1; p <= g_periodsPerDay && from.row == 0; ++p)
        if (GetClassCellPiece(1, 1, p) > 0) from = {1, 1, p};
    ASSERT_NE(from.row, 0);
    const ui::BoardCell to{1, 2, from.period};
    const CanvasRect source = view->Sheet().CellRect(from);
    const CanvasRect target = view->Sheet().CellRect(to);
    ASSERT_GT(target.right - target.left, 16);
    const std::vector<int> pieces = ClassPieces();
    // Held at the source's left edge and carried to the target's right
    // edge, the picture covers only the target's right end.
    const int y = (source.top + source.bottom) / 2;
    const POINT press{source.left + 3, y};
    const POINT over{target.right - 4, (target.top + target.bottom) / 2};
    const int markX = target.left + 4, markY = (target.top + target.bottom) / 2;
    const COLORREF before = ClientPixel(view->hwnd(), markX, markY);
    ASSERT_NE(before, RGB(64, 64, 64));

    MousePress(view->hwnd(), press);
    const auto grey = [](COLORREF c) { return c == RGB(64, 64, 64); };
    const auto notGrey = [](COLORREF c) { return c != RGB(64, 64, 64); };
    MouseMoveHeld(view->hwnd(), press, over);
    EXPECT_EQ(PixelWhenSettled(view->hwnd(), markX, markY, grey), RGB(64, 64, 64));
    EXPECT_NE(ClientPixel(view->hwnd(), target.left + 1, markY), RGB(64, 64, 64))
        << "the edge stays";
    // The board painted whole while the piece is carried, as when the display
    // exposes it late: the mark and the carried picture are drawn again.
    const COLORREF carried = ClientPixel(view->hwnd(), over.x, over.y);
    RedrawWindow(view->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(ClientPixel(view->hwnd(), markX, markY), RGB(64, 64, 64)) << "after a repaint";
    EXPECT_EQ(ClientPixel(view->hwnd(), over.x, over.y), carried) << "after a repaint";
    MouseMoveHeld(view->hwnd(), over, press);
    EXPECT_NE(PixelWhenSettled(view->hwnd(), markX, markY, notGrey), RGB(64, 64, 64))
        << "the mark moves on";
    MouseRelease(view->hwnd(), press);
    EXPECT_EQ(ClassPieces(), pieces);
    EXPECT_EQ(
        PixelWhenSettled(view->hwnd(), markX, markY, [before](COLORREF c) { return c == before; }),
        before);
}

// The violation reasons of the cell under the mouse are advice: shown while
// advice is on, not otherwise.
TEST_F(SwapBoardWindow, TheReasonsOfTheCellUnderTheMouseShowOnlyWithAdvice) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ui::BoardCell cell{};
    std::string reasons;
    for (int cls = 1; cls <= g_classCount && reasons.empty(); ++cls) {
        for (int d = 1; d <= view->Board().DaysShown() && reasons.empty(); ++d) {
            for (int p = 1; p <= g_periodsPerDay && reasons.empty(); ++p) {
                reasons = view->Board().ReasonText(cls, d, p, false, 0, 0, 0);
                cell = {cls, d, p};
            }
        }
    }
    ASSERT_FALSE(reasons.empty()) << "the sample's timetable breaks some condition";
    const POINT at = view->CellCentre(cell);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    SendMessageW(view->hwnd(), WM_MOUSEMOVE, 0, where);
    EXPECT_EQ(view->ReasonText(), "") << "advice is off";
    SendCommand(view->hwnd(), ID_BOARD_ADVICE);
    SendMessageW(view->hwnd(), WM_MOUSEMOVE, 0, where);
    EXPECT_EQ(view->ReasonText(), reasons);
    SendCommand(view->hwnd(), ID_BOARD_ADVICE);
    SendMessageW(view->hwnd(), WM_MOUSEMOVE, 0, where);
    EXPECT_EQ(view->ReasonText(), "");
}

TEST_F(SwapBoardWindow, TheGridScrollsByAPeriodByADayAndToTheThumbWithinItsRange) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    const int limit = view->Sheet().ScrollLimit(false);
    ASSERT_GT(limit, g_periodsPerDay) << "the week fits the window";
    HWND bar = GetDlgItem(view->hwnd(), IDC_BOARD_HSCROLL);
    ASSERT_NE(bar, nullptr);
    const POINT first = view->CellCentre({1, 1, 1});
    auto shownAt = [&] {
        ui::BoardCell cell;
        EXPECT_TRUE(view->Sheet().HitTest(first.x, first.y, &cell));
        return std::pair{cell.day, cell.period};
    };
    auto scroll = [&](int code, int thumb = 0) {
        SendMessageW(view->hwnd(), WM_HSCROLL, MAKEWPARAM(code, thumb),
                     reinterpret_cast<LPARAM>(bar));
        DrainMessages();
    };
    scroll(SB_LINERIGHT);
    EXPECT_EQ(shownAt(), std::pair(1, 2));
    scroll(SB_PAGERIGHT);
    EXPECT_EQ(shownAt(), std::pair(2, 2));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 1 + g_periodsPerDay);
    scroll(SB_THUMBTRACK, limit + 50);
    EXPECT_EQ(view->Sheet().ScrollPosition(false), limit);
    scroll(SB_LINELEFT);
    EXPECT_EQ(view->Sheet().ScrollPosition(false), limit - 1);
    // A drop lands on the cell under the mouse, wherever the grid stands.
    scroll(SB_THUMBTRACK, 0);
    EXPECT_EQ(shownAt(), std::pair(1, 1));
}

POINT Centre(const CanvasRect& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The first cell of class 1 in the shown week with a piece on it, after skip.
ui::BoardCell PlacedCell(const ui::SwapBoardView& view, int skip = 0) {
    for (int d = 1; d <= view.Board().DaysShown(); ++d)
        for (int p = 1; p <= g_periodsPerDay; ++p)
            if (GetClassCellPiece(1, d, p) > 0 && skip-- == 0) return {1, d, p};
    return {};
}

TEST_F(SwapBoardWindow, TheChoosersWaitWhileAPieceIsInTheHandFromTheGridOrAPlace) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    HWND entity = GetDlgItem(view->hwnd(), IDC_BOARD_ENTITY);
    HWND pieces = GetDlgItem(view->hwnd(), IDC_SWAP_PIECES);
    auto choosers = [&] {
        const bool e = IsWindowEnabled(entity) != FALSE;
        EXPECT_EQ(IsWindowEnabled(pieces) != FALSE, e);
        return e;
    };
    EXPECT_TRUE(choosers());
    const ui::BoardCell cell = PlacedCell(*view);
    ASSERT_NE(cell.row, 0);
    const POINT place = Centre(view->PlaceRect(0));

    MouseDoubleClick(view->hwnd(), view->CellCentre(cell));
    ASSERT_NE(view->Board().hand(), 0);
    EXPECT_FALSE(choosers()) << "a piece off the grid";
    MouseDoubleClick(view->hwnd(), place);
    ASSERT_NE(view->Board().place(0), 0);
    EXPECT_TRUE(choosers()) << "the hand put into a place";
    MouseDoubleClick(view->hwnd(), place);
    EXPECT_FALSE(choosers()) << "a piece out of its place";
    SendCommand(view->hwnd(), ID_SWAP_UNDO);
    EXPECT_TRUE(choosers()) << "undone: back in its place";
    SendCommand(view->hwnd(), ID_SWAP_REDO);
    EXPECT_FALSE(choosers());
    // A change of week empties the hand and the places.
    SendCommand(view->hwnd(), ID_BOARD_WEEK_ONE);
    EXPECT_EQ(view->Board().hand(), 0);
    EXPECT_TRUE(choosers());
}

// The pixels of a rectangle of the window's client area, row by row.
std::vector<COLORREF> Pixels(HWND window, const CanvasRect& r) {
    std::vector<COLORREF> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) pixels.push_back(ClientPixel(window, x, y));
    return pixels;
}

// A piece waiting in the holding area dragged onto an empty cell of its
// class stands there, shown on the board as it was before, and its place
// is emptied.
TEST_F(SwapBoardWindow, APieceDraggedFromAPlaceOntoAnEmptyCellOfItsClassStandsThere) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    const ui::BoardCell cell = PlacedCell(*view);
    ASSERT_NE(cell.row, 0);
    const int piece = GetClassCellPiece(cell.row, cell.day, cell.period);
    const CanvasRect r = view->Sheet().CellRect(cell);
    const std::vector<COLORREF> standing = Pixels(view->hwnd(), r);
    const POINT place = Centre(view->PlaceRect(0));
    MouseDrag(view->hwnd(), view->CellCentre(cell), place);
    ASSERT_EQ(view->Board().place(0), piece);
    ASSERT_EQ(GetClassCellPiece(cell.row, cell.day, cell.period), 0);
    ASSERT_NE(Pixels(view->hwnd(), r), standing) << "the emptied cell shows no piece";

    MouseDrag(view->hwnd(), place, view->CellCentre(cell));
    EXPECT_EQ(GetClassCellPiece(cell.row, cell.day, cell.period), piece);
    EXPECT_EQ(view->Board().place(0), 0);
    EXPECT_EQ(view->PlaceText(0), "1");
    EXPECT_EQ(Pixels(view->hwnd(), r), standing) << "the board shows the piece put";
}

TEST_F(SwapBoardWindow, TheModeButtonsAskBeforeTheHistoryGoesAndANoKeepsTheMode) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    HWND classes = GetDlgItem(view->hwnd(), IDC_SWAP_CLASS_MODE);
    HWND teachers = GetDlgItem(view->hwnd(), IDC_SWAP_TEACHER_MODE);
    ASSERT_NE(teachers, nullptr);
    EXPECT_EQ(SendMessageW(classes, BM_GETCHECK, 0, 0), BST_CHECKED);
    // The button as a click leaves it: checked, the other not.
    auto click = [&](HWND button, int id) {
        SendMessageW(button == classes ? teachers : classes, BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
        SendMessageW(view->hwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        DrainMessages();
    };

    const ui::BoardCell cell = PlacedCell(*view);
    ASSERT_NE(cell.row, 0);
    MouseDoubleClick(view->hwnd(), view->CellCentre(cell));
    ASSERT_EQ(view->Board().history().count(), 1);
    SeenBox asked;
    {
        ModalScript script({AnswerBox("確認", IDNO, &asked)});
        click(teachers, IDC_SWAP_TEACHER_MODE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(asked.text,
              "「元に戻す」「やり直し」の保存情報をクリアされますが、処理を続けてよろしいですか。");
    EXPECT_EQ(view->Board().mode(), SwapBoard::kClassMode);
    EXPECT_EQ(view->Board().history().count(), 1);
    EXPECT_EQ(SendMessageW(classes, BM_GETCHECK, 0, 0), BST_CHECKED) << "the button goes back";
    EXPECT_EQ(SendMessageW(teachers, BM_GETCHECK, 0, 0), BST_UNCHECKED);

    {
        ModalScript script({AnswerBox("確認", IDYES, &asked)});
        click(teachers, IDC_SWAP_TEACHER_MODE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view->Board().mode(), SwapBoard::kTeacherMode);
    EXPECT_EQ(view->Sheet().Kind(), ui::kSheetAllTeachers);
    EXPECT_EQ(view->Board().history().count(), 0);
    EXPECT_FALSE(Enabled(view, ID_SWAP_UNDO));

    // With nothing to lose the button asks nothing; neither does the menu.
    click(classes, IDC_SWAP_CLASS_MODE);
    EXPECT_EQ(view->Board().mode(), SwapBoard::kClassMode);
    // The hand keeps its piece across the modes; a drag into a free place.
    MouseDrag(view->hwnd(), view->CellCentre(PlacedCell(*view)), Centre(view->PlaceRect(1)));
    ASSERT_GT(view->Board().history().count(), 0);
    SendCommand(view->hwnd(), ID_BOARD_TEACHERS);
    EXPECT_EQ(view->Board().mode(), SwapBoard::kTeacherMode);
    EXPECT_EQ(view->Board().history().count(), 0);
    EXPECT_EQ(SendMessageW(teachers, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(SwapBoardWindow, InWeekModeTwoThePairedCellsStayWhereTheyAre) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    const int weekMode = g_weekMode;
    const int value = g_periodWeekValues[0];
    g_weekMode = 2;
    const ui::BoardCell paired = PlacedCell(*view);
    const ui::BoardCell free = PlacedCell(*view, 1);
    ASSERT_NE(free.row, 0);
    g_periodWeekValues[0] = paired.day * 10 + paired.period;
    const std::vector<int> pieces = ClassPieces();
    const POINT place = Centre(view->PlaceRect(0));

    MouseDrag(view->hwnd(), view->CellCentre(paired), place);
    EXPECT_EQ(view->Board().place(0), 0);
    EXPECT_EQ(ClassPieces(), pieces);
    const int piece = GetClassCellPiece(free.row, free.day, free.period);
    MouseDrag(view->hwnd(), view->CellCentre(free), place);
    EXPECT_EQ(view->Board().place(0), piece);

    g_weekMode = weekMode;
    g_periodWeekValues[0] = value;
}

TEST_F(SwapBoardWindow, TheBarUnderTheHoldingPlacesShowsThoseBeyondTheWindow) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    const int shown = view->ShownPlaces();
    ASSERT_GT(shown, 1);
    ASSERT_LT(shown, SwapBoard::kHoldingSlots) << "all twenty fit the window";
    const int limit = SwapBoard::kHoldingSlots - shown;
    HWND bar = GetDlgItem(view->hwnd(), IDC_SWAP_PLACES_SCROLL);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar));
    int low = -1, high = -1;
    GetScrollRange(bar, SB_CTL, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, limit);
    auto scroll = [&](int code, int thumb = 0) {
        SendMessageW(view->hwnd(), WM_HSCROLL, MAKEWPARAM(code, thumb),
                     reinterpret_cast<LPARAM>(bar));
        DrainMessages();
        return view->FirstShownPlace();
    };
    struct Case {
        int code, thumb, first;
    };
    const Case cases[] = {{SB_LINELEFT, 0, 0},
                          {SB_LINERIGHT, 0, 1},
                          {SB_PAGERIGHT, 0, std::min(1 + shown, limit)},
                          {SB_THUMBTRACK, limit + 5, limit},
                          {SB_PAGELEFT, 0, std::max(0, limit - shown)},
                          {SB_THUMBTRACK, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(scroll(c.code, c.thumb), c.first) << c.code << "/" << c.thumb;
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), c.first);
    }
    // The first cell on screen is place 2: it shows that number and a piece
    // dropped there goes into that place.
    const POINT first = Centre(view->PlaceRect(1));
    EXPECT_EQ(view->PlaceText(1), "2");
    const ui::BoardCell cell = PlacedCell(*view);
    const int piece = GetClassCellPiece(cell.row, cell.day, cell.period);
    MouseDrag(view->hwnd(), view->CellCentre(cell), first);
    EXPECT_EQ(view->Board().place(1), piece);
    EXPECT_EQ(view->Board().place(0), 0);
    scroll(SB_LINELEFT);
    EXPECT_EQ(view->Board().place(1), piece) << "scrolling moves no piece";
}

TEST_F(SwapBoardWindow, EnlargeAndShrinkStepTheBoardFontAndClosingGivesTheStandardOneBack) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    const int rowHeight = app::g_rowHeight;
    const int handBottom = view->HandRect().bottom;
    SendCommand(view->hwnd(), ID_BOARD_FONT_LARGER);
    EXPECT_EQ(g_dispFontMode, 1);
    EXPECT_EQ(g_fontSizeChg, app::g_displayFontSize + 1) << "9 points measured, one larger";
    EXPECT_GT(app::g_rowHeight, rowHeight);
    EXPECT_GT(view->HandRect().bottom, handBottom) << "laid out again";
    SendCommand(view->hwnd(), ID_BOARD_FONT_SMALLER);
    SendCommand(view->hwnd(), ID_BOARD_FONT_SMALLER);
    EXPECT_EQ(g_fontSizeChg, app::g_displayFontSize - 1);
    EXPECT_LT(app::g_rowHeight, rowHeight);
    CloseActive();
    EXPECT_EQ(app::g_rowHeight, rowHeight);
}

// Runs the display-font dialog of the board; action acts on it and ends it.
void RunFontDialog(HWND view, const std::function<void(HWND)>& action) {
    HWND dialog = nullptr;
    ModalScript script({[&] { return (dialog = FindDialog("表示フォント設定")) != nullptr; },
                        [&] {
                            action(dialog);
                            return true;
                        }});
    SendCommand(view, ID_BOARD_FONT_DIALOG);
    EXPECT_TRUE(script.WaitUntilFinished());
}

TEST_F(SwapBoardWindow, TheBoardOpensWithTheChosenFontAndTheFontDialogReplacesIt) {
    const int standardRow = app::g_rowHeight;
    g_dispFontMode = 1;
    g_fontNameChg = "ＭＳ 明朝";
    g_fontSizeChg = 14;
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    const int chosenRow = app::g_rowHeight;
    EXPECT_GT(chosenRow, standardRow) << "the board font replaces the display font";
    HWND pieces = GetDlgItem(view->hwnd(), IDC_SWAP_PIECES);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(pieces, WM_GETFONT, 0, 0)), app::g_displayFont);

    // Cancel changes nothing.
    RunFontDialog(view->hwnd(), [](HWND dialog) {
        SendMessageW(FindControl(dialog, IDC_FONT_STANDARD), BM_CLICK, 0, 0);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(app::g_rowHeight, chosenRow);
    EXPECT_EQ(g_dispFontMode, 1);

    const int handBottom = view->HandRect().bottom;
    RunFontDialog(view->hwnd(), [](HWND dialog) {
        SendMessageW(FindControl(dialog, IDC_FONT_CHOSEN), BM_CLICK, 0, 0);
        SendMessageW(FindControl(dialog, IDC_FONT_SIZE), CB_SETCURSEL, 6 - 4, 0);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(g_fontSizeChg, 6);
    EXPECT_LT(app::g_rowHeight, standardRow);
    EXPECT_LT(view->HandRect().bottom, handBottom) << "laid out again";
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(pieces, WM_GETFONT, 0, 0)), app::g_displayFont);
    // 拡大 steps from the size chosen.
    SendCommand(view->hwnd(), ID_BOARD_FONT_LARGER);
    EXPECT_EQ(g_fontSizeChg, 7);
    CloseActive();
    EXPECT_EQ(app::g_rowHeight, standardRow);
}

// A step that picks the n-th item of the popup menu on screen, as the keys do.
ModalScript::Step PickMenuItem(int n, bool* seen) {
    return [n, seen] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        if (menu == nullptr || !IsWindowVisible(menu)) return false;
        *seen = true;
        for (int i = 0; i < n; ++i) PostKey(menu, VK_DOWN);
        PostKey(menu, VK_RETURN);
        return true;
    };
}

TEST_F(SwapBoardWindow, TheGridsContextMenuOpensTheMovesDialogAndTheAttributes) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ui::BoardCell cell{};
    for (int p = 1; p <= g_periodsPerDay && cell.row == 0; ++p)
        if (GetClassCellPiece(2, 1, p) > 0) cell = {2, 1, p};
    ASSERT_NE(cell.row, 0);
    bool menuShown = false;
    {
        ModalScript script({PickMenuItem(2, &menuShown)});
        MouseRightClick(view->hwnd(), view->CellCentre(cell));
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(view->CurrentCell().row, cell.row);
    ui::CPieceMovesDlg* moves = view->MovesDialog();
    ASSERT_NE(moves, nullptr);
    EXPECT_TRUE(IsWindowVisible(moves->hwnd()));
    EXPECT_EQ(fw::GetWindowTextSjis(moves->hwnd()), "行くコマ・来るコマ");
    EXPECT_EQ(moves->Headings().days, view->Board().DaysShown());
    // The piece is scored lifted: its own cell is one it could go to.
    const std::size_t own =
        static_cast<std::size_t>((cell.day - 1) * g_periodsPerDay + cell.period - 1);
    ASSERT_LT(own, moves->Marks().size());
    EXPECT_NE(moves->Marks()[own], 0);
    // Its close button asks the board to close it.
    SendMessageW(moves->hwnd(), WM_COMMAND, IDCANCEL, 0);
    DrainMessages();
    EXPECT_EQ(view->MovesDialog(), nullptr);

    {
        ModalScript script({PickMenuItem(1, &menuShown)});
        MouseRightClick(view->hwnd(), view->CellCentre(cell));
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ui::CPieceAttributeDlg* popup = view->AttributePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(fw::GetWindowTextSjis(popup->hwnd()), "コマ属性");
    EXPECT_EQ(popup->Lines(), ui::PieceAttributeLines(cell.row, 0, cell.day, cell.period));
    EXPECT_GE(popup->Lines().size(), 4u);
    SendMessageW(popup->hwnd(), WM_COMMAND, IDC_PA_EXIT, 0);
    DrainMessages();
    EXPECT_EQ(view->AttributePopup(), nullptr);
}

TEST_F(SwapBoardWindow, TheMovesDialogOfAnElevenDayNinePeriodCycleUsesEveryHeadingCell) {
    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    SendCommand(view->hwnd(), ID_SWAP_INCOMING);
    ui::CPieceMovesDlg* moves = view->MovesDialog();
    ASSERT_NE(moves, nullptr);
    const int days = g_daysPerCycle, periods = g_periodsPerDay, weekMode = g_weekMode;
    g_daysPerCycle = 11;
    g_periodsPerDay = 9;
    g_weekMode = 0;
    moves->Show(4, 1, 2, 0, 0, 0);
    // Hidden again before anything paints the sample's smaller week.
    ShowWindow(moves->hwnd(), SW_HIDE);
    const MovesHeadings headings = moves->Headings();
    g_daysPerCycle = days;
    g_periodsPerDay = periods;
    g_weekMode = weekMode;
    EXPECT_EQ(headings.days, 11);
    EXPECT_EQ(headings.periods, 9);
    for (const std::string& label : headings.dayLabels) EXPECT_FALSE(label.empty());
    for (const std::string& label : headings.periodLabels) EXPECT_FALSE(label.empty());
    SendMessageW(moves->hwnd(), WM_COMMAND, IDCANCEL, 0);
    DrainMessages();
    EXPECT_EQ(view->MovesDialog(), nullptr);
}

TEST_F(SwapBoardWindow, ClosingAChangedBoardWritesTheWorkCopyAndAnUnchangedOneNot) {
    fs::remove(WorkCopy());
    ASSERT_NE(Open(), nullptr);
    CloseActive();
    EXPECT_FALSE(fs::exists(WorkCopy()));
    // The creation console, which gave way to the board, comes back.
    ASSERT_EQ(Screens().size(), 1u);
    EXPECT_EQ(Screens()[0]->ScreenType(), SCREEN_TIMETABLE_CREATION);
    CloseActive();

    ui::SwapBoardView* view = Open();
    ASSERT_NE(view, nullptr);
    ui::BoardCell cell{};
    for (int p = 1; p <= g_periodsPerDay && cell.row == 0; ++p)
        if (GetClassCellPiece(1, 1, p) > 0) cell = {1, 1, p};
    ASSERT_NE(cell.row, 0);
    const CanvasRect place = view->PlaceRect(0);
    MouseDrag(view->hwnd(), view->CellCentre(cell),
              {(place.left + place.right) / 2, (place.top + place.bottom) / 2});
    ASSERT_EQ(g_timetableModified, 1);
    CloseActive();
    EXPECT_TRUE(fs::exists(WorkCopy()));
    EXPECT_EQ(g_timetableModified, 0);
}

TEST_F(SwapBoardWindow, AFailedWorkCopyWriteIsToldAndTheBoardStillCloses) {
    ASSERT_NE(Open(), nullptr);
    g_timetableModified = 1;
    g_envUpdate = kReadOnlyUpdate;
    SeenBox told;
    {
        ModalScript script({AnswerBox("終了", IDOK, &told)});
        CloseActive();
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(told.text, "TEMP9999が書き込めませんでした。");
    // Closed all the same: only the console it hands back to is open.
    ASSERT_EQ(Screens().size(), 1u);
    EXPECT_EQ(Screens()[0]->ScreenType(), SCREEN_TIMETABLE_CREATION);
    EXPECT_EQ(g_timetableModified, 1);
}

}  // namespace
}  // namespace kvr::uitest
