// The school information set-up and its piece-count dialog, driven directly
// as the data-set choice and the start-up would open them: boxes typed into
// through the shared edit, spins, modes, refusals and the file 実行 writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "construction/board_state.h"
#include "data/basic_settings.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/ui/data_set_choice_dlg.h"
#include "master/ui/piece_count_dlg.h"
#include "master/ui/school_setup_dlg.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Item n of the set-up dialog is worked by the spin with id kSpin + n, the same n that Field(n)
// and RangeLabel(n) take: the spin of item 16 is 217. The edit and the run button have the same
// ids in the piece-count dialog, so the helpers below serve both.
constexpr int kSpin = 201;
constexpr int kRun = 240;
constexpr int kQuit = 386;
constexpr int kPieces = 1010;
constexpr int kEdit = 539;

// Holds the steps common to all the tests. The dialogs are modal, so a test cannot act on them
// after opening them: it hands over a list of steps that runs while DoModal blocks, has the steps
// copy what they see into locals, and checks those locals once the dialog is gone.
class SchoolSetupDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetModelSettings();
        SetDefaultNames();
        g_baseDir = folder.path();
        g_schoolKind = 3;
        g_weekMode = 0;
        g_sixDayWeeks = 1;
        g_daysPerCycle = 5;
        // Six periods with four before lunch leave room for the ACycleWithSaturdays test to step
        // the periods below the morning's number.
        g_periodsPerDay = 6;
        g_lunchAfterPeriod = 4;
        g_schoolYear = 2024;
        g_maxGrades = 3;
        g_maxStudents = 20000;
        g_basicSettingsModified = 0;
        g_pieceCount = 0;
        g_pieceCountChanged = 0;
        g_prinaltoMode = 0;
        // Written last, so that the file and the globals start out equal. A test that changes a
        // global afterwards makes the two differ, and can then tell which of them the dialog took.
        ASSERT_EQ(WriteBasicSettingsFile(g_baseDir, g_basicSettingsName), 0);
    }
    // The flag is a global that a piece-count run leaves at 1, so it would otherwise outlive the
    // test.
    void TearDown() override { g_pieceCountChanged = 0; }

    // Opens the dialog and runs the steps once it shows; its result.
    INT_PTR Run(master_ui::CSchoolInfoSetupDlg& dialog, std::vector<ModalScript::Step> steps) {
        // Put in front of the caller's steps because they all use shown, which is null until the
        // dialog is found. Returning false means not yet.
        steps.insert(steps.begin(), [&] { return (shown = FindDialog("学校情報")) != nullptr; });
        // Must exist before DoModal, which does not return until one of the steps has closed the
        // dialog.
        ModalScript script(std::move(steps));
        const INT_PTR result = dialog.DoModal(nullptr);
        EXPECT_TRUE(script.WaitUntilFinished());
        return result;
    }
    // Types text into an item's box: a click on the box, the text, a click
    // elsewhere.
    static void Type(HWND dialog, const CFieldBox& box, const std::string& text) {
        // The click brings the shared edit to this box, so it has to come before the text is set.
        // Three pixels in from the corner lands inside the box.
        Click(dialog, box.left + 3, box.top + 3);
        SetText(GetDlgItem(dialog, kEdit), text);
        // Leaving the box is what makes the dialog take the typed number.
        Click(dialog, 2, 2);
    }
    static void Spin(HWND dialog, int id, bool up) {
        // Imitates the notification an up-down control sends its parent before it moves. A
        // negative delta is the up arrow, which raises the item's number. It is sent, not posted,
        // so the new number can be read as soon as the call returns.
        NMUPDOWN change{};
        change.hdr.hwndFrom = GetDlgItem(dialog, id);
        change.hdr.idFrom = static_cast<UINT_PTR>(id);
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = up ? -1 : 1;
        SendMessageW(dialog, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&change));
    }
    // A press of the button that returns at once, for it may open a box.
    static void Press(HWND dialog, int id) {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    }
    // Waits for the message box the dialog owns, keeps its texts, presses button.
    ModalScript::Step Answer(const char* caption, int button, std::vector<std::string>* texts) {
        // The step list is built before the dialog opens, when shown is still null. Capturing this
        // rather than the handle makes the step read shown when it runs. The other captures are
        // copies, since the step outlives this call; texts must point to something that lives
        // until the script ends.
        return [this, caption, button, texts] {
            HWND box = FindDialog(caption, shown);
            if (box == nullptr) return false;
            // Read before the button is posted, because the texts go away with the box.
            if (texts != nullptr) *texts = StaticTexts(box);
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            return true;
        };
    }
    // The whole text has to match, not a part of it; a message box can hold more than one static
    // control.
    static bool Holds(const std::vector<std::string>& texts, const std::string& text) {
        for (const std::string& t : texts) {
            if (t == text) return true;
        }
        return false;
    }

    test::TempFolder folder;
    // The window whose message boxes Answer looks for. Run sets it; a test that builds its own
    // script has to set it before an Answer step.
    HWND shown = nullptr;
};

// One opening goes through a refused run and an accepted one. The box itself takes the 7, and only
// the run refuses it.
TEST_F(SchoolSetupDialog, JuniorHighHidesCoursesAndRefusesSevenGradesStoringNothing) {
    master_ui::CSchoolInfoSetupDlg dialog;
    const int teachers = g_maxTeachers;
    std::vector<std::string> refusal;
    // These start at the opposite of what is expected, so a step that never ran fails the checks
    // at the end.
    bool courseSpinShown = true;
    bool gradeSpinShown = false;
    std::string quitCaption;
    const INT_PTR result = Run(
        dialog, {
                    [&] {
                        courseSpinShown = IsWindowVisible(GetDlgItem(shown, kSpin + 12)) != FALSE;
                        gradeSpinShown = IsWindowVisible(GetDlgItem(shown, kSpin + 1)) != FALSE;
                        quitCaption = GetText(GetDlgItem(shown, kQuit));
                        SaveWindowPng(shown, "school_setup.png");
                        Type(shown, dialog.Field(0), std::to_string(teachers + 5));
                        Type(shown, dialog.Field(1), "7");
                        Press(shown, kRun);
                        return true;
                    },
                    Answer("学校情報", IDOK, &refusal),
                    [&] {
                        // Still open, and nothing taken yet.
                        EXPECT_EQ(g_maxTeachers, teachers);
                        EXPECT_EQ(g_maxGrades, 3);
                        EXPECT_EQ(g_basicSettingsModified, 0);
                        Spin(shown, kSpin + 1, true);  // stops at the edition's six
                        Type(shown, dialog.Field(1), "5");
                        Press(shown, kRun);
                        return true;
                    },
                });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(courseSpinShown);
    EXPECT_TRUE(gradeSpinShown);
    EXPECT_EQ(quitCaption, "取り消し(&X)");
    EXPECT_TRUE(Holds(refusal, "学年数の入力にエラーがありました。"));
    EXPECT_EQ(g_maxGrades, 5);
    // The teachers were typed only before the refused run, so this also shows that a refusal keeps
    // the other boxes' contents.
    EXPECT_EQ(g_maxTeachers, teachers + 5);
    // What the file holds is what a data set reads back.
    g_maxGrades = 1;
    // Overwritten first, so that the expected numbers can only come from the file.
    g_maxTeachers = 1;
    ASSERT_EQ(ReadBasicSettingsFile(g_baseDir, g_basicSettingsName), 0);
    EXPECT_EQ(g_maxGrades, 5);
    EXPECT_EQ(g_maxTeachers, teachers + 5);
}

TEST_F(SchoolSetupDialog, ACycleWithSaturdaysKeepsElevenDaysAndStoresThemTwice) {
    g_weekMode = 1;
    // SetUp wrote the file with week mode 0; writing it again keeps file and globals in the same
    // mode.
    ASSERT_EQ(WriteBasicSettingsFile(g_baseDir, g_basicSettingsName), 0);
    master_ui::CSchoolInfoSetupDlg dialog;
    bool noneEnabled = true;
    std::string cycleCaption;
    std::string daysRange;
    std::string morningRange;
    int morning = 0;
    const INT_PTR result =
        Run(dialog, {
                        [&] {
                            noneEnabled = IsWindowEnabled(GetDlgItem(shown, 531)) != FALSE;
                            cycleCaption = GetText(GetDlgItem(shown, 532));
                            // The step down must have no effect: the item stays at 11, and its
                            // range label names that single number instead of a span.
                            Spin(shown, kSpin + 16, false);
                            daysRange = dialog.RangeLabel(16).text;
                            // Fewer periods take the morning periods with them.
                            for (int i = 0; i < 3; ++i) Spin(shown, kSpin + 17, false);
                            // Three steps down from 6 periods leave 3. The morning's 4 no longer
                            // fits, so it drops to 3 and its range ends at 3 as well.
                            morning = dialog.Field(18).GetValue(FIELD_ATTR_VALUE);
                            morningRange = dialog.RangeLabel(18).text;
                            // Changes the week mode from 1 to the 3 that is checked below.
                            // Everything read above was therefore read under mode 1.
                            ClickButton(GetDlgItem(shown, 534));
                            Press(shown, kRun);
                            return true;
                        },
                    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(noneEnabled);
    EXPECT_EQ(cycleCaption, "11ｻｲｸﾙ");
    EXPECT_EQ(dialog.Field(16).GetValue(FIELD_ATTR_VALUE), 11);
    EXPECT_EQ(daysRange, "(     11)");
    EXPECT_EQ(morning, 3);
    EXPECT_EQ(morningRange, "(1～   3)");
    EXPECT_EQ(g_weekMode, 3);
    EXPECT_EQ(g_periodsPerDay, 3);
    // The cycle length started at 5 in SetUp, so the 11 was stored by the run. The same number
    // goes into both globals, and the first week takes 6 of the days.
    EXPECT_EQ(g_daysPerCycle, 11);
    EXPECT_EQ(g_daysPerCycleSaved, 11);
    EXPECT_EQ(g_firstWeekDays, 6);
}

TEST_F(SchoolSetupDialog, ABoxDropsANumberPastItsMaximumAndTheYearTakesNoClicks) {
    master_ui::CSchoolInfoSetupDlg dialog;
    int teachers = -1;
    int editingAfterYearClick = 0;
    int year = 0;
    const INT_PTR result =
        Run(dialog, {
                        [&] {
                            Type(shown, dialog.Field(0), "40");
                            // Past the item's maximum, so this entry is dropped and the 40 typed
                            // before it stays.
                            Type(shown, dialog.Field(0), "1000");
                            teachers = dialog.Field(0).GetValue(FIELD_ATTR_VALUE);
                            Click(shown, dialog.Field(15).left + 3, dialog.Field(15).top + 3);
                            editingAfterYearClick = dialog.EditingItem();
                            // Twenty steps up from 2024 would give 2044. The expected 2036 means
                            // that the item stops after twelve and ignores the other eight.
                            for (int i = 0; i < 20; ++i) Spin(shown, kSpin + 15, true);
                            year = dialog.Field(15).GetValue(FIELD_ATTR_VALUE);
                            Press(shown, kQuit);
                            return true;
                        },
                    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(teachers, 40);
    // EditingItem gives -1 when no box is being edited, so the click on the year did not open the
    // edit.
    EXPECT_EQ(editingAfterYearClick, -1);
    EXPECT_EQ(year, 2036);
    // Quitting stores nothing.
    EXPECT_NE(g_maxTeachers, 40);
    EXPECT_EQ(g_schoolYear, 2024);
}

TEST_F(SchoolSetupDialog, QuittingAtStartUpAsksFirst) {
    master_ui::CSchoolInfoSetupDlg dialog;
    // Makes the quit button read 終 了 instead of 取り消し and puts a question before the dialog closes.
    // Without it, as in the test above, quitting closes at once.
    dialog.m_openedAtStartup = 1;
    std::vector<std::string> first;
    std::string quitCaption;
    bool stillOpen = false;
    const INT_PTR result =
        Run(dialog, {
                        [&] {
                            quitCaption = GetText(GetDlgItem(shown, kQuit));
                            Press(shown, kQuit);
                            return true;
                        },
                        Answer("時間割作成システム", IDNO, &first),
                        [&] {
                            stillOpen = IsWindow(shown) != FALSE && IsWindowVisible(shown) != FALSE;
                            // The No answered only the first press, so the dialog needs a second
                            // one before Yes can close it.
                            Press(shown, kQuit);
                            return true;
                        },
                        Answer("時間割作成システム", IDYES, nullptr),
                    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(quitCaption, "終 了(&X)");
    EXPECT_TRUE(Holds(first, "終了してよろしいですか。"));
    EXPECT_TRUE(stillOpen);
}

TEST_F(SchoolSetupDialog, APieceCountStepsNoLowerThanThePiecesAndRefusesFewer) {
    // With 998 pieces the dialog still opens at 1000. Two steps down reach 998 and the third
    // changes nothing. A typed 997 stays in the box until the run refuses it.
    g_pieceCount = 998;
    master_ui::CPieceCountDlg dialog;
    HWND pieces = nullptr;
    int first = 0;
    int stepped = 0;
    std::vector<std::string> refusal;
    std::string range;
    ModalScript script({
        [&] { return (pieces = FindDialog("コマ数変更")) != nullptr; },
        [&] {
            first = dialog.Field().GetValue(FIELD_ATTR_VALUE);
            range = dialog.RangeLabel().text;
            for (int i = 0; i < 3; ++i) Spin(pieces, 1008, false);
            stepped = dialog.Field().GetValue(FIELD_ATTR_VALUE);
            Type(pieces, dialog.Field(), "997");
            // This test does not go through Run, so it names the owner of the refusal box itself
            // before the Answer step looks for it.
            shown = pieces;
            Press(pieces, kRun);
            return true;
        },
        Answer("学校情報", IDOK, &refusal),
        [&] {
            // Type is not used here because it ends with a click elsewhere, and this entry has to
            // end with Enter. The key is posted, so its effect is checked in the next step.
            Click(pieces, dialog.Field().left + 3, dialog.Field().top + 3);
            SetText(GetDlgItem(pieces, kEdit), "1500");
            PostKey(GetDlgItem(pieces, kEdit), VK_RETURN);  // Enter only takes the number
            return true;
        },
        [&] {
            // The new count is already in its global before the run; the changed flag is what
            // tells that the run accepted it.
            EXPECT_EQ(g_newPieceCount, 1500);
            EXPECT_EQ(g_pieceCountChanged, 0);
            Press(pieces, kRun);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(first, 1000);
    EXPECT_EQ(range, "(1～?)");
    EXPECT_EQ(stepped, 998);
    EXPECT_TRUE(Holds(refusal, "コマ数の入力にエラーがありました。"));
    EXPECT_EQ(g_newPieceCount, 1500);
    EXPECT_EQ(g_pieceCountChanged, 1);
}

TEST_F(SchoolSetupDialog, ChangingThePieceCountRunsTheSetUp) {
    master_ui::CSchoolInfoSetupDlg dialog;
    g_maxGrades = 3;
    const INT_PTR result =
        Run(dialog, {
                        [&] {
                            Type(shown, dialog.Field(1), "4");
                            // The set-up's own run button is never pressed in this test. Accepting
                            // the piece count is enough to close the set-up with IDOK and to store
                            // the 4 typed here.
                            Press(shown, kPieces);
                            return true;
                        },
                        [&] {
                            HWND pieces = FindDialog("コマ数変更", shown);
                            if (pieces == nullptr) return false;
                            Spin(pieces, 1008, true);
                            PostMessageW(pieces, WM_COMMAND, MAKEWPARAM(kRun, BN_CLICKED),
                                         reinterpret_cast<LPARAM>(GetDlgItem(pieces, kRun)));
                            return true;
                        },
                    });
    EXPECT_EQ(result, IDOK);
    // The piece-count dialog opened at 1000, and one step up makes 1001.
    EXPECT_EQ(g_newPieceCount, 1001);
    EXPECT_EQ(g_pieceCountChanged, 1);
    EXPECT_EQ(g_maxGrades, 4);
    // Neither the old 3 nor the new 4, so the 4 below has to come from the file.
    g_maxGrades = 1;
    ASSERT_EQ(ReadBasicSettingsFile(g_baseDir, g_basicSettingsName), 0);
    EXPECT_EQ(g_maxGrades, 4);
}

TEST_F(SchoolSetupDialog, TheDataSetChoiceOpensItOnTheDataSetsOwnSettings) {
    master_ui::RegisterSchoolSetup();
    ASSERT_TRUE(static_cast<bool>(datasets::DataSetHooks().schoolInfo));
    // The file holds 3 from SetUp. Seeing 3 once the dialog is open shows that the hook reads the
    // file first and drops the 9.
    g_maxGrades = 9;  // what the file does not hold
    std::string grades;
    ModalScript script({
        [&] { return (shown = FindDialog("学校情報")) != nullptr; },
        [&] {
            grades = std::to_string(g_maxGrades);
            Press(shown, kQuit);
            return true;
        },
    });
    datasets::DataSetHooks().schoolInfo(nullptr);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(grades, "3");
    // The hooks are global, so the one used here is emptied before the next test.
    datasets::DataSetHooks().schoolInfo = nullptr;
}

TEST_F(SchoolSetupDialog, ANewDataSetsSettingsAreStoredByItsRunAndQuittingEndsTheStartUp) {
    master_ui::RegisterSchoolSetup();
    ASSERT_TRUE(static_cast<bool>(datasets::DataSetHooks().newSchoolInfo));
    // Unlike schoolInfo above, newSchoolInfo keeps the settings in memory: the run writes this 7
    // over the 6 in the file.
    g_periodsPerDay = 7;  // not yet in the file
    std::string quitCaption;
    ModalScript run({
        [&] { return (shown = FindDialog("学校情報")) != nullptr; },
        [&] {
            quitCaption = GetText(GetDlgItem(shown, kQuit));
            Press(shown, kRun);
            return true;
        },
    });
    // True when the dialog was run; the second opening below gives false after a confirmed quit.
    EXPECT_TRUE(datasets::DataSetHooks().newSchoolInfo(nullptr));
    EXPECT_TRUE(run.WaitUntilFinished());
    EXPECT_EQ(quitCaption, "終 了(&X)");
    g_periodsPerDay = 6;
    EXPECT_EQ(ReadBasicSettingsFile(g_baseDir, g_basicSettingsName), 0);
    EXPECT_EQ(g_periodsPerDay, 7);

    ModalScript quit({
        [&] { return (shown = FindDialog("学校情報")) != nullptr; },
        [&] {
            Press(shown, kQuit);
            return true;
        },
        Answer("時間割作成システム", IDYES, nullptr),
    });
    EXPECT_FALSE(datasets::DataSetHooks().newSchoolInfo(nullptr));
    EXPECT_TRUE(quit.WaitUntilFinished());
    datasets::DataSetHooks() = {};
}

}  // namespace
}  // namespace kvr::uitest
