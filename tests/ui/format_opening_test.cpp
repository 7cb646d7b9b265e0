// 書式設定 of every kind of sheet screen, as a teacher works its dialog: the
// margins pushed with the spin arrows and the title turned off with the
// mouse, then キャンセル with Esc or OK with Enter. Only OK hands the screen
// what the dialog showed.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "app/screen_views.h"
#include "base/screen_types.h"
#include "board_fixture.h"
#include "data/settings.h"
#include "display/ui/display_sheet_view.h"
#include "display/ui/entity_sheet_view.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "mouse_drag.h"
#include "print_format_ids.h"
#include "print_pdf.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// The item of the frame's menu bar with this text (at any depth), 0 when
// there is none.
int MenuItemWithText(HMENU menu, const std::string& text) {
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
        if (HMENU popup = GetSubMenu(menu, i)) {
            if (const int id = MenuItemWithText(popup, text)) return id;
            continue;
        }
        wchar_t label[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), label, 128, MF_BYPOSITION);
        if (fw::ToSjis(label) == text) return static_cast<int>(GetMenuItemID(menu, i));
    }
    return 0;
}

// The middle of the upper or lower half of a control, in its client
// coordinates: a spin's arrows.
POINT Half(HWND control, bool upper) {
    RECT r{};
    GetClientRect(control, &r);
    return {r.right / 2, upper ? r.bottom / 4 : r.bottom * 3 / 4};
}

POINT Middle(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    return {r.right / 2, r.bottom / 2};
}

// What the format dialog showed once the teacher's changes were made.
struct Shown {
    std::string top, left, lines, columns;
    bool titleOff = false;
};

class FormatOpening : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        app::RegisterScreenViews({SCREEN_ALL_CLASSES_TIMETABLE, SCREEN_PRINALTO_ALL_CLASSES_H,
                                  SCREEN_COMPARE_ALL_CLASSES, SCREEN_CLASS_TIMETABLE,
                                  SCREEN_PRINALTO_CLASS, SCREEN_COMPARE_CLASS});
        g_compareLoaded = 0;
    }
    void TearDown() override {
        g_compareLoaded = 0;
        g_prinaltoMode = 0;
        BoardTest::TearDown();
    }

    // 書式設定 from the menu bar: the top margin's arrow pressed twice, the
    // left margin's once, 出力なし clicked, then the key answers. False
    // when the dialog was not worked through.
    bool WorkTheFormat(WORD answer, Shown* shown) {
        HWND dialog = nullptr;
        std::string top, left;
        const auto item = [&](int id) { return GetDlgItem(dialog, id); };
        const auto text = [&](int id) { return GetText(item(id)); };
        // Each arrow press waits for the field it moves to show it.
        const auto press = [&](int spin, int field, bool upper, std::string* was) {
            return [=, &dialog] {
                if (*was != GetText(GetDlgItem(dialog, field))) return true;
                SystemMouseQuickClick(GetDlgItem(dialog, spin),
                                      Half(GetDlgItem(dialog, spin), upper));
                DrainMessages();
                return *was != GetText(GetDlgItem(dialog, field));
            };
        };
        std::string afterFirst;
        ModalScript script(
            {[&] {
                 dialog = FindDialog("書式");
                 if (dialog == nullptr) return false;
                 SetForegroundWindow(dialog);
                 top = text(IDC_PF_TOP);
                 left = text(IDC_PF_LEFT);
                 return true;
             },
             press(IDC_PF_TOP_SPIN, IDC_PF_TOP, true, &top),
             [&] {
                 afterFirst = text(IDC_PF_TOP);
                 return true;
             },
             press(IDC_PF_TOP_SPIN, IDC_PF_TOP, true, &afterFirst),
             press(IDC_PF_LEFT_SPIN, IDC_PF_LEFT, true, &left),
             [&] {
                 if (IsDlgButtonChecked(dialog, IDC_PF_TITLE_NONE) != BST_CHECKED)
                     SystemMouseClick(item(IDC_PF_TITLE_NONE), Middle(item(IDC_PF_TITLE_NONE)));
                 return IsDlgButtonChecked(dialog, IDC_PF_TITLE_NONE) == BST_CHECKED;
             },
             [&] {
                 shown->top = text(IDC_PF_TOP);
                 shown->left = text(IDC_PF_LEFT);
                 shown->lines = text(IDC_PF_LINES);
                 shown->columns = text(IDC_PF_COLS);
                 shown->titleOff = IsDlgButtonChecked(dialog, IDC_PF_TITLE_NONE) == BST_CHECKED;
                 SystemKeys({answer});
                 return true;
             },
             [&] { return !IsWindow(dialog); }});
        const int command = MenuItemWithText(GetMenu(frame->hwnd()), "書式設定（&P）");
        EXPECT_NE(command, 0) << "no 書式設定 in the menu bar";
        if (command == 0) return false;
        Command(command);
        DrainMessages();
        return script.Finished() && shown->top != top && shown->left != left;
    }
};

TEST_F(FormatOpening, OnlyOkReplacesTheScreensRecords) {
    KVR_NEED_PDF_PRINTER();
    const struct {
        const char* what;
        int screen;
        bool prinalto;
    } screens[] = {
        {"全クラス時間割", SCREEN_ALL_CLASSES_TIMETABLE, false},
        {"Prinalto 全クラス（横）", SCREEN_PRINALTO_ALL_CLASSES_H, true},
        {"全クラス比較時間割", SCREEN_COMPARE_ALL_CLASSES, false},
        {"クラス別時間割", SCREEN_CLASS_TIMETABLE, false},
        {"Prinalto クラス別", SCREEN_PRINALTO_CLASS, true},
        {"クラス別比較時間割", SCREEN_COMPARE_CLASS, false},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.what);
        g_prinaltoMode = s.prinalto ? 1 : 0;
        Command(FindScreenType(s.screen)->command);
        DrainMessages();
        ASSERT_NE(Active(), nullptr);
        // The screen's records, whichever kind of sheet it shows.
        std::function<std::pair<SheetLayoutRec, PageSetupRec>()> records;
        if (auto* all = dynamic_cast<display::DisplaySheetView*>(Active()->View()))
            records = [all] { return std::pair(all->Sheet().Layout(), all->Sheet().Page()); };
        else if (auto* one = dynamic_cast<display::EntitySheetView*>(Active()->View()))
            records = [one] { return std::pair(one->Sheet().Layout(), one->Sheet().Page()); };
        ASSERT_TRUE(records) << "no sheet screen";
        const auto [layout, page] = records();
        ASSERT_NE(page.til, 2) << "the title is off already";

        Shown shown;
        ASSERT_TRUE(WorkTheFormat(VK_ESCAPE, &shown));
        EXPECT_EQ(records().first, layout);
        EXPECT_EQ(records().second, page);

        ASSERT_TRUE(WorkTheFormat(VK_RETURN, &shown));
        const PageSetupRec taken = records().second;
        EXPECT_EQ(std::to_string(taken.uma), shown.top);
        EXPECT_EQ(std::to_string(taken.lma), shown.left);
        EXPECT_EQ(std::to_string(taken.lin), shown.lines);
        EXPECT_EQ(std::to_string(taken.col), shown.columns);
        EXPECT_TRUE(shown.titleOff);
        EXPECT_EQ(taken.til, 2);
        CloseActive();
    }
}

}  // namespace
}  // namespace kvr::uitest
