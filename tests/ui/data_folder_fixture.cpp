/*
 * Gives a dialog test its own scratch folder and the means to find and answer the boxes that a
 * dialog raises. The usual path is a snapshot of the thread's dialog windows, an action, and then
 * a script step that looks for a window absent from the snapshot. Paths and list texts leave here
 * in Shift-JIS, so a test can compare them with the program's own strings.
 */
#include "data_folder_fixture.h"

#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "data/data_paths.h"
#include "framework/sjis_text.h"
#include "ui_driver.h"

namespace kvr::uitest {

namespace fs = std::filesystem;

std::vector<HWND> DialogWindows() {
    std::vector<HWND> found;
    // The callback captures nothing, as a plain function pointer must, so the vector travels
    // through the LPARAM.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            wchar_t name[16] = {};
            // A longer class name is cut to 15 characters, which still cannot equal the six of the
            // dialog class.
            GetClassNameW(window, name, 16);
            if (IsWindowVisible(window) && lstrcmpW(name, L"#32770") == 0)
                reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND NewDialogWindow(const std::vector<HWND>& before) {
    for (HWND window : DialogWindows())
        if (std::find(before.begin(), before.end(), window) == before.end()) return window;
    return nullptr;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ListCell(HWND list, int row, int column) {
    wchar_t text[300] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 300;
    SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    return fw::ToSjis(text);
}

void SelectListRow(HWND list, int row) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

// The step keeps a reference to before and reads it when it runs, so an earlier step may still
// fill the vector. Both before and seen must outlive the script.
ModalScript::Step AnswerNewBox(const std::vector<HWND>& before, int button, std::string* seen) {
    return [&before, button, seen] {
        HWND box = NewDialogWindow(before);
        if (box == nullptr) return false;
        if (seen != nullptr) {
            for (const std::string& text : StaticTexts(box))
                if (!text.empty()) *seen = text;
        }
        // Posted rather than sent, so the step returns before the box handles its button and
        // closes.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        return true;
    };
}

void DataFolderTest::SetUp() {
    FrameTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two runs of the same test apart; what an earlier run left under the
    // same name is removed first.
    folder_ = fs::temp_directory_path() /
              ("kvr-" + std::string(info->name()) + "-" + std::to_string(GetCurrentProcessId()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
}

void DataFolderTest::TearDown() {
    FrameTest::TearDown();
    std::error_code ec;
    // With the error code, a file that cannot be removed does not throw out of the teardown.
    fs::remove_all(folder_, ec);
}

void DataFolderTest::CopySample(const char* sample) {
    for (const auto& entry : fs::directory_iterator(fs::path(KVR_SAMPLES_DIR) / sample))
        if (entry.path().extension() != ".py")
            fs::copy_file(entry.path(), folder_ / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
}

std::string DataFolderTest::Folder() const {
    return fw::ToSjis(folder_.wstring());
}

}  // namespace kvr::uitest
