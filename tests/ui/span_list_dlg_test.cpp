// The span list from the frame's 期間 command driven by real messages: the
// list, a span added through the entry dialog and its calendars, the list
// file written as the dialog closes, the run that makes a span current and
// the refusal to delete it then.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/popup_calendar_dlg.h"
#include "app/win_host.h"
#include "app_rules/calendar_data.h"
#include "app_rules/startup_loader.h"
#include "base/host.h"
#include "base/window_messages.h"
#include "common_controls_ids.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data_folder_fixture.h"
#include "datasets/span_bar_layout.h"
#include "datasets/span_division_grid.h"
#include "datasets/ui/data_set_screens.h"
#include "datasets/ui/import_export_dlg.h"
#include "datasets/ui/span_division_dlg.h"
#include "datasets_ids.h"
#include "folder_dialog_driver.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kSpansCommand = 32812;

void Press(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// Dates the folder's last reading days back, as for a folder nobody has
// looked into since before its last change.
bool SetAccessedDaysAgo(const std::wstring& folder, int days) {
    HANDLE handle = CreateFileW(folder.c_str(), FILE_WRITE_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER then{};
    then.LowPart = now.dwLowDateTime;
    then.HighPart = now.dwHighDateTime;
    then.QuadPart -= static_cast<ULONGLONG>(days) * 24 * 3600 * 10'000'000ULL;
    const FILETIME accessed{then.LowPart, then.HighPart};
    const bool set = SetFileTime(handle, nullptr, &accessed, nullptr) != 0;
    CloseHandle(handle);
    return set;
}

class SpanListDialog : public DataFolderTest {
  protected:
    void SetUp() override {
        datasets::RegisterDataSetScreens();
        DataFolderTest::SetUp();
        CopySample("junior-high");
        g_schoolKind = kJuniorHighEdition;
        g_baseDir = g_spanDir = g_dataSetDir = Folder();
        g_envUpdate = 1;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        g_currentScreenType = -1;
    }
    void TearDown() override {
        g_startupDone = 0;
        DataFolderTest::TearDown();
        FreeYearLists();
        FreeDataModel();
    }
    // The division dialog once a step finds it: its grid and the windows
    // open then.
    struct DivisionWindows {
        HWND dialog = nullptr, grid = nullptr;
        std::vector<HWND> before;
        bool Find() {
            dialog = FindDialog("期間分割");
            if (dialog == nullptr) return false;
            grid = FindControl(dialog, IDC_DIVISION_GRID);
            before = DialogWindows();
            return true;
        }
        void ClickCell(int column, int row) const {
            PostMessageW(dialog, WM_USER_GRID_CLICK, IDC_DIVISION_GRID, column * 65536 + row);
        }
        // A step that leaves the division once no other window stands over
        // it; its question follows.
        ModalScript::Step LeaveWhenAlone() {
            return [this] {
                if (NewDialogWindow(before) != nullptr) return false;
                Press(dialog, IDCANCEL);
                return true;
            };
        }
    };
    // A calendar's grid cell (column, row) as the mouse finds it.
    static LPARAM CalendarCell(HWND popup, int column, int row) {
        auto* calendar = dynamic_cast<app::CPopupCalendarDlg*>(fw::Window::FromHandle(popup));
        if (calendar == nullptr) return 0;
        const int cw = calendar->CharWidth(), lh = calendar->LineHeight();
        return MAKELPARAM(2 * cw + column * 3 * cw + cw, (lh + 2) * (row + 2) + 5 + lh / 2);
    }
    // A step that waits for a calendar over the entry dialog and
    // double-clicks the day it opened on.
    ModalScript::Step PickOpeningDay(std::vector<HWND>* before) {
        return [before] {
            HWND popup = NewDialogWindow(*before);
            auto* calendar = dynamic_cast<app::CPopupCalendarDlg*>(fw::Window::FromHandle(popup));
            if (calendar == nullptr) return false;
            const PopupCalendar& shown = calendar->Calendar();
            PostMessageW(popup, WM_LBUTTONDBLCLK, MK_LBUTTON,
                         CalendarCell(popup, shown.highlightColumn, shown.highlightRow));
            return true;
        };
    }
    // The steps that open a new span's entry from the span list and press
    // one of its calendar buttons.
    struct EntrySteps {
        HWND list = nullptr;
        HWND entry = nullptr;
        std::vector<HWND> beforeEntry, beforeCalendar;
    };
    static std::vector<ModalScript::Step> OpenEntryAndPress(EntrySteps* at, int button) {
        return {
            [at] {
                HWND dialog = FindDialog("実施期間入力");
                if (dialog == nullptr) return false;
                at->list = FindControl(dialog, IDC_SPAN_LIST);
                at->beforeEntry = DialogWindows();
                Press(dialog, IDC_SPAN_NEW);
                return true;
            },
            [at, button] {
                at->entry = NewDialogWindow(at->beforeEntry);
                if (at->entry == nullptr) return false;
                at->beforeCalendar = DialogWindows();
                Press(at->entry, button);
                return true;
            },
        };
    }
    // A step that waits for the calendar to close, reads the entry's field
    // and presses the entry's button.
    static ModalScript::Step ReadOnceClosed(EntrySteps* at, int field, std::string* text,
                                            int button) {
        return [at, field, text, button] {
            if (NewDialogWindow(at->beforeCalendar) != nullptr) return false;
            *text = GetText(FindControl(at->entry, field));
            Press(at->entry, button);
            return true;
        };
    }
};

TEST_F(SpanListDialog, ANewSpanIsListedGetsItsFolderAndRunningItMakesItCurrent) {
    EntrySteps at;
    std::string wholeYear, startText, endText, added;
    std::vector<ModalScript::Step> steps = OpenEntryAndPress(&at, IDC_SPAN_PICK_START);
    steps.push_back(PickOpeningDay(&at.beforeCalendar));
    steps.push_back(ReadOnceClosed(&at, IDC_SPAN_START, &startText, IDC_SPAN_PICK_END));
    steps.push_back(PickOpeningDay(&at.beforeCalendar));
    steps.push_back(ReadOnceClosed(&at, IDC_SPAN_END, &endText, IDC_SPAN_ENTRY_RUN));
    steps.push_back([&] {
        if (IsWindow(at.entry)) return false;
        wholeYear = ListCell(at.list, 0, 1);
        added = ListCell(at.list, 1, 1);
        SelectListRow(at.list, 1);
        Press(GetParent(at.list), IDC_SPAN_RUN);
        return true;
    });
    ModalScript script(std::move(steps));
    Command(kSpansCommand);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(wholeYear, " 通 年");
    EXPECT_EQ(startText, " 4月 1日");
    EXPECT_EQ(endText, " 4月 1日");
    EXPECT_EQ(added, " 4月 1日～ 4月 1日");
    EXPECT_TRUE(fs::is_directory(folder_ / "04010401"));
    EXPECT_TRUE(fs::exists(folder_ / "04010401" / "kvrbas00.dat"));
    EXPECT_EQ(ReadAll(folder_ / "kvrkik00.dat"), "01,0401,0331,\r\n02,0401,0401,\r\n");
    ASSERT_NE(g_spanList, nullptr);
    EXPECT_EQ(g_currentSpan, g_spanList->next);

    // The current span cannot be deleted.
    std::vector<HWND> before;
    std::string refusal;
    ModalScript again({
        [&] {
            HWND dialog = FindDialog("実施期間入力");
            if (dialog == nullptr) return false;
            SelectListRow(FindControl(dialog, IDC_SPAN_LIST), 1);
            before = DialogWindows();
            Press(dialog, IDC_SPAN_DELETE);
            return true;
        },
        AnswerNewBox(before, IDOK, &refusal),
        [&] {
            HWND dialog = FindDialog("実施期間入力");
            if (dialog == nullptr || NewDialogWindow(before) != nullptr) return false;
            Press(dialog, IDC_SPAN_CLOSE);
            return true;
        },
    });
    Command(kSpansCommand);
    EXPECT_TRUE(again.WaitUntilFinished());
    EXPECT_EQ(refusal, "この期間は現在対象となっているために\n削除することはできません。");
    EXPECT_TRUE(fs::is_directory(folder_ / "04010401"));
}

// The span list opens over the main window, and so does its entry dialog
// over the list: each centred on its owner, not at the screen's corner.
TEST_F(SpanListDialog, TheListAndItsEntryOpenCentredOverTheirOwners) {
    const auto centre = [](HWND window) {
        RECT r{};
        GetWindowRect(window, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    const auto within2 = [](POINT a, POINT b) {
        return std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2;
    };
    HWND list = nullptr, entry = nullptr;
    std::vector<HWND> before;
    bool listCentred = false, entryCentred = false;
    ModalScript script({[&] {
                            list = FindDialog("実施期間入力");
                            if (list == nullptr) return false;
                            listCentred = within2(centre(list), centre(frame->hwnd()));
                            before = DialogWindows();
                            Press(list, IDC_SPAN_NEW);
                            return true;
                        },
                        [&] {
                            entry = NewDialogWindow(before);
                            if (entry == nullptr) return false;
                            entryCentred = within2(centre(entry), centre(list));
                            Press(entry, IDCANCEL);
                            return true;
                        },
                        [&] {
                            if (IsWindow(entry)) return false;
                            Press(list, IDC_SPAN_CLOSE);
                            return true;
                        }});
    Command(kSpansCommand);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(listCentred);
    EXPECT_TRUE(entryCentred);
}

// A day clicked once and a click outside the calendar: the calendar closes
// and the date stays as it was, empty or not; a double click picks the day.
TEST_F(SpanListDialog, AClickOutsideTheCalendarLeavesTheDateAsItWas) {
    EntrySteps at;
    std::string emptyEnd, pickedStart, keptStart;
    // A step that clicks a day of the calendar once, then outside it.
    const auto clickDayThenOutside = [&at] {
        HWND popup = NewDialogWindow(at.beforeCalendar);
        if (popup == nullptr ||
            dynamic_cast<app::CPopupCalendarDlg*>(fw::Window::FromHandle(popup)) == nullptr)
            return false;
        PostMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, CalendarCell(popup, 3, 2));
        PostMessageW(popup, WM_LBUTTONUP, 0, CalendarCell(popup, 3, 2));
        PostMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-20, -20));
        return true;
    };
    std::vector<ModalScript::Step> steps = OpenEntryAndPress(&at, IDC_SPAN_PICK_END);
    steps.push_back(clickDayThenOutside);
    steps.push_back(ReadOnceClosed(&at, IDC_SPAN_END, &emptyEnd, IDC_SPAN_PICK_START));
    steps.push_back(PickOpeningDay(&at.beforeCalendar));
    steps.push_back(ReadOnceClosed(&at, IDC_SPAN_START, &pickedStart, IDC_SPAN_PICK_START));
    steps.push_back(clickDayThenOutside);
    steps.push_back(ReadOnceClosed(&at, IDC_SPAN_START, &keptStart, IDCANCEL));
    steps.push_back([&] {
        if (IsWindow(at.entry)) return false;
        Press(GetParent(at.list), IDC_SPAN_CLOSE);
        return true;
    });
    ModalScript script(std::move(steps));
    Command(kSpansCommand);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(emptyEnd, "  月  日");
    EXPECT_EQ(pickedStart, " 4月 1日");
    EXPECT_EQ(keptStart, " 4月 1日");
    EXPECT_FALSE(fs::is_directory(folder_ / "04010401"));
}

// The bar with a span 0401-0731 beside the whole year.
class SpanBarTest : public SpanListDialog {
  protected:
    void SetUp() override {
        SpanListDialog::SetUp();
        fs::create_directory(folder_ / "04010731");
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), folder_ / "04010731" / entry.path().filename());
        std::ofstream(folder_ / "kvrkik00.dat", std::ios::binary)
            << "01,0401,0331,\r\n02,0401,0731,\r\n";
        ASSERT_EQ(LoadCalendarData(), 1);
        bar = frame->NavigationPane().SpanBar().hwnd();
        ASSERT_NE(bar, nullptr);
        RECT client;
        GetClientRect(bar, &client);
        const auto tabs = LayoutSpanTabs(client.right, g_schoolYear);
        ASSERT_EQ(tabs.size(), 2u);
        spanTab = MAKELPARAM((tabs[1].left + tabs[1].right) / 2, client.bottom / 2);
    }
    // A click on the span's tab, the box it shows answered with answer.
    std::string ClickSpanTab(int answer) {
        SeenBox seen;
        ModalScript script({AnswerAnyBox(answer, &seen)});
        SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, spanTab);
        SendMessageW(bar, WM_LBUTTONUP, 0, spanTab);
        return seen.text;
    }
    HWND bar = nullptr;
    LPARAM spanTab = 0;
};

TEST_F(SpanBarTest, TheCurrentTabIsFramedWhiteAndTheOthersFilledWithTheirColour) {
    InvalidateRect(bar, nullptr, TRUE);
    UpdateWindow(bar);
    const int y = HIWORD(spanTab);
    EXPECT_EQ(ClientPixel(bar, LOWORD(spanTab), y), RGB(0, 255, 0));
    EXPECT_EQ(ClientPixel(bar, 20, y), RGB(0, 0, 255));
    EXPECT_EQ(ClientPixel(bar, 6, y), RGB(255, 255, 255));
}

// A bar reaching past the main window's right edge ends its last tab inside
// the window, where it can be seen.
TEST_F(SpanBarTest, TheTabsEndInsideTheMainWindow) {
    RECT main{};
    GetWindowRect(frame->hwnd(), &main);
    RECT bounds{};
    GetWindowRect(bar, &bounds);
    MapWindowPoints(HWND_DESKTOP, GetParent(bar), reinterpret_cast<POINT*>(&bounds), 2);
    const int wider = main.right - main.left + 200;
    SetWindowPos(bar, nullptr, bounds.left, bounds.top, wider, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    POINT edge{main.right, main.top};
    ScreenToClient(bar, &edge);
    RECT client{};
    GetClientRect(bar, &client);
    ASSERT_GT(client.right, edge.x);
    const std::vector<SpanTab> tabs = frame->NavigationPane().SpanBar().Tabs();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_LE(tabs.back().right, edge.x - 4 - 5);
    EXPECT_GT(tabs.back().right, tabs.back().left);
    SetWindowPos(bar, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST_F(SpanBarTest, HoveringShowsTheDatesWithoutTakingTheFocusAndAClickSwitchesOnYes) {
    HWND focus = GetFocus(), active = GetActiveWindow();
    SendMessageW(bar, WM_MOUSEMOVE, 0, spanTab);
    const fw::PopupTip& tip = frame->NavigationPane().SpanBar().Tip();
    EXPECT_TRUE(IsWindowVisible(tip.hwnd()));
    EXPECT_EQ(tip.TipText(), "4/1～7/31");
    EXPECT_EQ(GetFocus(), focus);
    EXPECT_EQ(GetActiveWindow(), active);
    // Off the tabs the tip goes.
    SendMessageW(bar, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    EXPECT_FALSE(IsWindowVisible(tip.hwnd()));

    EXPECT_EQ(ClickSpanTab(IDNO), "実施期間を変更しますか");
    EXPECT_EQ(g_currentSpan, g_spanList);
    EXPECT_EQ(ClickSpanTab(IDYES), "実施期間を変更しますか");
    EXPECT_EQ(g_currentSpan, g_spanList->next);
}

TEST_F(SpanBarTest, WithAScreenOpenAClickOnlyTellsToCloseTheScreens) {
    Command(32777);
    ASSERT_EQ(Screens().size(), 1u);
    EXPECT_EQ(ClickSpanTab(IDOK), "期間を変更する場合は、すべての画面を閉じてください。");
    EXPECT_EQ(g_currentSpan, g_spanList);
    EXPECT_TRUE(frame->CloseAllChildren());
}

// The data set's subject names held by another program (opened with no
// sharing) as the division opens: it says which file it could not read and
// that no division is made, and ends without one, writing nothing.
TEST_F(SpanListDialog, TheDivisionWithItsSubjectNamesHeldElsewhereSaysSoAndMakesNone) {
    app::WinHost host;
    ScopedHost scoped(host);
    const std::filesystem::path names = folder_ / "KVRLCOB0.DAT";
    const std::filesystem::path list = folder_ / "kvrkik00.dat";
    std::ifstream in(list, std::ios::binary);
    const std::string listBefore{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
    in.close();
    HANDLE held = CreateFileW(names.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    datasets::CSpanDivisionDlg division;
    const std::vector<HWND> before = DialogWindows();
    std::string told;
    // The division shown, before what it said or after: ended, so that the
    // test fails rather than waits.
    bool divisionShown = false;
    const auto endDivision = [&] {
        divisionShown = true;
        division.EndDialog(IDABORT);
        return true;
    };
    ModalScript script({[&] {
                            HWND shown = NewDialogWindow(before);
                            if (shown == nullptr) return false;
                            if (shown == division.hwnd()) return endDivision();
                            for (const std::string& text : StaticTexts(shown))
                                if (!text.empty()) told = text;
                            PostMessageW(shown, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                            return true;
                        },
                        [&] { return IsWindowVisible(division.hwnd()) && endDivision(); }});
    EXPECT_EQ(division.DoModal(frame->hwnd()), IDCANCEL);
    CloseHandle(held);
    EXPECT_FALSE(divisionShown) << "the division opened all the same";
    EXPECT_NE(told.find("KVRLCOB0.DAT を読み込めませんでした。ファイルを開けません。"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("期間分割は行いません。"), std::string::npos) << told;
    EXPECT_EQ(FindDialog("期間分割"), nullptr);
    in.open(list, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              listBefore);
}

TEST_F(SpanListDialog, TheDivisionAddsASpanThroughTheGridAndWritesItsFolder) {
    app::WinHost host;
    ScopedHost scoped(host);
    datasets::CSpanDivisionDlg division;
    HWND dialog = nullptr, input = nullptr, list = nullptr;
    int tabs = 0;
    std::vector<HWND> before, beforeCalendar;
    std::string noSpan, question, heading;
    ModalScript script({
        [&] {
            dialog = FindDialog("期間分割");
            if (dialog == nullptr) return false;
            tabs = static_cast<int>(
                SendMessageW(FindControl(dialog, IDC_DIVISION_TABS), TCM_GETITEMCOUNT, 0, 0));
            before = DialogWindows();
            Press(dialog, IDOK);
            return true;
        },
        AnswerNewBox(before, IDOK, &noSpan),
        [&] {
            if (NewDialogWindow(before) != nullptr) return false;
            heading = division.Division().EntryCount() == 1 ? "one" : "more";
            // A double click on the first empty span column's dates.
            PostMessageW(dialog, WM_USER_GRID_DBLCLK, IDC_DIVISION_GRID, 3 * 65536 + 14);
            return true;
        },
        AnswerNewBox(before, IDYES, &question),
        [&] {
            input = NewDialogWindow(before);
            if (input == nullptr || GetText(input) != "期間入力") return false;
            beforeCalendar = DialogWindows();
            Press(input, IDC_SPAN_PICK_START);
            return true;
        },
        PickOpeningDay(&beforeCalendar),
        [&] {
            if (NewDialogWindow(beforeCalendar) != nullptr) return false;
            Press(input, IDC_SPAN_PICK_END);
            return true;
        },
        PickOpeningDay(&beforeCalendar),
        [&] {
            if (NewDialogWindow(beforeCalendar) != nullptr) return false;
            Press(input, IDOK);
            return true;
        },
        [&] {
            if (IsWindow(input)) return false;
            Press(dialog, IDOK);
            return true;
        },
        [&] {
            list = NewDialogWindow(before);
            if (list == nullptr) return false;
            Press(list, IDOK);
            return true;
        },
    });
    EXPECT_EQ(division.DoModal(frame->hwnd()), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(tabs, 3);
    EXPECT_EQ(noSpan, "期間が登録されていません。");
    EXPECT_EQ(heading, "one");
    EXPECT_EQ(question, "期間を追加しますか？");
    EXPECT_EQ(division.Division().EntryCount(), 2);
    EXPECT_TRUE(fs::exists(folder_ / "04010401" / "KVRLCOB0.DAT"));
    EXPECT_EQ(ReadAll(folder_ / "kvrkik00.dat"), "01,0401,0331\r\n02,0401,0401,\r\n");
}

// The grid answers the keyboard: an arrow moves the current cell, Enter
// edits it, here the blank column after the annual one, which adds a span.
TEST_F(SpanListDialog, TheDivisionGridMovesWithTheArrowsAndEditsOnEnter) {
    app::WinHost host;
    ScopedHost scoped(host);
    datasets::CSpanDivisionDlg division;
    DivisionWindows shown;
    int column = 0, row = 0;
    std::string question;
    ModalScript script({
        [&] {
            if (!shown.Find()) return false;
            shown.ClickCell(2, 1);
            PostKey(shown.grid, VK_RIGHT);
            PostKey(shown.grid, VK_DOWN);
            return true;
        },
        [&] {
            column = division.GridControl().Grid().currentColumn;
            row = division.GridControl().Grid().currentRow;
            PostKey(shown.grid, VK_UP);
            PostKey(shown.grid, VK_RETURN);
            return true;
        },
        AnswerNewBox(shown.before, IDNO, &question),
        shown.LeaveWhenAlone(),
        AnswerNewBox(shown.before, IDYES, nullptr),
    });
    EXPECT_EQ(division.DoModal(frame->hwnd()), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(column, 3);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(question, "期間を追加しますか？");
}

// Enter belongs to the grid: with no current cell yet it does nothing, and
// never runs the division through the default button; on a cell of the
// annual column it opens the keypad, whose number the subject row takes
// and the cell shows.
TEST_F(SpanListDialog, EnterOnTheDivisionGridEditsItsCellAndNeverRunsTheDivision) {
    app::WinHost host;
    ScopedHost scoped(host);
    datasets::CSpanDivisionDlg division;
    DivisionWindows shown;
    std::string boxAfterEnter;
    ModalScript script({
        [&] {
            if (!shown.Find()) return false;
            PostKey(shown.grid, VK_RETURN);
            return true;
        },
        [&] {
            if (HWND box = NewDialogWindow(shown.before)) {
                boxAfterEnter = StaticTexts(box).empty() ? "?" : StaticTexts(box).back();
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return false;
            }
            shown.ClickCell(2, 1);
            PostKey(shown.grid, VK_RETURN);
            return true;
        },
        [&] {
            HWND pad = FindDialog("数値入力");
            if (pad == nullptr) return false;
            for (int id : {IDC_NUM_DIGIT1 + 3, IDC_NUM_DIGIT1 + 1})
                SendMessageW(pad, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
            Press(pad, IDOK);
            return true;
        },
        [&] {
            if (FindDialog("数値入力") != nullptr) return false;
            Press(shown.dialog, IDCANCEL);
            return true;
        },
        AnswerNewBox(shown.before, IDYES, nullptr),
    });
    EXPECT_EQ(division.DoModal(frame->hwnd()), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(boxAfterEnter, "");
    const std::vector<int> rows = division.Division().GroupRows(0);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(division.Division().Entry(0).values[rows[0]], 42);
    EXPECT_EQ(division.GridControl().Grid().Cell(2, 1)->text, "42 ");
}

// As the dialog opens the focus is on its grid, so that the first Enter a
// teacher presses edits a cell and never runs the division; the dialog
// stands in the middle of the screen, a third down it, as the program's
// other dialogs do.
TEST_F(SpanListDialog, TheDivisionOpensCentredWithEnterForItsGrid) {
    app::WinHost host;
    ScopedHost scoped(host);
    datasets::CSpanDivisionDlg division;
    DivisionWindows shown;
    HWND focused = nullptr;
    RECT placed{};
    std::string boxAfterEnter;
    ModalScript script({
        [&] {
            if (!shown.Find()) return false;
            focused = GetFocus();
            GetWindowRect(shown.dialog, &placed);
            PostKey(GetFocus(), VK_RIGHT);
            PostKey(GetFocus(), VK_RETURN);
            return true;
        },
        [&] {
            HWND box = NewDialogWindow(shown.before);
            if (box == nullptr) return false;
            boxAfterEnter = GetText(box);
            Press(box, IDCANCEL);
            return true;
        },
        shown.LeaveWhenAlone(),
        AnswerNewBox(shown.before, IDYES, nullptr),
    });
    EXPECT_EQ(division.DoModal(frame->hwnd()), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(focused, shown.grid);
    EXPECT_EQ(boxAfterEnter, "数値入力") << "Enter edits the grid's cell";
    // Centred at the size it opened with, across and down: as much room
    // left as right and above as below, to the pixel the halving leaves.
    const int right = GetSystemMetrics(SM_CXSCREEN) - placed.right;
    const int below = GetSystemMetrics(SM_CYSCREEN) - placed.bottom;
    EXPECT_GT(placed.left, 0);
    EXPECT_GT(placed.top, 0);
    EXPECT_LE(std::abs(placed.left - right), 1) << placed.left << " left, " << right << " right";
    EXPECT_LE(std::abs(placed.top - below), 1) << placed.top << " above, " << below << " below";
}

// Past the last subject row shown, the down arrow scrolls the rows: the
// current cell stays on the last row, which now shows the next subject
// name, and the scroll bar follows.
TEST_F(SpanListDialog, TheDivisionGridScrollsItsRowsWithTheDownArrow) {
    {
        // Twelve more first-grade subject names, so that the rows scroll.
        std::ofstream names(folder_ / "KVRLCOB0.DAT", std::ios::binary | std::ios::app);
        for (int n = 100; n < 112; ++n) {
            const std::string name = "subject" + std::to_string(n);
            names << "L00000" << n << "1," << name << std::string(20 - name.size(), ' ')
                  << ",  1,  1,sb\r\n";
        }
    }
    app::WinHost host;
    ScopedHost scoped(host);
    datasets::CSpanDivisionDlg division;
    DivisionWindows shown;
    int row = 0, position = -1;
    std::string lastName;
    ModalScript script({
        [&] {
            if (!shown.Find()) return false;
            shown.ClickCell(2, 1);
            for (int i = 0; i < kDivisionSubjectRows; ++i) PostKey(shown.grid, VK_DOWN);
            return true;
        },
        [&] {
            row = division.GridControl().Grid().currentRow;
            lastName = division.GridControl().Grid().Cell(0, kDivisionSubjectRows)->text;
            position = GetScrollPos(FindControl(shown.dialog, IDC_DIVISION_VSCROLL), SB_CTL);
            Press(shown.dialog, IDCANCEL);
            return true;
        },
        AnswerNewBox(shown.before, IDYES, nullptr),
    });
    EXPECT_EQ(division.DoModal(frame->hwnd()), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    const std::vector<int> rows = division.Division().GroupRows(0);
    ASSERT_GT(rows.size(), static_cast<std::size_t>(kDivisionSubjectRows));
    std::string expected(division.Division().Row(rows[kDivisionSubjectRows]).name, 20);
    expected.erase(expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, kDivisionSubjectRows);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(lastName, expected);
}

TEST_F(SpanListDialog, TheOfferAsksFirstAndANoDividesNothing) {
    SeenBox seen;
    ModalScript script({AnswerAnyBox(IDNO, &seen)});
    datasets::OfferSpanDivision(frame->hwnd());
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(seen.text, "期間分割を行いますか？");
    EXPECT_EQ(seen.caption, "期間分割");
    EXPECT_EQ(ReadAll(folder_ / "kvrkik00.dat"), "01,0401,0331,\r\n");
}

// 参照 opens the folder choice on the data set's folder, here one whose
// parent has not been read since it last changed, as a teacher's data folder
// mostly is: the reading that opens the choice brings the parent's access
// time up to date under the tree's feet. The folder lies on the prefix's own
// drive; the drive that maps the machine's root changes all the time while
// the other suites run.
TEST_F(SpanListDialog, ExchangeBrowseOpensOnTheDataFolder) {
    const std::string name = "kvr-browse-" + std::to_string(GetCurrentProcessId());
    wchar_t temp[MAX_PATH] = {};
    ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
    const std::string folder = fw::ToSjis(temp) + name;
    ASSERT_TRUE(CreateDirectoryW(fw::ToWide(folder).c_str(), nullptr));
    ASSERT_TRUE(SetAccessedDaysAgo(temp, 2));
    g_baseDir = folder + "\\";
    datasets::CImportExportDlg exchange("");
    HWND dialog = nullptr;
    std::string selected;
    int polls = 0;
    ModalScript script({
        [&] {
            dialog = FindDialog("読込/書込");
            if (dialog == nullptr) return false;
            Press(dialog, IDC_EXCHANGE_BROWSE);
            return true;
        },
        [&] {
            HWND browser = FindOwnedDialog(dialog);
            if (browser == nullptr) return false;
            // The tree has gone down to the folder before the dialog shows;
            // a few ticks more let a late change of selection be seen.
            selected = SelectedFolderName(browser);
            if (selected != name && ++polls < 20) return false;
            Press(browser, IDCANCEL);
            return true;
        },
        [&] {
            if (FindOwnedDialog(dialog) != nullptr) return false;
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            return true;
        },
    });
    exchange.DoModal(frame->hwnd());
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(selected, name);
    RemoveDirectoryW(fw::ToWide(folder).c_str());
}

TEST_F(SpanListDialog, ExchangeWritesTheCheckedKindAndReadsItBack) {
    app::WinHost host;
    ScopedHost scoped(host);
    // Beside the data folder: into it or below it nothing is written.
    const fs::path target = folder_.parent_path() / (folder_.filename().wstring() + L"-export");
    fs::remove_all(target);
    fs::create_directory(target);
    datasets::CImportExportDlg exchange(fw::ToSjis(target.wstring()));
    HWND dialog = nullptr;
    std::vector<HWND> before;
    std::string exported, question, imported;
    // Each box in turn, one after the other as each is answered.
    HWND last = nullptr;
    auto answer = [&](int button, std::string* seen) -> ModalScript::Step {
        return [&, button, seen] {
            HWND box = NewDialogWindow(before);
            if (box == nullptr || box == last) return false;
            last = box;
            if (seen != nullptr) {
                for (const std::string& text : StaticTexts(box))
                    if (!text.empty()) *seen = text;
            }
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            return true;
        };
    };
    ModalScript script({
        [&] {
            dialog = FindDialog("読込/書込");
            if (dialog == nullptr) return false;
            SendMessageW(FindControl(dialog, IDC_EXCHANGE_ROOMS), BM_CLICK, 0, 0);
            before = DialogWindows();
            Press(dialog, IDC_EXCHANGE_EXPORT);
            return true;
        },
        answer(IDYES, &question),
        answer(IDOK, &exported),
        [&] {
            if (NewDialogWindow(before) != nullptr) return false;
            Press(dialog, IDC_EXCHANGE_IMPORT);
            return true;
        },
        answer(IDYES, nullptr),
        answer(IDYES, nullptr),
        answer(IDOK, &imported),
        [&] {
            if (NewDialogWindow(before) != nullptr) return false;
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            return true;
        },
    });
    exchange.DoModal(frame->hwnd());
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_NE(question.find("教室情報"), std::string::npos);
    EXPECT_EQ(exported, "「書出し」が正常に完了しました。");
    EXPECT_TRUE(fs::exists(target / "KVRCODB0_R.KVRI"));
    EXPECT_EQ(imported, "読込が正常に完了しました。");
    EXPECT_TRUE(fs::is_directory(folder_ / "import_backup"));
    EXPECT_FALSE(fs::exists(folder_ / "KVRTEAB0.DAT"));
    fs::remove_all(target);
}

}  // namespace
}  // namespace kvr::uitest
