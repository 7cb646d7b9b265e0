// The pick list on the junior-high sample: Ctrl-clicks tick classes into
// the flag array, a double click on a grade adds its classes.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/pick_list_dlg.h"
#include "app_rules/pick_list_rows.h"
#include "app_rules/startup_loader.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "pickers_ids.h"
#include "sample_copy.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

// Runs the pick list dialog on a temporary copy of the junior-high sample and reads the outcome
// from slot 5 of g_rowFlagArrays, the slot number passed to each dialog. The sample is loaded
// before the owner window is made, and the teardown frees the model before deleting the folder. A
// ModalScript is built before DoModal, since its steps must act while the dialog is running. The
// flags outlive a dialog, so the second dialog in the test starts from the ticks the first one
// left.
class PickList : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("kvr-pick-" + std::to_string(GetCurrentProcessId()));
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
        // The test ticks rows 0, 2 and 3, so at least four classes must exist.
        ASSERT_GE(g_classCount, 4);
        owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    void TearDown() override {
        DestroyWindow(owner_);
        FreeDataModel();
        fs::remove_all(folder_);
    }
    std::vector<int> Flags() const {
        // Takes the first g_classCount flags only, one per class; the array's own length is
        // g_rowFlagLengths[5].
        return std::vector<int>(g_rowFlagArrays[5], g_rowFlagArrays[5] + g_classCount);
    }

    fs::path folder_;
    HWND owner_ = nullptr;
};

POINT ItemPoint(HWND list, int row) {
    RECT rect{};
    // LVM_GETITEMRECT reads from rect.left which part of the item is wanted, then overwrites the
    // rectangle with the answer.
    rect.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    return POINT{rect.left + 5, (rect.top + rect.bottom) / 2};
}

void PostCtrlClick(HWND list, POINT p) {
    const LPARAM at = MAKELPARAM(p.x, p.y);
    // Both messages are posted because a list view can wait inside its button-down handling for
    // the button to come up; the up message is then already queued.
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, at);
    PostMessageW(list, WM_LBUTTONUP, MK_CONTROL, at);
}

TEST_F(PickList, CtrlClicksTickExactlyThoseClasses) {
    for (int i = 0; i < g_rowFlagLengths[5]; ++i) g_rowFlagArrays[5][i] = 0;
    app::CPickListDlg dialog(0, 5, owner_);
    std::string caption;
    int rows = 0;
    ModalScript script({
        [&] { return FindDialog("クラス一覧") != nullptr; },
        [&] {
            HWND window = FindDialog("クラス一覧");
            caption = GetText(window);
            HWND list = FindControl(window, IDC_PICK_LIST_ITEMS);
            rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
            for (int row : {0, 2, 3}) PostCtrlClick(list, ItemPoint(list, row));
            return true;
        },
        [&] {
            HWND window = FindDialog("クラス一覧");
            // RDW_UPDATENOW paints the dialog and its children before the call returns, so the
            // picture shows the new ticks.
            RedrawWindow(window, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            DrainMessages();
            SaveWindowPng(window, "pick_list.png");
            ClickButton(FindControl(window, IDOK));
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(owner_), IDOK);
    EXPECT_EQ(caption, "クラス一覧");
    EXPECT_EQ(rows, g_classCount);
    // With five classes the expected flags are 1, 0, 1, 1, 0.
    std::vector<int> expected(static_cast<size_t>(g_classCount), 0);
    expected[0] = expected[2] = expected[3] = 1;
    EXPECT_EQ(Flags(), expected);

    // A double click on the last grade adds its classes to the choice.
    const int grades = static_cast<int>(PickGroupNames(kPickClasses).size());
    ASSERT_GT(grades, 0);
    const std::vector<int> members = PickGroupMembers(kPickClasses, grades - 1);
    ASSERT_FALSE(members.empty());
    // Members are set on top of the earlier ticks, so the double click has to add to the choice
    // and not replace it.
    for (int m : members) expected[static_cast<size_t>(m)] = 1;
    app::CPickListDlg second(0, 5, owner_);
    ModalScript script2({
        [&] { return FindDialog("クラス一覧") != nullptr; },
        [&] {
            HWND window = FindDialog("クラス一覧");
            HWND groups = FindControl(window, IDC_PICK_LIST_GROUPS);
            const POINT p = ItemPoint(groups, grades - 1);
            DoubleClick(groups, p.x, p.y);
            return true;
        },
        [&] {
            ClickButton(FindControl(FindDialog("クラス一覧"), IDOK));
            return true;
        },
    });
    EXPECT_EQ(second.DoModal(owner_), IDOK);
    EXPECT_EQ(Flags(), expected);
}

}  // namespace
}  // namespace kvr::uitest
