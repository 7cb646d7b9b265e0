// The timetable file manager through the frame's commands: what it lists and
// marks, the name it fills in, and the files and span list it writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/screen_opener.h"
#include "app_rules/calendar_data.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data_folder_fixture.h"
#include "datasets/span_dates.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/ui/data_set_screens.h"
#include "datasets/ui/timetable_file_commands.h"
#include "datasets/ui/timetable_file_dlg.h"
#include "datasets/work_copy_guard.h"
#include "datasets_ids.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "mouse_drag.h"
#include "painted_text.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

// A click on the list's first row, which fills in its name, then OK.
void ClickFirstRowThenOk(HWND dialog, HWND list) {
    RECT row{};
    row.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    Click(list, row.left + 10, (row.top + row.bottom) / 2);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

class TimetableFileDialog : public DataFolderTest {
  protected:
    void SetUp() override {
        // The program hands the commands to the shell before it is made.
        datasets::RegisterDataSetScreens();
        DataFolderTest::SetUp();
        CopySample("junior-high");
        // A data set whose one timetable is the work copy.
        fs::remove(folder_ / "SAMPLE.KVR");
        g_schoolKind = kJuniorHighEdition;
        g_baseDir = g_spanDir = g_dataSetDir = Folder();
        g_envUpdate = 1;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        SetSpanTimetableName(*g_currentSpan, "TEMP9999");
    }
    void TearDown() override {
        g_startupDone = 0;
        DataFolderTest::TearDown();
        FreeYearLists();
        FreeDataModel();
    }

    // Sends the command; action acts on the dialog. When answer is given, the
    // box the dialog then shows over itself (its question or its message) is
    // answered with it and its text kept in seen.
    void RunCommand(int command, const char* caption, const std::function<void(HWND)>& action,
                    int answer = 0, std::string* seen = nullptr) {
        HWND dialog = nullptr;
        std::vector<HWND> before;
        std::vector<ModalScript::Step> steps = {
            [&] { return (dialog = FindDialog(caption)) != nullptr; },
            [&] {
                before = DialogWindows();
                action(dialog);
                return true;
            }};
        if (answer != 0) steps.push_back(AnswerNewBox(before, answer, seen));
        ModalScript script(std::move(steps));
        Command(command);
        EXPECT_TRUE(script.WaitUntilFinished()) << caption;
    }
};

TEST_F(TimetableFileDialog, SaveOpensOnTheSpansTimetableAndANewNameBecomesIt) {
    // The board holds the span's timetable, as a start on it leaves it.
    ASSERT_EQ(LoadTimetable("TEMP9999.KVR"), 1);
    std::string filled, mark, heading;
    int rows = 0;
    std::string question;
    RunCommand(
        datasets::kSaveTimetableCommand, "時間割保存",
        [&](HWND dialog) {
            HWND list = FindControl(dialog, IDC_TIMETABLE_FILE_LIST);
            rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
            filled = GetText(FindControl(dialog, IDC_TIMETABLE_FILE_NAME));
            mark = ListCell(list, 0, 4);
            SetText(FindControl(dialog, IDC_TIMETABLE_FILE_NAME), "Zenki.kvr");
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        },
        IDYES, &question);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(filled, "TEMP9999.KVR");
    EXPECT_EQ(mark, "  ●  ");
    EXPECT_EQ(question, "データの書込をしてもよろしいですか。");
    EXPECT_EQ(SpanTimetableName(*g_currentSpan), "Zenki");
    EXPECT_TRUE(fs::exists(folder_ / "Zenki.KVR"));
    EXPECT_EQ(ReadAll(folder_ / "kvrkik00.dat"), "01,0401,0331,Zenki\r\n");
}

// An empty board is never one OK away from replacing the span's timetable:
// the save opens with no row marked and no name.
TEST_F(TimetableFileDialog, SaveFromAnEmptyBoardOpensWithNoName) {
    const std::string timetable = ReadAll(folder_ / "TEMP9999.KVR");
    std::string filled, mark;
    RunCommand(datasets::kSaveTimetableCommand, "時間割保存", [&](HWND dialog) {
        filled = GetText(FindControl(dialog, IDC_TIMETABLE_FILE_NAME));
        mark = ListCell(FindControl(dialog, IDC_TIMETABLE_FILE_LIST), 0, 4);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(filled, "");
    EXPECT_NE(mark, "  ●  ");
    EXPECT_EQ(ReadAll(folder_ / "TEMP9999.KVR"), timetable);
}

// 時間割保存 opens with the timetable's name in its field: a click into the
// field selects it, as the system's file dialogs do, and a name typed on
// the keyboard takes its place instead of following it.
TEST_F(TimetableFileDialog, ANameTypedIntoTheClickedFieldReplacesTheOneStandingThere) {
    // The board holds the span's timetable, as a start on it leaves it.
    ASSERT_EQ(LoadTimetable("TEMP9999.KVR"), 1);
    HWND dialog = nullptr, field = nullptr;
    std::string filled, typed;
    ModalScript script({[&] {
                            dialog = FindDialog("時間割保存");
                            if (dialog == nullptr) return false;
                            field = FindControl(dialog, IDC_TIMETABLE_FILE_NAME);
                            filled = GetText(field);
                            // The click lands past the end of the name.
                            RECT box{};
                            GetClientRect(field, &box);
                            SystemMouseClick(field, {box.right - 4, box.bottom / 2});
                            return true;
                        },
                        [&] {
                            if (GetFocus() != field) return false;
                            for (WORD key : {'K', 'O', 'U', 'K', 'I'}) SystemKeys({key});
                            return true;
                        },
                        [&] {
                            typed = GetText(field);
                            if (typed.size() < 5) return false;
                            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                            return true;
                        }});
    Command(datasets::kSaveTimetableCommand);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(filled, "TEMP9999.KVR");
    EXPECT_EQ(typed, "kouki");
}

TEST_F(TimetableFileDialog, LoadTakesTheSelectedFileAndRewritesTheWorkCopy) {
    fs::copy_file(folder_ / "TEMP9999.KVR", folder_ / "B.KVR");
    fs::remove(folder_ / "TEMP9999.KVR");
    std::string filled, question;
    RunCommand(
        datasets::kLoadTimetableCommand, "時間割読込",
        [&](HWND dialog) {
            HWND list = FindControl(dialog, IDC_TIMETABLE_FILE_LIST);
            SelectListRow(list, 0);
            filled = GetText(FindControl(dialog, IDC_TIMETABLE_FILE_NAME));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        },
        IDYES, &question);
    EXPECT_EQ(question, "データの読込をしてもよろしいですか。");
    EXPECT_EQ(filled, "B.KVR");
    EXPECT_EQ(SpanTimetableName(*g_currentSpan), "B");
    EXPECT_EQ(ReadAll(folder_ / "TEMP9999.KVR"), ReadAll(folder_ / "B.KVR"));
    EXPECT_EQ(ReadAll(folder_ / "kvrkik00.dat"), "01,0401,0331,B\r\n");
}

// A board closed in this run handed work on to the work copy that no named
// timetable holds: leaving says so after its own question and opens the
// manager's save, and the work is saved under the name typed.
TEST_F(TimetableFileDialog, LeavingWithWorkOnlyTheWorkCopyHoldsOffersTheSave) {
    // The board holds what its closing wrote into the work copy.
    ResetTimetableBuild();
    ASSERT_EQ(ReadTimetableFile(Folder(), kWorkTimetableName, 0), 0);
    g_startupDone = 1;
    g_timetableUnsaved = 1;
    SeenBox leave, offer;
    std::vector<HWND> before;
    std::string question;
    {
        ModalScript script({AnswerBox("時間割作成システム", IDYES, &leave),
                            AnswerBox("時間割作成システム", IDYES, &offer),
                            [&] {
                                HWND dialog = FindDialog("時間割保存");
                                if (dialog == nullptr) return false;
                                before = DialogWindows();
                                SetText(FindControl(dialog, IDC_TIMETABLE_FILE_NAME), "Kouki.kvr");
                                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                                return true;
                            },
                            [&] { return AnswerNewBox(before, IDYES, &question)(); }});
        SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(leave.text, "終了してよろしいですか。");
    EXPECT_EQ(offer.text,
              "作業中の時間割には、名前を付けて保存していない変更があります。\r\n"
              "時間割保存で名前を付けて保存しますか。\r\n"
              "（保存しない場合は、次の起動時に別の名前で残します。）");
    EXPECT_EQ(question, "データの書込をしてもよろしいですか。");
    EXPECT_FALSE(frame->IsAlive());
    ASSERT_TRUE(fs::exists(folder_ / "Kouki.KVR"));
    EXPECT_EQ(ReadAll(folder_ / "Kouki.KVR"), ReadAll(folder_ / "TEMP9999.KVR"));
}

// Nothing handed on in this run, or work a named timetable holds: only the
// program's own question.
TEST_F(TimetableFileDialog, LeavingWithTheWorkCopySavedAsksNothingMore) {
    g_startupDone = 1;
    g_timetableUnsaved = 1;
    fs::copy_file(folder_ / "TEMP9999.KVR", folder_ / "Zenki.KVR");
    SeenBox leave;
    {
        ModalScript script({AnswerBox("時間割作成システム", IDYES, &leave)});
        SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(leave.text, "終了してよろしいですか。");
    EXPECT_FALSE(frame->IsAlive());
    EXPECT_FALSE(fs::exists(folder_ / "未保存作業01.KVR"));
}

// A screen open over the load shows the loaded timetable at once: the load
// leaves it to be painted again, wherever the dialog stood.
TEST_F(TimetableFileDialog, AnOpenScreenIsPaintedAgainAfterALoad) {
    fs::copy_file(folder_ / "TEMP9999.KVR", folder_ / "B.KVR");
    app->Opener().SetViewFactory(SCREEN_PRINALTO_CLASS, [](int type) {
        return std::make_unique<RecordingView>(type, nullptr, std::vector<int>{});
    });
    app::CChildFrame* sheet = app->Opener().OpenScreen(SCREEN_PRINALTO_CLASS);
    ASSERT_NE(sheet, nullptr);
    HWND view = sheet->View()->hwnd();
    UpdateWindow(view);
    RECT pending{};
    ASSERT_FALSE(GetUpdateRect(view, &pending, FALSE));
    RunCommand(
        datasets::kLoadTimetableCommand, "時間割読込",
        [&](HWND dialog) {
            SelectListRow(FindControl(dialog, IDC_TIMETABLE_FILE_LIST), 0);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        },
        IDYES);
    RECT client{};
    GetClientRect(view, &client);
    ASSERT_TRUE(GetUpdateRect(view, &pending, FALSE));
    EXPECT_TRUE(EqualRect(&pending, &client));
}

TEST_F(TimetableFileDialog, TheWorkCopyCannotBeDeletedAndTheDialogStays) {
    HWND dialog = nullptr;
    std::vector<HWND> before;
    std::string message;
    bool stayed = false;
    ModalScript script({[&] { return (dialog = FindDialog("時間割削除")) != nullptr; },
                        [&] {
                            before = DialogWindows();
                            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                            return true;
                        },
                        AnswerNewBox(before, IDOK, &message),
                        [&] {
                            stayed = IsWindow(dialog) != FALSE;
                            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                            return true;
                        }});
    Command(datasets::kDeleteTimetableCommand);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(message, "このファイルはシステムで使用するため削除できません。");
    EXPECT_TRUE(fs::exists(folder_ / "TEMP9999.KVR"));
}

TEST_F(TimetableFileDialog, ClickingOffTheMarkInTheSpanChoiceLeavesTheSpanWithout) {
    HWND dialog = nullptr;
    ModalScript script({[&] { return (dialog = FindDialog("期間時間割対象変更")) != nullptr; },
                        [&] {
                            ClickFirstRowThenOk(dialog,
                                                FindControl(dialog, IDC_TIMETABLE_FILE_LIST));
                            return true;
                        }});
    datasets::RunTimetableFileDialog(frame->hwnd(), 10);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(SpanTimetableName(*g_currentSpan), "");
    EXPECT_EQ(ReadAll(folder_ / "kvrkik00.dat"), "01,0401,0331,\r\n");
}

// The exam files' list shows the size, date and time of a file whole, not
// cut short in a column narrower than its text.
TEST_F(TimetableFileDialog, TheExamFileListShowsItsSizeDateAndTimeWhole) {
    {
        std::ofstream exam(folder_ / "Kimatsu.skn", std::ios::binary);
        exam << "exam\r\n";
    }
    HWND dialog = nullptr;
    std::vector<std::string> cells;
    std::vector<std::string> unseen;
    ModalScript script({[&] { return (dialog = FindDialog("試験時間割ファイル読込")) != nullptr; },
                        [&] {
                            HWND list = FindControl(dialog, IDC_TIMETABLE_FILE_LIST);
                            for (int column = 1; column <= 3; ++column) {
                                const std::string cell = ListCell(list, 0, column);
                                cells.push_back(cell);
                                const std::size_t first = cell.find_first_not_of(' ');
                                if (first == std::string::npos ||
                                    !ShowsText(list, cell.substr(first)))
                                    unseen.push_back(cell);
                            }
                            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                            return true;
                        }});
    datasets::RunTimetableFileDialog(frame->hwnd(), kLoadExamTimetable);
    EXPECT_TRUE(script.WaitUntilFinished());
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[2].size(), 8u) << cells[2];  // hh:mm:ss
    EXPECT_TRUE(unseen.empty()) << unseen.front();
}

// The sheet-change sets list the timetable each belongs to whole, not cut
// so that it reads as another; the work set's delete is refused in a box
// that shows its sentence whole on one line.
TEST_F(TimetableFileDialog, TheSheetChangeListNamesItsTimetablesWholeAndARefusalKeepsToOneLine) {
    const std::string timetable = "令和八年度二学期最終確定時間割";
    {
        std::ofstream set(folder_ / "TEMP9999.SPU", std::ios::binary);
        set << "KVRSPU\r\n" << timetable << "\r\n";
    }
    const std::string refusal = "このファイルはシステムで使用するため削除できません。";
    HWND dialog = nullptr;
    std::string cell;
    bool cellShown = false, refusalShown = false, stayed = false;
    ModalScript script({[&] { return (dialog = FindDialog("ＳＰＵファイル削除")) != nullptr; },
                        [&] {
                            HWND list = FindControl(dialog, IDC_TIMETABLE_FILE_LIST);
                            cell = ListCell(list, 0, 4);
                            // The column brought into view, as the list's bar brings it, and
                            // back again.
                            RECT column{};
                            column.top = 4;
                            column.left = LVIR_BOUNDS;
                            SendMessageW(list, LVM_GETSUBITEMRECT, 0,
                                         reinterpret_cast<LPARAM>(&column));
                            const LONG across = std::max<LONG>(column.left, 0);
                            SendMessageW(list, LVM_SCROLL, across, 0);
                            UpdateWindow(list);
                            cellShown = ShowsText(list, cell);
                            SendMessageW(list, LVM_SCROLL, -across, 0);
                            ClickFirstRowThenOk(dialog, list);
                            return true;
                        },
                        [&] {
                            HWND box = FindBoxSaying(refusal);
                            if (box == nullptr) return false;
                            HWND text = GetDlgItem(box, 0xFFFF);
                            UpdateWindow(box);
                            refusalShown = text != nullptr && ShowsText(text, refusal);
                            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                            return true;
                        },
                        [&] {
                            if (FindBoxSaying(refusal) != nullptr) return false;
                            stayed = IsWindow(dialog) != FALSE;
                            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                            return true;
                        }});
    datasets::RunTimetableFileDialog(frame->hwnd(), kDeleteSheetChanges);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(cell, timetable + ".KVR");
    EXPECT_TRUE(cellShown) << "the timetable's name is cut";
    EXPECT_TRUE(refusalShown) << "the refusal does not show whole on one line";
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(fs::exists(folder_ / "TEMP9999.SPU"));
}

}  // namespace
}  // namespace kvr::uitest
