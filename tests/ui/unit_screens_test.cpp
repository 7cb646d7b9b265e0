// 単元入力 on the junior-high sample: a teacher and subject chosen through
// the combos, units registered from 新規's dialog (hours over 999 refused),
// a colour set through the colour column's dialog and painted in the
// swatch, and the file written when the screen closes.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/screen_views.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "calendar/curriculum_choices.h"
#include "calendar/ui/unit_input_view.h"
#include "calendar/unit_list.h"
#include "calendar/year_lists.h"
#include "calendar_ids.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "frame_fixture.h"
#include "modal_script.h"
#include "sample_copy.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kUnitInputCommand = 32799;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first dialog of this thread that has the control.
HWND ThreadDialogWith(int id) {
    struct Search {
        int id;
        HWND found = nullptr;
    } search{id};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (!IsWindowVisible(window) || GetDlgItem(window, s->id) == nullptr) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void PostButton(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class UnitScreen : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        app::RegisterScreenViews({SCREEN_UNIT_INPUT});
        folder_ = TestCopyFolder("kvr-units");
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
        fs::remove(folder_ / "tangen.dat");
        ReadYearLists(g_baseDir);
    }
    void TearDown() override {
        g_startupDone = 0;
        FrameTest::TearDown();
        FreeDataModel();
        fs::remove_all(folder_);
    }
    calendar_ui::CUnitInputView* Open() {
        Command(kUnitInputCommand);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        view_ = dynamic_cast<calendar_ui::CUnitInputView*>(screen->View());
        if (view_ != nullptr) PumpMessages(50);
        return view_;
    }
    void CloseUp(int id, int index) {
        HWND combo = GetDlgItem(view_->hwnd(), id);
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(view_->hwnd(), WM_COMMAND, MAKEWPARAM(id, CBN_CLOSEUP),
                     reinterpret_cast<LPARAM>(combo));
    }
    fs::path folder_;
    calendar_ui::CUnitInputView* view_ = nullptr;
};

TEST_F(UnitScreen, NewUnitsGetRowsAndTheColourColumnSetsTheirSwatch) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Caption(Active()), "単元入力");
    int teacher = -1;
    const auto& teachers = view_->Input().Teachers();
    for (std::size_t n = 0; n < teachers.size() && teacher < 0; ++n)
        if (!SubjectChoices(teachers[n].record, false).empty()) teacher = static_cast<int>(n);
    ASSERT_GE(teacher, 0);
    CloseUp(IDC_UNIT_TEACHER, teacher);
    CloseUp(IDC_UNIT_SUBJECT, 0);
    ASSERT_TRUE(view_->Input().HasChoice());
    EXPECT_EQ(view_->Input().Rows(), 0);

    HWND dialog = nullptr;
    SeenBox refused;
    {
        ModalScript script({
            [&] {
                dialog = ThreadDialogWith(IDC_UNIT_REGISTER);
                if (dialog == nullptr) return false;
                SetText(GetDlgItem(dialog, IDC_UNIT_NAME), "第一単元");
                SetText(GetDlgItem(dialog, IDC_UNIT_ABBREV), "一");
                SetText(GetDlgItem(dialog, IDC_UNIT_HOURS), "3");
                PostButton(dialog, IDC_UNIT_REGISTER);
                return true;
            },
            [&] {
                if (view_->Input().Rows() != 1) return false;
                SetText(GetDlgItem(dialog, IDC_UNIT_NAME), "second");
                SetText(GetDlgItem(dialog, IDC_UNIT_HOURS), "1000");
                PostButton(dialog, IDC_UNIT_REGISTER);
                return true;
            },
            [&] {
                HWND box = FindDialog("単元入力", dialog);
                if (box == nullptr) return false;
                refused.found = true;
                refused.text = StaticTexts(box).empty() ? "" : StaticTexts(box).back();
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return true;
            },
            [&] {
                SetText(GetDlgItem(dialog, IDC_UNIT_HOURS), "4");
                PostButton(dialog, IDC_UNIT_REGISTER);
                return true;
            },
            [&] {
                if (view_->Input().Rows() != 2) return false;
                PostButton(dialog, IDC_UNIT_CLOSE);
                return true;
            },
        });
        SendCommand(view_->hwnd(), ID_UNIT_NEW);
        EXPECT_TRUE(script.Finished());
    }
    ASSERT_TRUE(refused.found);
    EXPECT_EQ(refused.text, "時間数の入力にエラーがあります。");
    ASSERT_EQ(view_->Input().Rows(), 2);
    EXPECT_EQ(view_->Input().RowTexts(1),
              (std::array<std::string, 5>{" 2", "second", "一", "4", "7"}));
    EXPECT_EQ(view_->Table().rowCount, 2);

    const RECT swatch = view_->SwatchRect(1);
    ASSERT_GT(swatch.right, swatch.left);
    {
        ModalScript script({[] {
            HWND colours = ThreadDialogWith(706);
            if (colours == nullptr) return false;
            SetText(GetDlgItem(colours, 706), "10");
            SetText(GetDlgItem(colours, 707), "20");
            SetText(GetDlgItem(colours, 708), "30");
            PostButton(colours, IDOK);
            return true;
        }});
        DoubleClick(view_->hwnd(), (swatch.left + swatch.right) / 2,
                    (swatch.top + swatch.bottom) / 2);
        PumpMessages(100);
        EXPECT_TRUE(script.Finished());
    }
    const UnitNode* unit = const_cast<UnitInput&>(view_->Input()).Unit(1);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->red, 10);
    EXPECT_EQ(unit->green, 20);
    EXPECT_EQ(unit->blue, 30);
    UpdateWindow(view_->hwnd());
    PumpMessages(50);
    EXPECT_EQ(ClientPixel(view_->hwnd(), (swatch.left + swatch.right) / 2,
                          (swatch.top + swatch.bottom) / 2),
              RGB(10, 20, 30));

    // Closing writes the file: the placeholder, then the two units.
    Command(ID_CLOSE_SCREEN);
    PumpMessages(100);
    EXPECT_TRUE(Screens().empty());
    const std::string bytes = ReadAll(folder_ / "tangen.dat");
    EXPECT_EQ(bytes.substr(0, 79),
              "$$$$%%%%__,$$$$%%%%__,1   ,$$$$%%%%__temp                ,$#,  1,  0,  0,  0,\r\n");
    EXPECT_EQ(bytes.size(), 3u * 79u);
    EXPECT_NE(bytes.find(",2   ,second                        ,一,  4, 10, 20, 30,\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace kvr::uitest
