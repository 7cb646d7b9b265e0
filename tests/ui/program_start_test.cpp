// The program starts as a user starts it, shows its window and ends cleanly.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "framework/sjis_text.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

class Program {
  public:
    explicit Program(const wchar_t* exe) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        std::wstring commandLine = exe;
        started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &info_) != FALSE;
    }
    ~Program() {
        if (!started_) return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info_.hProcess, 99);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    bool started() const { return started_; }
    // The exit code, or -1 when the program has not ended within the time.
    int WaitForExit(int timeoutMs) {
        if (WaitForSingleObject(info_.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return static_cast<int>(code);
    }

  private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

// The frame's caption names the edition and the span.
constexpr char kFramePrefix[] = "Kavelo";

TEST(ProgramStart, ShowsTheMainWindowMaximisedAndClosesCleanly) {
    Program program(fw::ToWide(KVR_PROGRAM_PATH).c_str());
    ASSERT_TRUE(program.started());
    HWND main = WaitForWindowStartingWith(kFramePrefix, 30000);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(IsZoomed(main));
    const std::string caption = GetText(main);
    EXPECT_TRUE(caption == "Kavelo高等学校 Ver.10 通年" || caption == "Kavelo中学校 Ver.17 通年")
        << caption;

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitForClose(main));
    EXPECT_EQ(program.WaitForExit(10000), 0);
}

TEST(ProgramStart, ASecondCopySaysSoAndLeavesTheFirstAlone) {
    Program first(fw::ToWide(KVR_PROGRAM_PATH).c_str());
    ASSERT_TRUE(first.started());
    HWND main = WaitForWindowStartingWith(kFramePrefix, 30000);
    ASSERT_NE(main, nullptr);

    Program second(fw::ToWide(KVR_PROGRAM_PATH).c_str());
    ASSERT_TRUE(second.started());
    HWND box = WaitForDialog("時間割作成システム", nullptr, 30000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetText(FindControl(box, 0xFFFF)), "既に起動されています。");
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(second.WaitForExit(10000), 0);
    EXPECT_TRUE(IsWindow(main));

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitForClose(main));
    EXPECT_EQ(first.WaitForExit(10000), 0);
}

}  // namespace
}  // namespace kvr::uitest
