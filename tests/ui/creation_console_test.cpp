// The creation console driven as a teacher drives it: opened from its
// command, automatic creation and optimisation run from their dialogs
// with 中止 and its question, initialise and confirm with theirs, the
// abnormal-piece list, the work copy left on closing, the work kept
// under a name before a load or the switch to Prinalto takes the board, and
// a work copy no name can take, shown at the start and written over only
// when the teacher says so.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "../construction/board_cells.h"
#include "../construction/two_week_sample.h"
#include "app/display_fonts.h"
#include "app/edition.h"
#include "app/main_frame.h"
#include "app/main_toolbars.h"
#include "app/screen_views.h"
#include "app/startup_data_set.h"
#include "app_rules/startup_loader.h"
#include "autocreate_run.h"
#include "base/mark_colours.h"
#include "base/screen_types.h"
#include "construction/abnormal_pieces.h"
#include "construction/board_state.h"
#include "construction/console_operations.h"
#include "construction/creation_runs.h"
#include "construction/engine_random.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/progress_map.h"
#include "construction/rescore.h"
#include "construction/ui/abnormal_list_dlg.h"
#include "construction/ui/creation_console_view.h"
#include "construction_ids.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "datasets/data_set_choice.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/ui/data_set_screens.h"
#include "datasets/ui/timetable_file_commands.h"
#include "datasets/work_copy_guard.h"
#include "datasets_ids.h"
#include "default_printer_removed.h"
#include "delete_elsewhere_steps.h"
#include "framework/sjis_text.h"
#include "framework/window_text.h"
#include "labels/engine_settings.h"
#include "modal_script.h"
#include "navigation_driver.h"
#include "painted_text.h"
#include "print_pdf.h"
#include "sample_copy.h"
#include "sample_frame_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kConsoleCommand = 32788;

std::string ConsoleBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Press(HWND window, int id) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// A step that presses id in the window with this caption that has it.
ModalScript::Step PressIn(std::string caption, int id, std::string* text = nullptr) {
    return [caption = std::move(caption), id, text] {
        HWND box = FindBoxWith(caption, id);
        if (box == nullptr) return false;
        if (text != nullptr) {
            for (const std::string& shown : StaticTexts(box))
                if (!shown.empty()) *text = shown;
        }
        Press(box, id);
        return true;
    };
}

class CreationConsole : public SampleFrameTest {
  protected:
    CreationConsole() : SampleFrameTest("console") {}
    void SetUp() override {
        SampleFrameTest::SetUp();
        app::RegisterScreenViews({SCREEN_TIMETABLE_CREATION});
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
    }

    ui::CreationConsoleView* Open() {
        Command(kConsoleCommand);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        auto* view = dynamic_cast<ui::CreationConsoleView*>(screen->View());
        if (view != nullptr) DrainMessages();
        return view;
    }
    // An empty board and the generator as the runner starts it.
    static void EmptyBoard() {
        ResetTimetableBuild();
        RescoreBoard();
        SeedCreationRandom(1);
    }
    void AutoCreate(ui::CreationConsoleView* view, std::vector<ModalScript::Step> more = {}) {
        std::vector<ModalScript::Step> steps{PressIn("自動作成", IDC_AC_RUN)};
        steps.insert(steps.end(), more.begin(), more.end());
        ModalScript script(steps);
        SendCommand(view->hwnd(), ID_CONSOLE_AUTO_CREATE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    // The console with an automatic run from an empty board: the timetable
    // changed and not yet written. Null when either failed.
    ui::CreationConsoleView* OpenWithARun() {
        ui::CreationConsoleView* view = Open();
        if (view == nullptr) return nullptr;
        EmptyBoard();
        g_timetableModified = 0;
        AutoCreate(view);
        return g_timetableModified == 1 ? view : nullptr;
    }
    int PlacedCells() const {
        int placed = 0;
        for (int i = 0; i < g_classCount * g_cellsPerCycle; ++i) placed += g_classGrid[i] > 0;
        return placed;
    }
};

TEST_F(CreationConsole, OpensOnWeekOneWithItsStatisticsAndToolbar) {
    g_targetWeek = 1;
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(g_targetWeek, 0);
    EXPECT_EQ(Caption(Active()), "時間割作成");
    for (int row = 0; row < kStatsRows; ++row) {
        for (int column = 0; column < kStatsColumns; ++column)
            EXPECT_EQ(view->StatisticsCellText(row, column), StatisticsText(row, column, 0));
    }
    fw::ToolBar* bar = frame->ScreenToolBar(app::kCreationConsoleToolbarId);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
}

// The console's commands in the order its menu and toolbar give them (0 a
// separator), with the menu's texts.
struct ConsoleItem {
    int id;
    const char* text;
};
constexpr ConsoleItem kConsoleItems[] = {
    {ID_CONSOLE_MANUAL, "手動(&H)"},
    {ID_CONSOLE_AUTO_CREATE, "自動作成(&A)"},
    {ID_CONSOLE_OPTIMISE, "最適化(&R)"},
    {ID_CONSOLE_MANUAL_SWAP, "手差替(&C)"},
    {0, ""},
    {ID_CONSOLE_ASSIGN, "割当(&P)"},
    {ID_CONSOLE_ABNORMAL, "異常コマ表示（&E）"},
    {0, ""},
    {ID_CONSOLE_CONFIRM, "確定（&K）"},
    {ID_CONSOLE_INITIALISE, "初期化（&I）"},
    {0, ""},
    {ID_CONSOLE_LOAD, "時間割読込（&L）"},
    {ID_CONSOLE_SAVE, "時間割保存（&S）"},
    {ID_CONSOLE_DELETE, "時間割削除(&D)"},
};

// The popup of the menu bar that holds the console's commands, opened as a
// click on it opens it (its update handlers run).
HMENU OpenConsolePopup(HWND frameWindow) {
    HMENU bar = GetMenu(frameWindow);
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        HMENU popup = GetSubMenu(bar, i);
        if (popup == nullptr ||
            GetMenuState(popup, ID_CONSOLE_AUTO_CREATE, MF_BYCOMMAND) == static_cast<UINT>(-1))
            continue;
        SendMessageW(frameWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                     MAKELPARAM(i, 0));
        return popup;
    }
    return nullptr;
}

TEST_F(CreationConsole, ItsMenuAndToolbarGiveItsCommandsInOrderWhileItIsOpen) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    app::CChildFrame* screen = Active();
    ASSERT_NE(screen->OwnMenu(), nullptr);
    EXPECT_EQ(GetMenu(frame->hwnd()), screen->OwnMenu());
    HMENU popup = OpenConsolePopup(frame->hwnd());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(std::size(kConsoleItems)));
    fw::ToolBar* bar = frame->ScreenToolBar(app::kCreationConsoleToolbarId);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    ASSERT_EQ(SendMessageW(bar->hwnd(), TB_BUTTONCOUNT, 0, 0),
              static_cast<LRESULT>(std::size(kConsoleItems)));
    Idle();
    for (int i = 0; i < static_cast<int>(std::size(kConsoleItems)); ++i) {
        const ConsoleItem& item = kConsoleItems[i];
        TBBUTTON button{};
        SendMessageW(bar->hwnd(), TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        const UINT state = GetMenuState(popup, i, MF_BYPOSITION);
        if (item.id == 0) {
            EXPECT_TRUE(state & MF_SEPARATOR) << i;
            EXPECT_TRUE(button.fsStyle & BTNS_SEP) << i;
            continue;
        }
        EXPECT_EQ(static_cast<int>(GetMenuItemID(popup, i)), item.id) << i;
        wchar_t text[64] = {};
        GetMenuStringW(popup, i, text, 64, MF_BYPOSITION);
        EXPECT_EQ(fw::ToSjis(text), item.text) << i;
        EXPECT_FALSE(state & (MF_GRAYED | MF_DISABLED)) << item.text;
        EXPECT_EQ(button.idCommand, item.id) << i;
        EXPECT_TRUE(SendMessageW(bar->hwnd(), TB_ISBUTTONENABLED, item.id, 0)) << item.text;
    }

    // The menu bar's command reaches the console.
    std::string said;
    {
        ModalScript script({PressIn("自動作成", IDOK, &said)});
        Command(ID_CONSOLE_ABNORMAL);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(said, "異常コマはありません。");

    SendMessageW(screen->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_TRUE(Screens().empty());
    EXPECT_EQ(GetMenu(frame->hwnd()), frame->OwnMenu());
    EXPECT_FALSE(IsWindowVisible(bar->hwnd()));
}

// 手動, 手差替, 割当 and 部分確定 close the console (its work copy first) and
// open their screen after it.
TEST_F(CreationConsole, SwitchingCommandsCloseTheConsoleAndOpenTheirScreen) {
    struct Case {
        int command;
        int screen;
        int choice;  // the confirm dialog's button, 0 none
    };
    const Case cases[] = {
        {ID_CONSOLE_MANUAL, ID_MANUAL, 0},
        {ID_CONSOLE_MANUAL_SWAP, ID_SWAP_BOARD, 0},
        {ID_CONSOLE_ASSIGN, ID_ASSIGN, 0},
        {ID_CONSOLE_CONFIRM, ID_PARTIAL_CONFIRM, IDC_CONFIRM_PARTIAL},
    };
    for (const Case& c : cases) {
        ui::CreationConsoleView* view = Open();
        ASSERT_NE(view, nullptr) << c.command;
        g_timetableModified = 1;
        HWND console = view->hwnd();
        if (c.choice != 0) {
            ModalScript script({PressIn("コマ確定", c.choice)});
            Command(c.command);
            EXPECT_TRUE(script.WaitUntilFinished());
        } else {
            Command(c.command);
        }
        DrainMessages();
        EXPECT_FALSE(IsWindow(console)) << c.command;
        EXPECT_EQ(g_timetableModified, 0) << "the work copy was written";
        const std::vector<app::CChildFrame*> open = Screens();
        ASSERT_EQ(open.size(), 1u) << c.command;
        EXPECT_EQ(open[0]->ScreenType(), c.screen);
        SendMessageW(open[0]->hwnd(), WM_CLOSE, 0, 0);
        DrainMessages();
        ASSERT_TRUE(Screens().empty());
    }
    EXPECT_TRUE(fs::exists(folder_ / "TEMP9999.KVR"));
}

// The file manager over the console: the step that fills in the name and
// presses OK, then the answer Yes to its question.
std::vector<ModalScript::Step> FileManagerSteps(int mode, std::string name) {
    const std::string caption = TimetableModeCaption(mode);
    return {
        [caption, name] {
            HWND dialog = FindBoxWith(caption, IDC_TIMETABLE_FILE_NAME);
            if (dialog == nullptr) return false;
            SetText(GetDlgItem(dialog, IDC_TIMETABLE_FILE_NAME), name);
            Press(dialog, IDOK);
            return true;
        },
        PressIn(caption, IDYES),
    };
}

TEST_F(CreationConsole, SaveLoadAndDeleteGoThroughTheTimetableFileManager) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    AutoCreate(view);
    const std::vector<int> built(g_classGrid, g_classGrid + g_classCount * g_cellsPerCycle);
    ASSERT_GT(PlacedCells(), 0);
    std::string shown[kStatsRows][kStatsColumns];
    for (int row = 0; row < kStatsRows; ++row) {
        for (int column = 0; column < kStatsColumns; ++column)
            shown[row][column] = view->StatisticsCellText(row, column);
    }
    {
        ModalScript script(FileManagerSteps(kSaveTimetable, "Zenki"));
        SendCommand(view->hwnd(), ID_CONSOLE_SAVE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_TRUE(fs::exists(folder_ / "Zenki.KVR"));

    // Back to an empty board, then the saved timetable loaded over it.
    {
        ModalScript script({PressIn("コマ初期化", IDC_INIT_ALL), PressIn("コマ初期化", IDYES)});
        SendCommand(view->hwnd(), ID_CONSOLE_INITIALISE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_EQ(PlacedCells(), 0);
    {
        ModalScript script(FileManagerSteps(kLoadTimetable, "Zenki.KVR"));
        SendCommand(view->hwnd(), ID_CONSOLE_LOAD);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(std::vector<int>(g_classGrid, g_classGrid + g_classCount * g_cellsPerCycle), built);
    EXPECT_EQ(Screens().size(), 1u) << "the console stays";
    for (int row = 0; row < kStatsRows; ++row) {
        for (int column = 0; column < kStatsColumns; ++column)
            EXPECT_EQ(view->StatisticsCellText(row, column), shown[row][column]) << row << column;
    }

    {
        ModalScript script(FileManagerSteps(kDeleteTimetable, "Zenki.KVR"));
        SendCommand(view->hwnd(), ID_CONSOLE_DELETE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_FALSE(fs::exists(folder_ / "Zenki.KVR"));
}

// A piece deleted in the class piece screen while the console holds an
// automatic run: the run stays on the board, 時間割保存 writes it without the
// deleted piece's cells, and closing the console writes the same work copy.
TEST_F(CreationConsole, APieceDeletedElsewhereKeepsTheRunForTheSaveAndTheWorkCopy) {
    RegisterPieceDeleteScreens();
    ui::CreationConsoleView* view = OpenWithARun();
    ASSERT_NE(view, nullptr);
    const kvr::PlacedCells run = BoardCells();
    ASSERT_FALSE(run.empty());
    std::set<std::string> placed;
    for (const auto& [cell, piece] : run) placed.insert(piece);
    // A placed piece of the second class.
    const std::string deleted = DeleteClassPiece(
        *frame, 2, [&placed](int piece) { return placed.count(PieceCodeOf(piece)) != 0; });
    ASSERT_FALSE(deleted.empty());
    kvr::PlacedCells expected = run;
    std::erase_if(expected, [&deleted](const auto& cell) { return cell.second == deleted; });
    ASSERT_LT(expected.size(), run.size());
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, view) << "back in the console";
    EXPECT_EQ(BoardCells(), expected);

    {
        ModalScript script(FileManagerSteps(kSaveTimetable, "Kept"));
        SendCommand(view->hwnd(), ID_CONSOLE_SAVE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_TRUE(fs::exists(folder_ / "Kept.KVR"));
    EXPECT_EQ(ReadCells((folder_ / "Kept.KVR").string(), 1), expected);

    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_TRUE(Screens().empty());
    EXPECT_EQ(ReadCells((folder_ / "TEMP9999.KVR").string(), 1), expected);
}

TEST_F(CreationConsole, AutoCreateFillsTheMapInItsColoursAndTheCounters) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    AutoCreate(view);
    ASSERT_GT(PlacedCells(), 0);
    EXPECT_FALSE(view->IsRunning());
    DrainMessages();
    UpdateWindow(view->hwnd());
    const CanvasRect map = view->MapRect();
    int checked = 0;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = 1; day <= ProgressMapDays(0); ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                const int state = GetClassCellState(cls, day, period);
                if (state == 0 && GetClassCellPiece(cls, day, period) == 0) continue;
                const CanvasRect cell = ProgressCellRect(map, 0, cls, day, period);
                const COLORREF pixel = ClientPixel(view->hwnd(), (cell.left + cell.right) / 2,
                                                   (cell.top + cell.bottom) / 2);
                EXPECT_EQ(pixel, ProgressCellColour(state, GetSysColor(COLOR_BTNFACE)))
                    << cls << "/" << day << "/" << period << " state " << state;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
    for (int row = 0; row < kStatsRows; ++row) {
        for (int column = 0; column < kStatsColumns; ++column) {
            char expected[16];
            static constexpr int kCounter[] = {kStatUndecided, kStatConfirmed, kStatGood,
                                               kStatConsider,  kStatAbsolute,  kStatImpossible};
            std::snprintf(expected, sizeof(expected), "%4d",
                          g_placementStats[0][row][kCounter[column]]);
            EXPECT_EQ(view->StatisticsCellText(row, column), expected);
        }
    }
}

// A run's changes are painted at the host's pace: a cell put, taken and put
// again between two paints shows its last colour, and an emptied one the
// background.
TEST_F(CreationConsole, ACellChangedSeveralTimesBetweenPaintsShowsItsLastColour) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    InvalidateRect(view->hwnd(), nullptr, TRUE);
    UpdateWindow(view->hwnd());
    int day = 0, period = 0, penalty = -1;
    for (int d = 1; d <= ProgressMapDays(0) && penalty < 0; ++d) {
        for (int p = 1; p <= g_periodsPerDay && penalty < 0; ++p) {
            penalty = EvaluatePlacement(1, d, p);
            day = d, period = p;
        }
    }
    ASSERT_GE(penalty, 0);
    // The painted cell as the host's next look at the queue leaves it.
    auto paintedAfterTheHostsLook = [&](int cls) {
        view->Host().SetRunning(true);
        view->Host().IsCancelRequested();
        view->Host().SetRunning(false);
        const CanvasRect cell = ProgressCellRect(view->MapRect(), 0, cls, day, period);
        return ClientPixel(view->hwnd(), (cell.left + cell.right) / 2,
                           (cell.top + cell.bottom) / 2);
    };
    ASSERT_EQ(PutPiece(1, day, period, penalty, kDrawProgressMap), 0);
    int cls = 0;
    for (int c = 1; c <= g_classCount && cls == 0; ++c)
        if (GetClassCellPiece(c, day, period) == 1) cls = c;
    ASSERT_NE(cls, 0);
    TakePiece(1, day, period, kDrawProgressMap);
    ASSERT_EQ(PutPiece(1, day, period, penalty, kDrawProgressMap), 0);
    const int state = GetClassCellState(cls, day, period);
    EXPECT_EQ(paintedAfterTheHostsLook(cls), ProgressCellColour(state, GetSysColor(COLOR_BTNFACE)));
    TakePiece(1, day, period, kDrawProgressMap);
    EXPECT_EQ(paintedAfterTheHostsLook(cls), GetSysColor(COLOR_BTNFACE));
}

// 実行 and 中止 at once: the run's first look at the queue finds the stop,
// before its first piece.
std::vector<ModalScript::Step> RunAndStop(bool answer, std::string* asked) {
    return {
        [] {
            HWND dialog = FindBoxWith("自動作成", IDC_AC_RUN);
            if (dialog == nullptr) return false;
            Press(dialog, IDC_AC_RUN);
            Press(dialog, IDC_AC_STOP);
            return true;
        },
        PressIn("自動作成", answer ? IDYES : IDNO, asked),
    };
}

TEST_F(CreationConsole, StopDuringTheRunAsksAndNoRunsOn) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    std::string asked;
    {
        ModalScript script(RunAndStop(false, &asked));
        SendCommand(view->hwnd(), ID_CONSOLE_AUTO_CREATE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(asked, "自動作成を中止しますか。");
    EXPECT_FALSE(view->IsRunning());
    EXPECT_GT(PlacedCells(), 0) << "the run went on to the end";
    EXPECT_EQ(FindBoxWith("自動作成", IDC_AC_RUN), nullptr) << "the dialog closed after the run";
}

TEST_F(CreationConsole, StopDuringTheRunAndYesStopsWithTheBoardAsItStood) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    const int undecided = g_placementStats[0][0][kStatUndecided];
    std::string asked;
    {
        ModalScript script(RunAndStop(true, &asked));
        SendCommand(view->hwnd(), ID_CONSOLE_AUTO_CREATE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(asked, "自動作成を中止しますか。");
    EXPECT_FALSE(view->IsRunning());
    EXPECT_EQ(PlacedCells(), 0);
    EXPECT_EQ(g_placementStats[0][0][kStatUndecided], undecided);
    EXPECT_EQ(view->StatisticsCellText(0, 0), StatisticsText(0, 0, 0));
}

TEST_F(CreationConsole, StopDuringOptimisationAsksItsOwnQuestion) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    AutoCreate(view);
    // A pass that lets the window run, so that 中止 reaches the loop.
    SetOptimisePass([](int, int, int) {
        DrainMessages();
        return 1;
    });
    std::string asked;
    std::vector<ModalScript::Step> steps{
        [&] {
            HWND box = FindBoxWith("最適化 ", IDC_OPT_YES);
            if (box == nullptr) return false;
            Press(box, IDC_OPT_YES);
            Press(box, IDC_OPT_STOP);
            return true;
        },
        PressIn("最適化", IDYES, &asked),
    };
    {
        ModalScript script(steps);
        SendCommand(view->hwnd(), ID_CONSOLE_OPTIMISE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    SetOptimisePass(nullptr);
    EXPECT_EQ(asked, "最適化を中止しますか。");
    EXPECT_FALSE(view->IsRunning());
}

// The week chosen in the dialog is the one the console shows at once.
TEST_F(CreationConsole, TheAutoCreateDialogsWeekReachesTheConsoleWhileItIsOpen) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(g_targetWeek, 0);
    int shownWhileOpen = -1;
    std::string statistics;
    std::vector<ModalScript::Step> steps{
        [&] {
            HWND dialog = FindBoxWith("自動作成", IDC_AC_WEEK_TWO);
            if (dialog == nullptr) return false;
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_AC_WEEK_TWO, BN_CLICKED), 0);
            shownWhileOpen = g_targetWeek;
            statistics = view->StatisticsCellText(0, 0);
            Press(dialog, IDC_AC_CANCEL);
            return true;
        },
    };
    {
        ModalScript script(steps);
        SendCommand(view->hwnd(), ID_CONSOLE_AUTO_CREATE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(shownWhileOpen, 1);
    EXPECT_EQ(statistics, StatisticsText(0, 0, 1));
    EXPECT_EQ(g_targetWeek, 1) << "取消 leaves the week shown";
}

// A control's client area as shown in its window and as it paints itself
// alone: equal when nothing else is drawn over it.
bool ShowsAsItPaints(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    HDC shown = CreateCompatibleDC(dc), own = CreateCompatibleDC(dc);
    HBITMAP shownBits = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HBITMAP ownBits = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ oldShown = SelectObject(shown, shownBits), oldOwn = SelectObject(own, ownBits);
    BitBlt(shown, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // What the control leaves unpainted (the gap between its buttons)
    // stays as shown.
    BitBlt(own, 0, 0, client.right, client.bottom, shown, 0, 0, SRCCOPY);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own), PRF_CLIENT);
    int differing = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            differing += GetPixel(shown, x, y) != GetPixel(own, x, y) ? 1 : 0;
    SelectObject(shown, oldShown);
    SelectObject(own, oldOwn);
    DeleteObject(shownBits);
    DeleteObject(ownBits);
    DeleteDC(shown);
    DeleteDC(own);
    ReleaseDC(control, dc);
    return client.right > 0 && differing == 0;
}

// In a two-week cycle the dialog shows its 対象 group beside the stop
// count, clear of the count's spin buttons.
TEST_F(CreationConsole, TheWeekGroupOfATwoWeekCycleLeavesTheStopCountsSpinInSight) {
    test::CopyTwoWeekSample(folder_);
    ASSERT_EQ(LoadStartupDataSet(), 1);
    ASSERT_EQ(g_weekMode, 3);
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    bool groupShown = false, spinWhole = false;
    RECT spin{}, group{};
    std::vector<ModalScript::Step> steps{
        [&] {
            HWND dialog = FindBoxWith("自動作成", IDC_AC_SPIN);
            if (dialog == nullptr || !IsWindowVisible(dialog)) return false;
            UpdateWindow(dialog);
            groupShown = IsWindowVisible(GetDlgItem(dialog, IDC_AC_WEEK_GROUP)) != 0;
            spinWhole = ShowsAsItPaints(GetDlgItem(dialog, IDC_AC_SPIN));
            GetWindowRect(GetDlgItem(dialog, IDC_AC_SPIN), &spin);
            GetWindowRect(GetDlgItem(dialog, IDC_AC_WEEK_GROUP), &group);
            Press(dialog, IDC_AC_CANCEL);
            return true;
        },
    };
    {
        ModalScript script(steps);
        SendCommand(view->hwnd(), ID_CONSOLE_AUTO_CREATE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_TRUE(groupShown);
    EXPECT_TRUE(spinWhole);
    RECT overlap{};
    EXPECT_FALSE(IntersectRect(&overlap, &spin, &group));
}

TEST_F(CreationConsole, StopCountOutsideItsRangeStartsNothing) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    std::string refused;
    std::vector<ModalScript::Step> steps{
        [&] {
            HWND dialog = FindBoxWith("自動作成", IDC_AC_RUN);
            if (dialog == nullptr) return false;
            SetText(GetDlgItem(dialog, IDC_AC_STOP_COUNT), "1000");
            Press(dialog, IDC_AC_RUN);
            return true;
        },
        PressIn("自動作成", IDOK, &refused),
        PressIn("自動作成", IDC_AC_CANCEL),
    };
    {
        ModalScript script(steps);
        SendCommand(view->hwnd(), ID_CONSOLE_AUTO_CREATE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_FALSE(refused.empty());
    EXPECT_EQ(PlacedCells(), 0);
}

TEST_F(CreationConsole, InitialiseAsksKeepsConfirmedAndNoChangesNothing) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    AutoCreate(view);
    // Confirm the first placed cell of class 1.
    int day = 0, period = 0;
    for (int d = 1; d <= g_daysPerCycle && day == 0; ++d)
        for (int p = 1; p <= g_periodsPerDay && day == 0; ++p)
            if (GetClassCellPiece(1, d, p) > 0 && GetClassCellState(1, d, p) >= 0)
                day = d, period = p;
    ASSERT_NE(day, 0);
    TogglePieceConfirmed(1, day, period);
    ASSERT_EQ(GetClassCellState(1, day, period), -1);
    const int placed = PlacedCells();

    std::string asked;
    {
        ModalScript script(
            {PressIn("コマ初期化", IDC_INIT_UNCONFIRMED), PressIn("コマ初期化", IDNO, &asked)});
        SendCommand(view->hwnd(), ID_CONSOLE_INITIALISE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(asked, "初期化してもよろしいですか。");
    EXPECT_EQ(PlacedCells(), placed);
    {
        ModalScript script(
            {PressIn("コマ初期化", IDC_INIT_UNCONFIRMED), PressIn("コマ初期化", IDYES)});
        SendCommand(view->hwnd(), ID_CONSOLE_INITIALISE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(GetClassCellState(1, day, period), -1);
    EXPECT_LT(PlacedCells(), placed);
    for (int i = 0; i < g_classCount * g_cellsPerCycle; ++i) {
        if (g_classGrid[i] > 0) {
            EXPECT_EQ(g_classCellState[i], -1);
        }
    }
}

// The high-school sample's complete timetable cleared with 全コマ初期化
// and created again: what the run could not place is what the console's
// statistics count as undecided or impossible, row by row.
TEST_F(CreationConsole, AClearedTimetableCreatedAgainCountsEveryPieceLeft) {
    namespace fs = std::filesystem;
    fs::remove_all(folder_);
    fs::copy(fs::path(KVR_SAMPLES_DIR) / "high-school", folder_);
    g_schoolKind = kHighSchoolEdition;
    ASSERT_EQ(LoadStartupDataSet(), 1);
    // The sample's complete timetable, loaded by name as a teacher loads it.
    fs::copy_file(folder_ / "TEMP9999.KVR", folder_ / "KANSEI.KVR");
    ASSERT_EQ(LoadTimetable("KANSEI.KVR"), 1);
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    {
        ModalScript script({PressIn("コマ初期化", IDC_INIT_ALL), PressIn("コマ初期化", IDYES)});
        SendCommand(view->hwnd(), ID_CONSOLE_INITIALISE);
        ASSERT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_EQ(PlacedCells(), 0);
    AutoCreate(view);
    ASSERT_GT(PlacedCells(), 0);
    int left[2] = {0, 0};
    for (int piece = 1; piece <= g_pieceCount; ++piece) {
        if (!IsPieceHead(piece)) continue;
        int classes = 0;
        for (int k = 1; PieceClassAt(piece, k) >= 0; ++k) classes += PieceClassAt(piece, k) > 0;
        left[StatGroupOfPiece(piece)] +=
            (g_remainingCounts[piece - 1] & 0xFF) * PieceLength(piece) * classes;
    }
    for (int row = 0; row < kStatsRows; ++row) {
        const int shown = std::atoi(view->StatisticsCellText(row, 0).c_str()) +
                          std::atoi(view->StatisticsCellText(row, 5).c_str());
        EXPECT_EQ(shown, left[row]) << kStatsRowCaptions[row];
    }
}

TEST_F(CreationConsole, ConfirmAllAndReleaseAll) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    AutoCreate(view);
    {
        ModalScript script({PressIn("コマ確定", IDC_CONFIRM_ALL), PressIn("コマ確定", IDYES)});
        SendCommand(view->hwnd(), ID_CONSOLE_CONFIRM);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    for (int i = 0; i < g_classCount * g_cellsPerCycle; ++i) {
        if (g_classGrid[i] > 0 && g_classCellState[i] != kClosedForSchool) {
            EXPECT_EQ(g_classCellState[i], -1);
        }
    }
    EXPECT_EQ(view->StatisticsCellText(0, 2), "   0") << "○ counted as confirmed now";
    {
        ModalScript script({PressIn("コマ確定", IDC_CONFIRM_RELEASE), PressIn("コマ確定", IDYES)});
        SendCommand(view->hwnd(), ID_CONSOLE_CONFIRM);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    for (int i = 0; i < g_classCount * g_cellsPerCycle; ++i) {
        if (g_classGrid[i] > 0) {
            EXPECT_NE(g_classCellState[i], -1);
        }
    }
}

TEST_F(CreationConsole, AbnormalListSwitchesBetweenRedAndYellowAndRedOnly) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    // Nothing placed: nothing abnormal.
    std::string none;
    {
        ModalScript script({PressIn("自動作成", IDOK, &none)});
        SendCommand(view->hwnd(), ID_CONSOLE_ABNORMAL);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(none, "異常コマはありません。");

    AutoCreate(view);
    // One red and one yellow mark on two placed cells.
    int marked = 0;
    for (int i = 0; i < g_classCount * g_cellsPerCycle && marked < 2; ++i) {
        if (g_classGrid[i] <= 0) continue;
        g_classCellFlags[i] |= marked == 0 ? 0x80 : 0x100;
        ++marked;
    }
    ASSERT_EQ(marked, 2);
    g_conditionPriority[8] = g_absoluteThreshold;
    g_conditionPriority[9] = g_considerThreshold;
    const std::size_t both = ui::AbnormalListRows(1).size();
    const std::size_t red = ui::AbnormalListRows(2).size();
    ASSERT_GT(both, red);
    int rows1 = -1, rows2 = -1;
    std::vector<ModalScript::Step> steps{
        [&] {
            HWND dialog = FindBoxWith("異常コマリスト", IDC_ABN_BAR);
            if (dialog == nullptr) return false;
            auto* list = dynamic_cast<ui::CAbnormalPieceListDlg*>(fw::Window::FromHandle(dialog));
            rows1 = list != nullptr ? list->RowCount() : -2;
            SendMessageW(GetDlgItem(dialog, IDC_ABN_RED_ONLY), BM_CLICK, 0, 0);
            rows2 = list != nullptr ? list->RowCount() : -2;
            Press(dialog, IDC_ABN_EXIT);
            return true;
        },
    };
    {
        ModalScript script(steps);
        SendCommand(view->hwnd(), ID_CONSOLE_ABNORMAL);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(rows1, static_cast<int>(both));
    EXPECT_EQ(rows2, static_cast<int>(red));
}

// The list is painted with the two-line headings of the painted lists,
// each heading and the first row's class shown whole; the dialog keeps a
// smallest size and lays its list out again when it is resized.
TEST_F(CreationConsole, AbnormalListPaintsItsHeadingsWholeAndFollowsItsSize) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    AutoCreate(view);
    int marked = 0;
    for (int i = 0; i < g_classCount * g_cellsPerCycle && marked < 4; ++i) {
        if (g_classGrid[i] <= 0) continue;
        g_classCellFlags[i] |= 0x100;
        ++marked;
    }
    g_conditionPriority[9] = g_considerThreshold;
    const std::vector<std::vector<std::string>> rows = ui::AbnormalListRows(1);
    ASSERT_FALSE(rows.empty());
    // Each line of each heading as its cell shows it, and the first row's
    // class in its cell.
    const std::vector<std::string> headings{"曜", "日", "時", "限", "クラス", "授  業", "備    考"};
    std::string firstClass = rows[0][2];
    while (!firstClass.empty() && firstClass.back() == ' ') firstClass.pop_back();
    ASSERT_FALSE(firstClass.empty());
    std::vector<std::string> missing;
    MINMAXINFO limits{};
    RECT before{}, after{}, barBefore{}, barAfter{}, group{}, radios[2]{};
    POINT tableTop{};
    int lineHeight = 0;
    std::vector<ModalScript::Step> steps{
        [&] {
            HWND dialog = FindBoxWith("異常コマリスト", IDC_ABN_BAR);
            if (dialog == nullptr) return false;
            auto* list = dynamic_cast<ui::CAbnormalPieceListDlg*>(fw::Window::FromHandle(dialog));
            if (list == nullptr) return false;
            const COLORREF headingBack = g_schoolKind == kJuniorHighEdition
                                             ? RGB(0xA4, 0xC8, 0xF0)
                                             : GetSysColor(COLOR_BTNFACE);
            for (const std::string& heading : headings)
                if (!ShowsTextOn(dialog, heading, app::g_displayFont, headingBack))
                    missing.push_back(heading);
            if (!ShowsTextOn(dialog, firstClass, app::g_displayFont, RGB(255, 255, 255)))
                missing.push_back(firstClass);
            tableTop = {list->Table().left, list->Table().top};
            lineHeight = list->Table().lineHeight;
            ClientToScreen(dialog, &tableTop);
            HWND bar = GetDlgItem(dialog, IDC_ABN_BAR);
            SendMessageW(dialog, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
            GetWindowRect(dialog, &before);
            GetWindowRect(bar, &barBefore);
            GetWindowRect(GetDlgItem(dialog, IDC_ABN_KIND_GROUP), &group);
            for (int k = 0; k < 2; ++k)
                GetWindowRect(GetDlgItem(dialog, k == 0 ? IDC_ABN_RED_YELLOW : IDC_ABN_RED_ONLY),
                              &radios[k]);
            SetWindowPos(dialog, nullptr, 0, 0, before.right - before.left + 120,
                         before.bottom - before.top + 80, SWP_NOMOVE | SWP_NOZORDER);
            GetWindowRect(dialog, &after);
            GetWindowRect(bar, &barAfter);
            Press(dialog, IDC_ABN_EXIT);
            return true;
        },
    };
    {
        ModalScript script(steps);
        SendCommand(view->hwnd(), ID_CONSOLE_ABNORMAL);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    std::string missingTexts;
    for (const std::string& text : missing) missingTexts += text + "\n";
    EXPECT_EQ(missingTexts, "");
    EXPECT_EQ(limits.ptMinTrackSize.x, 75 * app::g_charWidth);
    EXPECT_EQ(limits.ptMinTrackSize.y, 14 * app::g_rowHeight);
    EXPECT_EQ(after.right - after.left, before.right - before.left + 120);
    // The list's rows grow with the height, whole rows at a time, the bar
    // beside them.
    EXPECT_GT(barAfter.bottom, barBefore.bottom + 80 - lineHeight);
    EXPECT_LE(barAfter.bottom, barBefore.bottom + 80 + lineHeight);
    // The kind's radio buttons stand inside their group, above the list.
    EXPECT_LE(group.bottom, tableTop.y);
    for (const RECT& radio : radios) {
        RECT inside{};
        IntersectRect(&inside, &radio, &group);
        EXPECT_TRUE(EqualRect(&inside, &radio));
    }
}

// Printing the list while the kind shown has no rows says so in the
// program's numbered message, captioned with the edition's name.
TEST_F(CreationConsole, AbnormalListPrintWithNoRowsSaysSoInTheNumberedMessage) {
    KVR_NEED_PDF_PRINTER();
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    AutoCreate(view);
    // One yellow mark only: the red-only kind lists nothing.
    for (int i = 0; i < g_classCount * g_cellsPerCycle; ++i) g_classCellFlags[i] = 0;
    for (int i = 0; i < g_classCount * g_cellsPerCycle; ++i) {
        if (g_classGrid[i] <= 0) continue;
        g_classCellFlags[i] |= 0x100;
        break;
    }
    g_conditionPriority[9] = g_considerThreshold;
    ASSERT_FALSE(ui::AbnormalListRows(1).empty());
    ASSERT_TRUE(ui::AbnormalListRows(2).empty());
    HWND list = nullptr;
    SeenBox told;
    const std::vector<ModalScript::Step> steps{
        [&] {
            list = FindBoxWith("異常コマリスト", IDC_ABN_BAR);
            if (list == nullptr) return false;
            SendMessageW(GetDlgItem(list, IDC_ABN_RED_ONLY), BM_CLICK, 0, 0);
            Press(list, IDC_ABN_PRINT);
            return true;
        },
        AnswerBox(app::EditionMessageCaption(), IDOK, &told),
        [&] {
            Press(list, IDC_ABN_EXIT);
            return true;
        },
    };
    {
        ModalScript script(steps);
        SendCommand(view->hwnd(), ID_CONSOLE_ABNORMAL);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_TRUE(told.found);
    EXPECT_EQ(told.text, "異常コマはありません。");
}

TEST_F(CreationConsole, AbnormalListPrintsTheSameEntriesOnThePrinter) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    AutoCreate(view);
    int marked = 0;
    for (int i = 0; i < g_classCount * g_cellsPerCycle && marked < 3; ++i) {
        if (g_classGrid[i] <= 0) continue;
        g_classCellFlags[i] |= 0x80;
        ++marked;
    }
    g_conditionPriority[8] = g_absoluteThreshold;
    std::size_t rows = 0;
    for (const auto& row : ui::AbnormalListRows(1))
        rows += row.back().find("同曜同コマ") != std::string::npos;
    ASSERT_GE(rows, 1u);
    std::string asked;
    {
        ModalScript script({PressIn("異常コマリスト", IDC_ABN_PRINT),
                            PressIn("異常コマリスト", IDYES, &asked),
                            PressIn("異常コマリスト", IDC_ABN_EXIT)});
        SendCommand(view->hwnd(), ID_CONSOLE_ABNORMAL);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(asked, "印字してもよろしいですか。");
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    const std::string text = RunTool("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find(Utf8("異 常 コ マ 情 報 一 覧")), std::string::npos) << text;
    std::size_t found = 0;
    for (std::size_t at = text.find(Utf8("同曜同コマ")); at != std::string::npos;
         at = text.find(Utf8("同曜同コマ"), at + 1))
        ++found;
    EXPECT_EQ(found, rows);
    SettleQueue();
    RemovePdfs();
}

// Without a default printer (the prefix's "Device" setting gone for the
// test's time) the list's 印字 says so and asks nothing.
TEST_F(CreationConsole, AbnormalListPrintWithoutAPrinterSaysSoAndTheListStays) {
    const DefaultPrinterRemoved removed;
    if (!removed.Gone()) GTEST_SKIP() << "a printer is still found";

    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EmptyBoard();
    AutoCreate(view);
    for (int i = 0; i < g_classCount * g_cellsPerCycle; ++i) {
        if (g_classGrid[i] > 0) {
            g_classCellFlags[i] |= 0x80;
            break;
        }
    }
    g_conditionPriority[8] = g_absoluteThreshold;
    bool stayed = false;
    std::string asked;
    std::vector<ModalScript::Step> steps{
        PressIn("異常コマリスト", IDC_ABN_PRINT),
        PressInBoxSaying("プリンタドライバが見つかりませんでした。", IDOK),
        [&] {
            HWND dialog = FindBoxWith("異常コマリスト", IDC_ABN_BAR);
            if (dialog == nullptr) return false;
            stayed = true;
            if (FindBoxSaying("印字してもよろしいですか。") != nullptr)
                asked = "印字してもよろしいですか。";
            Press(dialog, IDC_ABN_EXIT);
            return true;
        },
    };
    ModalScript script(steps);
    SendCommand(view->hwnd(), ID_CONSOLE_ABNORMAL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(asked, "");
}

// What the command-line runner writes for the sample from an empty board
// (the model is freed first).
std::string RunnersTimetable(const fs::path& folder) {
    FreeDataModel();
    tools::AutoCreateOutcome outcome;
    const fs::path out = folder / "runner" / "AUTO.KVR";
    EXPECT_EQ(tools::RunAutoCreateToFile((fs::path(KVR_SAMPLES_DIR) / "junior-high").string(), {},
                                         out.string(), &outcome),
              "");
    return ConsoleBytes(out);
}

TEST_F(CreationConsole, ClosingAfterAChangeWritesTheRunnersTimetable) {
    ui::CreationConsoleView* view = OpenWithARun();
    ASSERT_NE(view, nullptr);
    app::CChildFrame* screen = Active();
    SendMessageW(screen->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_TRUE(Screens().empty());
    EXPECT_EQ(g_timetableModified, 0);
    const std::string written = ConsoleBytes(folder_ / "TEMP9999.KVR");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written, RunnersTimetable(folder_));
}

// Handing a change over to a board writes the work copy before the board
// opens and reads its files: the copy holds the change, no question of a
// failed write comes up, nothing is left half-committed.
TEST_F(CreationConsole, HandingAChangeOverToABoardWritesTheWorkCopyFirst) {
    app::RegisterScreenViews({SCREEN_MANUAL, SCREEN_SWAP_BOARD});
    std::vector<std::string> written;
    for (int command : {ID_CONSOLE_MANUAL, ID_CONSOLE_MANUAL_SWAP}) {
        ui::CreationConsoleView* view = Open();
        ASSERT_NE(view, nullptr) << command;
        EmptyBoard();
        g_timetableModified = 0;
        AutoCreate(view);
        ASSERT_EQ(g_timetableModified, 1);
        SeenBox seen;
        {
            ModalScript script({AnswerBox("終了", IDOK, &seen)});
            Command(command);
            DrainMessages();
        }
        EXPECT_FALSE(seen.found) << command << " " << seen.text;
        EXPECT_FALSE(fs::exists(folder_ / "TEMP9999.$$$")) << command;
        written.push_back(ConsoleBytes(folder_ / "TEMP9999.KVR"));
        const std::vector<app::CChildFrame*> open = Screens();
        ASSERT_EQ(open.size(), 1u) << command;
        EXPECT_NE(open[0]->ScreenType(), SCREEN_TIMETABLE_CREATION) << command;
        SendMessageW(open[0]->hwnd(), WM_CLOSE, 0, 0);
        DrainMessages();
        for (app::CChildFrame* left : Screens()) SendMessageW(left->hwnd(), WM_CLOSE, 0, 0);
        DrainMessages();
        ASSERT_TRUE(Screens().empty()) << command;
    }
    const std::string runner = RunnersTimetable(folder_);
    for (const std::string& bytes : written) EXPECT_EQ(bytes, runner);
}

TEST_F(CreationConsole, ClosingUnchangedWritesNothingAndAFailedWriteKeepsTheScreen) {
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    g_timetableModified = 0;
    const std::string before = ConsoleBytes(folder_ / "TEMP9999.KVR");
    HWND window = view->hwnd();
    SendCommand(window, ID_CONSOLE_EXIT);
    DrainMessages();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(Screens().empty());
    EXPECT_EQ(ConsoleBytes(folder_ / "TEMP9999.KVR"), before);

    view = Open();
    ASSERT_NE(view, nullptr);
    g_timetableModified = 1;
    g_envUpdate = kReadOnlyUpdate;
    std::string said;
    {
        ModalScript script({PressIn("終了", IDOK, &said)});
        SendCommand(view->hwnd(), ID_CONSOLE_EXIT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    DrainMessages();
    EXPECT_EQ(said, "TEMP9999が書き込めませんでした。");
    EXPECT_EQ(Screens().size(), 1u);
    EXPECT_EQ(g_timetableModified, 1);
    g_envUpdate = 1;
}

// The teacher's work on the console, on a data set started on CMPBASE: the
// console and a display screen opened from the navigation pane, the menu's
// load and the click on the Prinalto tab as a teacher gives them.
class UnsavedConsoleWork : public CreationConsole {
  protected:
    void SetUp() override {
        // The program hands the file commands to the shell before it is made.
        datasets::RegisterDataSetScreens();
        CreationConsole::SetUp();
        app::RegisterScreenViews({SCREEN_TIMETABLE_CREATION, SCREEN_ALL_CLASSES_TIMETABLE});
        fs::copy_file(folder_ / "TEMP9999.KVR", folder_ / "CMPBASE.KVR");
        // Entering Prinalto saves the master data into the copy.
        g_envUpdate = 1;
    }
    void TearDown() override {
        // A work copy kept back is this data set's alone.
        ForgetKeptBackWorkCopy();
        CreationConsole::TearDown();
    }
    // The console from the pane, and a timetable made on it automatically.
    ui::CreationConsoleView* WorkOnTheConsole() {
        DoubleClickNavItem(frame->NavigationPane(), NavTab::kKavelo, "時間割作成");
        app::CChildFrame* screen = Active();
        auto* view =
            screen != nullptr ? dynamic_cast<ui::CreationConsoleView*>(screen->View()) : nullptr;
        if (view == nullptr) return nullptr;
        EmptyBoard();
        AutoCreate(view);
        return PlacedCells() > 0 ? view : nullptr;
    }
    // The file's bytes; its Shift-JIS name is the one the program writes.
    std::string Bytes(const char* name) const { return ConsoleBytes(folder_ / fw::ToWide(name)); }
};

// 時間割読込 from the menu with the auto-created timetable still on the open
// console: the work is kept under the name the message gives before CMPBASE
// is loaded over the work copy.
TEST_F(UnsavedConsoleWork, ALoadDuringTheWorkKeepsTheWorkUnderTheNameItTells) {
    ASSERT_NE(WorkOnTheConsole(), nullptr);
    std::string kept;
    {
        ModalScript script({[] {
                                HWND dialog = FindDialog("時間割読込");
                                if (dialog == nullptr) return false;
                                SetText(GetDlgItem(dialog, IDC_TIMETABLE_FILE_NAME), "CMPBASE.KVR");
                                // Enter in the dialog, where the focus stands, is its OK.
                                PostKey(GetFocus(), VK_RETURN);
                                return true;
                            },
                            PressInBoxSaying("データの読込をしてもよろしいですか。", IDYES),
                            PressIn("時間割作成システム", IDOK, &kept)});
        Command(datasets::kLoadTimetableCommand);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_NE(kept.find("時間割「CMPBASE」を読み込む前に"), std::string::npos) << kept;
    EXPECT_NE(kept.find("「未保存作業01」として保存しました"), std::string::npos) << kept;
    // The work copy held the auto-created timetable before the load.
    const std::string work = Bytes("未保存作業01.KVR");
    EXPECT_EQ(work, Bytes("TEMP9999.BAK"));
    EXPECT_NE(work, Bytes("CMPBASE.KVR"));
    EXPECT_EQ(Bytes("TEMP9999.KVR"), Bytes("CMPBASE.KVR"));
}

// The click on the Prinalto tab closes the console first, which hands its
// work on to the work copy; then it asks. No stays on the first tab with
// the work in the work copy; Yes keeps the work under the name it tells,
// and the display screen left open shows the emptied board.
TEST_F(UnsavedConsoleWork, TheSwitchToPrinaltoClosesTheConsoleAsksAndKeepsTheWork) {
    DoubleClickNavItem(frame->NavigationPane(), NavTab::kKavelo, "全ｸﾗｽ時間割");
    ASSERT_EQ(Screens().size(), 1u);
    HWND display = Screens()[0]->View()->hwnd();
    ASSERT_NE(WorkOnTheConsole(), nullptr);
    app::CNavigationPaneDlg& pane = frame->NavigationPane();
    const char* question = "時間割データを保存していません。続けてよろしいですか。";

    std::string asked;
    {
        ModalScript script({PressIn("時間割作成システム", IDNO, &asked)});
        ClickNavTab(pane, 1);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(asked, question);
    EXPECT_EQ(pane.CurrentTab(), NavTab::kKavelo);
    ASSERT_EQ(Screens().size(), 1u) << "the console closed";
    const std::string work = Bytes("TEMP9999.KVR");
    EXPECT_NE(work, Bytes("CMPBASE.KVR"));
    EXPECT_FALSE(fs::exists(folder_ / fw::ToWide("未保存作業01.KVR")));

    UpdateWindow(display);
    RECT pending{};
    ASSERT_FALSE(GetUpdateRect(display, &pending, FALSE));
    std::string kept;
    {
        ModalScript script({PressIn("時間割作成システム", IDYES, &asked),
                            PressIn("時間割作成システム", IDOK, &kept)});
        ClickNavTab(pane, 1, false);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    RECT client{};
    GetClientRect(display, &client);
    ASSERT_TRUE(GetUpdateRect(display, &pending, FALSE));
    EXPECT_TRUE(EqualRect(&pending, &client));
    DrainMessages();
    EXPECT_EQ(asked, question);
    EXPECT_EQ(pane.CurrentTab(), NavTab::kPrinalto);
    EXPECT_NE(kept.find("「未保存作業01」として保存しました"), std::string::npos) << kept;
    EXPECT_EQ(Bytes("未保存作業01.KVR"), work);
    // The print sheets write no work copy: the exit from them finds nothing
    // unsaved there.
    EXPECT_FALSE(WorkCopyHoldsUnsavedWork());
    EXPECT_EQ(PlacedCells(), 0);
}

// The program started on the sample's timetable, nothing touched: the
// clicks on the Prinalto tab ask nothing and keep nothing, there and back
// and there again. On a data set whose work copy no named timetable holds
// the first click asks and keeps it under a name; once kept, the next asks
// nothing and keeps nothing more.
TEST_F(UnsavedConsoleWork, TheSwitchToPrinaltoAsksOnlyAboutWorkNoNamedTimetableHolds) {
    app::CNavigationPaneDlg& pane = frame->NavigationPane();
    auto start = [&] {
        ASSERT_EQ(LoadStartupDataSet(), 1);
        g_startupTimetableName = "TEMP9999.KVR";
        ASSERT_EQ(LoadStartupTimetable(), 1);
        g_startupDone = 1;
    };
    // Every box the clicks bring up, answered Yes (or OK).
    auto clickThereAndBack = [&](std::vector<std::string>* told) {
        for (int tab : {1, 0, 1}) {
            std::string first, second;
            {
                ModalScript script({PressIn("時間割作成システム", IDYES, &first),
                                    PressIn("時間割作成システム", IDOK, &second)});
                ClickNavTab(pane, tab);
            }
            for (const std::string* text : {&first, &second})
                if (!text->empty()) told->push_back(*text);
        }
        ClickNavTab(pane, 0);
    };
    fs::remove(folder_ / "CMPBASE.KVR");
    ASSERT_NO_FATAL_FAILURE(start());
    std::vector<std::string> told;
    clickThereAndBack(&told);
    EXPECT_TRUE(told.empty()) << told.front();
    EXPECT_FALSE(fs::exists(folder_ / fw::ToWide("未保存作業01.KVR")));

    // The work copy held by no named timetable.
    fs::remove(folder_ / "SAMPLE.KVR");
    ASSERT_NO_FATAL_FAILURE(start());
    told.clear();
    clickThereAndBack(&told);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "時間割データを保存していません。続けてよろしいですか。");
    EXPECT_NE(told[1].find("「未保存作業01」として保存しました"), std::string::npos) << told[1];
    EXPECT_FALSE(fs::exists(folder_ / fw::ToWide("未保存作業02.KVR")));
}

// The files of the folder by name (as the program writes them) with their
// bytes.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[fw::ToSjis(entry.path().filename().wstring())] = ConsoleBytes(entry.path());
    return files;
}

// A step that answers every box with this caption by button, however many
// come, keeping what each showed; it never ends.
ModalScript::Step AnswerEvery(std::string caption, int button, std::vector<SeenBox>* seen) {
    return [caption = std::move(caption), button, seen] {
        SeenBox one;
        if (AnswerBox(caption, button, &one)()) seen->push_back(one);
        return false;
    };
}

// What the boxes said, one line each.
std::string Said(const std::vector<SeenBox>& boxes) {
    std::string said;
    for (const SeenBox& box : boxes) said += box.text + "\n";
    return said;
}

// A data set whose work copy holds work no named timetable holds (the
// sample's timetable without the first class's first two lessons) while
// every name 未保存作業01-99 is taken, started as the program starts it
// once SAMPLE is marked in the data-set choice.
class KeptBackWorkCopy : public UnsavedConsoleWork {
  protected:
    void SetUp() override {
        UnsavedConsoleWork::SetUp();
        fs::remove(folder_ / "CMPBASE.KVR");
        const fs::path work = folder_ / "TEMP9999.KVR";
        std::string lines = ConsoleBytes(work);
        const std::size_t cut = lines.find('\n');
        std::size_t end = cut;
        for (int lesson = 0; lesson < 2 && end != std::string::npos; ++lesson)
            end = lines.find('\n', end + 1);
        ASSERT_NE(end, std::string::npos);
        lines.erase(cut + 1, end - cut);
        std::ofstream(work, std::ios::binary | std::ios::trunc) << lines;
        for (int n = 1; n <= 99; ++n) {
            const std::string name =
                "未保存作業" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".KVR";
            fs::copy_file(folder_ / "SAMPLE.KVR", folder_ / fw::ToWide(name));
        }
        shown_ = ReadCells(work.string(), 1);
        const kvr::PlacedCells sample = ReadCells((folder_ / "SAMPLE.KVR").string(), 1);
        removed_ = sample;
        for (const auto& [cell, piece] : shown_) removed_.erase(cell);
        ASSERT_EQ(removed_.size(), 2u);
        ASSERT_EQ(shown_.size(), sample.size() - 2);
        files_ = FolderFiles(folder_);

        ASSERT_EQ(LoadStartupDataSet(), 1);
        g_startupTimetableName = "SAMPLE.KVR";
        int loaded = 0;
        {
            ModalScript script({PressIn("時間割作成システム", IDOK, &told_)});
            loaded = app::LoadChosenTimetable();
            EXPECT_TRUE(script.WaitUntilFinished());
        }
        ASSERT_EQ(loaded, 1);
        g_startupDone = 1;
    }
    // The console with an automatic run on the board the start showed.
    ui::CreationConsoleView* RunOnTheConsole() {
        ui::CreationConsoleView* view = Open();
        if (view == nullptr) return nullptr;
        AutoCreate(view);
        return g_timetableModified == 1 && BoardCells() != shown_ ? view : nullptr;
    }

    // Leaving the program: its question Yes, then the one offer to save,
    // which says offer, No. The program ends and every file keeps its bytes.
    void LeaveDecliningTheOffer(const char* offer) {
        SeenBox leave;
        std::vector<SeenBox> offered;
        {
            ModalScript script({AnswerBox("時間割作成システム", IDYES, &leave),
                                AnswerEvery("時間割作成システム", IDNO, &offered)});
            SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
            DrainMessages();
        }
        EXPECT_EQ(leave.text, "終了してよろしいですか。");
        ASSERT_EQ(offered.size(), 1u) << Said(offered);
        EXPECT_EQ(offered[0].text, offer);
        EXPECT_FALSE(frame->IsAlive());
        EXPECT_EQ(FolderFiles(folder_), files_);
    }

    std::string told_;
    // The work copy's placements, and those of the sample it lacks.
    kvr::PlacedCells shown_, removed_;
    // The folder before the start.
    std::map<std::string, std::string> files_;
};

constexpr char kUnsavedWorkCopy[] =
    "作業中の時間割 TEMP9999 には、名前を付けて保存していない変更がありました。\r\n"
    "別の名前で保存できなかったため、時間割「SAMPLE」は読み込まず、"
    "作業中の時間割をそのまま残しました。";
// Asked before a board is written over that work copy.
constexpr char kWriteOverQuestion[] =
    "作業中の時間割 TEMP9999 には、名前を付けて保存していない変更があります。\r\n"
    "別の名前で保存できなかったため、書き換えるとこの変更は失われます。\r\n"
    "TEMP9999 を書き換えてよろしいですか。\r\n"
    "（いいえの場合は TEMP9999 をそのまま残し、画面の時間割は書き込みません。"
    "時間割保存で名前を付けて保存できます。）";
// Offered at the program's end, with the run on the board kept off the work
// copy: a No loses the run, and the next start has the same work copy to
// keep under a name.
constexpr char kRunLostOffer[] =
    "作業中の時間割には、名前を付けて保存していない変更があります。\r\n"
    "時間割保存で名前を付けて保存しますか。\r\n"
    "（保存しない場合は、画面の時間割は失われます。TEMP9999 をそのまま残し、"
    "次の起動時にもう一度別の名前で残すことを試みます。）";
// The same with the board as the start showed it: nothing on screen is lost.
constexpr char kTriedAgainOffer[] =
    "作業中の時間割には、名前を付けて保存していない変更があります。\r\n"
    "時間割保存で名前を付けて保存しますか。\r\n"
    "（保存しない場合は、TEMP9999 をそのまま残し、"
    "次の起動時にもう一度別の名前で残すことを試みます。）";

// The start says it loaded nothing and shows the work copy, which the board
// and the console's map then show. An automatic run left with 終了 asks once,
// with the warning icon, before it writes over the work copy; No, then the
// exit, whose offer says the run is lost, declined, leave every file as the
// start found it.
TEST_F(KeptBackWorkCopy, TheStartShowsItAndNoToTheLeavingsQuestionKeepsItAsItIs) {
    EXPECT_EQ(told_, std::string(kUnsavedWorkCopy) +
                         "\r\n画面には作業中の時間割 TEMP9999 を出します。"
                         "時間割保存で名前を付けて保存してください。");
    EXPECT_EQ(BoardCells(), shown_);

    // The console's map shows the work copy: of the sample's cells, those
    // the file places are coloured, the two lessons it lacks empty.
    ui::CreationConsoleView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(BoardCells(), shown_);
    UpdateWindow(view->hwnd());
    const CanvasRect map = view->MapRect();
    std::set<std::tuple<std::string, int, int>> coloured, placed;
    for (const auto& [cell, piece] : shown_) placed.insert(cell);
    for (int cls = 1; cls <= g_classCount; ++cls) {
        const std::string code = Trimmed(std::string(g_classes[cls - 1].code, 10));
        for (int day = 1; day <= ProgressMapDays(0); ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (!placed.contains({code, day, period}) &&
                    !removed_.contains({code, day, period}))
                    continue;
                const CanvasRect cell = ProgressCellRect(map, 0, cls, day, period);
                if (ClientPixel(view->hwnd(), (cell.left + cell.right) / 2,
                                (cell.top + cell.bottom) / 2) != GetSysColor(COLOR_BTNFACE))
                    coloured.insert({code, day, period});
            }
        }
    }
    EXPECT_EQ(coloured, placed);

    // 自動作成 → 実行, then 終了: No leaves the console without a write.
    AutoCreate(view);
    ASSERT_EQ(g_timetableModified, 1);
    EXPECT_NE(BoardCells(), shown_);
    HWND console = view->hwnd();
    std::vector<SeenBox> asked;
    {
        ModalScript script({AnswerEvery("時間割作成システム", IDNO, &asked)});
        SendCommand(console, ID_CONSOLE_EXIT);
        DrainMessages();
    }
    ASSERT_EQ(asked.size(), 1u) << Said(asked);
    EXPECT_EQ(asked[0].text, kWriteOverQuestion);
    EXPECT_EQ(asked[0].icon, LoadIconW(nullptr, IDI_EXCLAMATION));
    EXPECT_FALSE(IsWindow(console));
    EXPECT_EQ(FolderFiles(folder_), files_);

    LeaveDecliningTheOffer(kRunLostOffer);
}

// Leaving with the board as the start showed it: the offer says the work
// copy stays for the next start, and nothing on screen is lost; declined,
// every file keeps its bytes.
TEST_F(KeptBackWorkCopy, LeavingWithTheBoardAsShownSaysTheKeepIsTriedAgain) {
    ASSERT_EQ(BoardCells(), shown_);
    LeaveDecliningTheOffer(kTriedAgainOffer);
}

// 時間割読込 from the console over an automatic run: the question comes
// first, with the warning icon; No loads nothing and says why, the board
// keeps the run, and the console's 終了 after it asks nothing more.
TEST_F(KeptBackWorkCopy, ALoadOverTheConsoleAsksAndNoLoadsNothing) {
    ui::CreationConsoleView* view = RunOnTheConsole();
    ASSERT_NE(view, nullptr);
    const kvr::PlacedCells run = BoardCells();
    SeenBox asked, refused;
    {
        std::vector<ModalScript::Step> steps = FileManagerSteps(kLoadTimetable, "SAMPLE.KVR");
        steps.push_back(AnswerBox("時間割作成システム", IDNO, &asked));
        steps.push_back(AnswerBox("時間割作成システム", IDOK, &refused));
        // The file manager stays for another choice: closed.
        steps.push_back(PressIn(TimetableModeCaption(kLoadTimetable), IDCANCEL));
        ModalScript script(steps);
        SendCommand(view->hwnd(), ID_CONSOLE_LOAD);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(asked.text, kWriteOverQuestion);
    EXPECT_EQ(asked.icon, LoadIconW(nullptr, IDI_EXCLAMATION));
    EXPECT_EQ(refused.text, kUnsavedWorkCopy);
    EXPECT_EQ(BoardCells(), run);
    EXPECT_EQ(FolderFiles(folder_), files_);

    HWND console = view->hwnd();
    std::vector<SeenBox> more;
    {
        ModalScript script({AnswerEvery("時間割作成システム", IDNO, &more)});
        SendCommand(console, ID_CONSOLE_EXIT);
        DrainMessages();
    }
    EXPECT_TRUE(more.empty()) << Said(more);
    EXPECT_FALSE(IsWindow(console));
    EXPECT_EQ(FolderFiles(folder_), files_);
}

}  // namespace
}  // namespace kvr::uitest
