// A save that cannot write its file says so in a message box, whether it runs
// after a screen closed or at exit, and the file on disk stays as it was.
// The core's messages and questions reach the user for the program's whole
// life, not only while data files load.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/win_host.h"
#include "app_rules/startup_loader.h"
#include "base/host.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "frame_fixture.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "sample_copy.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr char kFailed[] = "先生情報データはファイルに書き込めませんでした。";

// The names of the files that differ between two pictures of a folder.
std::string Changed(const std::map<std::string, std::string>& before,
                    const std::map<std::string, std::string>& after) {
    std::string names;
    for (const auto& [name, bytes] : after) {
        auto found = before.find(name);
        if (found == before.end() || found->second != bytes) names += name + " ";
    }
    for (const auto& [name, bytes] : before) {
        if (!after.contains(name)) names += "-" + name + " ";
    }
    return names;
}

// The picture of a folder after a failed save, less the teacher file's backup
// when it holds the data file's own bytes: the backup is made as a second
// name of the data file before the new one takes its place, so a save that
// fails later leaves it a copy of what is still there.
std::map<std::string, std::string> WithoutFreshBackup(
    std::map<std::string, std::string> files, const std::map<std::string, std::string>& before) {
    auto bak = files.find("KVRTEAB0.BAK");
    if (bak != files.end() && bak->second == files["KVRTEAB0.DAT"]) {
        auto old = before.find("KVRTEAB0.BAK");
        if (old == before.end())
            files.erase(bak);
        else
            bak->second = old->second;
    }
    return files;
}

std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>()};
    }
    return files;
}

// A teacher screen that stores an edit into the tables as it goes, as every
// screen does before the frame saves.
class EditingView : public app::CScreenView {
  public:
    explicit EditingView(int type) : app::CScreenView(IDD_EMPTY_SCREEN, type) {}

  protected:
    void OnDestroy() override {
        if (g_teacherCount > 0) g_teachers[0].dailyMax = 3;
        g_teachersModified = 1;
        app::CScreenView::OnDestroy();
    }
};

class SaveFailure : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        folder_ = fs::temp_directory_path() / ("kvr-fail-" + std::to_string(GetCurrentProcessId()));
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
        app->Opener().SetViewFactory(208,
                                     [](int type) { return std::make_unique<EditingView>(type); });
    }
    void TearDown() override {
        Unlock();
        g_startupDone = 0;
        FrameTest::TearDown();
        FreeDataModel();
        fs::remove_all(folder_);
    }

    // Another program holds the teacher file open and lets nobody move it:
    // the save can write its temporary file but not put it in place. (Taking
    // the folder's write permission away does not stop a test run as root.)
    void Lock() {
        locked_ = CreateFileW((folder_ / "KVRTEAB0.DAT").wstring().c_str(), GENERIC_READ, 0,
                              nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(locked_, INVALID_HANDLE_VALUE);
    }
    void Unlock() {
        if (locked_ != INVALID_HANDLE_VALUE) CloseHandle(locked_);
        locked_ = INVALID_HANDLE_VALUE;
    }

    fs::path folder_;
    HANDLE locked_ = INVALID_HANDLE_VALUE;
};

TEST_F(SaveFailure, TheProgramsHostIsInChargeWhileItsApplicationLives) {
    EXPECT_NE(dynamic_cast<app::WinHost*>(&CurrentHost()), nullptr);
    // A question of the core is a real question, not a silent No.
    SeenBox seen;
    bool yes = false;
    {
        ModalScript script({AnswerBox("質問", IDYES, &seen)});
        yes = CurrentHost().AskYesNo("続けますか。", "質問");
    }
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.text, "続けますか。");
    EXPECT_TRUE(yes);
}

TEST_F(SaveFailure, ClosingAScreenWhoseFileCannotBeWrittenSaysSoAndKeepsTheFile) {
    Command(32777);
    ASSERT_NE(Active(), nullptr);
    const auto before = Files(folder_);
    Lock();

    SeenBox seen;
    {
        ModalScript script({AnswerAnyBox(IDOK, &seen)});
        SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    }
    EXPECT_TRUE(Screens().empty());
    EXPECT_EQ(seen.text, kFailed);
    EXPECT_EQ(seen.caption, g_baseDir);
    Unlock();
    // Nothing written, nothing left behind.
    EXPECT_EQ(Changed(before, WithoutFreshBackup(Files(folder_), before)), "");
}

TEST_F(SaveFailure, TheSaveAtExitSaysSoToo) {
    const auto before = Files(folder_);
    Lock();
    g_teachersModified = 1;
    SeenBox question;
    SeenBox failure;
    {
        ModalScript script(
            {AnswerBox("時間割作成システム", IDYES, &question), AnswerAnyBox(IDOK, &failure)});
        SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(question.text, "終了してよろしいですか。");
    EXPECT_FALSE(frame->IsAlive());
    EXPECT_EQ(failure.text, kFailed);
    Unlock();
    EXPECT_EQ(Changed(before, WithoutFreshBackup(Files(folder_), before)), "");
}

}  // namespace
}  // namespace kvr::uitest
