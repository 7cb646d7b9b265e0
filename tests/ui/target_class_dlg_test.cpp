// 対象ｸﾗｽ選択 driven through its window: the month arrows, 実 行 refused
// for a range that runs backwards through the school year, 取 消 giving
// back the flags and months.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "calendar/ui/target_class_dlg.h"
#include "calendar_ids.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

HWND g_dialog = nullptr;

bool FindTheDialog() {
    g_dialog = FindDialog("対象ｸﾗｽ選択");
    return g_dialog != nullptr;
}

void Spin(int id, int delta) {
    NMUPDOWN change{};
    change.hdr.hwndFrom = GetDlgItem(g_dialog, id);
    change.hdr.idFrom = static_cast<UINT_PTR>(id);
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = delta;
    SendMessageW(g_dialog, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change));
}

void Press(int id) {
    PostMessageW(g_dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(g_dialog, id)));
}

std::vector<std::string> Classes(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("1-" + std::to_string(i) + "      ");
    return names;
}

TEST(TargetClassDialog, ABackwardRangeIsRefusedAndTwelveToOnePasses) {
    calendar_ui::CTargetClassDlg dialog(Classes(25), true);
    SeenBox refusal;
    ModalScript script({
        FindTheDialog,
        [&] {
            // Start 1 (three down from April), end 12 (three down from March).
            for (int i = 0; i < 3; ++i) Spin(IDC_TARGET_START_SPIN, 1);
            for (int i = 0; i < 9; ++i) Spin(IDC_TARGET_END_SPIN, -1);
            Press(IDC_TARGET_RUN);
            return true;
        },
        AnswerAnyBox(IDOK, &refusal),
        [&] {
            // Still open: now 12 to 1.
            for (int i = 0; i < 11; ++i) Spin(IDC_TARGET_START_SPIN, -1);
            for (int i = 0; i < 11; ++i) Spin(IDC_TARGET_END_SPIN, 1);
            Press(IDC_TARGET_RUN);
            return true;
        },
    });
    EXPECT_EQ(dialog.Run(nullptr), 1);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(refusal.text, "終了月は開始月の関係に誤りがあります。");
    EXPECT_EQ(dialog.Choice().startMonth, 12);
    EXPECT_EQ(dialog.Choice().endMonth, 1);
}

TEST(TargetClassDialog, CancelGivesBackTheFlagsAndMonths) {
    calendar_ui::CTargetClassDlg dialog(Classes(25), true);
    bool toggled = false;
    ModalScript script({
        FindTheDialog,
        [&] {
            const CListTable& table = dialog.Table();
            const int lh = table.lineHeight;
            Click(g_dialog, table.left + 5, table.top + 2 * lh + lh / 2);  // row 0
            toggled = dialog.Choice().flags[0] == 0;
            Spin(IDC_TARGET_START_SPIN, -1);
            Press(IDC_TARGET_CANCEL);
            return true;
        },
    });
    EXPECT_EQ(dialog.Run(nullptr), 2);
    EXPECT_TRUE(toggled);
    EXPECT_EQ(dialog.Choice().flags, std::vector<int>(25, 1));
    EXPECT_EQ(dialog.Choice().startMonth, 4);
    EXPECT_EQ(dialog.Choice().endMonth, 3);
}

// The class list shows about six rows, its box ending by 14 lines down, and
// scrolls to the rest, with the months shown or not.
TEST(TargetClassDialog, TheClassListShowsAboutSixRows) {
    for (const bool months : {true, false}) {
        SCOPED_TRACE(months);
        calendar_ui::CTargetClassDlg dialog(Classes(25), months);
        int rows = 0, listBottom = 0, lineHeight = 0, barLast = -1;
        ModalScript script({
            FindTheDialog,
            [&] {
                const CListTable& table = dialog.Table();
                rows = table.visibleRows;
                lineHeight = table.lineHeight - 1;  // the dialog's line
                listBottom = table.top + table.totalHeight;
                int low = 0;
                GetScrollRange(GetDlgItem(g_dialog, IDC_TARGET_BAR), SB_CTL, &low, &barLast);
                Press(IDC_TARGET_CANCEL);
                return true;
            },
        });
        EXPECT_EQ(dialog.Run(nullptr), 2);
        EXPECT_TRUE(script.WaitUntilFinished());
        EXPECT_GE(rows, 5);
        EXPECT_LE(rows, 7);
        EXPECT_LE(listBottom, 14 * lineHeight);
        EXPECT_EQ(barLast, 25 - rows);
    }
}

// The months as the program's other dialogs show values: each in a field
// box with its raised frame, beside a painted label cell.
TEST(TargetClassDialog, TheMonthsArePaintedLabelsAndFieldBoxes) {
    calendar_ui::CTargetClassDlg dialog(Classes(3), true);
    COLORREF boxTop = 0, boxBottom = 0, labelEdge = 0, beside = 0;
    ModalScript script({
        FindTheDialog,
        [&] {
            UpdateWindow(g_dialog);
            const CListTable& table = dialog.Table();
            const int cw = table.charWidth, lh = table.lineHeight - 1;
            const int boxTopY = 2 * lh + lh / 4;
            const int boxBottomY = 4 * lh - lh / 4 - 1;
            boxTop = ClientPixel(g_dialog, 40 * cw + 2, boxTopY);
            boxBottom = ClientPixel(g_dialog, 40 * cw + 2, boxBottomY);
            labelEdge = ClientPixel(g_dialog, 30 * cw + 3, 4 * lh - 1);
            beside = ClientPixel(g_dialog, 29 * cw, 3 * lh);
            Press(IDC_TARGET_CANCEL);
            return true;
        },
    });
    EXPECT_EQ(dialog.Run(nullptr), 2);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(boxTop, RGB(255, 255, 255));
    EXPECT_EQ(boxBottom, RGB(128, 128, 128));
    EXPECT_NE(labelEdge, beside);  // the cell's frame on the dialog's face
}

}  // namespace
}  // namespace kvr::uitest
