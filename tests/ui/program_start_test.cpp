// The program starts as a user starts it, shows its window and ends cleanly.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "child_program.h"
#include "framework/sjis_text.h"
#include "mouse_drag.h"
#include "print_pdf.h"
#include "ui_driver.h"
#include "x_screen.h"

namespace kvr::uitest {
namespace {

// A program starting under Wine on a busy machine takes its time.
constexpr int kStartTimeoutMs = kDefaultTimeoutMs;
// How long a click is given to bring its window before the teacher clicks
// again.
constexpr ULONGLONG kClickAgainMs = 20000;

std::wstring FolderOf(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    if (GetFullPathNameW(name, MAX_PATH, folder, nullptr) == 0) return {};
    return folder;
}

std::wstring ExeIn(const wchar_t* name) {
    return FolderOf(name) + L"\\" + fw::ToWide(KVR_PROGRAM_NAME);
}

std::string BoxText(HWND box);

// The program started in one of the working folders the test's fixture made:
// "ready" holds the settings files and the junior-high data set, "bare" the
// program alone.
class Program : public ChildProgram {
  public:
    explicit Program(const wchar_t* name) : ChildProgram(ExeIn(name), FolderOf(name)) {}

    // Waits until the program has loaded its data set and waits for input:
    // its frame answers a message again, takes input (no window of the
    // start's work holds it disabled) and its loading window (captioned as
    // the program) is gone. The program went idle once already on the data
    // set choice, so an idle wait would return at once, and the loading
    // window may not have been made yet when the choice closes; on a busy
    // machine the frame answers while it is still disabled, and a click
    // then is lost.
    // A start that keeps the work copy under a name of its own (work no
    // named timetable holds) says so: the message is answered and its text
    // kept in told.
    bool WaitUntilLoaded(HWND frame, std::string* told = nullptr) {
        const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
        while (GetTickCount64() < deadline) {
            if (HWND box = FindDialog("時間割作成システム", frame)) {
                const std::string text = BoxText(box);
                if (text.find("「未保存作業") != std::string::npos) {
                    if (told != nullptr) *told = text;
                    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                    WaitForClose(box);
                }
            }
            DWORD_PTR answer = 0;
            const ULONGLONG left = deadline - GetTickCount64();
            if (SendMessageTimeoutW(frame, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(left),
                                    &answer) != 0 &&
                FindDialog("時間割作成システム", frame) == nullptr && IsWindowEnabled(frame))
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

// The focus is in the dialog: keys sent to the focus reach it.
bool FocusIn(HWND dialog) {
    HWND focus = FocusOf(dialog);
    return focus == dialog || (focus != nullptr && IsChild(dialog, focus));
}

// The program's frame takes input again: its thread answers, nothing of the
// program holds the frame disabled and no progress window shows. A thread
// that answers may still be in the middle of a step that lets messages
// through under its progress window, which shows then.
bool FrameTakesInput(const Program& program, HWND main) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, kStartTimeoutMs, &answer) != 0 &&
           IsWindowEnabled(main) && FindBoxOf(program, "しばらくお待ちください") == nullptr;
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

bool FileThereAt(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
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
        // The row the click selects takes the mark.
        if (!WaitUntil([&] {
                return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                    LVNI_SELECTED) == 0;
            })) {
            ADD_FAILURE() << "the click did not select the choice's first timetable";
            return false;
        }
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

// The program started with the data set of its folder chosen as it is
// offered, and loaded: its main window.
void StartWithTheDataSet(Program& program, HWND* main) {
    ASSERT_TRUE(program.started());
    *main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
    ASSERT_NE(*main, nullptr);
    ASSERT_TRUE(RunDataSetChoice(false));
    ASSERT_TRUE(program.WaitUntilLoaded(*main));
}

TEST(ProgramStart, ShowsTheMainWindowMaximisedAndClosesCleanly) {
    Program program(L"ready");
    HWND main = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithTheDataSet(program, &main));
    EXPECT_TRUE(IsZoomed(main));
    const std::string caption = GetText(main);
    EXPECT_EQ(caption, "Kavelo中学校 Ver.17 通年");

    ASSERT_TRUE(AnswerExitQuestion(program, main, IDNO));
    // Once the frame takes input again the answer has been dealt with; the
    // program is then given a moment in which it must not end.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(main) || FrameTakesInput(program, main); }))
        << "the frame taking input again after いいえ";
    PumpMessages(300);
    EXPECT_TRUE(IsWindow(main));
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_TRUE(WaitForClose(main));
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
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
    EXPECT_EQ(second.WaitForExit(kStartTimeoutMs), 0);
    EXPECT_TRUE(IsWindow(main));

    ASSERT_TRUE(AnswerExitQuestion(first, main, IDYES));
    EXPECT_TRUE(WaitForClose(main));
    EXPECT_EQ(first.WaitForExit(kStartTimeoutMs), 0);
}

TEST(ProgramStart, EscOnTheDataSetChoiceEndsTheProgramAndSavesNothing) {
    Program program(L"ready");
    ASSERT_TRUE(program.started());
    HWND dialog = WaitForDialog("データ設定", nullptr, kStartTimeoutMs);
    ASSERT_NE(dialog, nullptr);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
}

// A newcomer's first start of each bundled sample, its timetable marked in
// the data-set choice as the run script marks it: nothing is told of unsaved
// work, no 未保存作業 file is written, and leaving asks only its own question.
TEST(ProgramStart, AFreshSampleStartsWithNothingUnsaved) {
    for (const wchar_t* name : {L"fresh-jh", L"fresh-hs"}) {
        // The first start as a newcomer runs it, nothing marked; the second
        // with the sample's timetable marked, as the run script marks it.
        for (const bool markFirst : {false, true}) {
            SCOPED_TRACE(fw::ToSjis(name) + (markFirst ? " marked" : " unmarked"));
            Program program(name);
            ASSERT_TRUE(program.started());
            HWND main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
            ASSERT_NE(main, nullptr);
            ASSERT_TRUE(RunDataSetChoice(markFirst));
            std::string told;
            ASSERT_TRUE(program.WaitUntilLoaded(main, &told));
            EXPECT_EQ(told, "");
            const std::wstring kept =
                std::wstring(name) + L"\\data\\" + fw::ToWide("未保存作業01.KVR");
            EXPECT_FALSE(FileThereAt(kept));
            ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
            const int exitCode = program.WaitForExit(kStartTimeoutMs);
            if (HWND offer = FindBoxOf(program, kAppCaption); exitCode != 0 && offer != nullptr) {
                ADD_FAILURE() << BoxText(offer);
                PostMessageW(offer, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
                program.WaitForExit(kStartTimeoutMs);
            }
            EXPECT_EQ(exitCode, 0);
        }
    }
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
    const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
    while (!written && GetTickCount64() < deadline) {
        written = GetFileAttributesW((data + L"TEMP9999.KVR").c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!written) PumpMessages(100);
    }
    EXPECT_TRUE(written);
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
}

// The lines of a file of the program's folder, without their line ends; an
// empty list when it cannot be read.
std::vector<std::string> FileLines(const std::wstring& path) {
    std::vector<std::string> lines;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lines;
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool FileThere(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The basic settings' lines that the tests read: the days of a week (8), the
// periods per day (9), the cycle mode (20) and the Saturday flag (27), each a
// right-aligned number.
constexpr std::size_t kPeriodsLine = 9, kWeekModeLine = 20, kDaysLine = 8, kSaturdayLine = 27;

// Presses the data-set choice's button and waits for the dialog it opens.
HWND OpenFromChoice(HWND choice, int button, const char* caption) {
    PostMessageW(choice, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    return WaitForDialog(caption, nullptr, kStartTimeoutMs);
}

// A click on the upper arrow of a spin button of another process: false
// when the number it steps, painted on its row of the dialog, never changes.
bool SpinUp(HWND spin) {
    RECT row{}, dialog{};
    GetWindowRect(spin, &row);
    GetWindowRect(GetParent(spin), &dialog);
    // The row up to the spin, which itself shows its arrow pressed.
    row.right = row.left;
    row.left = dialog.left;
    const ScreenPicture before = ReadWineScreen(row);
    RECT area{};
    GetClientRect(spin, &area);
    const LPARAM at = MAKELPARAM(area.right / 2, area.bottom / 4);
    PostMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(spin, WM_LBUTTONUP, 0, at);
    return WaitUntil([&] { return ReadWineScreen(row).rgb != before.rgb; });
}

constexpr int kSetupRun = 240;
constexpr int kPeriodsSpin = 201 + 17;

// Runs the school information set-up from the data-set choice and presses
// 実行 there, after one step up of the periods when asked.
bool RunSchoolSetupFromChoice(HWND choice, bool morePeriods) {
    HWND setup = OpenFromChoice(choice, 1021, "学校情報");
    if (setup == nullptr) return false;
    if (morePeriods && !SpinUp(FindControl(setup, kPeriodsSpin))) {
        ADD_FAILURE() << "the periods shown did not change after a click on their spin";
        return false;
    }
    PostMessageW(setup, WM_COMMAND, MAKEWPARAM(kSetupRun, BN_CLICKED), 0);
    return WaitForClose(setup);
}

// Loads the data set the choice shows and ends the program.
void RunAndExit(Program& program, HWND choice) {
    HWND main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
    ASSERT_NE(main, nullptr);
    PostMessageW(choice, WM_COMMAND, MAKEWPARAM(240, BN_CLICKED), 0);
    // A folder without a data set keeps the choice open with its message.
    ASSERT_TRUE(WaitForClose(choice, kStartTimeoutMs)) << BoxText(FindBoxOf(program, "データ設定"));
    ASSERT_TRUE(program.WaitUntilLoaded(main));
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
}

// Starts the program, runs the school information set-up from the data-set
// choice, then loads the data set and ends the program.
void SetUpAtStartAndRun(const wchar_t* workFolder, bool morePeriods) {
    Program program(workFolder);
    ASSERT_TRUE(program.started());
    HWND choice = WaitForDialog("データ設定", nullptr, kStartTimeoutMs);
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(RunSchoolSetupFromChoice(choice, morePeriods));
    RunAndExit(program, choice);
}

TEST(ProgramStart, TheSchoolSetupFromTheChoiceShowsAndKeepsTheDataSetsSettings) {
    const std::wstring data = L"setup\\data\\";
    const std::vector<std::string> before = FileLines(data + L"KVRBAS00.DAT");
    ASSERT_GE(before.size(), kSaturdayLine);
    ASSERT_EQ(before[kPeriodsLine - 1], "   6");
    SetUpAtStartAndRun(L"setup", true);
    // Only the periods changed: every capacity and the week are the data
    // set's own, not the built-in defaults.
    std::vector<std::string> after = FileLines(data + L"KVRBAS00.DAT");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[kPeriodsLine - 1], "   7");
    after[kPeriodsLine - 1] = before[kPeriodsLine - 1];
    EXPECT_EQ(after, before);
    EXPECT_FALSE(FileThere(data + L".DAT"));

    // After a restart the dialog opens on the periods stored: 実行 without a
    // change keeps them.
    SetUpAtStartAndRun(L"setup", false);
    after = FileLines(data + L"KVRBAS00.DAT");
    ASSERT_GE(after.size(), kPeriodsLine);
    EXPECT_EQ(after[kPeriodsLine - 1], "   7");
}

// The program's main window, and the form of 新規データ opened from its
// data-set choice at the start.
void OpenNewDataForm(Program& program, HWND* main, HWND* made) {
    ASSERT_TRUE(program.started());
    *main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
    ASSERT_NE(*main, nullptr);
    HWND choice = WaitForDialog("データ設定", nullptr, kStartTimeoutMs);
    ASSERT_NE(choice, nullptr);
    *made = OpenFromChoice(choice, 103, "新規データ");
    ASSERT_NE(*made, nullptr);
}

// Makes a data set in a new folder of the shown one through 新規, the
// school information set-up in its start-up form and 実行 there, then ends
// the program.
void MakeNewDataSet(const wchar_t* workFolder, const char* name, int weekRadio) {
    Program program(workFolder);
    HWND main = nullptr, made = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenNewDataForm(program, &main, &made));
    SetText(FindControl(made, 1089), "新しい学校");
    SetText(FindControl(made, 1001), name);
    SendMessageW(FindControl(made, weekRadio), BM_CLICK, 0, 0);
    PostMessageW(made, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForClose(made));
    HWND setup = WaitForDialog("学校情報", nullptr, kStartTimeoutMs);
    ASSERT_NE(setup, nullptr);
    PostMessageW(setup, WM_COMMAND, MAKEWPARAM(kSetupRun, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForClose(setup));
    ASSERT_TRUE(program.WaitUntilLoaded(main));
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
}

TEST(ProgramStart, ANewDataSetOpensAgainAfterARestartWithTheWeekChosen) {
    const struct {
        const wchar_t* workFolder;
        const char* name;
        const wchar_t* wideName;
        int weekRadio;  // 1091 5 + 5, 1092 6 + 5, 1093 weekly
        const char* weekMode;
        const char* saturday;
        const char* days;
    } cases[] = {
        {L"new-ascii", "school", L"school", 1093, "   0", "   1", "   5"},
        {L"new-kanji", "新しい学校", L"新しい学校", 1091, "   1", "   0", "   5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeNewDataSet(c.workFolder, c.name, c.weekRadio);
        const std::wstring data = std::wstring(c.workFolder) + L"\\data\\";
        const std::wstring folder = data + c.wideName + L"\\";
        EXPECT_FALSE(FileThere(folder + L".DAT"));
        const std::vector<std::string> lines = FileLines(folder + L"KVRBAS00.DAT");
        ASSERT_GE(lines.size(), kSaturdayLine);
        EXPECT_EQ(lines[kWeekModeLine - 1], c.weekMode);
        EXPECT_EQ(lines[kSaturdayLine - 1], c.saturday);
        EXPECT_EQ(lines[kDaysLine - 1], c.days);

        // The choice now opens on the new data set, and 実行 opens it.
        Program program(c.workFolder);
        ASSERT_TRUE(program.started());
        HWND choice = WaitForDialog("データ設定", nullptr, kStartTimeoutMs);
        ASSERT_NE(choice, nullptr);
        RunAndExit(program, choice);
    }
}

// The visible windows of the process, top-level ones and the frame's own
// children, but for those given.
std::vector<HWND> ShownWindowsOf(DWORD process, HWND frame, const std::vector<HWND>& but) {
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{process, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.process && IsWindowVisible(window)) s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    for (HWND child = GetWindow(frame, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child)) search.found.push_back(child);
    std::erase_if(search.found, [&](HWND window) {
        return std::find(but.begin(), but.end(), window) != but.end();
    });
    return search.found;
}

TEST(ProgramStart, WhileTheDataSetChoiceIsOpenTheScreensAreaHoldsNothing) {
    Program program(L"ready");
    ASSERT_TRUE(program.started());
    HWND main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
    ASSERT_NE(main, nullptr);
    HWND choice = WaitForDialog("データ設定", nullptr, kStartTimeoutMs);
    ASSERT_NE(choice, nullptr);
    // The choice is up and takes the keys; what must not come beside it is
    // then given a moment to come.
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(choice); })) << "the focus in the data-set choice";
    PumpMessages(500);
    HWND client = FindWindowExW(main, nullptr, L"MDIClient", nullptr);
    ASSERT_NE(client, nullptr);
    RECT area{};
    GetWindowRect(client, &area);
    // No screen yet, and no bar, pane or window of the program over the
    // screens' area but the choice itself.
    EXPECT_EQ(GetWindow(client, GW_CHILD), nullptr);
    for (HWND window : ShownWindowsOf(program.id(), main, {main, choice, client})) {
        RECT at{}, common{};
        GetWindowRect(window, &at);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        EXPECT_FALSE(IntersectRect(&common, &at, &area))
            << fw::ToSjis(name) << " id " << GetDlgCtrlID(window) << " at " << at.left << ","
            << at.top << " " << at.right - at.left << "x" << at.bottom - at.top;
    }
    PostMessageW(choice, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
}

// A window of the program inside parent with this control id and class.
HWND FindChildOf(HWND parent, int id, const wchar_t* className) {
    struct Search {
        int id;
        const wchar_t* className;
        HWND found = nullptr;
    } search{id, className};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (GetDlgCtrlID(window) != s->id || lstrcmpiW(name, s->className) != 0) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What the screen shows at a point of another program's window.
COLORREF ShownPixel(HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// With only the whole year in the span list the span bar shows its one
// tab as soon as the data set is loaded, without waiting for another
// repaint: blue, framed white as the current span, 30 pixels wide; and a
// narrower bar keeps nothing of what it showed before beside the tab.
TEST(ProgramStart, TheSpanBarShowsTheWholeYearTabOnceLoadedAndAfterAResize) {
    Program program(L"ready");
    HWND main = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithTheDataSet(program, &main));
    HWND bar = FindChildOf(main, 267, L"KvrPaintedView");
    ASSERT_NE(bar, nullptr);
    // The first point of the bar's middle line not as the tab shows it, or
    // nothing.
    auto wrongInTab = [&]() -> std::string {
        RECT client{};
        GetClientRect(bar, &client);
        const int y = client.bottom / 2;
        const auto wrong = [&](int x, COLORREF expected, const std::string& what) {
            const COLORREF shown = ShownPixel(bar, x, y);
            return shown == expected ? std::string()
                                     : what + " shows " + std::to_string(GetRValue(shown)) + "," +
                                           std::to_string(GetGValue(shown)) + "," +
                                           std::to_string(GetBValue(shown));
        };
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        std::string found = wrong(5, RGB(0, 0, 0), "the frame's left edge");
        if (found.empty()) found = wrong(6, RGB(255, 255, 255), "the white frame");
        if (found.empty()) found = wrong(20, RGB(0, 0, 255), "the tab's colour");
        if (found.empty()) found = wrong(34, RGB(0, 0, 0), "the frame's right edge");
        for (int x = 36; found.empty() && x < client.right; x += 3)
            found = wrong(x, face, "beside the tab at " + std::to_string(x));
        return found;
    };
    // The bar paints once the data set is loaded and again after each change
    // of its size.
    auto expectWholeYearTab = [&](const char* when) {
        std::string wrong;
        WaitUntil([&] {
            wrong = wrongInTab();
            return wrong.empty();
        });
        EXPECT_EQ(wrong, "") << when;
    };
    expectWholeYearTab("at start-up");
    RECT bounds{};
    GetWindowRect(bar, &bounds);
    const int width = bounds.right - bounds.left;
    MapWindowPoints(HWND_DESKTOP, GetParent(bar), reinterpret_cast<POINT*>(&bounds), 2);
    for (int w : {width / 2, width}) {
        SetWindowPos(bar, nullptr, bounds.left, bounds.top, w, bounds.bottom - bounds.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        expectWholeYearTab(w == width ? "wider again" : "narrower");
    }
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
}

// A visible dialog of the program that accept takes, whatever its caption.
HWND WaitForDialogOf(const Program& program, bool (*accept)(HWND)) {
    const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
    for (;;) {
        HWND found = FindDialogOf(program.id(), "", accept);
        if (found != nullptr || GetTickCount64() >= deadline) return found;
        PumpMessages(50);
    }
}

// The program's 印刷 on its active screen: its question answered Yes and
// the print dialog's OK; the PDF that came of it.
std::string PrintActiveScreen(const Program& program, HWND main) {
    RemovePdfs();
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(57607, 0), 0);  // 印刷
    HWND question = WaitForDialogOf(
        program, [](HWND box) { return BoxText(box) == "印字してもよろしいですか。"; });
    if (question == nullptr) return {};
    PostMessageW(question, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    // The print dialog: the one with the printer's name box.
    HWND print = WaitForDialogOf(program, [](HWND dialog) {
        return GetDlgItem(dialog, 0x473) != nullptr && GetDlgItem(dialog, IDOK) != nullptr;
    });
    if (print == nullptr) return {};
    PostMessageW(print, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return WaitForPdf();
}

// Started as a user starts it, with 16 points as its print font in the
// environment ("printfont" holds [PSIZE]=6): a master list and the exam
// timetable print in that size, without 環境設定 opened first.
TEST(ProgramStart, ListsAndTheExamTimetablePrintInTheConfiguredPrintFont) {
    KVR_NEED_PDF_PRINTER();
    Program program(L"printfont");
    ASSERT_TRUE(program.started());
    HWND main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(RunDataSetChoice(false));
    ASSERT_TRUE(program.WaitUntilLoaded(main));
    const double expected = 2 * DoubleByteWidthPoints("ＭＳ ゴシック", 16);
    struct Screen {
        const char* name;
        int command;
    };
    for (const Screen screen : {Screen{"先生情報設定", 32777}, Screen{"試験時間割", 32807}}) {
        SCOPED_TRACE(screen.name);
        PostMessageW(main, WM_COMMAND, MAKEWPARAM(screen.command, 0), 0);
        ASSERT_TRUE(program.WaitUntilLoaded(main));
        const std::string pdf = PrintActiveScreen(program, main);
        ASSERT_FALSE(pdf.empty());
        // The page header's "日付": two double-byte characters.
        const std::vector<Word> words = PageWords(pdf, 1);
        const Word* date = FindWord(words, Utf8("日付"));
        ASSERT_NE(date, nullptr);
        EXPECT_NEAR(date->xMax - date->xMin, expected, 0.8);
        SettleQueue();
    }
    RemovePdfs();
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_TRUE(WaitForClose(main));
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
}

// The shown top-level windows of the process that stand above the window
// and overlap it, but for those it owns (its own questions and dialogs),
// each as its caption.
std::vector<std::string> WindowsOver(DWORD process, HWND window) {
    struct Search {
        DWORD process;
        HWND window;
        RECT area;
        bool reached = false;
        std::vector<std::string> over;
    } search{process, window, {}, false, {}};
    GetWindowRect(window, &search.area);
    // Top-level windows come in their order on the screen, the front one
    // first.
    EnumWindows(
        [](HWND shown, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (shown == s.window) {
                s.reached = true;
                return FALSE;
            }
            DWORD owner = 0;
            GetWindowThreadProcessId(shown, &owner);
            if (owner != s.process || !IsWindowVisible(shown) || IsIconic(shown)) return TRUE;
            for (HWND up = GetWindow(shown, GW_OWNER); up != nullptr; up = GetWindow(up, GW_OWNER))
                if (up == s.window) return TRUE;
            RECT at{}, common{};
            GetWindowRect(shown, &at);
            if (IntersectRect(&common, &at, &s.area)) s.over.push_back(GetText(shown));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.reached) search.over.push_back("(the window is not shown)");
    return search.over;
}

// A key pressed on the window that has the focus in window's thread.
void PressKeyOnFocus(HWND window, UINT key) {
    HWND focus = FocusOf(window);
    PressKey(focus != nullptr ? focus : window, key);
}

// Text typed into the window that has the focus.
void TypeOnFocus(HWND window, const std::wstring& text) {
    HWND focus = FocusOf(window);
    for (wchar_t c : text) PostMessageW(focus != nullptr ? focus : window, WM_CHAR, c, 1);
}

// The timetable save dialog's OK by Enter on its focus, and the question
// that follows answered はい by Enter again.
void SaveWithEnter(const Program& program, HWND dialog) {
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog); })) << "the focus in the save dialog";
    PressKeyOnFocus(dialog, VK_RETURN);
    HWND question = WaitForDialogOf(
        program, [](HWND box) { return BoxText(box) == "データの書込をしてもよろしいですか。"; });
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(question); })) << "the focus in the question";
    PressKeyOnFocus(question, VK_RETURN);
    EXPECT_TRUE(WaitForClose(question));
    EXPECT_TRUE(WaitForClose(dialog));
}

// The wizard walked from its first step to its last with its own buttons,
// clicked with the mouse where they stand on the screen: at every step it
// stays in front of the frame and the screens the step opens, and the save
// step opens the timetable save dialog, whose name is written.
TEST(ProgramStart, TheWizardStaysInFrontAtEveryStepAndItsSaveStepSaves) {
    const std::wstring saved = L"ready\\data\\WIZARD1.KVR";
    DeleteFileW(saved.c_str());
    Program program(L"ready");
    HWND main = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithTheDataSet(program, &main));
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(32910, 0), 0);  // 表示 > ｳｨｻﾞｰﾄﾞ機能
    HWND wizard = WaitForBoxOf(program, "ウィザード");
    ASSERT_NE(wizard, nullptr);
    HWND title = FindControl(wizard, 1120);
    ASSERT_TRUE(WaitUntil([&] {
        return GetText(title) == "ウィザード機能" && FrameTakesInput(program, main);
    })) << "the wizard's start page";
    HWND client = FindWindowExW(main, nullptr, L"MDIClient", nullptr);
    ASSERT_NE(client, nullptr);
    // A step is shown with its title, and every step but the save with its
    // screen, which the frame opens once the step has asked for it.
    const auto stepShown = [&](const char* stepTitle, bool opensScreen) {
        if (GetText(title) != stepTitle || !FrameTakesInput(program, main)) return false;
        for (HWND child = GetWindow(client, GW_CHILD); opensScreen && child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child)) return true;
        return !opensScreen;
    };
    const char* const titles[] = {
        "",
        "手順１　学校情報の設定",
        "手順２　科目名称の設定",
        "手順３　教科情報の設定",
        "手順４　学年情報の設定",
        "手順５　クラス情報の設定",
        "手順６　先生情報の設定",
        "手順７　普通科目情報の設定",
        "手順８　先生別コマの設定",
        "手順９　時間割の作成",
        "手順１０　時間割の保存",
        "手順１１　全先生時間割の表示",
    };
    bool dialogSeen = false;
    for (int step = 1; step <= 11; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // "最初から" on the start page, then "次へ".
        HWND button = FindControl(wizard, step == 1 ? 414 : 415);
        ASSERT_NE(button, nullptr);
        RECT face{};
        GetClientRect(button, &face);
        SystemMouseClick(button, {face.right / 2, face.bottom / 2});
        if (step == 10) {
            // The save dialog over the wizard: Tab from the list to the name,
            // the name typed, Enter, and Enter again on the question's Yes.
            HWND dialog = WaitForBoxOf(program, "時間割保存");
            ASSERT_NE(dialog, nullptr);
            dialogSeen = true;
            HWND name = FindControl(dialog, 1022);
            ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog); }))
                << "the focus in the save dialog";
            PressKeyOnFocus(dialog, VK_TAB);
            ASSERT_TRUE(WaitUntil([&] { return FocusOf(dialog) == name; }))
                << "Tab taking the focus to the name box";
            TypeOnFocus(dialog, L"WIZARD1");
            EXPECT_TRUE(WaitUntil([&] { return GetText(name) == "WIZARD1"; }))
                << "the name typed, where the box shows " << GetText(name);
            ASSERT_NO_FATAL_FAILURE(SaveWithEnter(program, dialog));
        }
        ASSERT_TRUE(WaitUntil([&] { return stepShown(titles[step], step != 10); }))
            << "the step's title and screen, where the title is " << GetText(title);
        EXPECT_TRUE(IsWindowVisible(wizard));
        EXPECT_TRUE(IsWindowEnabled(wizard));
        const std::vector<std::string> over = WindowsOver(program.id(), wizard);
        std::string names;
        for (const std::string& name : over) names += "[" + name + "] ";
        EXPECT_TRUE(over.empty()) << "over the wizard: " << names;
    }
    EXPECT_TRUE(dialogSeen);
    EXPECT_FALSE(IsWindowVisible(FindControl(wizard, 415))) << "the last step has no 次へ";
    EXPECT_TRUE(FileThere(saved));
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
    DeleteFileW(saved.c_str());
    DeleteFileW(L"ready\\data\\WIZARD1.KV2");
}

// The lines of a timetable file after its header, each with its state
// blanked: the state follows from the conditions, the cells are the work.
std::vector<std::string> TimetableCells(const std::wstring& path) {
    std::ifstream in{std::filesystem::path(path), std::ios::binary};
    std::vector<std::string> cells;
    std::string line;
    for (bool header = true; std::getline(in, line); header = false) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (header || line.empty()) continue;
        if (line.size() > 27) line.replace(24, 3, "   ");
        cells.push_back(line);
    }
    return cells;
}

// Two spans as the span list leaves them: the list names the sample's
// timetable for the whole year and SPRING for the first span, each span's
// folder has its own copy of the tables, and SPRING places what the sample
// places on the first three days.
void AddTwoSpans(const std::wstring& data) {
    namespace fs = std::filesystem;
    const fs::path root(data);
    std::ofstream(root / "kvrkik00.dat", std::ios::binary)
        << "01,0401,0331,SAMPLE\r\n02,0401,0930,SPRING\r\n03,1001,0331,\r\n";
    for (const char* span : {"04010930", "10010331"}) {
        fs::create_directories(root / span);
        for (const auto& entry : fs::directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".DAT")
                fs::copy_file(entry.path(), root / span / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
    }
    std::ifstream sample{root / "SAMPLE.KVR", std::ios::binary};
    std::ofstream spring{root / "04010930" / "SPRING.KVR", std::ios::binary};
    std::string line;
    for (bool header = true; std::getline(sample, line); header = false) {
        if (header || (line.size() > 19 && std::stoi(line.substr(16, 3)) <= 3))
            spring << line << "\n";
    }
}

// The span bar's tip, which shows a tab's dates while the mouse is over it,
// is on the screen.
bool TipShownOf(const Program& program) {
    struct Search {
        DWORD process;
        bool shown;
    } search{program.id(), false};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            s.shown = owner == s.process && IsWindowVisible(window) &&
                      lstrcmpW(name, L"KvrPopupTip") == 0;
            return !s.shown;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.shown;
}

// When the teacher last clicked the span bar.
ULONGLONG lastSpanBarClick = 0;

// The teacher points at a tab of the span bar of AddTwoSpans' list (0 the
// whole year's, then the two spans sharing the rest by days), its dates
// show, clicks it and answers はい to the question.
void ClickSpanTab(const Program& program, HWND bar, int tab) {
    RECT client{};
    GetClientRect(bar, &client);
    const int y = client.bottom / 2, rest = client.right - 40;
    const int tabs[] = {20, 35 + rest / 4, 35 + rest * 3 / 4};
    POINT over{tabs[tab], y};
    ClientToScreen(bar, &over);
    const auto asked = [](HWND shown) { return BoxText(shown) == "実施期間を変更しますか"; };
    // On a busy machine a click while the frame still gets over a box just
    // closed is lost: the teacher clicks again while no question came.
    HWND main = GetAncestor(bar, GA_ROOT), box = nullptr;
    const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
    while ((box = FindDialogOf(program.id(), "", asked)) == nullptr &&
           GetTickCount64() < deadline) {
        // Still busy (or already asking), it would lose the click.
        if (!FrameTakesInput(program, main)) {
            PumpMessages(50);
            continue;
        }
        SetForegroundWindow(main);
        SetCursorPos(over.x, over.y);
        // The tab's dates show as the mouse comes over it. A click the bar
        // lost leaves the mouse where it was, and the tip as it was.
        WaitUntil([&] { return TipShownOf(program); }, static_cast<int>(kClickAgainMs));
        // Two clicks on one spot within the double-click time are a double
        // click, which opens the span's dates: the teacher's clicks are
        // apart, however soon the program was ready again.
        const ULONGLONG apart = lastSpanBarClick + GetDoubleClickTime() * 2;
        if (GetTickCount64() < apart) PumpMessages(static_cast<int>(apart - GetTickCount64()));
        SystemMouseClick(bar, {tabs[tab], y});
        lastSpanBarClick = GetTickCount64();
        const ULONGLONG again = GetTickCount64() + kClickAgainMs;
        while (FindDialogOf(program.id(), "", asked) == nullptr && GetTickCount64() < again)
            PumpMessages(50);
    }
    ASSERT_NE(box, nullptr) << "no question came of the span bar's click";
    PressKeyOnFocus(box, VK_RETURN);  // はい
    ASSERT_TRUE(WaitForClose(box));
}

// The program started on a data set with AddTwoSpans' spans, its first
// timetable chosen and loaded, in front as the teacher works in it: its
// frame and its span bar.
void StartOnSpans(Program& program, HWND* main, HWND* bar) {
    ASSERT_TRUE(program.started());
    *main = WaitForWindowStartingWith(kFramePrefix, kStartTimeoutMs);
    ASSERT_NE(*main, nullptr);
    ASSERT_TRUE(RunDataSetChoice(true));
    ASSERT_TRUE(program.WaitUntilLoaded(*main));
    *bar = FindChildOf(*main, 267, L"KvrPaintedView");
    ASSERT_NE(*bar, nullptr);
    SetForegroundWindow(*main);
    ASSERT_TRUE(WaitUntil([&] {
        return GetForegroundWindow() == *main && FrameTakesInput(program, *main);
    })) << "the frame in front, taking input";
}

// A switch with the span bar to tab, which ends with the span named (title)
// at the end of the frame's caption.
void SwitchWithSpanBar(const Program& program, HWND main, HWND bar, int tab, const char* title) {
    ASSERT_NO_FATAL_FAILURE(ClickSpanTab(program, bar, tab));
    // Its progress windows answer the frame's messages before that.
    std::string caption;
    EXPECT_TRUE(WaitUntil([&] {
        caption = GetText(main);
        return std::string_view(caption).ends_with(title);
    })) << "the span's name at the end of the caption: "
        << caption;
    // The span's board is then read in, under progress windows that let
    // messages through: the teacher goes on once the frame has taken input
    // twice running.
    int quiet = 0;
    EXPECT_TRUE(WaitUntil([&] {
        quiet = FrameTakesInput(program, main) ? quiet + 1 : 0;
        return quiet >= 2;
    })) << "the frame taking input after the switch";
}

// Switched with the span bar from the whole year to a span, to the other
// span, back to the first and to the whole year, each span's work copy holds
// its own timetable, and 時間割保存 on the whole year, as it opens, writes
// the whole year's timetable again, not an empty one. Both editions.
TEST(ProgramStart, SpanBarSwitchesKeepEachSpansTimetableAndTheSaveWritesTheWholeYears) {
    for (const wchar_t* name : {L"spans-jh", L"spans-hs"}) {
        SCOPED_TRACE(fw::ToSjis(name));
        const std::wstring data = std::wstring(name) + L"\\data";
        ASSERT_NO_THROW(AddTwoSpans(data));
        const std::vector<std::string> wholeYear = TimetableCells(data + L"\\SAMPLE.KVR");
        const std::vector<std::string> spring = TimetableCells(data + L"\\04010930\\SPRING.KVR");
        ASSERT_FALSE(spring.empty());
        ASSERT_GT(wholeYear.size(), spring.size());
        Program program(name);
        HWND main = nullptr, bar = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartOnSpans(program, &main, &bar));
        const auto switchTo = [&](int tab, const char* title) {
            SwitchWithSpanBar(program, main, bar, tab, title);
        };
        ASSERT_NO_FATAL_FAILURE(switchTo(1, "(04/01-09/30)"));
        EXPECT_EQ(TimetableCells(data + L"\\TEMP9999.KVR"), wholeYear);
        ASSERT_NO_FATAL_FAILURE(switchTo(2, "(10/01-03/31)"));
        EXPECT_EQ(TimetableCells(data + L"\\04010930\\TEMP9999.KVR"), spring);
        ASSERT_NO_FATAL_FAILURE(switchTo(1, "(04/01-09/30)"));
        EXPECT_TRUE(FileThereAt(data + L"\\10010331\\TEMP9999.KVR"));
        EXPECT_TRUE(TimetableCells(data + L"\\10010331\\TEMP9999.KVR").empty());
        ASSERT_NO_FATAL_FAILURE(switchTo(0, " 通年"));
        EXPECT_EQ(TimetableCells(data + L"\\04010930\\TEMP9999.KVR"), spring);
        EXPECT_EQ(TimetableCells(data + L"\\TEMP9999.KVR"), wholeYear);

        PostMessageW(main, WM_COMMAND, MAKEWPARAM(32797, 0), 0);  // 時間割保存
        HWND dialog = WaitForBoxOf(program, "時間割保存");
        ASSERT_NE(dialog, nullptr);
        HWND nameBox = FindControl(dialog, 1022);
        EXPECT_TRUE(WaitUntil([&] { return GetText(nameBox) == "SAMPLE.KVR"; }))
            << "SAMPLE.KVR in the name box, which shows " << GetText(nameBox);
        // Written before the dialog closes.
        ASSERT_NO_FATAL_FAILURE(SaveWithEnter(program, dialog));
        EXPECT_EQ(TimetableCells(data + L"\\SAMPLE.KVR"), wholeYear);
        ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
        EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
    }
}

std::string FileBytes(const std::wstring& path) {
    std::ifstream in{std::filesystem::path(path), std::ios::binary};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The autumn's teacher file held by another program (opened with no
// sharing) while the teacher switches to the autumn with the span bar: the
// program says which file it could not open and that it did not switch,
// the whole year stays current and no file of the autumn changes; once the
// file is let go the switch goes. Both editions.
TEST(ProgramStart, ASwitchToASpanWhoseFileAnotherProgramHoldsIsToldAndStaysOnTheWholeYear) {
    for (const wchar_t* name : {L"held-jh", L"held-hs"}) {
        SCOPED_TRACE(fw::ToSjis(name));
        const std::wstring data = std::wstring(name) + L"\\data";
        ASSERT_NO_THROW(AddTwoSpans(data));
        const std::wstring teachers = data + L"\\10010331\\KVRTEAB0.DAT";
        const std::string before = FileBytes(teachers);
        ASSERT_FALSE(before.empty());
        Program program(name);
        HWND main = nullptr, bar = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartOnSpans(program, &main, &bar));

        HANDLE held = CreateFileW(teachers.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        ASSERT_NO_FATAL_FAILURE(ClickSpanTab(program, bar, 2));
        HWND told = WaitForDialogOf(program, [](HWND shown) {
            return BoxText(shown).find("KVRTEAB0.DAT") != std::string::npos;
        });
        ASSERT_NE(told, nullptr);
        const std::string text = BoxText(told);
        EXPECT_NE(text.find("実施期間 (10/01-03/31) の KVRTEAB0.DAT を読み込めませんでした。"
                            "ファイルを開けません。"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("実施期間は切り替えていません。"), std::string::npos) << text;
        PressKeyOnFocus(told, VK_RETURN);
        ASSERT_TRUE(WaitForClose(told));
        // The whole year is taken up again once the message is answered.
        EXPECT_TRUE(WaitUntil([&] {
            return FrameTakesInput(program, main) &&
                   std::string_view(GetText(main)).ends_with(" 通年");
        })) << "the whole year current again, where the caption is "
            << GetText(main);
        CloseHandle(held);
        EXPECT_EQ(FileBytes(teachers), before);

        // Let go, the file is read and the switch goes.
        ASSERT_NO_FATAL_FAILURE(SwitchWithSpanBar(program, main, bar, 2, "(10/01-03/31)"));
        ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
        EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
        EXPECT_EQ(FileBytes(teachers), before);
    }
}

// The colour of a list's text lines as the screen shows them.
enum class LineInk { kBlue, kBlack, kRed };

// The text lines in an area of the screen picture, top to bottom, each by
// the colour most of its ink has: a run of pixel rows holding blue, black or
// red, the list's rules (columns inked nearly all along, rows of one or two
// pixels) and its headings (on their own colour) left out. The current row
// is filled with its line's colour and its text is white.
std::vector<LineInk> ListLinesIn(const ScreenPicture& screen, const RECT& area) {
    auto inkOf = [](COLORREF c) {
        const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
        if (b >= 160 && r <= 90 && g <= 90) return 1;
        if (r <= 70 && g <= 70 && b <= 70) return 2;
        if (r >= 160 && g <= 90 && b <= 90) return 3;
        return 0;
    };
    auto isHeading = [](COLORREF c) {
        return std::abs(GetRValue(c) - 164) <= 24 && std::abs(GetGValue(c) - 200) <= 24 &&
               std::abs(GetBValue(c) - 240) <= 24;
    };
    const int height = area.bottom - area.top;
    std::vector<int> columns;
    for (int x = area.left; x < area.right; ++x) {
        int black = 0;
        for (int y = area.top; y < area.bottom; ++y) black += inkOf(screen.At(x, y)) == 2;
        if (black * 5 < height * 4) columns.push_back(x);
    }
    std::vector<LineInk> lines;
    std::array<int, 4> counts{};
    int rows = 0;
    auto endLine = [&] {
        // A rule across is a pixel or two high; a line of text is more.
        if (rows > 2) {
            const auto most = std::max_element(counts.begin() + 1, counts.end()) - counts.begin();
            lines.push_back(most == 1   ? LineInk::kBlue
                            : most == 2 ? LineInk::kBlack
                                        : LineInk::kRed);
        }
        counts = {};
        rows = 0;
    };
    for (int y = area.top; y < area.bottom; ++y) {
        std::array<int, 4> row{};
        bool heading = false;
        for (int x : columns) {
            ++row[inkOf(screen.At(x, y))];
            heading = heading || isHeading(screen.At(x, y));
        }
        if (heading || row[1] + row[2] + row[3] == 0) {
            endLine();
            continue;
        }
        for (int k = 1; k < 4; ++k) counts[k] += row[k];
        ++rows;
    }
    endLine();
    return lines;
}

// The list of the program's screen with this caption, on the screen: the
// client area of its MDI child up to its scroll bar.
RECT ListArea(HWND main, const char* caption) {
    HWND client = FindWindowExW(main, nullptr, L"MDIClient", nullptr);
    for (HWND child = GetWindow(client, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetText(child) != caption) continue;
        RECT area{};
        GetClientRect(child, &area);
        MapWindowPoints(child, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
        struct Bar {
            LONG left;
        } bar{area.right};
        EnumChildWindows(
            child,
            [](HWND window, LPARAM data) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                RECT at{};
                GetWindowRect(window, &at);
                auto* b = reinterpret_cast<Bar*>(data);
                if (lstrcmpiW(name, L"ScrollBar") == 0 && IsWindowVisible(window))
                    b->left = std::min(b->left, at.left);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&bar));
        area.right = bar.left;
        return area;
    }
    return {};
}

// A new teacher's first data set: 新規 from the data-set choice, 新規データ
// with its defaults (the junior-high standard data, 自動コマ作成, five-day
// weeks), a title and a folder typed, the class counts as offered, 学校情報
// as it opens, no span division. クラス別コマ設定 then shows every class's
// week full: each class line in the list's own blue, its pieces matching the
// cells it can take, none black (short) or red (over).
TEST(ProgramStart, ANewJuniorHighSchoolFromTheDefaultsHasEveryClasssWeekFull) {
    Program program(L"new-jh");
    HWND main = nullptr, made = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenNewDataForm(program, &main, &made));
    SetText(FindControl(made, 1089), "みどり中");
    SetText(FindControl(made, 1001), "みどり中");
    PostMessageW(made, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForClose(made));
    HWND classes = WaitForDialog("中学校ｸﾗｽ情報", nullptr, kStartTimeoutMs);
    ASSERT_NE(classes, nullptr);
    PostMessageW(classes, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForClose(classes));
    HWND setup = WaitForDialog("学校情報", nullptr, kStartTimeoutMs);
    ASSERT_NE(setup, nullptr);
    PostMessageW(setup, WM_COMMAND, MAKEWPARAM(kSetupRun, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForClose(setup));
    HWND division = WaitForBoxOf(program, "期間分割");
    ASSERT_NE(division, nullptr);
    EXPECT_EQ(BoxText(division), "期間分割を行いますか？");
    PostMessageW(division, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForClose(division));
    ASSERT_TRUE(program.WaitUntilLoaded(main));

    PostMessageW(main, WM_COMMAND, MAKEWPARAM(32783, 0), 0);  // クラス別コマ設定
    RECT list{};
    ASSERT_TRUE(WaitUntil([&] {
        list = ListArea(main, "クラス別コマ設定");
        return list.bottom > list.top && FrameTakesInput(program, main);
    })) << "クラス別コマ設定 did not open";
    constexpr int kClasses = 12;  // 4 + 4 + 4, as the class-count dialog offers
    // Read off the screen once it shows a line for every class.
    std::optional<ScreenPicture> screen;
    std::vector<LineInk> lines;
    WaitUntil([&] {
        screen = ReadXScreen(KVR_SCREEN_READER);
        lines = screen.has_value() ? ListLinesIn(*screen, list) : std::vector<LineInk>();
        return lines.size() == static_cast<std::size_t>(kClasses);
    });
    ASSERT_TRUE(screen.has_value());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kClasses));
    for (int n = 0; n < kClasses; ++n) {
        EXPECT_NE(lines[n], LineInk::kBlack) << "class line " << n + 1 << " is short of its week";
        EXPECT_NE(lines[n], LineInk::kRed) << "class line " << n + 1 << " is over its week";
    }
    ASSERT_TRUE(AnswerExitQuestion(program, main, IDYES));
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
}

TEST(ProgramStart, WithoutItsEnvironmentFileItEndsWithoutAWindow) {
    Program program(L"bare");
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.WaitForExit(kStartTimeoutMs), 0);
    EXPECT_EQ(WaitForWindowStartingWith(kFramePrefix, 500), nullptr);
}

}  // namespace
}  // namespace kvr::uitest
