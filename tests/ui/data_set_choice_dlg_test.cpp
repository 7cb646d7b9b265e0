// The data-set choice: a folder without data is refused and the dialog
// stays, the title change rewrites line 23, 実行 takes the folder.
#include "datasets/ui/data_set_choice_dlg.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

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

// Which pixels of a picture are ink, row by row, against the picture's
// commonest colour.
using Ink = std::vector<std::vector<bool>>;

Ink InkOf(const std::vector<COLORREF>& pixels, int width, int height, COLORREF background) {
    Ink ink(static_cast<std::size_t>(height), std::vector<bool>(static_cast<std::size_t>(width)));
    const auto lightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ink[y][x] = lightness(pixels[y * width + x]) + 96 < lightness(background);
    return ink;
}

// What the window paints into its client area, through its own paint.
std::vector<COLORREF> Painted(HWND window, int& width, int& height) {
    RECT client{};
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory),
                 PRF_CLIENT | PRF_ERASEBKGND);
    std::vector<COLORREF> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y * width + x] = GetPixel(memory, x, y);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

COLORREF Commonest(const std::vector<COLORREF>& pixels) {
    std::map<COLORREF, int> counts;
    for (COLORREF c : pixels) ++counts[c];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The text in the window's font, black on the background given.
Ink TextInk(HWND window, const std::string& sjis, COLORREF background) {
    const std::wstring text = fw::ToWide(sjis);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ font =
        SelectObject(memory, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(memory, text.c_str(), static_cast<int>(text.size()), &size);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    const RECT box{0, 0, size.cx, size.cy};
    FillRect(memory, &box, brush);
    DeleteObject(brush);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, GetSysColor(COLOR_WINDOWTEXT));
    TextOutW(memory, 0, 0, text.c_str(), static_cast<int>(text.size()));
    std::vector<COLORREF> pixels(static_cast<std::size_t>(size.cx * size.cy));
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) pixels[y * size.cx + x] = GetPixel(memory, x, y);
    SelectObject(memory, previous);
    SelectObject(memory, font);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return InkOf(pixels, size.cx, size.cy, background);
}

// Whether the window shows the text somewhere, whole: a place where the
// window's ink matches the text's ink but for a few edge pixels.
bool ShowsText(HWND window, const std::string& sjis) {
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = Painted(window, width, height);
    const COLORREF background = Commonest(pixels);
    const Ink shown = InkOf(pixels, width, height, background);
    const Ink text = TextInk(window, sjis, background);
    const int textHeight = static_cast<int>(text.size());
    const int textWidth = textHeight > 0 ? static_cast<int>(text[0].size()) : 0;
    int inked = 0;
    for (const auto& row : text)
        for (bool on : row) inked += on ? 1 : 0;
    for (int top = 0; top + textHeight <= height; ++top)
        for (int left = 0; left + textWidth <= width; ++left) {
            int wrong = 0;
            for (int y = 0; y < textHeight && wrong <= inked / 20; ++y)
                for (int x = 0; x < textWidth; ++x)
                    wrong += shown[top + y][left + x] != text[y][x] ? 1 : 0;
            if (wrong <= inked / 20) return true;
        }
    return false;
}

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

TEST_F(DataSetChoiceDialog, ADeepJapaneseFolderShowsItsEndAndALongFileNameShowsWhole) {
    const fs::path deep = folder_ / fw::ToWide("令和八年度時間割作成用データ") /
                          fw::ToWide("第二学期") / fw::ToWide("三年生選択科目変更後の確定データ");
    fs::create_directories(deep);
    for (const auto& entry : fs::directory_iterator(fs::path(KVR_SAMPLES_DIR) / "junior-high"))
        if (entry.path().extension() != ".py")
            fs::copy_file(entry.path(), deep / entry.path().filename());
    const std::string fileName = "令和八年度二学期最終確定時間割.kvr";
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
             endShown = ShowsText(label, "三年生選択科目変更後の確定データ");
             HWND list = FindControl(dialog, IDC_DATASET_LIST);
             const std::wstring wide = fw::ToWide(fileName);
             nameWidth = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0,
                                                       reinterpret_cast<LPARAM>(wide.c_str())));
             columnWidth = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0));
             PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
             return true;
         }});
    EXPECT_EQ(datasets::RunDataSetChoice(frame->hwnd(), nullptr, nullptr), IDCANCEL);
    EXPECT_TRUE(script.Finished());
    // The label keeps the whole path however it is drawn.
    EXPECT_EQ(shownFolder, fw::ToSjis(deep.wstring()));
    EXPECT_TRUE(endShown) << "the deepest folder's name is cut off";
    EXPECT_GT(columnWidth, nameWidth) << "the file name is cut off";
}

}  // namespace
}  // namespace kvr::uitest
