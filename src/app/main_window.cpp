/*
 * Creates a top-level window that paints its title in white over the application workspace colour.
 * Create registers the class and makes the window, during which OnCreate puts up the splash screen
 * and prepares the fonts, so both exist before the first paint. OnDestroy undoes that and ends the
 * message loop.
 */
#include "app/main_window.h"

#include "app/display_fonts.h"
#include "app/splash_wnd.h"
#include "app/window_layout.h"
#include "framework/sjis_text.h"
#include "framework/window_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

namespace {
constexpr wchar_t kClassName[] = L"Kvr2014MainWindow";
}

MainWindow::MainWindow(HINSTANCE instance) : instance_(instance) {}

bool MainWindow::Create(int showCommand) {
    if (!RegisterClass(instance_, kClassName, LoadCursorW(nullptr, IDC_ARROW),
                       reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1)))
        return false;
    // Must come before CreateEx, which uses it as the caption; OnPaint later draws the same text.
    title_ = fw::LoadStringSjis(instance_, IDS_APP_TITLE);
    if (!CreateEx(0, kClassName, title_, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance_))
        return false;
    // SW_SHOWDEFAULT becomes maximised; any other show command is passed on unchanged.
    ShowWindow(hwnd(), showCommand == SW_SHOWDEFAULT ? SW_SHOWMAXIMIZED : showCommand);
    UpdateWindow(hwnd());
    return true;
}

bool MainWindow::OnCreate(const CREATESTRUCTW&) {
    CSplashWnd::ShowSplashScreen(hwnd());
    InitDisplayFonts(hwnd());
    CenterWindowOnScreen(hwnd());
    LOGFONTW logFont{};
    titleFont_ =
        CreateHeightFont(hwnd(), logFont, fw::LoadStringSjis(instance_, IDS_FONT_GOTHIC), -32);
    return false;
}

bool MainWindow::OnPaint() {
    fw::PaintDC dc(hwnd());
    fw::SelectGuard select(dc.get(), titleFont_.get());
    RECT client;
    GetClientRect(hwnd(), &client);
    SetBkMode(dc.get(), TRANSPARENT);
    SetTextColor(dc.get(), RGB(255, 255, 255));
    const std::wstring text = fw::ToWide(title_);
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return true;
}

void MainWindow::OnDestroy() {
    CSplashWnd::HideSplashScreen();
    FreeDisplayFonts();
    PostQuitMessage(0);
}

}  // namespace kvr::app
