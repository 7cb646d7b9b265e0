/*
 * Puts a real dialog on the screen for wrappers to attach to, and queues keyboard messages for its
 * controls, which take effect only once the test drains the queue.
 */
#include "controls_dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/sjis_text.h"
#include "ui_driver.h"

namespace kvr::uitest {

ControlsDialog::ControlsDialog() : fw::Dialog(IDD_CONTROLS) {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    // The common control classes must be registered before a dialog that contains such controls
    // can be created.
    InitCommonControlsEx(&classes);
    EXPECT_TRUE(CreateModeless(nullptr));
    SetWindowPos(hwnd(), HWND_TOP, 60, 60, 0, 0, SWP_NOSIZE);
    SetForegroundWindow(hwnd());
    DrainThroughFramework();
}

ControlsDialog::~ControlsDialog() {
    DestroyWindow();
}

void PostKeyPress(HWND window, UINT virtualKey) {
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageW(window, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(1 | (scan << 16)));
    // The two top bits mark a release of a key that was down.
    PostMessageW(window, WM_KEYUP, virtualKey, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
}

void PostTyping(HWND window, const char* sjis) {
    for (wchar_t c : fw::ToWide(sjis)) PostMessageW(window, WM_CHAR, c, 1);
}

}  // namespace kvr::uitest
