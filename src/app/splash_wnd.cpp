/*
 * Shows a picture in a popup window during start-up and takes it down again. ShowSplashScreen
 * creates the one instance and keeps it in g_splashWnd; OnCreate makes it topmost, centres it and
 * starts the timer. The timer and the first key or button press both end in HideSplashScreen. The
 * object deletes itself in OnFinalDestroy, so callers must not delete it or use a pointer to it
 * after that.
 */
#include "app/splash_wnd.h"

#include "app/edition.h"
#include "app/program_settings.h"
#include "framework/cursors.h"
#include "framework/dc_ops.h"
#include "framework/program_module.h"
#include "framework/resources.h"
#include "kvr2014_ids.h"

namespace kvr::app {

namespace {

constexpr wchar_t kClassName[] = L"KvrSplashWindow";
constexpr UINT_PTR kTimerId = 1;

bool g_splashEnabled = true;
CSplashWnd* g_splashWnd = nullptr;

// Presses count, releases and mouse moves do not. The NC messages cover presses on title bars and
// borders, WM_SYSKEYDOWN those with Alt.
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
    // Paints at once, since the message loop may not run for a while during start-up.
    splash->UpdateNow();
}

bool CSplashWnd::Create(HWND parent) {
    const HINSTANCE instance = fw::ProgramModule();
    // The bitmap is loaded first because its size becomes the window's size.
    bitmap_ = fw::LoadBitmapResource(instance,
                                     IsJuniorHighEdition() ? IDB_SPLASH_JUNIOR : IDB_SPLASH_HIGH);
    if (!bitmap_) return false;
    if (!RegisterClass(instance, kClassName, fw::SystemCursor(IDC_ARROW), nullptr)) return false;
    // Must be set before CreateEx: OnCreate runs inside that call and centres over the owner.
    owner_ = parent;
    const SIZE size = fw::BitmapSize(bitmap_.get());
    return CreateEx(0, kClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy, parent,
                    nullptr, instance);
}

bool CSplashWnd::OnCreate(const CREATESTRUCTW&) {
    SetPosition(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Centred over the owner, or the screen without one.
    const fw::WindowRef owner(owner_);
    const RECT area =
        owner.IsAlive() ? owner.BoundsOnScreen()
                        : RECT{0, 0, fw::SystemMetric(SM_CXSCREEN), fw::SystemMetric(SM_CYSCREEN)};
    const RECT self = BoundsOnScreen();
    // For an owner from 100 to 1100 and a splash 400 wide, x is 100 + (1000 - 400) / 2 = 400.
    const int x = area.left + ((area.right - area.left) - (self.right - self.left)) / 2;
    const int y = area.top + ((area.bottom - area.top) - (self.bottom - self.top)) / 2;
    SetPosition(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    StartTimer(kTimerId, kShowMs);
    return false;
}

bool CSplashWnd::OnPaint() {
    fw::PaintDC dc(hwnd());
    const fw::DcOps ops(dc.get());
    const SIZE size = fw::BitmapSize(bitmap_.get());
    {
        // The inner block ends the selection and then the memory context before the text is drawn.
        fw::MemoryDC memory(dc.get());
        fw::SelectGuard select(memory.get(), bitmap_.get());
        ops.CopyFrom(0, 0, size.cx, size.cy, memory.get(), 0, 0);
    }
    ops.SetTransparent();
    ops.TextAt(25, 270, "学校名 : " + g_companyName);
    return true;
}

bool CSplashWnd::OnTimer(UINT_PTR id) {
    if (id != kTimerId) return false;
    HideSplashScreen();
    return true;
}

void CSplashWnd::OnFinalDestroy() {
    // HideSplashScreen has cleared the pointer already; this covers a window destroyed in another
    // way, such as together with its owner.
    if (g_splashWnd == this) g_splashWnd = nullptr;
    delete this;
}

void CSplashWnd::HideSplashScreen() {
    CSplashWnd* splash = g_splashWnd;
    if (splash == nullptr) return;
    // Cleared before the window goes, so a nested call during destruction finds no splash and
    // returns.
    g_splashWnd = nullptr;
    // The owner is copied out now because the splash no longer exists after DestroyWindow.
    const fw::WindowRef owner(splash->owner_);
    splash->StopTimer(kTimerId);
    splash->DestroyWindow();  // deletes the object
    if (owner.IsAlive()) owner.UpdateNow();
}

int CSplashWnd::PreTranslateAppMessage(const MSG& message) {
    if (g_splashWnd == nullptr || !ClosesSplash(message.message)) return 1;
    HideSplashScreen();
    return 0;
}

}  // namespace kvr::app
