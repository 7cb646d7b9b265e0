// The display-mode dialog as a teacher uses it: the item buttons skip the
// item the board leaves out, the spins stop at their limits, a width typed
// out of range is refused with the dialog still open, Esc changes nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "construction/ui/display_mode_dlg.h"
#include "construction_ids.h"
#include "framework/sjis_text.h"
#include "framework/window_text.h"
#include "modal_script.h"
#include "sheet/template_kinds.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr const char* kCaption = "表示モード設定";

// Shared by the helpers below, which take no window of their own. FindTheDialog must therefore be
// the first step of each script; until it succeeds the handle is null or left from the test
// before.
HWND g_dialog = nullptr;

// Returns false while the dialog is not up yet, so that the script can ask again.
bool FindTheDialog() {
    g_dialog = FindDialog(kCaption);
    return g_dialog != nullptr;
}

// The sign runs as on an up-down control's arrows: -1 raises the width and 1 lowers it.
void Spin(int id, int delta) {
    SendSpin(g_dialog, id, delta);
}

std::string Item(int id) {
    return fw::GetWindowTextSjis(GetDlgItem(g_dialog, id));
}

// Posted, not sent: the call returns at once, so a step can end before the press closes the dialog
// or brings up a message box with a loop of its own.
void PressMode(int id) {
    PostMessageW(g_dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(g_dialog, id)));
}

// mc and mm start at 5 and 8, so the 2 the first test expects in both shows that the spins' values
// reached the result.
SheetLayoutRec ClassLayout() {
    SheetLayoutRec layout = DefaultSheetLayout(501, 5, 6);
    layout.ksu = 3;
    layout.kno1 = 0;
    layout.mc = 5;
    layout.mm = 8;
    return layout;
}

// A message box over the dialog (it has the box's text static).
BOOL CALLBACK MatchBox(HWND window, LPARAM param) {
    // Without a match the caller's handle is left untouched, so it has to start as null.
    if (window == g_dialog || !IsWindowVisible(window) || GetDlgItem(window, 0xFFFF) == nullptr)
        return TRUE;
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
}

// DoModal returns only once the dialog closes, so the script is set up before it and works from
// inside its message loop.
TEST(DisplayModeDialog, ItemsSkipTheLeftOutOneAndSpinsStopAtTheirLimits) {
    ui::CDisplayModeDlg dialog;
    dialog.SetLayout(ClassLayout(), 1, 2);
    std::vector<std::string> captions, headingForms;
    std::string headingHigh, headingLow, contentHigh, contentLow;
    ModalScript script({
        FindTheDialog,
        [&] {
            // The choices stand in the order of the flag they store.
            HWND forms = GetDlgItem(g_dialog, IDC_DM_HEADING_FORM);
            for (int i = 0; i < static_cast<int>(SendMessageW(forms, CB_GETCOUNT, 0, 0)); ++i) {
                // CB_GETLBTEXT takes no buffer size: a choice must fit in 31 characters and the
                // terminating null.
                wchar_t text[32] = {};
                SendMessageW(forms, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                headingForms.push_back(fw::ToSjis(text));
            }
            // The caption is read before each press, and the press is sent so that it has taken
            // effect by the next reading. Four captions make a round; the fifth reading shows the
            // blank again.
            for (int i = 0; i < 5; ++i) {
                captions.push_back(Item(IDC_DM_ITEM1));
                SendMessageW(g_dialog, WM_COMMAND, MAKEWPARAM(IDC_DM_ITEM1, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(g_dialog, IDC_DM_ITEM1)));
            }
            // Thirty steps overrun either range: at one a step, even 2 to 20 takes only 18.
            for (int i = 0; i < 30; ++i) Spin(IDC_DM_HEADING_SPIN, -1);
            headingHigh = Item(IDC_DM_HEADING_WIDTH);
            for (int i = 0; i < 30; ++i) Spin(IDC_DM_HEADING_SPIN, 1);
            headingLow = Item(IDC_DM_HEADING_WIDTH);
            for (int i = 0; i < 30; ++i) Spin(IDC_DM_CONTENT_SPIN, -1);
            contentHigh = Item(IDC_DM_CONTENT_WIDTH);
            for (int i = 0; i < 30; ++i) Spin(IDC_DM_CONTENT_SPIN, 1);
            contentLow = Item(IDC_DM_CONTENT_WIDTH);
            PressMode(IDC_DM_EXIT);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    const std::vector<std::string> expected{"        ", "科  目", "先  生", "教  室", "        "};
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(headingForms, (std::vector<std::string>{"しない", "する", "合のみ"}));
    EXPECT_EQ(headingHigh, "8");
    EXPECT_EQ(headingLow, "2");
    EXPECT_EQ(contentHigh, "20");
    EXPECT_EQ(contentLow, "2");
    EXPECT_EQ(dialog.Result().mc, 2);
    EXPECT_EQ(dialog.Result().mm, 2);
}

TEST(DisplayModeDialog, AWidthOutOfRangeIsRefusedAndEscChangesNothing) {
    ui::CDisplayModeDlg dialog;
    const SheetLayoutRec layout = ClassLayout();
    dialog.SetLayout(layout, 1, 2);
    std::string told;
    // Starts false, so a script that never reaches its last step fails the test.
    bool stillOpen = false;
    ModalScript script({
        FindTheDialog,
        [&] {
            // Typed straight into the box, past the spin's limit of 20.
            SetText(GetDlgItem(g_dialog, IDC_DM_CONTENT_WIDTH), "25");
            PressMode(IDC_DM_ITEM2);
            PressMode(IDC_DM_EXIT);
            return true;
        },
        [&] {
            HWND box = nullptr;
            EnumThreadWindows(GetCurrentThreadId(), MatchBox, reinterpret_cast<LPARAM>(&box));
            // The box is not up yet: the step is tried again.
            if (box == nullptr) return false;
            // Read before OK is posted, as the text goes with the box.
            told = fw::GetWindowTextSjis(GetDlgItem(box, 0xFFFF));
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&] {
            stillOpen = IsWindow(g_dialog) && IsWindowVisible(g_dialog);
            // Esc goes to the edit box as a key, and the dialog's keyboard handling turns it into
            // IDCANCEL.
            PostKey(GetDlgItem(g_dialog, IDC_DM_CONTENT_WIDTH), VK_ESCAPE);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(told, "内容表示桁数は2から20の間で入力してください。");
    EXPECT_TRUE(stillOpen);
}

}  // namespace
}  // namespace kvr::uitest
