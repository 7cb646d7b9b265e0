// The data-set choice: a folder without data is refused and the dialog
// stays, the title change rewrites line 23, 実行 takes the folder.
#include "datasets/ui/data_set_choice_dlg.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "data/data_paths.h"
#include "data_folder_fixture.h"
#include "datasets/data_set_choice.h"
#include "datasets_ids.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

class DataSetChoiceDialog : public DataFolderTest {
  protected:
    void TearDown() override {
        g_startupTimetableName.clear();
        DataFolderTest::TearDown();
    }
};

TEST_F(DataSetChoiceDialog, AFolderWithoutDataIsRefusedAndEscEndsTheChoice) {
    g_baseDir = fw::ToSjis(folder_.wstring());
    HWND dialog = nullptr;
    std::vector<HWND> before;
    std::string message, shownFolder;
    bool stayed = false;
    ModalScript script({[&] { return (dialog = FindDialog("データ設定")) != nullptr; },
                        [&] {
                            shownFolder = GetText(FindControl(dialog, IDC_DATASET_FOLDER));
                            before = DialogWindows();
                            PostMessageW(dialog, WM_COMMAND,
                                         MAKEWPARAM(IDC_DATASET_RUN, BN_CLICKED), 0);
                            return true;
                        },
                        AnswerNewBox(before, IDOK, &message),
                        [&] {
                            stayed = IsWindow(dialog) != FALSE;
                            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                            return true;
                        }});
    int result = 0;
    EXPECT_EQ(datasets::RunDataSetChoice(frame->hwnd(), &result, nullptr), IDCANCEL);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(shownFolder, fw::ToSjis(folder_.wstring()));
    EXPECT_EQ(message, "Kaveloのデータが指定のﾃﾞｨﾚｸﾄﾘに存在しません。");
    EXPECT_TRUE(stayed);
}

TEST_F(DataSetChoiceDialog, TheTitleChangeRewritesItsLineAndRunTakesTheFolder) {
    CopySample("junior-high");
    const std::string folder = fw::ToSjis(folder_.wstring());
    g_baseDir = folder;
    HWND dialog = nullptr, titleDialog = nullptr;
    std::string shownTitle;
    ModalScript script(
        {[&] { return (dialog = FindDialog("データ設定")) != nullptr; },
         [&] {
             PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_DATASET_TITLE_BUTTON, BN_CLICKED), 0);
             return true;
         },
         [&] { return (titleDialog = FindDialog("タイトル変更")) != nullptr; },
         [&] {
             SetText(FindControl(titleDialog, IDC_DATASET_TITLE_EDIT), "NEW TITLE");
             PostMessageW(titleDialog, WM_COMMAND, MAKEWPARAM(IDC_DATASET_RUN, BN_CLICKED), 0);
             return true;
         },
         [&] {
             if (IsWindow(titleDialog)) return false;
             shownTitle = GetText(FindControl(dialog, IDC_DATASET_TITLE));
             PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_DATASET_RUN, BN_CLICKED), 0);
             return true;
         }});
    int result = 0;
    EXPECT_EQ(datasets::RunDataSetChoice(frame->hwnd(), &result, nullptr), IDOK);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(result, kDataSetExisting);
    EXPECT_EQ(shownTitle, "NEW TITLE");
    EXPECT_EQ(DataSetTitleOf(folder), "NEW TITLE");
    EXPECT_EQ(g_baseDir, folder + "\\");
    EXPECT_EQ(g_dataSetDir, folder + "\\");
    EXPECT_EQ(g_startupTimetableName, "");
}

}  // namespace
}  // namespace kvr::uitest
