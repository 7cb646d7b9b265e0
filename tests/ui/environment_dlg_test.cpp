// The environment dialog through the frame's menu command: what it shows,
// what it refuses, and the one line of the environment file each value
// changes.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>

#include "app/edition.h"
#include "app/environment_dlg.h"
#include "app_rules/environment_file.h"
#include "data/settings.h"
#include "data/students.h"
#include "frame_fixture.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Drives the environment dialog through the frame's menu command and checks the result in the
// global settings and in the environment file's bytes. The fixture writes this text to a file in a
// temporary settings folder and loads it, so a test starts from name length 8 and color mode 0.
// Each test sets up a ModalScript first and then sends the command, because the steps have to work
// on the dialog while it is open. Settings folder, values and edition are process-wide state,
// which the fixture puts back afterwards.
constexpr char kEnvironment[] =
    "[PATH]=C:\\KVR\\DATA\r\n"
    "[FONTNAME]=ＭＳ ゴシック\r\n"
    "[UPDATE]=TRUE\r\n"
    "[PFONT]=0\r\n"
    "[PSIZE]=3\r\n"
    "[PCOLOR]=0\r\n"
    "[SLEN]=8\r\n"
    "[SEX]=0\r\n"
    "[WIZARD]=1\r\n";

// Binary mode keeps each \r\n as it stands, so a changed line end shows up in the comparison. A
// file that can't be opened gives an empty string.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class EnvironmentDialog : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = std::wstring(temp) + L"kvr_env_" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder_.c_str(), nullptr);
        SetSettingsFolder(fw::ToSjis(folder_));
        // The path is asked for only after the settings folder has been switched to the temporary
        // one.
        envPath_ = SettingsPath("kvrdefs8.ENV");
        WriteEnvironment(kEnvironment);
        // Values are reset before the read, so nothing left by an earlier test can pass for a
        // value from the file.
        ApplyEnvironmentValues(EnvironmentValues{});
        ASSERT_EQ(ReadEnvironmentFile(envPath_), 1);
    }
    void TearDown() override {
        // The file goes first: RemoveDirectoryW removes only an empty folder.
        DeleteFileW(fw::ToWide(envPath_).c_str());
        RemoveDirectoryW(folder_.c_str());
        SetSettingsFolder("");
        ApplyEnvironmentValues(EnvironmentValues{});
        // The edition test ends its loop on junior high, which would otherwise carry over to later
        // tests.
        app::SetCurrentEdition(app::Edition::kHighSchool);
        FrameTest::TearDown();
    }
    void WriteEnvironment(const std::string& text) {
        // Text mode would turn each \r\n into \r\r\n. The stream closes on return, so the text is
        // on disk before a test reads it.
        std::ofstream out(envPath_, std::ios::binary | std::ios::trunc);
        out << text;
    }
    HWND Dialog() const { return FindDialog("環境設定", frame->hwnd()); }

    std::wstring folder_;
    std::string envPath_;
};

// Makes an action a step that is done after one run. A step that has to wait returns false
// instead, as the one looking for the dialog does.
ModalScript::Step Do(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}

TEST_F(EnvironmentDialog, ShowsTheValuesRefusesALengthOutOfRangeAndWritesOnlyTheChangedLines) {
    HWND dialog = nullptr;
    SeenBox range;
    std::string faces, shownLength;
    ModalScript script({
        [&] { return (dialog = Dialog()) != nullptr; },
        Do([&] {
            shownLength = GetText(FindControl(dialog, IDC_ENV_NAME_LENGTH));
            SetText(FindControl(dialog, IDC_ENV_NAME_LENGTH), "21");
            // Posted, not sent: 21 brings up a message box, and a sent message would hold this
            // step until that box closed, though the next step is the one that answers it.
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }),
        AnswerBox("時間割作成システム", IDOK, &range),
        Do([&] {
            SetText(FindControl(dialog, IDC_ENV_NAME_LENGTH), "12");
            SendMessageW(FindControl(dialog, IDC_ENV_COLOR_COLOR), BM_CLICK, 0, 0);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }),
    });
    Command(ID_VIEW_ENVIRONMENT);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(shownLength, "8");
    EXPECT_TRUE(range.found);
    EXPECT_EQ(range.text, "8 から 20 までの整数を入力してください。");
    EXPECT_EQ(g_nameDisplayLength, 12);
    EXPECT_EQ(g_printColorMode, 1);
    // The expected file is the starting text with two values replaced, so comparing it whole also
    // proves that the other lines, their order and their line ends are untouched. [SLEN] grows by
    // one character, from 8 to 12.
    std::string expected = kEnvironment;
    expected.replace(expected.find("[PCOLOR]=0"), 10, "[PCOLOR]=1");
    expected.replace(expected.find("[SLEN]=8"), 8, "[SLEN]=12");
    EXPECT_EQ(ReadFileBytes(envPath_), expected);
}

TEST_F(EnvironmentDialog, ReadOnlyModeChangesTheValuesButNoFile) {
    // The text now has two [UPDATE] lines, TRUE and then NO; the check of g_envUpdate below shows
    // that the later one counts.
    const std::string readOnly = std::string(kEnvironment) + "[UPDATE]=NO\r\n";
    WriteEnvironment(readOnly);
    ASSERT_EQ(ReadEnvironmentFile(envPath_), 1);
    ASSERT_EQ(g_envUpdate, kReadOnlyUpdate);
    HWND dialog = nullptr;
    ModalScript script({
        [&] { return (dialog = Dialog()) != nullptr; },
        Do([&] {
            SetText(FindControl(dialog, IDC_ENV_NAME_LENGTH), "15");
            SendMessageW(FindControl(dialog, IDC_ENV_SEX_FEMALE), BM_CLICK, 0, 0);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }),
    });
    Command(ID_VIEW_ENVIRONMENT);
    EXPECT_EQ(g_nameDisplayLength, 15);
    EXPECT_EQ(g_defaultStudentSex, 1);
    EXPECT_EQ(ReadFileBytes(envPath_), readOnly);
}

TEST_F(EnvironmentDialog, TheJuniorHighEditionHidesTheStudentsSex) {
    for (app::Edition edition : {app::Edition::kHighSchool, app::Edition::kJuniorHigh}) {
        app::SetCurrentEdition(edition);
        bool sexShown = true;
        int lengthAfterSpin = 0;
        HWND dialog = nullptr;
        ModalScript script({
            [&] { return (dialog = Dialog()) != nullptr; },
            Do([&] {
                sexShown = IsWindowVisible(FindControl(dialog, IDC_ENV_SEX_MALE)) != FALSE;
                // One step up of the spin.
                NMUPDOWN change{};
                change.hdr.hwndFrom = FindControl(dialog, IDC_ENV_NAME_LENGTH_SPIN);
                change.hdr.idFrom = IDC_ENV_NAME_LENGTH_SPIN;
                change.hdr.code = UDN_DELTAPOS;
                change.iDelta = 1;
                // Sent, so the dialog has handled the notification before the edit is read: 8 plus
                // a delta of 1 gives 9.
                SendMessageW(dialog, WM_NOTIFY, IDC_ENV_NAME_LENGTH_SPIN,
                             reinterpret_cast<LPARAM>(&change));
                lengthAfterSpin =
                    std::atoi(GetText(FindControl(dialog, IDC_ENV_NAME_LENGTH)).c_str());
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }),
        });
        Command(ID_VIEW_ENVIRONMENT);
        EXPECT_EQ(sexShown, edition == app::Edition::kHighSchool);
        EXPECT_EQ(lengthAfterSpin, 9);
        // The 9 was only in the edit. The setting is still 8, which is also what the second
        // edition's round starts from.
        EXPECT_EQ(g_nameDisplayLength, 8);  // cancelled
    }
}

}  // namespace
}  // namespace kvr::uitest
