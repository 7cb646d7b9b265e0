// The splash window: the school's name from the settings file, gone after its
// time or at the first click, which still reaches the main window.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/kvr_app.h"
#include "app/program_settings.h"
#include "app/splash_wnd.h"
#include "framework/message_pump.h"
#include "framework/sjis_text.h"
#include "framework/window.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using app::CSplashWnd;

// Stands for the main window as the splash's owner and counts the left presses that reach it,
// which shows whether a click was swallowed.
class MainStandIn : public fw::Window {
  public:
    MainStandIn() {
        // A system colour given as a class brush must be its index plus 1, so that index 0 is not
        // taken for no brush.
        fw::Window::RegisterClass(GetModuleHandleW(nullptr), L"KvrTestMain",
                                  LoadCursorW(nullptr, IDC_ARROW),
                                  reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
        CreateEx(0, L"KvrTestMain", "時間割作成システム", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                 800, 600, nullptr, nullptr, GetModuleHandleW(nullptr));
    }
    int clicks = 0;

  protected:
    bool OnMouseButton(UINT message, int, int) override {
        if (message == WM_LBUTTONDOWN) ++clicks;
        return true;
    }
};

// The settings file as installation writes it: Shift-JIS bytes.
void WriteSettings(const std::wstring& path, const std::string& company) {
    const std::string bytes = "[Kavelo]\r\nCompany=" + company + "\r\nMode=1\r\n";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::wstring TempIni() {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"kvr_splash_test.ini";
}

TEST(ProgramSettings, SchoolNameIsReadAndBounded) {
    const std::wstring path = TempIni();
    // In Shift-JIS the second byte of both ソ and 表 is 0x5C, the backslash, so the name shows
    // whether the reader handles double-byte text unharmed.
    WriteSettings(path, "市立ソ表中学校");
    app::ReadProgramSettings(path);
    EXPECT_EQ(app::g_companyName, "市立ソ表中学校");
    EXPECT_EQ(app::g_detailMode, 1);

    std::string longName;
    for (int i = 0; i < 200; ++i) longName += "学";
    // The single-byte a shifts the double-byte characters to odd offsets. The 401 bytes are cut to
    // 255, which is 1 + 127 * 2 and so ends on a whole character.
    WriteSettings(path, "a" + longName);
    app::ReadProgramSettings(path);
    EXPECT_EQ(app::g_companyName.size(), 255u) << "cut at the field, never inside a character";
    EXPECT_EQ(app::g_companyName, ("a" + longName).substr(0, 255));

    DeleteFileW(path.c_str());
    // With the file gone both settings must go back to empty and 0, not keep the values read
    // before.
    app::ReadProgramSettings(path);
    EXPECT_EQ(app::g_companyName, "");
    EXPECT_EQ(app::g_detailMode, 0);
}

TEST(Splash, ShowsTheSchoolAndTheFirstClickClosesItAndStillArrives) {
    app::CKvrv8App application;
    app::g_companyName = "市立ソ表中学校";
    MainStandIn main;
    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplashScreen(main.hwnd());
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    HWND splash = CSplashWnd::Current()->hwnd();
    EXPECT_TRUE(IsWindowVisible(splash));
    EXPECT_EQ(GetWindow(splash, GW_OWNER), main.hwnd());
    EXPECT_NE(GetWindowLongPtrW(splash, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    // A second call while the splash is up must leave the existing window in place.
    CSplashWnd::ShowSplashScreen(main.hwnd());
    EXPECT_EQ(CSplashWnd::Current()->hwnd(), splash) << "one splash at a time";

    // Centred over its owner.
    RECT ownerRect{}, splashRect{};
    GetWindowRect(main.hwnd(), &ownerRect);
    GetWindowRect(splash, &splashRect);
    // Equal margins left and right mean it is centred horizontally.
    EXPECT_EQ(splashRect.left - ownerRect.left, ownerRect.right - splashRect.right);
    fw::PumpWaitingMessages();
    SaveWindowPng(splash, "splash.png");

    // The name is painted over the picture's light band at y = 270.
    int dark = 0;
    // Counts dark pixels in a patch of 175 by 15. A pixel is dark when its three channels add up
    // to less than 300 of 765, and more than 20 of them are taken as painted text.
    for (int x = 25; x < 200; ++x)
        for (int y = 270; y < 285; ++y) {
            const COLORREF c = ClientPixel(splash, x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) ++dark;
        }
    EXPECT_GT(dark, 20);

    // Posted so that it passes through the message pump, where the splash can see a click meant
    // for another window. A sent message would go straight to the window procedure.
    PostMessageW(main.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    fw::PumpWaitingMessages();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_FALSE(IsWindow(splash));
    EXPECT_EQ(main.clicks, 1);
}

TEST(Splash, GoesAfterItsTimeOnItsOwn) {
    app::CKvrv8App application;
    MainStandIn main;
    CSplashWnd::ShowSplashScreen(main.hwnd());
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    HWND splash = CSplashWnd::Current()->hwnd();
    // The splash can close only while messages are pumped. The deadline ends the loop if it never
    // does, and the checks below then fail.
    const ULONGLONG deadline = GetTickCount64() + kDefaultTimeoutMs;
    while (IsWindow(splash) && GetTickCount64() < deadline) {
        fw::PumpWaitingMessages();
        Sleep(20);
    }
    EXPECT_FALSE(IsWindow(splash));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(main.clicks, 0);
}

TEST(Splash, DisabledShowsNothing) {
    MainStandIn main;
    CSplashWnd::EnableSplash(false);
    CSplashWnd::ShowSplashScreen(main.hwnd());
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    // The switch is static and outlives the test, so it is put back for the tests that show a
    // splash.
    CSplashWnd::EnableSplash(true);
    MSG key{main.hwnd(), WM_KEYDOWN, VK_SPACE, 0, 0, {0, 0}};
    EXPECT_EQ(CSplashWnd::PreTranslateAppMessage(key), 1);
}

}  // namespace
}  // namespace kvr::uitest
