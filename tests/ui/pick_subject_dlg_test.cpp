// The member picker under real windows: the subjects it lists for a special
// subject and for an elective group, 登録 and a double click adding the
// current row's subject, the refusal of a subject already chosen, and the
// opener hearing of every added member.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "app/win_host.h"
#include "base/host.h"
#include "data/code.h"
#include "data/special_subject_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "master/ui/pick_subject_dlg.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Runs the member picker against a small model and checks what it offers, what it refuses and what
// it writes back. The setup makes three subjects, the second and third of them marked, and a
// special subject that already holds the first. A dialog opened with 306 works on that special
// subject, and one opened with 808 works on an elective group. Run blocks until button 108 is
// clicked, so clicks and readings happen in script steps. The callback from Counted raises added_,
// which the tests use both as a result and as a sign that a posted click has been handled.
class PickSubjectDialog : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        AppendSubjectName("L000000001", "国語", "国", 1, 1);
        AppendSubjectName("L000000002", "数学", "数", 1, 1);
        test::AddName("T000000001", "山田", "山");
        test::AddTeacher("T000000001");
        test::AddSubject("L000000011", {{"T000000001", "R999999999"}}, 1, 2);
        test::AddSubject("L000000012", {{"T000000001", "R999999999"}}, 1, 1);
        test::AddSubject("L000000013", {{"T000000001", "R999999999"}}, 1, 1);
        CopyCode(g_subjects[2].subjectNameCode, "L000000002");
        // Indexes are zero-based and follow the order of the AddSubject calls, so these two marks
        // belong to L000000012 and L000000013.
        g_subjects[1].mark = 1;
        g_subjects[2].mark = 1;
        head_ = test::AddSpecialSubject("J000000001", {"L000000011"});
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KvrPickOwner";
        // From the second test on this call fails because the class is already registered in the
        // process; the window is then created from the first registration.
        RegisterClassW(&wc);
        owner_ = CreateWindowExW(0, L"KvrPickOwner", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                 0, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
        added_ = 0;
    }
    void TearDown() override {
        DestroyWindow(owner_);
        test::ModelTest::TearDown();
    }
    // A double click is only posted: the message box it may bring up runs
    // its loop after the step that clicked has returned.
    static void ClickRow(HWND dialog, const CListTable& t, int row, bool twice = false) {
        // Two heading lines stand above the body, and row counts from the start of the list, not
        // from the first row shown. With top 10, line height 20, firstRow 0 and row 2, y is 10 +
        // 40 + 40 + 2 = 92.
        const int y = t.top + 2 * t.lineHeight + (row - t.firstRow) * t.lineHeight + 2;
        const LPARAM at = MAKELPARAM(t.left + 4, y);
        if (!twice) {
            Click(dialog, t.left + 4, y);
            return;
        }
        // This is the order in which Windows reports a double click: the second press arrives as
        // WM_LBUTTONDBLCLK in place of a second WM_LBUTTONDOWN.
        for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
            PostMessageW(dialog, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
    }
    // What the picker tells its opener after each added member.
    std::function<void()> Counted() {
        // The lambda holds the fixture's this pointer, so a dialog that uses it must not outlive
        // the test.
        return [this] { ++added_; };
    }
    HWND owner_ = nullptr;
    int head_ = 0;
    int added_ = 0;
};

TEST_F(PickSubjectDialog, ForASpecialSubjectEverySubjectIsOfferedAndAChosenOneRefused) {
    app::WinHost windows;
    ScopedHost real(windows);
    master_ui::CPickSubjectDlg dialog(owner_, 306, head_, Counted());
    HWND shown = nullptr;
    int rows = 0;
    bool registerEnabled = false;
    SeenBox refused;
    ModalScript script({
        [&] {
            shown = FindDialog("特別科目設定");
            return shown != nullptr;
        },
        [&] {
            rows = dialog.Table().rowCount;
            registerEnabled = IsWindowEnabled(GetDlgItem(shown, 415)) != FALSE;
            SaveWindowPng(shown, "pick_subject_306.png");
            // Selects the third row, L000000013, so that button 415 has a current row to add.
            ClickRow(shown, dialog.Table(), 2);
            ClickButton(GetDlgItem(shown, 415));
            // The first subject is the special subject's member already.
            ClickRow(shown, dialog.Table(), 0, true);
            return true;
        },
        AnswerBox("特別科目設定（詳細）", IDOK, &refused),
        [&] {
            ClickButton(GetDlgItem(shown, 108));
            return true;
        },
    });
    EXPECT_EQ(dialog.Run(), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(registerEnabled);
    EXPECT_EQ(refused.text, "この科目は既に選択されています。");
    EXPECT_EQ(added_, 1) << "the refused subject is not told";
    ASSERT_EQ(g_specialSubjects[head_ - 1].memberCount, 2);
    // head_ is a one-based row: the head record is at head_ - 1 and its members follow. The new
    // member stands before the old one, so with head_ 1 the records are head, L000000013,
    // L000000011.
    EXPECT_EQ(CodeText(g_specialSubjects[head_].memberSubjectCode), "L000000013");
    EXPECT_EQ(CodeText(g_specialSubjects[head_ + 1].memberSubjectCode), "L000000011");
}

TEST_F(PickSubjectDialog, ForAnElectiveGroupOnlyMarkedSubjectsAreOfferedAndADoubleClickAdds) {
    test::AddElectiveGroup("X000000001", "選択A", 2, {});
    master_ui::CPickSubjectDlg dialog(owner_, 808, 0, Counted());
    HWND shown = nullptr;
    int rows = 0;
    ModalScript script({
        [&] {
            shown = FindDialog("選択群情報設定");
            return shown != nullptr;
        },
        [&] {
            rows = dialog.Table().rowCount;
            SaveWindowPng(shown, "pick_subject_808.png");
            // The list leaves out the unmarked first subject, so its row 1 is L000000013 and not
            // L000000012.
            ClickRow(shown, dialog.Table(), 1, true);
            return true;
        },
        [&] {
            // The double click was only posted, so the step reports that it is not done until the
            // callback has run. Closing earlier could end the dialog before the member is added.
            if (added_ == 0) return false;
            ClickButton(GetDlgItem(shown, 108));
            return true;
        },
    });
    EXPECT_EQ(dialog.Run(), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(added_, 1);
    EXPECT_EQ(test::ElectiveGroupRows(), "X1 L13");
}

TEST_F(PickSubjectDialog, WithNoMarkedSubjectRegisterIsDisabled) {
    // Both marks go before the dialog is created, which leaves an elective group nothing to offer.
    g_subjects[1].mark = 0;
    g_subjects[2].mark = 0;
    test::AddElectiveGroup("X000000001", "選択A", 2, {});
    master_ui::CPickSubjectDlg dialog(owner_, 808, 0, Counted());
    // Starts as true so that the check below fails if the step never read the button.
    bool enabled = true;
    ModalScript script({
        [&] {
            HWND shown = FindDialog("選択群情報設定");
            if (shown == nullptr) return false;
            enabled = IsWindowEnabled(GetDlgItem(shown, 415)) != FALSE;
            ClickButton(GetDlgItem(shown, 108));
            return true;
        },
    });
    EXPECT_EQ(dialog.Run(), IDOK);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(test::ElectiveGroupRows(), "X1");
}

}  // namespace
}  // namespace kvr::uitest
