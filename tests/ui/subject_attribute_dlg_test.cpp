// The subject-attribute dialog: the row and strength a value opens on, what
// a click and the strength buttons register, and Esc keeping the value.
#include <gtest/gtest.h>
#include <windows.h>

#include "data/default_names.h"
#include "data/settings.h"
#include "master/ui/subject_attribute_dlg.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Each test starts from freshly reset settings and default names, so the rows do not depend on
// what ran before.
class SubjectAttributeDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetModelSettings();
        SetDefaultNames();
        g_weekMode = 0;
    }
    // Opens the dialog on value and runs act on it; the dialog's result.
    INT_PTR Run(master_ui::CSubjectAttributeDlg& dialog, int value, std::function<void(HWND)> act) {
        // The value is set before DoModal, because the dialog picks its opening row and strength
        // from it.
        dialog.m_attrValue = value;
        HWND shown = nullptr;
        ModalScript script({
            [&] {
                shown = FindDialog("科目属性");
                return shown != nullptr;
            },
            [&] {
                act(shown);
                return true;
            },
        });
        // Blocks until act has closed the dialog, so act must end with a button or command that
        // does so. The dialog object stays readable afterwards.
        const INT_PTR result = dialog.DoModal(nullptr);
        EXPECT_TRUE(script.WaitUntilFinished());
        return result;
    }
    static void ClickRow(HWND dialog, CSingleColumnListTable& t, int row) {
        // Rows start two line heights below the top, and scrolled rows are subtracted: row 10 with
        // firstRow 4 is drawn as the seventh.
        const int y = t.top + 2 * t.lineHeight + (row - t.firstRow) * t.lineHeight + 2;
        Click(dialog, t.left + 4, y);
    }
};

TEST_F(SubjectAttributeDialog, AnAbsoluteValueOpensOnItsRowAndComesBackUnchanged) {
    master_ui::CSubjectAttributeDlg dialog;
    bool absolute = false;
    // 25 is 20 for the absolute strength plus row 5, so button 480 must be checked. Registering
    // without a change must give 25 again.
    const INT_PTR result = Run(dialog, 25, [&](HWND shown) {
        absolute = IsDlgButtonChecked(shown, 480) == BST_CHECKED;
        SaveWindowPng(shown, "subject_attribute.png");
        ClickButton(GetDlgItem(shown, 415));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(absolute);
    EXPECT_EQ(dialog.Table().currentRow, 5);
    EXPECT_EQ(dialog.m_result, 25);
}

TEST_F(SubjectAttributeDialog, SaturdayNotAllowedConsideredOrAbsolute) {
    for (auto [button, expected] : {std::pair{482, 10}, {480, 30}}) {
        master_ui::CSubjectAttributeDlg dialog;
        // The button is captured by a copy of its own, since a structured binding cannot portably
        // be captured by reference.
        const INT_PTR result = Run(dialog, 0, [&, button = button](HWND shown) {
            dialog.Table().firstRow = 0;
            // Row 10 with button 482 gives 10 itself, and with 480 it gives 20 + 10 = 30.
            ClickRow(shown, dialog.Table(), 10);
            ClickButton(GetDlgItem(shown, button));
            ClickButton(GetDlgItem(shown, 415));
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dialog.m_result, expected) << button;
    }
}

TEST_F(SubjectAttributeDialog, EscKeepsTheValuePassedIn) {
    master_ui::CSubjectAttributeDlg dialog;
    const INT_PTR result = Run(dialog, 7, [&](HWND shown) {
        // Another row is chosen first, so that keeping 7 proves the cancel discards the choice.
        // IDCANCEL is the command Esc produces in a dialog.
        ClickRow(shown, dialog.Table(), 9);
        SendMessageW(shown, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_result, 7);
}

}  // namespace
}  // namespace kvr::uitest
