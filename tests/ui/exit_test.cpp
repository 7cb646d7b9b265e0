// Leaving the program with a data set loaded: the question, a No that keeps
// everything as it was, and a Yes that writes the edited kind and nothing
// else.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/wizard_dlg.h"
#include "app_rules/startup_loader.h"
#include "construction/board_state.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data/tables.h"
#include "frame_fixture.h"
#include "framework/sjis_text.h"
#include "framework/window_text.h"
#include "modal_script.h"
#include "sample_copy.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>()};
    }
    return files;
}

class ProgramExit : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        folder_ = fs::temp_directory_path() / ("kvr-exit-" + std::to_string(GetCurrentProcessId()));
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
    }
    void TearDown() override {
        // Whatever the test left, the frame closes without asking.
        g_startupDone = 0;
        FrameTest::TearDown();
        FreeDataModel();
        fs::remove_all(folder_);
    }

    fs::path folder_;
};

TEST_F(ProgramExit, NoKeepsTheProgramAndYesWritesOnlyTheEditedKind) {
    const auto before = Files(folder_);
    // Only the teachers were edited: the board is as the start left it, its
    // work copy written.
    g_teachersModified = 1;
    g_timetableModified = 0;

    SeenBox seen;
    {
        ModalScript script({AnswerBox("時間割作成システム", IDNO, &seen)});
        SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(seen.text, "終了してよろしいですか。");
    ASSERT_TRUE(frame->IsAlive());
    EXPECT_EQ(Files(folder_), before);

    {
        ModalScript script({AnswerBox("時間割作成システム", IDYES, &seen)});
        SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
    }
    EXPECT_FALSE(frame->IsAlive());
    const auto after = Files(folder_);
    // The teacher file goes through its backup; every other file is as it was.
    EXPECT_TRUE(after.contains("KVRTEAB0.BAK"));
    EXPECT_EQ(after.at("KVRTEAB0.DAT"), before.at("KVRTEAB0.DAT"));
    EXPECT_EQ(after.size(), before.size() + 1);
    for (const auto& [name, bytes] : before) EXPECT_EQ(after.at(name), bytes) << name;
}

// A question of the main frame asked while the wizard's own question waits
// for its answer: once it is answered the wizard's question is in front
// again, where the next key the teacher presses reaches it.
TEST_F(ProgramExit, TheWizardsQuestionComesBackToTheFrontAfterAnotherIsAnswered) {
    app::OpenWizard();
    ASSERT_NE(app::WizardWindow(), nullptr);
    const std::string wizardQuestion =
        "ウィザード機能を終了してよろしいですか。\nウイザード機能はメニューより選択できます。";
    HWND waiting = nullptr, activeAfter = nullptr;
    std::string asked;
    {
        ModalScript script({[&] {
                                waiting = FindBoxSaying(wizardQuestion);
                                if (waiting == nullptr) return false;
                                // The teacher turns to the main window and asks to leave.
                                SetForegroundWindow(frame->hwnd());
                                PostMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
                                return true;
                            },
                            [&] {
                                HWND exit = FindBoxSaying("終了してよろしいですか。");
                                if (exit == nullptr) return false;
                                asked = fw::GetWindowTextSjis(exit);
                                PostMessageW(exit, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
                                return true;
                            },
                            [&] {
                                if (FindBoxSaying("終了してよろしいですか。") != nullptr)
                                    return false;
                                activeAfter = GetActiveWindow();
                                // Behind another window the question would not see the key:
                                // it is answered No then, so that the test goes on to tell.
                                if (activeAfter == waiting)
                                    PostKey(GetFocus(), VK_RETURN);
                                else
                                    PostMessageW(waiting, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                                                 0);
                                return true;
                            }});
        SendMessageW(app::WizardWindow()->hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(asked, "時間割作成システム");
    EXPECT_EQ(activeAfter, waiting);
    EXPECT_EQ(app::g_wizardShown, 0) << "Enter answered the wizard's question";
    EXPECT_TRUE(frame->IsAlive());
    app::DeleteWizard();
}

}  // namespace
}  // namespace kvr::uitest
