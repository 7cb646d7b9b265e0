// The display-change dialog as a teacher uses it: the spin stops at 3 and 20,
// a width out of range is refused with the dialog still open, 取消 keeps the
// caller's values, and the exam timetable changes only the width.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "data/span_sync.h"
#include "display/ui/display_change_dlg.h"
#include "display_change_ids.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Runs the display-change dialog modally and works it from script steps, because DoModal returns
// only once the dialog has ended. FindTheDialog must be the first step of a script: it stores the
// window that Spin, Width and Press act on. The steps copy what they see into locals, which are
// compared after DoModal together with dialog.values, the starting values and also the accepted
// ones. The fixture sets the global screen type before the dialog opens and restores it
// afterwards.
HWND g_dialog = nullptr;

bool FindTheDialog() {
    g_dialog = FindDialog("表示変更");
    return g_dialog != nullptr;
}

// Sends the notification an up-down control gives its parent before it moves. The call returns
// once the dialog has handled it, so Width can be read straight after. A negative delta raises the
// width and a positive one lowers it.
void Spin(int delta) {
    NMUPDOWN change{};
    change.hdr.hwndFrom = GetDlgItem(g_dialog, IDC_DISPLAY_CHANGE_SPIN);
    change.hdr.idFrom = IDC_DISPLAY_CHANGE_SPIN;
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = delta;
    SendMessageW(g_dialog, WM_NOTIFY, IDC_DISPLAY_CHANGE_SPIN, reinterpret_cast<LPARAM>(&change));
}

std::string Width() {
    return GetText(GetDlgItem(g_dialog, IDC_DISPLAY_CHANGE_WIDTH));
}

// Posted, not sent: a refused width opens a message box, and a sent click would hold up the step
// until the box was answered, which is the next step's work.
void Press(int id) {
    PostMessageW(g_dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(g_dialog, id)));
}

class DisplayChangeDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        savedScreen_ = g_currentScreenType;
        g_currentScreenType = 809;
        dialog.values.width = 8;
        dialog.values.abbreviation = 0;
    }
    void TearDown() override { g_currentScreenType = savedScreen_; }

    display_ui::CDisplayChangeDlg dialog;

  private:
    int savedScreen_ = 0;
};

TEST_F(DisplayChangeDialog, TheSpinStopsAtItsLimitsAndRunTakesBothValues) {
    std::string high, low;
    int comboItems = 0;
    ModalScript script({
        FindTheDialog,
        [&] {
            HWND combo = GetDlgItem(g_dialog, IDC_DISPLAY_CHANGE_ABBREV);
            comboItems = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
            // More steps than the range holds: 12 lead from 8 to 20 and 17 from there down to 3,
            // so the rest push against the limit.
            for (int i = 0; i < 30; ++i) Spin(-1);
            high = Width();
            for (int i = 0; i < 30; ++i) Spin(1);
            low = Width();
            SendMessageW(combo, CB_SETCURSEL, 1, 0);
            Press(IDC_DISPLAY_CHANGE_RUN);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(comboItems, 2);
    EXPECT_EQ(high, "20");
    EXPECT_EQ(low, "3");
    EXPECT_EQ(dialog.values.width, 3);
    EXPECT_EQ(dialog.values.abbreviation, 1);
}

TEST_F(DisplayChangeDialog, TwentyOneIsRefusedAndCancelKeepsTheCallersValues) {
    SeenBox seen;
    bool stillOpen = false;
    std::string spun;
    ModalScript script({
        FindTheDialog,
        [&] {
            // Typed straight into the field, since the spin cannot pass 20.
            SetText(GetDlgItem(g_dialog, IDC_DISPLAY_CHANGE_WIDTH), "21");
            Press(IDC_DISPLAY_CHANGE_RUN);
            return true;
        },
        AnswerBox("表示変更", IDOK, &seen),
        [&] {
            stillOpen = IsWindow(g_dialog) && IsWindowVisible(g_dialog);
            // The spin works from the text in the field: 12 becomes 13, where the starting width 8
            // would have given 9.
            SetText(GetDlgItem(g_dialog, IDC_DISPLAY_CHANGE_WIDTH), "12");
            Spin(-1);
            spun = Width();
            SendMessageW(GetDlgItem(g_dialog, IDC_DISPLAY_CHANGE_ABBREV), CB_SETCURSEL, 1, 0);
            Press(IDC_DISPLAY_CHANGE_CANCEL);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(seen.text, "表示桁数は3から20の間で入力してください。");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(spun, "13");
    // The spun width and the chosen abbreviation are not handed back.
    EXPECT_EQ(dialog.values.width, 8);
    EXPECT_EQ(dialog.values.abbreviation, 0);
}

TEST_F(DisplayChangeDialog, TheExamTimetableHidesTheAbbreviationChoice) {
    g_currentScreenType = 702;
    // Not the fixture's 0, so the last check shows that the hidden choice keeps the caller's
    // value.
    dialog.values.abbreviation = 1;
    bool comboShown = true;
    ModalScript script({
        FindTheDialog,
        [&] {
            comboShown = IsWindowVisible(GetDlgItem(g_dialog, IDC_DISPLAY_CHANGE_ABBREV)) != 0;
            Spin(1);
            Press(IDC_DISPLAY_CHANGE_RUN);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_FALSE(comboShown);
    // One step down from the starting 8.
    EXPECT_EQ(dialog.values.width, 7);
    EXPECT_EQ(dialog.values.abbreviation, 1);
}

}  // namespace
}  // namespace kvr::uitest
