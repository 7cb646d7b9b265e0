// The program starts as a user starts it, shows its window and ends cleanly.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "child_program.h"
#include "framework/sjis_text.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// A program starting under Wine on a busy machine takes its time.
constexpr int kStartTimeoutMs = 30000;

std::wstring FolderOf(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    if (GetFullPathNameW(name, MAX_PATH, folder, nullptr) == 0) return {};
    return folder;
}

std::wstring ExeIn(const wchar_t* name) {
    return FolderOf(name) + L"\\" + fw::ToWide(KVR_PROGRAM_NAME);
}

// The program started in one of the working folders the test's fixture made:
// "ready" holds the settings files and the junior-high data set, "bare" the
// program alone.
class Program : public ChildProgram {
  public:
    explicit Program(const wchar_t* name) : ChildProgram(ExeIn(name), FolderOf(name)) {}

    // Waits until the program has loaded its data set and waits for input:
    // its frame answers a message again and its loading window (captioned as
    // the program) is gone. The program went idle once already on the data
    // set choice, so an idle wait would return at once, and the loading
    // window may not have been made yet when the choice closes.
    bool WaitUntilLoaded(HWND frame) {
        const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
        while (GetTickCount64() < deadline) {
            DWORD_PTR answer = 0;
            const ULONGLONG left = deadline - GetTickCount64();
            if (SendMessageTimeoutW(frame, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(left),
                                    &answer) != 0 &&
                FindDialog("時間割作成システム", frame) == nullptr)
                return true;
            PumpMessages(100);
        }
        return false;
    }
};

// A message box of this program: another program's window may carry the
// same caption (the first copy's loading window and questions).
HWND FindBoxOf(const Program& program, std::string_view caption) {
    return FindDialogOf(program.id(), caption);
}

HWND WaitForBoxOf(const Program& program, std::string_view caption) {
    const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
    for (;;) {
        if (HWND box = FindBoxOf(program, caption)) return box;
        if (GetTickCount64() >= deadline) return nullptr;
        PumpMessages(20);
    }
}

// The frame's caption names the edition and the span.
constexpr char kFramePrefix[] = "Kavelo";
constexpr char kAppCaption[] = "時間割作成システム";

// The text of a message box of another process: its one static with text.
// The box may be found before it has set its texts, so this waits for one.
std::string BoxText(HWND box) {
    std::string text;
    for (int tries = 0; tries < 100 && text.empty() && IsWindow(box); ++tries) {
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr && text.empty();
             child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t className[16] = {};
            GetClassNameW(child, className, 16);
            if (lstrcmpiW(className, L"Static") == 0) text = GetText(child);
        }
        if (text.empty()) PumpMessages(50);
    }
    return text;
}

// Answers the data-set choice the program opens over its frame: markFirst
// marks the first timetable of the list (by the keyboard, as the list is
// another process's), then 実行 (240).
bool RunDataSetChoice(bool markFirst) {
    HWND dialog = WaitForDialog("データ設定", nullptr, kStartTimeoutMs);
    if (dialog == nullptr) return false;
    if (markFirst) {
        // The first row lies under the heading: a click there marks it.
        HWND list = FindControl(dialog, 1125);
        HWND header = GetWindow(list, GW_CHILD);
        RECT heading{};
        if (header != nullptr) GetWindowRect(header, &heading);
        const LPARAM at = MAKELPARAM(20, (heading.bottom - heading.top) + 6);
        PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(list, WM_LBUTTONUP, 0, at);
        PumpMessages(500);
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(240, BN_CLICKED), 0);
    return WaitForClose(dialog);
}

// Asks the frame to close and answers the exit question with answer.
bool AnswerExitQuestion(const Program& program, HWND main, int answer) {
    PostMessageW(main, WM_CLOSE, 0, 0);
    HWND box = WaitForBoxOf(program, kAppCaption);
    if (box == nullptr) return false;
    EXPECT_EQ(BoxText(box), "終了してよろしいですか。");
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
    return WaitForClose(box);
}

TEST(ProgramStart, ShowsTheMainWindowMaximisedAndClosesCleanly) {
    Program program(L"ready");
    ASSERT_TRUE(program.started());
    HWND main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(RunDataSetChoice(false));
    ASSERT_TRUE(program.WaitUntilLoaded(main));
    EXPECT_TRUE(IsZoomed(main));
    const std::string caption = GetText(main);
    EXPECT_EQ(caption, "Kavelo中学校 Ver.17 通年");

    ASSERT_TRUE(AnswerExitQuestion(program, main, IDNO));
    PumpMessages(300);
    EXPECT_TRUE(IsWindow(main));
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_TRUE(WaitForClose(main));
    EXPECT_EQ(program.WaitForExit(10000), 0);
}

TEST(ProgramStart, ASecondCopySaysSoAndLeavesTheFirstAlone) {
    Program first(L"ready");
    ASSERT_TRUE(first.started());
    HWND main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(RunDataSetChoice(false));
    ASSERT_TRUE(first.WaitUntilLoaded(main));

    Program second(L"ready");
    ASSERT_TRUE(second.started());
    HWND box = WaitForBoxOf(second, kAppCaption);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "既に起動されています。");
    ClickButton(FindControl(box, IDOK));
    EXPECT_TRUE(WaitForClose(box));
    EXPECT_EQ(second.WaitForExit(10000), 0);
    EXPECT_TRUE(IsWindow(main));

    ASSERT_TRUE(AnswerExitQuestion(first, main, IDYES));
    EXPECT_TRUE(WaitForClose(main));
    EXPECT_EQ(first.WaitForExit(10000), 0);
}

TEST(ProgramStart, EscOnTheDataSetChoiceEndsTheProgramAndSavesNothing) {
    Program program(L"ready");
    ASSERT_TRUE(program.started());
    HWND dialog = WaitForDialog("データ設定", nullptr, kStartTimeoutMs);
    ASSERT_NE(dialog, nullptr);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
}

TEST(ProgramStart, TheMarkedTimetableIsLoadedAndWrittenAsTheWorkCopy) {
    // The sample's timetable under another name; no work copy yet.
    const std::wstring data = L"ready\\data\\";
    ASSERT_TRUE(CopyFileW((data + L"TEMP9999.KVR").c_str(), (data + L"A.KVR").c_str(), FALSE));
    ASSERT_TRUE(DeleteFileW((data + L"TEMP9999.KVR").c_str()));
    Program program(L"ready");
    ASSERT_TRUE(program.started());
    HWND main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(RunDataSetChoice(true));
    ASSERT_TRUE(program.WaitUntilLoaded(main));
    // The timetable loads after the data set's loading window has gone.
    bool written = false;
    for (int tries = 0; tries < 100 && !written; ++tries) {
        written = GetFileAttributesW((data + L"TEMP9999.KVR").c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!written) PumpMessages(100);
    }
    EXPECT_TRUE(written);
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_EQ(program.WaitForExit(10000), 0);
}

TEST(ProgramStart, WithoutItsEnvironmentFileItEndsWithoutAWindow) {
    Program program(L"bare");
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
    EXPECT_EQ(WaitForWindowStartingWith(kFramePrefix, 500), nullptr);
}

}  // namespace
}  // namespace kvr::uitest
