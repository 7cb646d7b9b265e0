// The main frame: caption, menus and toolbars that follow the commands'
// handlers, and commands from keys, toolbar buttons and dialog bars reaching
// the active screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "app/program_settings.h"
#include "app_rules/environment_file.h"
#include "app_rules/program_settings_file.h"
#include "frame_fixture.h"
#include "framework/message_line.h"
#include "framework/message_pump.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using MainFrame = FrameTest;

// Not an id of the program's own resources: RoutedToTheView lists it among the commands its
// recording view handles and gives it to a button made at run time. A click is recorded as 4242,
// another notification as -4242.
constexpr int kBarButtonId = 4242;

// The state a popup of the menu bar shows once it opened.
struct MenuItemState {
    bool grayed;
    bool checked;
};
// The popup is never shown. Sending WM_INITMENUPOPUP makes the frame bring the items up to date as
// it does before a real opening, so the state has to be read after that call. popup is the
// zero-based place in the menu bar. GetMenuState answers -1 for an id the popup lacks, which reads
// as grayed and checked both, so a false grayed also proves that the item exists.
MenuItemState OpenMenuState(HWND frame, int popup, int id) {
    HMENU menu = GetSubMenu(GetMenu(frame), popup);
    SendMessageW(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(popup, 0));
    const UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    return {(state & MF_GRAYED) != 0, (state & MF_CHECKED) != 0};
}

// Asks the frame for a tip the way a tooltip control does, with the command as idFrom. info starts
// zeroed, so lpszText stays null when no handler fills it and the result is an empty string.
std::string TooltipOf(HWND frame, int command) {
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = nullptr;
    info.hdr.idFrom = command;
    info.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(frame, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return info.lpszText != nullptr ? fw::ToSjis(info.lpszText) : std::string();
}

TEST_F(MainFrame, OpensMaximisedWithTheEditionAndSpanInItsCaption) {
    EXPECT_TRUE(IsZoomed(frame->hwnd()));
    EXPECT_EQ(GetText(frame->hwnd()), app::FrameCaption());
    EXPECT_EQ(app::FrameCaption().find("Kavelo"), 0u);
    EXPECT_NE(app::FrameCaption().find(" 通年"), std::string::npos);
}

TEST_F(MainFrame, TheMessageLineInTheBarsShowsWhatAScreenLeavesThere) {
    fw::DialogBar* bar = frame->DialogBarById(IDD_BAR_MESSAGE);
    ASSERT_NE(bar, nullptr);
    HWND line = bar->ItemHandle(IDC_MESSAGE_LINE);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(IsWindowVisible(line));
    // The text ends in blanks inside the brackets and one after them; the whole string is
    // compared, so trimming anywhere on the way would fail.
    fw::ShowMessageLine("複写先を指定してください.[国語    ] ");
    EXPECT_EQ(GetText(line), "複写先を指定してください.[国語    ] ");
    fw::ShowMessageLine("");
    EXPECT_EQ(GetText(line), "");
}

TEST_F(MainFrame, ToolbarButtonsHaveTheirTipsAndFollowTheirHandlers) {
    struct Case {
        int command;
        const char* tip;
    };
    for (const Case& c :
         {Case{ID_VIEW_ENVIRONMENT, "環境設定"},
          Case{ID_VIEW_NAVIGATION_BAR, "メニュバーの表示/非表示"},
          Case{ID_SHOW_WIZARD, "ウィザード表示"}, Case{ID_CLOSE_SCREEN, "画面を閉じる"}}) {
        EXPECT_TRUE(frame->MainToolBar()->HasCommand(c.command));
        EXPECT_EQ(TooltipOf(frame->hwnd(), c.command), c.tip);
    }
    // Button states are read only after an idle pass, here and after each command below.
    Idle();
    fw::ToolBar* bar = frame->MainToolBar();
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    EXPECT_TRUE(bar->IsButtonEnabled(ID_VIEW_ENVIRONMENT));
    // The wizard can be shown while it is not; no screen is there to close.
    EXPECT_TRUE(bar->IsButtonEnabled(ID_SHOW_WIZARD));
    EXPECT_FALSE(bar->IsButtonEnabled(ID_CLOSE_SCREEN));
    EXPECT_TRUE(bar->IsButtonChecked(ID_VIEW_NAVIGATION_BAR));

    Command(ID_VIEW_NAVIGATION_BAR);
    Idle();
    EXPECT_FALSE(bar->IsButtonChecked(ID_VIEW_NAVIGATION_BAR));

    Command(32777);  // a screen: now its view takes the close button
    Idle();
    EXPECT_TRUE(bar->IsButtonEnabled(ID_CLOSE_SCREEN));
}

TEST_F(MainFrame, MenuItemsWithoutHandlersAreGrayedAndChecksFollowTheirSettings) {
    EXPECT_FALSE(OpenMenuState(frame->hwnd(), 1, ID_VIEW_ENVIRONMENT).grayed);
    // The printer set-up has its handler in the application.
    EXPECT_FALSE(OpenMenuState(frame->hwnd(), 0, ID_FILE_PRINT_SETUP).grayed);
    EXPECT_FALSE(OpenMenuState(frame->hwnd(), 1, ID_VIEW_WIZARD).checked);
    EXPECT_FALSE(OpenMenuState(frame->hwnd(), 2, ID_APP_VERSION_INFO).grayed);
    // The setting is changed directly, not by its command, to show that the check is worked out
    // from it each time the popup opens.
    app::g_detailMode = 1;
    EXPECT_TRUE(OpenMenuState(frame->hwnd(), 1, ID_VIEW_DETAIL_MODE).checked);
    app::g_detailMode = 0;
    EXPECT_FALSE(OpenMenuState(frame->hwnd(), 1, ID_VIEW_DETAIL_MODE).checked);
}

TEST_F(MainFrame, DetailModeIsStoredForTheNextStartOrLeftAsItWas) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps the folders of test processes running at once apart.
    const std::wstring folder =
        std::wstring(temp) + L"kvr_mode_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    SetSettingsFolder(fw::ToSjis(folder));
    app::g_detailMode = 0;
    {
        SeenBox seen;
        // The script must stand before the command is sent: the message box is modal, and Command
        // does not return until the box has been answered.
        ModalScript script({AnswerBox("モード変更", IDOK, &seen)});
        Command(ID_VIEW_DETAIL_MODE);
        EXPECT_EQ(seen.text, "この設定は次回の起動から有効です。");
    }
    EXPECT_EQ(app::g_detailMode, 1);
    std::string mode;
    EXPECT_EQ(ReadIniKey("Mode", mode), 0);
    EXPECT_EQ(mode, "1");
    EXPECT_TRUE(OpenMenuState(frame->hwnd(), 1, ID_VIEW_DETAIL_MODE).checked);
    // RemoveDirectoryW takes only an empty folder, so the settings file goes first.
    DeleteFileW((folder + L"\\Kavelo.ini").c_str());
    RemoveDirectoryW(folder.c_str());

    // Without a settings folder nothing is stored, and the user hears so.
    SetSettingsFolder("");
    {
        SeenBox seen;
        ModalScript script({AnswerBox("モード変更", IDOK, &seen)});
        Command(ID_VIEW_DETAIL_MODE);
        EXPECT_EQ(seen.text, "設定ファイル Kavelo.ini に書き込めませんでした。");
    }
    // The first half left the mode at 1, so a toggle kept despite the failed write would show 0
    // here.
    EXPECT_EQ(app::g_detailMode, 1);
    // The mode is a global that outlives the fixture, so it is put back for the tests that follow.
    app::g_detailMode = 0;
}

class RoutedToTheView : public MainFrame {
  protected:
    void OpenRecordingScreen(int type, int command) {
        // The factory has to be in place before the command below creates the view. The view
        // writes to the fixture's own list through the pointer, and handles just the three ids
        // given.
        app->Opener().SetViewFactory(type, [this](int t) {
            return std::make_unique<RecordingView>(
                t, &seen, std::vector<int>{ID_EDIT_COPY, ID_NEXT_PANE, kBarButtonId});
        });
        Command(command);
        ASSERT_NE(Active(), nullptr);
        ASSERT_EQ(Active()->ScreenType(), type);
    }
    // What reached the view, in order of arrival and never cleared within a test, so later
    // expectations include the earlier entries.
    std::vector<int> seen;
};

TEST_F(RoutedToTheView, AcceleratorsReachTheActiveView) {
    OpenRecordingScreen(401, 32785);
    // F6 is the next-pane key: through the message loop's pre-translation.
    HWND view = Active()->View()->hwnd();
    SetFocus(view);
    // Posted rather than sent: a sent message goes straight to the window procedure and would pass
    // by the loop where accelerators are translated.
    PostMessageW(view, WM_KEYDOWN, VK_F6, 0);
    fw::PumpWaitingMessages();
    EXPECT_EQ(seen, std::vector<int>{ID_NEXT_PANE});
    // A command the view does not handle is disabled, one it handles enabled.
    EXPECT_TRUE(frame->UpdateState(ID_EDIT_COPY).enabled);
    EXPECT_FALSE(frame->UpdateState(ID_EDIT_PASTE).enabled);
}

TEST_F(RoutedToTheView, ADialogBarControlsCommandReachesTheActiveView) {
    OpenRecordingScreen(501, 32790);
    fw::DialogBar* bar = frame->DialogBarById(IDD_BAR_DISPLAY);
    ASSERT_NE(bar, nullptr);
    HWND button =
        CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 20, 20,
                        bar->hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBarButtonId)),
                        GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    SendMessageW(bar->hwnd(), WM_COMMAND, MAKEWPARAM(kBarButtonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    EXPECT_EQ(seen, std::vector<int>{kBarButtonId});
    // A button does not itself send CBN_SELCHANGE; the code stands for a notification other than a
    // click, to show that the bar passes the code on with the id. The entries are then 4242 and
    // -4242.
    SendMessageW(bar->hwnd(), WM_COMMAND, MAKEWPARAM(kBarButtonId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(button));
    EXPECT_EQ(seen, (std::vector<int>{kBarButtonId, -kBarButtonId}));
    // Its push button follows the route as well.
    Idle();
    EXPECT_TRUE(IsWindowEnabled(button));
}

TEST_F(RoutedToTheView, TheCloseButtonClosesTheActiveScreen) {
    OpenRecordingScreen(208, 32777);
    // The handle is taken first, since Active() no longer gives this screen once it has closed.
    HWND screen = Active()->hwnd();
    // The toolbar's handle in lParam makes this the message a pressed button sends, where a menu
    // choice would carry zero.
    SendMessageW(frame->hwnd(), WM_COMMAND, MAKEWPARAM(ID_CLOSE_SCREEN, BN_CLICKED),
                 reinterpret_cast<LPARAM>(frame->MainToolBar()->hwnd()));
    EXPECT_TRUE(WaitForClose(screen));
    EXPECT_TRUE(Screens().empty());
}

}  // namespace
}  // namespace kvr::uitest
