// 学期設定 driven as a teacher uses it: the dates shown from the file, a pick
// through the pop-up calendar refused when the terms would overlap, 登録
// writing the 24 bytes and 取消 giving back the dates the dialog opened with.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/display_fonts.h"
#include "app_rules/calendar_data.h"
#include "app_rules/school_calendar.h"
#include "calendar/ui/term_settings_dlg.h"
#include "calendar_ids.h"
#include "data/data_paths.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "framework/window_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr const char* kCaption = "学期設定";
HWND g_termDialog = nullptr;

class TermDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / "kvr_term_dialog";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        g_baseDir = folder_.string();
        app::g_displayFontName = "ＭＳ ゴシック";
        app::g_displayFontSize = 10;
        g_schoolYear = 2026;
        SetMonthStartDays(2026);
        SetMonthDays(2026);
        g_termDialog = nullptr;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string File() const {
        std::ifstream in(folder_ / "gakibo.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path folder_;
};

bool FindTermDialog() {
    g_termDialog = FindDialog(kCaption);
    return g_termDialog != nullptr;
}

std::string Item(int id) {
    return fw::GetWindowTextSjis(GetDlgItem(g_termDialog, id));
}

void PressTerm(int id) {
    PostMessageW(g_termDialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(g_termDialog, id)));
}

// The caption-less pop-up calendar over the dialog.
HWND Popup() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM out) -> BOOL {
            wchar_t name[16]{};
            GetClassNameW(window, name, 16);
            if (window != g_termDialog && IsWindowVisible(window) &&
                std::wstring(name) == L"#32770" && GetWindowTextLengthW(window) == 0) {
                *reinterpret_cast<HWND*>(out) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The pop-up is 24.5 characters wide and 10 lines high.
void PopupMetrics(HWND popup, int* cw, int* lh) {
    RECT r{};
    GetClientRect(popup, &r);
    *cw = (2 * (r.right + 2) + 24) / 49;
    *lh = (r.bottom + 2) / 10;
}

// A step that double-clicks the day cell (column, row) of the pop-up once it
// is open, after going back a month when back is set.
ModalScript::Step PickInPopup(int column, int row, bool back) {
    return [=] {
        HWND popup = Popup();
        if (popup == nullptr) return false;
        int cw = 0, lh = 0;
        PopupMetrics(popup, &cw, &lh);
        if (back) Click(popup, 3, 3);
        DoubleClick(popup, 2 * cw + column * 3 * cw + cw, (lh + 2) * (row + 2) + 5 + lh / 2);
        return true;
    };
}

TEST_F(TermDialog, ShowsTheDefaultsAndRegisterWritesThem) {
    std::string first, last, secondEnd;
    ModalScript script({
        FindTermDialog,
        [&] {
            first = Item(IDC_TERM1_START);
            last = Item(IDC_TERM3_END);
            secondEnd = Item(IDC_TERM2_END);
            PressTerm(IDC_TERM_REGISTER);
            return true;
        },
    });
    calendar_ui::CTermSettingsDlg dialog;
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(first, " 4月 1日  ");
    EXPECT_EQ(last, " 3月31日  ");
    EXPECT_EQ(secondEnd, "12月31日  ");
    EXPECT_EQ(File(), "040107310901123101010331");
}

TEST_F(TermDialog, AJulyStartOfTheSecondTermIsRefusedAndCancelKeepsTheFile) {
    std::ofstream(folder_ / "gakibo.dat", std::ios::binary) << "040107200825122401080325";
    SeenBox seen;
    std::string shownAfter, picked;
    ModalScript script({
        FindTermDialog,
        [&] {
            PressTerm(IDC_PICK_TERM2_START);
            return true;
        },
        // Back to July: 1 July 2026 is a Wednesday, the 15th the Wednesday of row 3.
        PickInPopup(3, 2, true),
        AnswerBox("学期入力", IDOK, &seen),
        [&] {
            shownAfter = Item(IDC_TERM2_START);
            PressTerm(IDC_PICK_TERM1_END);
            return true;
        },
        PickInPopup(3, 3, false),  // 22 July 2026, Wednesday of row 4
        [&] {
            if (Popup() != nullptr) return false;
            picked = Item(IDC_TERM1_END);
            PostMessageW(g_termDialog, WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    calendar_ui::CTermSettingsDlg dialog;
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.text, "日付の入力にエラーがあります。");
    EXPECT_EQ(shownAfter, " 8月25日  ");
    EXPECT_EQ(picked, " 7月22日  ");
    // 取消 gives back the file's dates, in memory as on disk.
    EXPECT_EQ(std::string(g_termDates, 24), "040107200825122401080325");
    EXPECT_EQ(File(), "040107200825122401080325");
}

}  // namespace
}  // namespace kvr::uitest
