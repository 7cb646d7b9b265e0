#include "app/splash_wnd.h"

#include "app/edition.h"
#include "app/program_settings.h"
#include "framework/resources.h"
#include "framework/sjis_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

namespace {

constexpr wchar_t kClassName[] = L"KvrSplashWindow";
constexpr UINT_PTR kTimerId = 1;

bool g_splashEnabled = true;
CSplashWnd* g_splashWnd = nullptr;

bool ClosesSplash(UINT message) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

}  // namespace

void CSplashWnd::EnableSplash(bool enable) {
    g_splashEnabled = enable;
}

CSplashWnd* CSplashWnd::Current() {
    return g_splashWnd;
}

void CSplashWnd::ShowSplashScreen(HWND parent) {
    if (!g_splashEnabled || g_splashWnd != nullptr) return;
    auto* splash = new CSplashWnd;
    g_splashWnd = splash;
    if (!splash->Create(parent)) {
        g_splashWnd = nullptr;
        delete splash;
        return;
    }
    UpdateWindow(splash->hwnd());
}

bool CSplashWnd::Create(HWND parent) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    bitmap_ = fw::LoadBitmapResource(instance,
                                     IsJuniorHighEdition() ? IDB_SPLASH_JUNIOR : IDB_SPLASH_HIGH);
    if (!bitmap_) return false;
    if (!RegisterClass(instance, kClassName, LoadCursorW(nullptr, IDC_ARROW), nullptr))
        return false;
    owner_ = parent;
    const SIZE size = fw::BitmapSize(bitmap_.get());
    return CreateEx(0, kClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy, parent,
                    nullptr, instance);
}

bool CSplashWnd::OnCreate(const CREATESTRUCTW&) {
    SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Centred over the owner, or the screen without one.
    RECT area{};
    if (owner_ == nullptr || !GetWindowRect(owner_, &area))
        area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT self{};
    GetWindowRect(hwnd(), &self);
    const int x = area.left + ((area.right - area.left) - (self.right - self.left)) / 2;
    const int y = area.top + ((area.bottom - area.top) - (self.bottom - self.top)) / 2;
    SetWindowPos(hwnd(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetTimer(hwnd(), kTimerId, kShowMs, nullptr);
    return false;
}

bool CSplashWnd::OnPaint() {
    fw::PaintDC dc(hwnd());
    const SIZE size = fw::BitmapSize(bitmap_.get());
    {
        fw::MemoryDC memory(dc.get());
        fw::SelectGuard select(memory.get(), bitmap_.get());
        BitBlt(dc.get(), 0, 0, size.cx, size.cy, memory.get(), 0, 0, SRCCOPY);
    }
    SetBkMode(dc.get(), TRANSPARENT);
    const std::wstring text = fw::ToWide("学校名 : " + g_companyName);
    TextOutW(dc.get(), 25, 270, text.c_str(), static_cast<int>(text.size()));
    return true;
}

bool CSplashWnd::OnTimer(UINT_PTR id) {
    if (id != kTimerId) return false;
    HideSplashScreen();
    return true;
}

void CSplashWnd::OnFinalDestroy() {
    if (g_splashWnd == this) g_splashWnd = nullptr;
    delete this;
}

void CSplashWnd::HideSplashScreen() {
    CSplashWnd* splash = g_splashWnd;
    if (splash == nullptr) return;
    g_splashWnd = nullptr;
    HWND owner = splash->owner_;
    KillTimer(splash->hwnd(), kTimerId);
    splash->DestroyWindow();  // deletes the object
    if (owner != nullptr && IsWindow(owner)) UpdateWindow(owner);
}

int CSplashWnd::PreTranslateAppMessage(const MSG& message) {
    if (g_splashWnd == nullptr || !ClosesSplash(message.message)) return 1;
    HideSplashScreen();
    return 0;
}

}  // namespace kvr::app
