// The data-set choice: a folder without data is refused and the dialog
// stays, the title change rewrites line 23, 実行 takes the folder, and a
// deep folder and a long file name show their ends.
#include "datasets/ui/data_set_choice_dlg.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <filesystem>

#include "data/data_paths.h"
#include "data_folder_fixture.h"
#include "datasets/data_set_choice.h"
#include "datasets_ids.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "painted_text.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

// Runs the modal choice on the fixture's folder. The call blocks until the dialog closes, so a
// test builds its script first and the last step has to end the dialog.
class DataSetChoiceDialog : public DataFolderTest {
  protected:
    void TearDown() override {
        // The name is a global that a choice may set; cleared here, it does not reach the next
        // test.
        g_startupTimetableName.clear();
        DataFolderTest::TearDown();
    }
};

// The run button on an empty folder must raise a message and leave the dialog open. The script
// answers that message, notes that the dialog still exists and then cancels, which gives the
// IDCANCEL expected below.
TEST_F(DataSetChoiceDialog, AFolderWithoutDataIsRefusedAndEscEndsTheChoice) {
    g_baseDir = fw::ToSjis(folder_.wstring());
    HWND dialog = nullptr;
    std::vector<HWND> before;
    std::string message, shownFolder;
    bool stayed = false;
    ModalScript script({[&] { return (dialog = FindDialog("データ設定")) != nullptr; },
                        [&] {
                            shownFolder = GetText(FindControl(dialog, IDC_DATASET_FOLDER));
                            // Taken before the button is posted: the choice dialog is then in the
                            // snapshot and the message box is not, so the next step can tell them
                            // apart.
                            before = DialogWindows();
                            // A sent message would not return while the message box is up, and the
                            // script could not get on to the step that answers it.
                            PostMessageW(dialog, WM_COMMAND,
                                         MAKEWPARAM(IDC_DATASET_RUN, BN_CLICKED), 0);
                            return true;
                        },
                        AnswerNewBox(before, IDOK, &message),
                        [&] {
                            // Read after the message was answered and before the cancel, the one
                            // moment that tells a refusal from a closed dialog.
                            stayed = IsWindow(dialog) != FALSE;
                            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                            return true;
                        }});
    int result = 0;
    // Returns once the script has posted the cancel, so the values the steps captured are complete
    // when the checks below read them.
    EXPECT_EQ(datasets::RunDataSetChoice(frame->hwnd(), &result, nullptr), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(shownFolder, fw::ToSjis(folder_.wstring()));
    EXPECT_EQ(message, "Kaveloのデータが指定のﾃﾞｨﾚｸﾄﾘに存在しません。");
    EXPECT_TRUE(stayed);
}

// A fresh installation's choice, its folder holding no data set and its
// list no timetable: every column as wide as it was designed, its heading
// whole in the heading bar's picture.
TEST_F(DataSetChoiceDialog, AnEmptyListShowsEveryHeadingWholeAtItsWidth) {
    // The fixture's folder is new and nothing is copied into it, hence the zero rows expected
    // below.
    g_baseDir = fw::ToSjis(folder_.wstring());
    const struct {
        const char* heading;
        int width;
    } columns[] = {{"ﾌｧｲﾙ名", 80}, {"ｻｲｽﾞ", 50}, {"日付", 70}, {"時間", 60}, {"対象", 40}};
    int rows = -1;
    std::vector<int> widths;
    std::vector<std::string> unseen;
    // While the dialog is not up the step returns false before touching widths or unseen, so a
    // repeated try adds no entry twice.
    ModalScript script({[&] {
        HWND dialog = FindDialog("データ設定");
        if (dialog == nullptr) return false;
        HWND list = FindControl(dialog, IDC_DATASET_LIST);
        // The headings are painted by a child window of the list, so their text has to be looked
        // for there.
        HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
        // Carries out a pending paint at once, so the headings are drawn before they are looked
        // for.
        UpdateWindow(header);
        rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int column = 0; column < 5; ++column) {
            widths.push_back(static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0)));
            if (!ShowsText(header, columns[column].heading))
                unseen.push_back(columns[column].heading);
        }
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }});
    EXPECT_EQ(datasets::RunDataSetChoice(frame->hwnd(), nullptr, nullptr), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(rows, 0);
    // Must stop the test on a mismatch, because the loop below indexes five widths.
    ASSERT_EQ(widths.size(), 5u);
    // A wider column passes too: 80 is the least the first one may have, not its exact width.
    for (int column = 0; column < 5; ++column)
        EXPECT_GE(widths[column], columns[column].width) << columns[column].heading;
    // The message after the check is evaluated on failure alone, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(unseen.empty()) << unseen.front() << " is cut";
}

// Two dialogs are nested here: the title button opens the second one over the choice, and the
// choice is run after the second has gone. The title is then checked both in the label and as read
// back for the folder.
TEST_F(DataSetChoiceDialog, TheTitleChangeRewritesItsLineAndRunTakesTheFolder) {
    CopySample("junior-high");
    const std::string folder = fw::ToSjis(folder_.wstring());
    g_baseDir = folder;
    HWND dialog = nullptr, titleDialog = nullptr;
    std::string shownTitle;
    ModalScript script(
        {[&] { return (dialog = FindDialog("データ設定")) != nullptr; },
         [&] {
             // Posted, because the title dialog is handled by steps that run after this one has
             // returned.
             PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_DATASET_TITLE_BUTTON, BN_CLICKED), 0);
             return true;
         },
         [&] { return (titleDialog = FindDialog("タイトル変更")) != nullptr; },
         [&] {
             SetText(FindControl(titleDialog, IDC_DATASET_TITLE_EDIT), "NEW TITLE");
             // The title dialog's confirming button has the same id as the run button of the
             // choice; the window handle decides which of them is pressed.
             PostMessageW(titleDialog, WM_COMMAND, MAKEWPARAM(IDC_DATASET_RUN, BN_CLICKED), 0);
             return true;
         },
         [&] {
             // The label is read once the title dialog is gone; read earlier, it could still show
             // the old title.
             if (IsWindow(titleDialog)) return false;
             shownTitle = GetText(FindControl(dialog, IDC_DATASET_TITLE));
             PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_DATASET_RUN, BN_CLICKED), 0);
             return true;
         }});
    int result = 0;
    EXPECT_EQ(datasets::RunDataSetChoice(frame->hwnd(), &result, nullptr), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(result, kDataSetExisting);
    EXPECT_EQ(shownTitle, "NEW TITLE");
    EXPECT_EQ(DataSetTitleOf(folder), "NEW TITLE");
    // The folder went in without a closing backslash and comes out with one, in both globals.
    EXPECT_EQ(g_baseDir, folder + "\\");
    EXPECT_EQ(g_dataSetDir, folder + "\\");
    // The run was made without selecting a timetable in the list, so no start-up name is expected.
    EXPECT_EQ(g_startupTimetableName, "");
}

// Two long texts are checked in different ways: the folder label by the text it paints, the file
// name by comparing its measured width with that of the column.
TEST_F(DataSetChoiceDialog, ADeepJapaneseFolderShowsItsEndAndALongFileNameShowsWhole) {
    // Each part is converted to wide characters first; a path built from narrow text would be read
    // in the process's code page.
    const fs::path deep = folder_ / fw::ToWide("令和八年度時間割作成用データ") /
                          fw::ToWide("第二学期") / fw::ToWide("三年生選択科目変更後の確定データ");
    fs::create_directories(deep);
    // CopySample fills folder_ itself, so the copy into the nested folder is made here. That
    // folder is new, and no overwrite option is needed.
    for (const auto& entry : fs::directory_iterator(fs::path(KVR_SAMPLES_DIR) / "junior-high"))
        if (entry.path().extension() != ".py")
            fs::copy_file(entry.path(), deep / entry.path().filename());
    const std::string fileName = "令和八年度二学期最終確定時間割.kvr";
    // A real timetable file under a long name gives the list a row whose name needs a wide column.
    fs::copy_file(deep / "TEMP9999.KVR", deep / fw::ToWide(fileName));
    g_baseDir = fw::ToSjis(deep.wstring());
    HWND dialog = nullptr;
    bool endShown = false;
    std::string shownFolder;
    int nameWidth = 0, columnWidth = 0;
    ModalScript script(
        {[&] { return (dialog = FindDialog("データ設定")) != nullptr; },
         [&] {
             HWND label = FindControl(dialog, IDC_DATASET_FOLDER);
             shownFolder = GetText(label);
             // Looks for the last folder's name in what the label paints, since its window text
             // holds the path whether or not it fits.
             endShown = ShowsText(label, "三年生選択科目変更後の確定データ");
             HWND list = FindControl(dialog, IDC_DATASET_LIST);
             const std::wstring wide = fw::ToWide(fileName);
             // Measures the name in the list's own font, without the padding a cell adds. The
             // column must therefore be wider than this value, not merely equal to it.
             nameWidth = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0,
                                                       reinterpret_cast<LPARAM>(wide.c_str())));
             columnWidth = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0));
             PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
             return true;
         }});
    EXPECT_EQ(datasets::RunDataSetChoice(frame->hwnd(), nullptr, nullptr), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    // The label keeps the whole path however it is drawn.
    EXPECT_EQ(shownFolder, fw::ToSjis(deep.wstring()));
    EXPECT_TRUE(endShown) << "the deepest folder's name is cut off";
    EXPECT_GT(columnWidth, nameWidth) << "the file name is cut off";
}

}  // namespace
}  // namespace kvr::uitest
