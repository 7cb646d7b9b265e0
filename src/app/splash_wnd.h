// The splash window: the edition's picture with the school's name while the
// main frame is built. It goes after its time or at the first key or click
// anywhere in the program, and that key or click still reaches its window.
#pragma once

#include <windows.h>

#include "framework/gdi.h"
#include "framework/window.h"

namespace kvr::app {

class CSplashWnd : public fw::Window {
  public:
    static constexpr UINT kShowMs = 4000;

    static void EnableSplash(bool enable);
    // Shows the one splash over parent when enabled and none shows yet.
    static void ShowSplashScreen(HWND parent);
    // 0 when message closed the splash (it is then dispatched as usual), 1 otherwise.
    static int PreTranslateAppMessage(const MSG& message);
    static void HideSplashScreen();
    // The splash showing now, or nullptr.
    static CSplashWnd* Current();

  protected:
    bool OnCreate(const CREATESTRUCTW&) override;
    bool OnPaint() override;
    bool OnTimer(UINT_PTR id) override;
    void OnFinalDestroy() override;

  private:
    CSplashWnd() = default;
    bool Create(HWND parent);

    fw::Bitmap bitmap_;
    HWND owner_ = nullptr;
};

}  // namespace kvr::app
