// A new data set through its two dialogs driven by real messages: the folder
// made, a folder with data refused, the class counts checked, and the files
// the standard data starts from.
#include "datasets/ui/new_data_set_dlg.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "app_rules/environment_file.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data_folder_fixture.h"
#include "datasets/data_set_choice.h"
#include "datasets/new_data_set.h"
#include "datasets_ids.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

const fs::path kSeeds = fs::path(KVR_SAMPLES_DIR) / "seeds";

// The background a control is given when it asks its dialog for its colours
// as a read-only edit does before it paints.
COLORREF AskedBackground(HWND dialog, int id) {
    // A memory device context stands in for the control's own. The dialog's answer to the message
    // sets the background colour on it, which is read back without anything being painted.
    // Read-only edits ask with the static message, not the edit one.
    HDC dc = CreateCompatibleDC(nullptr);
    SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(FindControl(dialog, id)));
    const COLORREF colour = GetBkColor(dc);
    DeleteDC(dc);
    return colour;
}

// Points the settings folder at the seed files, which the last test compares with the files the
// dialog makes. The week system is put back to -1 afterwards, because a completed run leaves its
// choice in that global.
class NewDataSetDialog : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        SetSettingsFolder(fw::ToSjis(kSeeds.wstring()));
        g_schoolKind = kJuniorHighEdition;
        g_envUpdate = 1;
    }
    void TearDown() override {
        SetSettingsFolder("");
        g_newDataWeekSystem = -1;
        DataFolderTest::TearDown();
    }
    void Click(HWND dialog, int id) {
        // Posted, so that the script step returns before the dialog acts on the button. OK may
        // open a message box, which a later step has to answer. Within this fixture the method
        // hides the mouse helper of the same name.
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
};

TEST_F(NewDataSetDialog, RunMakesTheFolderAndChoosesTheStandardData) {
    HWND dialog = nullptr;
    std::string shownFolder, help;
    COLORREF helpBackground = 0;
    bool autoEnabled = false, autoDisabledWithoutStandard = false;
    // The first step succeeds only once the dialog exists and keeps its handle for the second.
    // What the second step reads goes into locals, because the dialog is gone by the time they are
    // checked.
    ModalScript script(
        {[&] { return (dialog = FindDialog("新規データ")) != nullptr; },
         [&] {
             shownFolder = GetText(FindControl(dialog, IDC_NEW_DATA_FOLDER));
             help = GetText(FindControl(dialog, IDC_NEW_DATA_HELP));
             helpBackground = AskedBackground(dialog, IDC_NEW_DATA_HELP);
             autoEnabled = IsWindowEnabled(FindControl(dialog, IDC_NEW_DATA_AUTO_PIECES));
             // BM_CLICK is sent, so the dialog has already reacted when the next line asks whether
             // the automatic option is still enabled. Standard data is chosen again afterwards, as
             // the result checked below depends on it.
             SendMessageW(FindControl(dialog, IDC_NEW_DATA_NO_STANDARD), BM_CLICK, 0, 0);
             autoDisabledWithoutStandard =
                 !IsWindowEnabled(FindControl(dialog, IDC_NEW_DATA_AUTO_PIECES));
             SendMessageW(FindControl(dialog, IDC_NEW_DATA_STANDARD), BM_CLICK, 0, 0);
             SendMessageW(FindControl(dialog, IDC_NEW_DATA_WEEK_ALTERNATE), BM_CLICK, 0, 0);
             SetText(FindControl(dialog, IDC_NEW_DATA_TITLE), "新しい学校");
             SetText(FindControl(dialog, IDC_NEW_DATA_FOLDER_NAME), "school");
             Click(dialog, IDOK);
             return true;
         }});
    int result = 0, autoPieces = 0;
    // The folder is passed with a trailing backslash, but the dialog shows it without one. The
    // chosen base folder ends in a backslash again, and the title is stored with a line end added.
    ASSERT_TRUE(datasets::RunNewDataSet(frame->hwnd(), Folder() + "\\", &result, &autoPieces));
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(shownFolder, Folder());
    EXPECT_NE(help.find("新しいデータを作成します。"), std::string::npos);
    EXPECT_EQ(helpBackground, RGB(255, 255, 224));
    EXPECT_TRUE(autoEnabled);
    EXPECT_TRUE(autoDisabledWithoutStandard);
    EXPECT_EQ(result, kDataSetNewStandard);
    EXPECT_EQ(autoPieces, 1);
    EXPECT_TRUE(fs::is_directory(folder_ / "school"));
    EXPECT_EQ(g_baseDir, Folder() + "\\school\\");
    EXPECT_EQ(g_dataSetDir, g_baseDir);
    EXPECT_EQ(g_dataSetTitle, "新しい学校\n");
    EXPECT_EQ(g_newDataWeekSystem, kAlternateSaturdays);
}

TEST_F(NewDataSetDialog, AFolderWithDataIsRefusedAndEnterCancels) {
    fs::create_directories(folder_ / "old");
    // One line of arbitrary text is enough: the folder is refused although the file holds no real
    // settings.
    std::ofstream(folder_ / "old" / "KVRBAS00.DAT") << "x\r\n";
    HWND dialog = nullptr;
    std::vector<HWND> before;
    std::string message;
    bool stayed = false;
    ModalScript script({[&] { return (dialog = FindDialog("新規データ")) != nullptr; },
                        [&] {
                            SetText(FindControl(dialog, IDC_NEW_DATA_FOLDER_NAME), "old");
                            // Notes the dialogs already open before OK is pressed, so that the
                            // message box can be told from them.
                            before = DialogWindows();
                            Click(dialog, IDOK);
                            return true;
                        },
                        AnswerNewBox(before, IDOK, &message),
                        [&] {
                            stayed = IsWindow(dialog) != FALSE;
                            // Enter falls to 取消, the default button.
                            PostMessageW(FindControl(dialog, IDC_NEW_DATA_TITLE), WM_KEYDOWN,
                                         VK_RETURN, 0);
                            return true;
                        }});
    int result = 0;
    EXPECT_FALSE(datasets::RunNewDataSet(frame->hwnd(), Folder(), &result, nullptr));
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(message, "Kaveloのデータが存在します。");
    EXPECT_TRUE(stayed);
}

TEST_F(NewDataSetDialog, TheClassCountsAreCheckedAndTheStandardFilesMade) {
    // The class dialog is run on its own here, so the folders that the first dialog would have
    // chosen are set by hand.
    g_baseDir = g_spanDir = g_dataSetDir = Folder() + "\\";
    HWND dialog = nullptr;
    std::vector<HWND> before;
    std::string message, help, first;
    ModalScript script({[&] { return (dialog = FindDialog("中学校ｸﾗｽ情報")) != nullptr; },
                        [&] {
                            first = GetText(FindControl(dialog, IDC_NEW_CLASSES_GRADE1));
                            help = GetText(FindControl(dialog, IDC_NEW_DATA_HELP));
                            // 34 + 34 + 33 makes 101 classes, one more than the limit of 100 named
                            // in the message.
                            SetText(FindControl(dialog, IDC_NEW_CLASSES_GRADE1), "34");
                            SetText(FindControl(dialog, IDC_NEW_CLASSES_GRADE2), "34");
                            SetText(FindControl(dialog, IDC_NEW_CLASSES_GRADE3), "33");
                            before = DialogWindows();
                            Click(dialog, IDOK);
                            return true;
                        },
                        AnswerNewBox(before, IDOK, &message),
                        [&] {
                            // The dialog survives the refusal, so the same handle is used to enter
                            // new counts. Two, one and one make four classes, numbered through the
                            // grades in order: 1-A, 1-B, 2-A and 3-A.
                            SetText(FindControl(dialog, IDC_NEW_CLASSES_GRADE1), "2");
                            SetText(FindControl(dialog, IDC_NEW_CLASSES_GRADE2), "1");
                            SetText(FindControl(dialog, IDC_NEW_CLASSES_GRADE3), "1");
                            // Chooses letters for the class names, which is why the second class
                            // is expected as 1-B.
                            SendMessageW(FindControl(dialog, IDC_NEW_CLASSES_LETTERS), BM_CLICK, 0,
                                         0);
                            Click(dialog, IDOK);
                            return true;
                        }});
    datasets::CNewDataClassesDlg classes;
    EXPECT_EQ(classes.DoModal(frame->hwnd()), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(first, "4");
    EXPECT_NE(help.find("クラス数"), std::string::npos);
    EXPECT_EQ(message, "全クラス数は、100クラス以内を設定してください。");
    EXPECT_EQ(ReadAll(folder_ / "KVRLCOB0.DAT"), ReadAll(kSeeds / "KVRLCOS0.DAT"));
    EXPECT_EQ(ReadAll(folder_ / "kvrylnb0.DAT"), ReadAll(kSeeds / "Kvrylns0.DAT"));
    const std::string codes = ReadAll(folder_ / "KVRCODB0.DAT");
    // Code 2 is the second class of grade 1. Code 4 is the only class of grade 3, since grade 2
    // takes just code 3.
    EXPECT_NE(codes.find("C000000002,１－Ｂ    ,1-B  \r\n"), std::string::npos);
    EXPECT_NE(codes.find("C000000004,３－Ａ    ,3-A  \r\n"), std::string::npos);
    // Each class is paired with the group of its grade: classes 1 and 2 with group 1, class 3 with
    // group 2 and class 4 with group 3.
    EXPECT_EQ(ReadAll(folder_ / "KVRCLAB0.DAT"),
              "* KAVELO/2-DATA-FILE-TYPE=G\r\nC000000001,G000000001\r\nC000000002,G000000001\r\n"
              "C000000003,G000000002\r\nC000000004,G000000003\r\n");
}

}  // namespace
}  // namespace kvr::uitest
