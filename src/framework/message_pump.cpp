/*
 * Takes messages from the thread's queue and offers each to pre-translation before
 * TranslateMessage and DispatchMessageW see it. Both pumps go through HandleMessage, and both post
 * WM_QUIT again so that nested loops end one after another. RunIdle only peeks, leaving a waiting
 * message for the next pump.
 */
#include "framework/message_pump.h"

#include "framework/application.h"
#include "framework/window.h"

namespace kvr::fw {

bool PreTranslateThroughParents(MSG& message) {
    for (HWND window = message.hwnd; window != nullptr;) {
        if (Window* object = Window::FromHandle(window)) {
            if (object->PreTranslateMessage(message)) return true;
        }
        // Stop at the top-level window: an owner is not a parent.
        if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0) break;
        window = GetParent(window);
    }
    return false;
}

bool PreTranslate(MSG& message) {
    if (Application* app = Application::Current()) return app->PreTranslateMessage(message);
    return PreTranslateThroughParents(message);
}

void HandleMessage(MSG& message) {
    if (PreTranslate(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool PumpOneMessage() {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW gives -1 on failure. No message can be relied on then, so the quit code is 0
    // instead of wParam.
    if (got == 0 || got == -1) {
        PostQuitMessage(got == 0 ? static_cast<int>(message.wParam) : 0);
        return false;
    }
    HandleMessage(message);
    return true;
}

bool PumpWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        HandleMessage(message);
    }
    return true;
}

void RunIdle() {
    Application* app = Application::Current();
    if (app == nullptr) return;
    MSG message;
    // The count starts at 0 for each idle run, and OnIdle ends the run by returning false.
    for (long count = 0; !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); ++count) {
        if (!app->OnIdle(count)) break;
    }
}

}  // namespace kvr::fw
