// The wizard under real windows: "続きから" goes to the step the user left
// it at, and that step opens its screen; ending the wizard keeps the step.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "app/wizard_dlg.h"
#include "app_rules/environment_file.h"
#include "data/data_model.h"
#include "frame_fixture.h"
#include "modal_script.h"
#include "navigation_driver.h"
#include "navigation_ids.h"
#include "sample_copy.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

class Wizard : public FrameTest {
  protected:
    void TearDown() override {
        app::DeleteWizard();
        g_wizardStep = -1;
        FrameTest::TearDown();
    }
};

TEST_F(Wizard, GoesOnFromTheStepItWasLeftAt) {
    g_wizardStep = 6;
    app::OpenWizard();
    app::CWizardDlg* wizard = app::WizardWindow();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->IsStartPage());
    HWND next = FindControl(wizard->hwnd(), IDC_WIZARD_NEXT);
    EXPECT_EQ(GetText(next), "続きから");

    ClickButton(next);
    DrainMessages();
    EXPECT_EQ(wizard->Step(), 6);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->ScreenType(), 208);

    // One step on, then the wizard is ended: the step it stood at is kept.
    ClickButton(next);
    DrainMessages();
    ASSERT_EQ(wizard->Step(), 7);
    {
        ModalScript script({AnswerBox("ウィザード", IDYES, nullptr)});
        SendMessageW(wizard->hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    EXPECT_EQ(g_wizardStep, 7);
    EXPECT_EQ(app::g_wizardShown, 0);

    app::OpenWizard();
    ClickButton(FindControl(app::WizardWindow()->hwnd(), IDC_WIZARD_NEXT));
    DrainMessages();
    EXPECT_EQ(app::WizardWindow()->Step(), 7);
}

// The wizard over a data set of the test's own: a switch of the tab saves
// the master data, and must not write into a folder an earlier test named.
class WizardOverADataSet : public Wizard {
  protected:
    void SetUp() override {
        Wizard::SetUp();
        folder_ = TestCopyFolder("wizard");
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
    }
    void TearDown() override {
        g_startupDone = 0;
        Wizard::TearDown();
        FreeDataModel();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
};

// With the Prinalto tab shown the wizard's steps open none of the
// construction tab's screens: the creation console of step 9 would hand its
// board on to the work copy there.
TEST_F(WizardOverADataSet, OnThePrinaltoTabTheStepsOpenNoScreen) {
    ClickNavTab(frame->NavigationPane(), 1);
    ASSERT_EQ(frame->NavigationPane().CurrentTab(), NavTab::kPrinalto);
    g_wizardStep = 9;
    app::OpenWizard();
    app::CWizardDlg* wizard = app::WizardWindow();
    ASSERT_NE(wizard, nullptr);
    ClickButton(FindControl(wizard->hwnd(), IDC_WIZARD_NEXT));
    DrainMessages();
    EXPECT_EQ(wizard->Step(), 9);
    EXPECT_TRUE(Screens().empty());
    ClickButton(FindControl(wizard->hwnd(), IDC_WIZARD_BACK));
    DrainMessages();
    EXPECT_EQ(wizard->Step(), 8);
    EXPECT_TRUE(Screens().empty());
}

}  // namespace
}  // namespace kvr::uitest
