// The installer as a teacher runs it: from a copy of an edition's medium,
// through its pages by real window messages, then the program from its link
// and the uninstaller from the installation.
#include <gtest/gtest.h>
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "child_program.h"
#include "framework/shell_link.h"
#include "framework/sjis_text.h"
#include "framework/special_folders.h"
#include "mouse_drag.h"
#include "painted_text.h"
#include "setup/setup_texts.h"
#include "ui_driver.h"
#include "x_screen.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;
using setup::SetupEdition;

constexpr int kLongMs = kDefaultTimeoutMs;
constexpr char kTitle[] = "Kaveloシリーズ　セットアップ";

fs::path Wide(const std::string& sjis) {
    return fs::path(fw::ToWide(sjis));
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Which page or box is which: the pages have the heading 1005, message
// boxes do not.
bool IsPage(HWND dialog) {
    return GetDlgItem(dialog, 1005) != nullptr;
}
bool IsBox(HWND dialog) {
    return !IsPage(dialog);
}

HWND FindOf(DWORD process, std::string_view caption, bool page) {
    return FindDialogOf(process, caption, page ? &IsPage : &IsBox);
}

// Ended within the time, as every run of the installer ends: with 0.
bool Ended(ChildProgram& program) {
    return program.WaitForExit(kLongMs) == 0;
}

HWND WaitFor(const ChildProgram& program, std::string_view caption, bool page,
             HWND notThis = nullptr) {
    const ULONGLONG deadline = GetTickCount64() + kLongMs;
    for (;;) {
        HWND found = FindOf(program.id(), caption, page);
        if (found != nullptr && found != notThis) return found;
        if (GetTickCount64() >= deadline) return nullptr;
        PumpMessages(20);
    }
}

// A page with this template's marker control (the folder edit 1011, the
// licence edit 1012, the progress bar 1009, or the welcome's back button
// standing alone).
HWND WaitForPage(const ChildProgram& program, int marker, HWND previous = nullptr) {
    const ULONGLONG deadline = GetTickCount64() + kLongMs;
    for (;;) {
        HWND page = FindOf(program.id(), kTitle, true);
        if (page != nullptr && page != previous && GetDlgItem(page, marker) != nullptr) return page;
        if (GetTickCount64() >= deadline) return nullptr;
        PumpMessages(20);
    }
}

void Press(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The message box's text once it has set it.
std::string BoxText(HWND box) {
    for (int tries = 0; tries < 100; ++tries) {
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t className[16] = {};
            GetClassNameW(child, className, 16);
            if (lstrcmpiW(className, L"Static") == 0 && !GetText(child).empty())
                return GetText(child);
        }
        PumpMessages(50);
    }
    return {};
}

// Answers the box with this caption, giving its text.
std::string Answer(const ChildProgram& program, std::string_view caption, int button) {
    HWND box = WaitFor(program, caption, false);
    if (box == nullptr) return "(no box)";
    const std::string text = BoxText(box);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    WaitForClose(box);
    return text;
}

bool WaitForText(HWND control, std::string_view text) {
    const ULONGLONG deadline = GetTickCount64() + kLongMs;
    while (GetText(control) != text) {
        if (GetTickCount64() >= deadline) return false;
        PumpMessages(50);
    }
    return true;
}

bool GoneWithin(const fs::path& path, int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    std::error_code error;
    while (fs::exists(path, error)) {
        if (GetTickCount64() >= deadline) return false;
        PumpMessages(100);
    }
    return true;
}

bool IsDefaultFramed(HWND button) {
    return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// The copies the uninstaller leaves itself in the temporary folder to finish
// its work ("kvr-uninstall-<process>.exe").
std::vector<fs::path> UninstallerCopies() {
    std::vector<fs::path> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), error))
        if (entry.path().filename().wstring().rfind(L"kvr-uninstall-", 0) == 0)
            copies.push_back(entry.path());
    return copies;
}

bool NoUninstallerCopyWithin(int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!UninstallerCopies().empty()) {
        if (GetTickCount64() >= deadline) return false;
        PumpMessages(100);
    }
    return true;
}

std::vector<std::string> ListedNames(const fs::path& list) {
    std::vector<std::string> names;
    std::ifstream in(list, std::ios::binary);
    std::string line;
    bool inNames = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "[FILE_NAME]") {
            inNames = true;
        } else if (inNames && !line.empty()) {
            names.push_back(line.substr(0, line.find(',')));
        }
    }
    return names;
}

class SetupProgram : public ::testing::TestWithParam<SetupEdition> {
  protected:
    void SetUp() override {
        edition_ = setup::EditionName(GetParam());
        const char* name = GetParam() == SetupEdition::kJuniorHigh ? "junior-high" : "high-school";
        std::string source = std::string("Z:") + std::string(KVR_MEDIA_DIR) + "/" + name;
        for (char& c : source)
            if (c == '/') c = '\\';
        medium_ = fs::temp_directory_path() /
                  (std::string("kvr-medium-") + name + "-" + std::to_string(GetTickCount64()));
        fs::copy(source, medium_, fs::copy_options::recursive);
        folder_ = Wide("C:\\" + edition_);
        desktop_ = Wide(fw::SpecialFolderPath(fw::SpecialFolder::kDesktop));
        group_ = Wide(fw::SpecialFolderPath(fw::SpecialFolder::kCommonPrograms) + "\\" + edition_);
        CleanUp();
    }
    void TearDown() override {
        CleanUp();
        std::error_code error;
        fs::permissions(medium_ / L"files" / L"Kvrndata.msg", fs::perms::owner_write,
                        fs::perm_options::add, error);
        fs::remove_all(medium_, error);
    }
    void CleanUp() {
        std::error_code error;
        fs::remove_all(folder_, error);
        fs::remove_all(group_, error);
        fs::remove(desktop_ / Wide(edition_ + ".lnk"), error);
    }

    // From the welcome page to the copy page, with the folder offered.
    HWND ToCopyPage(const ChildProgram& setup) {
        HWND welcome = WaitForPage(setup, 3);
        if (welcome == nullptr) return nullptr;
        Press(welcome, IDOK);
        HWND licence = WaitForPage(setup, 1012, welcome);
        if (licence == nullptr) return nullptr;
        PostMessageW(GetDlgItem(licence, 1014), BM_CLICK, 0, 0);
        // Agreed, the page lets the teacher go on.
        if (!WaitUntil([&] { return IsWindowEnabled(GetDlgItem(licence, 1000)) != FALSE; })) {
            ADD_FAILURE() << "はい on the licence page was not enabled by agreeing";
            return nullptr;
        }
        Press(licence, 1000);
        HWND folder = WaitForPage(setup, 1011, licence);
        if (folder == nullptr) return nullptr;
        Press(folder, 1008);
        return WaitForPage(setup, 1009, folder);
    }
    // Installs through the pages and ends the installer.
    void Install() {
        ChildProgram setup(medium_ / L"setup.exe", medium_);
        ASSERT_TRUE(setup.started());
        HWND copy = ToCopyPage(setup);
        ASSERT_NE(copy, nullptr);
        Press(copy, 1000);
        EXPECT_EQ(Answer(setup, kTitle, IDYES), "C:\\" + edition_ + "にｲﾝｽﾄｰﾙしてよろしいですか。");
        ASSERT_TRUE(WaitForText(GetDlgItem(copy, 1006), "ｲﾝｽﾄｰﾙが完了しました。"));
        EXPECT_EQ(GetText(GetDlgItem(copy, IDCANCEL)), "終了");
        Press(copy, IDCANCEL);
        ASSERT_TRUE(Ended(setup));
    }
    // Uninstalls as the group's link starts the uninstaller.
    void Uninstall() {
        const auto link =
            fw::ReadShellLink(fw::ToSjis((group_ / Wide(edition_ + " ｱﾝｲﾝｽﾄｰﾙ.lnk")).wstring()));
        ASSERT_TRUE(link.has_value());
        ChildProgram remover(Wide(link->target), Wide(link->workingFolder));
        ASSERT_TRUE(remover.started());
        HWND welcome = WaitForPage(remover, 3);
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(GetText(GetDlgItem(welcome, 1006)),
                  edition_ +
                      " がｺﾝﾋﾟｭｰﾀに既にｲﾝｽﾄｰﾙされています。\n\nｺﾝﾋﾟｭｰﾀからｱﾝｲﾝｽﾄｰﾙする場合は、"
                      "[次へ]をｸﾘｯｸして、続行してください。");
        Press(welcome, IDOK);
        HWND copy = WaitForPage(remover, 1009, welcome);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(GetText(GetDlgItem(copy, 1000)), "ｱﾝｲﾝｽﾄｰﾙ開始(&N)");
        Press(copy, 1000);
        EXPECT_EQ(Answer(remover, kTitle, IDYES), "ｱﾝｲﾝｽﾄｰﾙしてよろしいですか。");
        ASSERT_TRUE(WaitForText(GetDlgItem(copy, 1006), "ｱﾝｲﾝｽﾄｰﾙが完了しました。"));
        Press(copy, IDCANCEL);
        ASSERT_TRUE(Ended(remover));
    }

    std::string edition_;
    fs::path medium_;
    fs::path folder_;
    fs::path desktop_;
    fs::path group_;
};

TEST_P(SetupProgram, InstallsStartsAndUninstallsWithoutATrace) {
    // A file read-only on the medium is installed writable.
    fs::permissions(medium_ / L"files" / L"Kvrndata.msg", fs::perms::owner_write,
                    fs::perm_options::remove);
    ChildProgram setup(medium_ / L"setup.exe", medium_);
    ASSERT_TRUE(setup.started());

    HWND welcome = WaitForPage(setup, 3);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(GetText(GetDlgItem(welcome, 1006)),
              "Kavelo中学校/Kavelo高等学校をｺﾝﾋﾟｭｰﾀにｲﾝｽﾄｰﾙします。\n[次へ]をｸﾘｯｸして、続行"
              "してください。");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(welcome, 3)));
    Press(welcome, IDOK);

    HWND licence = WaitForPage(setup, 1012, welcome);
    ASSERT_NE(licence, nullptr);
    HWND agreement = GetDlgItem(licence, 1012);
    EXPECT_FALSE(GetText(agreement).empty());
    // The agreement is read from its start, Page Down going on: nothing of
    // it is selected.
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(licence) == agreement; }))
        << "the focus on the agreement";
    const DWORD selection = static_cast<DWORD>(SendMessageW(agreement, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), HIWORD(selection));
    EXPECT_EQ(SendMessageW(agreement, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    HWND yes = GetDlgItem(licence, 1000);
    EXPECT_FALSE(IsWindowEnabled(yes));
    // Agreeing enables はい, disagreeing takes it back.
    const auto yesBecomes = [&](bool enabled) {
        return WaitUntil([&] { return (IsWindowEnabled(yes) != FALSE) == enabled; });
    };
    PostMessageW(GetDlgItem(licence, 1014), BM_CLICK, 0, 0);
    EXPECT_TRUE(yesBecomes(true)) << "はい enabled by agreeing";
    PostMessageW(GetDlgItem(licence, 1013), BM_CLICK, 0, 0);
    EXPECT_TRUE(yesBecomes(false)) << "はい disabled by disagreeing";
    PostMessageW(GetDlgItem(licence, 1014), BM_CLICK, 0, 0);
    ASSERT_TRUE(yesBecomes(true)) << "はい enabled by agreeing again";
    Press(licence, 1000);

    HWND folder = WaitForPage(setup, 1011, licence);
    ASSERT_NE(folder, nullptr);
    HWND edit = GetDlgItem(folder, 1011);
    EXPECT_EQ(GetText(edit), "C:\\" + edition_);
    // Typed folders go through the folder rule.
    for (const char* refused : {"C:\\windows\\x", "School", "D:\\", ""}) {
        SCOPED_TRACE(refused);
        SetText(edit, refused);
        Press(folder, 1008);
        EXPECT_EQ(Answer(setup, "ﾌｫﾙﾀﾞ選択", IDOK), "指定されたﾌｫﾙﾀﾞにはｲﾝｽﾄｰﾙできません。");
        EXPECT_TRUE(IsWindow(folder));
    }
    SetText(edit, "C:\\" + edition_ + "\\");
    Press(folder, 1008);

    HWND copy = WaitForPage(setup, 1009, folder);
    ASSERT_NE(copy, nullptr);
    // Enter starts the installation: the focus and the default frame are on
    // ｲﾝｽﾄｰﾙ開始, not on 戻る.
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(copy) == GetDlgItem(copy, 1000); }))
        << "the focus on ｲﾝｽﾄｰﾙ開始";
    EXPECT_TRUE(IsDefaultFramed(GetDlgItem(copy, 1000)));
    EXPECT_FALSE(IsDefaultFramed(GetDlgItem(copy, 3)));
    Press(copy, 1000);
    EXPECT_EQ(Answer(setup, kTitle, IDYES), "C:\\" + edition_ + "にｲﾝｽﾄｰﾙしてよろしいですか。");
    ASSERT_TRUE(WaitForText(GetDlgItem(copy, 1006), "ｲﾝｽﾄｰﾙが完了しました。"));
    Press(copy, IDCANCEL);
    ASSERT_TRUE(Ended(setup));

    const std::vector<std::string> names = ListedNames(medium_ / L"Copy.ini");
    ASSERT_GE(names.size(), 5u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadAll(folder_ / Wide(name)), ReadAll(medium_ / L"files" / Wide(name)));
        EXPECT_NE(GetFileAttributesW((folder_ / Wide(name)).c_str()) & FILE_ATTRIBUTE_READONLY,
                  static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    }
    EXPECT_EQ(ReadAll(folder_ / L"Copy.ini"), ReadAll(medium_ / L"Copy.ini"));
    const std::string number = GetParam() == SetupEdition::kJuniorHigh ? "3" : "2";
    EXPECT_EQ(ReadAll(folder_ / L"Kavelo.ini"), "[Kavelo]\r\nCompany=\r\nMode=0\r\nDir=C:\\" +
                                                    edition_ + "\r\nMade=1\r\nEdition=" + number +
                                                    "\r\n");

    // The links as the shell reads them.
    const std::string at = "C:\\" + edition_ + "\\";
    struct Expected {
        fs::path file;
        std::string target;
        std::string description;
    };
    for (const Expected& link : {
             Expected{desktop_ / Wide(edition_ + ".lnk"), at + "kvr2014.exe",
                      edition_ + "へのショートカット"},
             Expected{group_ / Wide(edition_ + ".lnk"), at + "kvr2014.exe",
                      edition_ + "へのショートカット"},
             Expected{group_ / Wide(edition_ + " ｱﾝｲﾝｽﾄｰﾙ.lnk"), at + "Uninstall.exe",
                      edition_ + " ｱﾝｲﾝｽﾄｰﾙへのショートカット"},
         }) {
        const auto read = fw::ReadShellLink(fw::ToSjis(link.file.wstring()));
        ASSERT_TRUE(read.has_value()) << fw::ToSjis(link.file.wstring());
        EXPECT_EQ(read->target, link.target);
        EXPECT_EQ(read->workingFolder, "C:\\" + edition_);
        EXPECT_EQ(read->description, link.description);
    }
    // The medium has neither the manual nor the file utility.
    EXPECT_FALSE(fs::exists(group_ / L"ﾌｧｲﾙﾕｰﾃｨﾘﾃｨ.lnk"));

    {
        // The program as the desktop link starts it: no data set yet, so it
        // asks for one; Esc ends it.
        const auto link =
            fw::ReadShellLink(fw::ToSjis((desktop_ / Wide(edition_ + ".lnk")).wstring()));
        ASSERT_TRUE(link.has_value());
        ChildProgram program(Wide(link->target), Wide(link->workingFolder));
        ASSERT_TRUE(program.started());
        EXPECT_NE(WaitForWindowStartingWith(edition_, kLongMs), nullptr);
        HWND choice = WaitForDialog("データ設定", nullptr, kLongMs);
        ASSERT_NE(choice, nullptr);
        PostMessageW(choice, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_TRUE(Ended(program));
    }

    Uninstall();
    EXPECT_TRUE(GoneWithin(folder_, kLongMs));
    EXPECT_TRUE(GoneWithin(desktop_ / Wide(edition_ + ".lnk"), kLongMs));
    EXPECT_TRUE(GoneWithin(group_, kLongMs));
    // The copy that removed the uninstaller has gone as well.
    EXPECT_TRUE(NoUninstallerCopyWithin(kLongMs));
}

// The installer and its links as scripts/run gives them to the user: in the
// program's locale, that of a Japanese Windows (ui_setup_link_tests runs it
// so). Its questions answer はい and いいえ, and the links, opened by the
// shell as a double click opens them, start the installed program.
// The question before the copy as the teacher sees it: the screen the X
// server lights shows the box as the installer paints it, its text and both
// buttons, and the system's mouse answers it.
TEST_P(SetupProgram, TheQuestionBeforeTheCopyShowsOnTheScreenAndTheMouseAnswersIt) {
    ChildProgram setup(medium_ / L"setup.exe", medium_);
    ASSERT_TRUE(setup.started());
    HWND copy = ToCopyPage(setup);
    ASSERT_NE(copy, nullptr);
    HWND start = GetDlgItem(copy, 1000);
    RECT client{};
    GetClientRect(start, &client);
    SystemMouseClick(start, POINT{client.right / 2, client.bottom / 2});

    HWND box = WaitFor(setup, kTitle, false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "C:\\" + edition_ + "にｲﾝｽﾄｰﾙしてよろしいですか。");
    HWND yes = GetDlgItem(box, IDYES);
    HWND no = GetDlgItem(box, IDNO);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    RECT boxRect{};
    GetWindowRect(box, &boxRect);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    for (HWND button : {yes, no}) {
        EXPECT_TRUE(IsWindowVisible(button) && IsWindowEnabled(button));
        RECT buttonRect{};
        GetWindowRect(button, &buttonRect);
        RECT inside{};
        IntersectRect(&inside, &buttonRect, &boxRect);
        EXPECT_TRUE(EqualRect(&inside, &buttonRect)) << "a button out of its box";
    }
    RECT onScreen{};
    IntersectRect(&onScreen, &boxRect, &screen);
    EXPECT_TRUE(EqualRect(&onScreen, &boxRect)) << "the box off the screen";

    // The question, in the font boxes write with: its start, which the box
    // keeps on its first line however it wraps the rest.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT boxFont = CreateFontIndirectW(&metrics.lfMessageFont);
    const auto showsQuestion = [&](const ScreenPicture& picture) {
        return ScreenAreaShowsText(picture, boxRect, "C:\\" + edition_, boxFont,
                                   GetSysColor(COLOR_BTNFACE));
    };
    // The buttons with their words on them, drawn, not flat.
    const auto buttonsDrawn = [&](const ScreenPicture& picture) {
        for (HWND button : {yes, no}) {
            RECT buttonRect{};
            GetWindowRect(button, &buttonRect);
            if (ColoursIn(picture, buttonRect) < 3) return false;
        }
        return true;
    };
    // Both pictures are looked at once the box shows whole on the screen
    // as Wine holds it painted.
    ScreenPicture painted;
    std::optional<ScreenPicture> shown;
    WaitUntil([&] {
        painted = ReadWineScreen();
        shown = ReadXScreen(KVR_SCREEN_READER);
        return shown.has_value() && shown->width == painted.width &&
               shown->height == painted.height && ColoursIn(painted, boxRect) >= 4 &&
               showsQuestion(*shown) && buttonsDrawn(*shown) &&
               DifferingPixels(painted, *shown, boxRect) == 0;
    });
    ASSERT_TRUE(shown.has_value()) << "the X screen could not be read";
    ASSERT_EQ(shown->width, painted.width);
    ASSERT_EQ(shown->height, painted.height);
    // Frame, face, the question's ink and the buttons' edges at least.
    EXPECT_GE(ColoursIn(painted, boxRect), 4);
    EXPECT_TRUE(showsQuestion(*shown));
    DeleteObject(boxFont);
    for (HWND button : {yes, no}) EXPECT_FALSE(GetText(button).empty());
    EXPECT_TRUE(buttonsDrawn(*shown));
    // What Wine holds of the box is what the X screen shows of it.
    const int differing = DifferingPixels(painted, *shown, boxRect);
    if (differing != 0) {
        SavePicture(painted, KvrBuildPath("tests/ui/setup-question-painted.png"));
        SavePicture(*shown, KvrBuildPath("tests/ui/setup-question-shown.png"));
    }
    EXPECT_EQ(differing, 0) << "of "
                            << (boxRect.right - boxRect.left) * (boxRect.bottom - boxRect.top)
                            << " pixels of the box, the screen shows otherwise";

    GetClientRect(no, &client);
    SystemMouseClick(no, POINT{client.right / 2, client.bottom / 2});
    EXPECT_TRUE(WaitForClose(box));
    // Answered No, the start button can be pressed again; the installer is
    // then given a moment in which nothing may be copied.
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(copy) && IsWindowEnabled(start); }))
        << "the page taking input again after いいえ";
    PumpMessages(300);
    EXPECT_FALSE(fs::exists(folder_));
    Press(copy, IDCANCEL);
    EXPECT_TRUE(Ended(setup));
}

TEST_P(SetupProgram, ThroughItsLinkTheInstalledProgramStarts) {
    if (GetACP() != 932) GTEST_SKIP() << "run by ui_setup_link_tests, in the program's locale";
    ChildProgram setup(medium_ / L"setup.exe", medium_);
    ASSERT_TRUE(setup.started());
    HWND copy = ToCopyPage(setup);
    ASSERT_NE(copy, nullptr);
    Press(copy, 1000);
    HWND question = WaitFor(setup, kTitle, false);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(GetText(GetDlgItem(question, IDYES)), "はい(&Y)");
    EXPECT_EQ(GetText(GetDlgItem(question, IDNO)), "いいえ(&N)");
    PostMessageW(question, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForText(GetDlgItem(copy, 1006), "ｲﾝｽﾄｰﾙが完了しました。"));
    Press(copy, IDCANCEL);
    ASSERT_TRUE(Ended(setup));

    for (const fs::path& link :
         {desktop_ / Wide(edition_ + ".lnk"), group_ / Wide(edition_ + ".lnk")}) {
        SCOPED_TRACE(fw::ToSjis(link.wstring()));
        const std::wstring file = link.wstring();
        const auto opened = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        ASSERT_GT(opened, 32);
        // No data set yet: the program asks for one, and Esc ends it.
        HWND choice = WaitForDialog("データ設定", nullptr, kLongMs);
        ASSERT_NE(choice, nullptr);
        DWORD process = 0;
        GetWindowThreadProcessId(choice, &process);
        HANDLE program = OpenProcess(SYNCHRONIZE, FALSE, process);
        ASSERT_NE(program, nullptr);
        PostMessageW(choice, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_EQ(WaitForSingleObject(program, kLongMs), WAIT_OBJECT_0);
        CloseHandle(program);
    }
}

TEST_P(SetupProgram, UninstallKeepsWhatItDidNotInstall) {
    fs::create_directories(folder_);
    std::ofstream(folder_ / L"notes.txt") << "the user's own";
    Install();
    fs::create_directories(folder_ / L"data");
    std::ofstream(folder_ / L"data" / L"KVRBAS00.DAT") << "a data set made later";
    Uninstall();
    // The uninstaller goes once it has ended; the folder was there before.
    EXPECT_TRUE(GoneWithin(folder_ / L"Uninstall.exe", kLongMs));
    EXPECT_TRUE(fs::exists(folder_ / L"notes.txt"));
    EXPECT_TRUE(fs::exists(folder_ / L"data" / L"KVRBAS00.DAT"));
    for (const std::string& name : ListedNames(medium_ / L"Copy.ini"))
        EXPECT_FALSE(fs::exists(folder_ / Wide(name))) << name;
    EXPECT_FALSE(fs::exists(folder_ / L"Kavelo.ini"));
    EXPECT_FALSE(fs::exists(group_));
}

TEST_P(SetupProgram, CancellingTheUninstallKeepsTheUninstaller) {
    Install();
    ChildProgram remover(folder_ / L"Uninstall.exe", fs::temp_directory_path());
    ASSERT_TRUE(remover.started());
    HWND welcome = WaitForPage(remover, 3);
    ASSERT_NE(welcome, nullptr);
    Press(welcome, IDOK);
    HWND copy = WaitForPage(remover, 1009, welcome);
    ASSERT_NE(copy, nullptr);
    Press(copy, IDCANCEL);
    ASSERT_TRUE(Ended(remover));
    // A copy of the uninstaller left to finish its work would have ended;
    // what it might still remove is given a moment to go.
    EXPECT_TRUE(NoUninstallerCopyWithin(kLongMs));
    PumpMessages(3000);
    EXPECT_TRUE(fs::exists(folder_ / L"Uninstall.exe"));
    EXPECT_TRUE(fs::exists(folder_ / L"kvr2014.exe"));
}

TEST_P(SetupProgram, AMissingMediumFileStopsTheInstallAndCancelWarns) {
    const std::vector<std::string> names = ListedNames(medium_ / L"Copy.ini");
    const std::size_t missing = names.size() / 2;
    fs::remove(medium_ / L"files" / Wide(names[missing]));
    ChildProgram setup(medium_ / L"setup.exe", medium_);
    ASSERT_TRUE(setup.started());
    HWND copy = ToCopyPage(setup);
    ASSERT_NE(copy, nullptr);
    Press(copy, 1000);
    Answer(setup, kTitle, IDYES);
    EXPECT_EQ(Answer(setup, kTitle, IDOK), "ｲﾝｽﾄｰﾙに失敗しました。");
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(fs::exists(folder_ / Wide(names[i])), i < missing) << names[i];
    EXPECT_FALSE(fs::exists(folder_ / L"Kavelo.ini"));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(copy, IDCANCEL)));
    Press(copy, IDCANCEL);
    EXPECT_EQ(Answer(setup, "ｾｯﾄｱｯﾌﾟの中止", IDOK),
              "ｾｯﾄｱｯﾌﾟは正常に完了していません。\n再度ｾｯﾄｱｯﾌﾟﾌﾟﾛｸﾞﾗﾑを実行してください。\n"
              "ｲﾝｽﾄｰﾙを終了します。");
    EXPECT_TRUE(Ended(setup));
}

TEST_P(SetupProgram, AListNamingAFileOutsideTheFolderCopiesNothing) {
    std::ofstream(medium_ / L"Copy.ini", std::ios::binary | std::ios::app) << "..\\evil.exe,1\r\n";
    ChildProgram setup(medium_ / L"setup.exe", medium_);
    ASSERT_TRUE(setup.started());
    HWND copy = ToCopyPage(setup);
    ASSERT_NE(copy, nullptr);
    Press(copy, 1000);
    Answer(setup, kTitle, IDYES);
    EXPECT_EQ(Answer(setup, kTitle, IDOK),
              "Copy.iniﾌｧｲﾙに正しくないﾌｧｲﾙ名があります。\n..\\evil.exe,1");
    EXPECT_FALSE(fs::exists(folder_));
    Press(copy, IDCANCEL);
    Answer(setup, "ｾｯﾄｱｯﾌﾟの中止", IDOK);
    EXPECT_TRUE(Ended(setup));
}

TEST_P(SetupProgram, WithoutItsSettingsFileItShowsNoPage) {
    fs::remove(medium_ / L"Kavelo.ini");
    ChildProgram setup(medium_ / L"setup.exe", medium_);
    ASSERT_TRUE(setup.started());
    EXPECT_EQ(Answer(setup, kTitle, IDOK), "Kavelo.iniﾌｧｲﾙが開けませんでした。");
    EXPECT_TRUE(Ended(setup));
    EXPECT_EQ(FindOf(setup.id(), kTitle, true), nullptr);
}

TEST(ShellLink, ALinkToAMissingTargetIsAFailureAndLeavesNoFile) {
    const fs::path folder = fs::temp_directory_path() / L"kvr-links";
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    const std::string at = fw::ToSjis(folder.wstring());
    EXPECT_FALSE(fw::SaveShellLink(at + "\\missing.lnk", {at + "\\nothing.exe", at, "x"}));
    EXPECT_FALSE(fs::exists(folder / L"missing.lnk"));

    std::ofstream(folder / L"中学校.txt") << "target";
    const std::string link = at + "\\ﾌｧｲﾙﾕｰﾃｨﾘﾃｨ.lnk";
    ASSERT_TRUE(fw::SaveShellLink(link, {at + "\\中学校.txt", at, "ﾌｧｲﾙへのショートカット"}));
    const auto read = fw::ReadShellLink(link);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->target, at + "\\中学校.txt");
    EXPECT_EQ(read->workingFolder, at);
    EXPECT_EQ(read->description, "ﾌｧｲﾙへのショートカット");
    fs::remove_all(folder, error);
}

INSTANTIATE_TEST_SUITE_P(Editions, SetupProgram,
                         ::testing::Values(SetupEdition::kHighSchool, SetupEdition::kJuniorHigh),
                         [](const auto& info) {
                             return info.param == SetupEdition::kJuniorHigh ? "JuniorHigh"
                                                                            : "HighSchool";
                         });

}  // namespace
}  // namespace kvr::uitest
