// The timetable file manager through the frame's commands: what it lists and
// marks, the name it fills in, and the files and span list it writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app_rules/calendar_data.h"
#include "app_rules/startup_loader.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data_folder_fixture.h"
#include "datasets/span_dates.h"
#include "datasets/ui/data_set_screens.h"
#include "datasets/ui/timetable_file_commands.h"
#include "datasets/ui/timetable_file_dlg.h"
#include "datasets_ids.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

class TimetableFileDialog : public DataFolderTest {
  protected:
    void SetUp() override {
        // The program hands the commands to the shell before it is made.
        datasets::RegisterDataSetScreens();
        DataFolderTest::SetUp();
        CopySample("junior-high");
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
        EXPECT_TRUE(script.Finished()) << caption;
    }
};

TEST_F(TimetableFileDialog, SaveOpensOnTheSpansTimetableAndANewNameBecomesIt) {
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
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(message, "このファイルはシステムで使用するため削除できません。");
    EXPECT_TRUE(fs::exists(folder_ / "TEMP9999.KVR"));
}

TEST_F(TimetableFileDialog, ClickingOffTheMarkInTheSpanChoiceLeavesTheSpanWithout) {
    HWND dialog = nullptr;
    ModalScript script({[&] { return (dialog = FindDialog("期間時間割対象変更")) != nullptr; },
                        [&] {
                            HWND list = FindControl(dialog, IDC_TIMETABLE_FILE_LIST);
                            RECT cell{};
                            cell.left = LVIR_BOUNDS;
                            SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&cell));
                            Click(list, cell.left + 10, (cell.top + cell.bottom) / 2);
                            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                            return true;
                        }});
    datasets::RunTimetableFileDialog(frame->hwnd(), 10);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(SpanTimetableName(*g_currentSpan), "");
    EXPECT_EQ(ReadAll(folder_ / "kvrkik00.dat"), "01,0401,0331,\r\n");
}

}  // namespace
}  // namespace kvr::uitest
