/*
 * Keeps the current application object in a file-wide pointer, guards the single instance with a
 * named mutex and runs the message loop. Run makes an idle pass before it fetches each message,
 * and ends at WM_QUIT.
 */
#include "framework/application.h"

#include "framework/message_pump.h"

namespace kvr::fw {

namespace {
Application* g_current = nullptr;
}

Application::Application() : previous_(g_current) {
    g_current = this;
}

Application::~Application() {
    ReleaseSingleInstance();
    if (g_current == this) g_current = previous_;
}

Application* Application::Current() {
    return g_current;
}

bool Application::AcquireSingleInstance(const wchar_t* mutexName) {
    if (mutex_ != nullptr) return true;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName);
    if (mutex == nullptr) return false;
    // CreateMutexW hands out a valid handle even when the name exists, so only the last error
    // tells the two cases apart. It must be read before another call can change it.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    mutex_ = mutex;
    return true;
}

void Application::ReleaseSingleInstance() {
    if (mutex_ == nullptr) return;
    CloseHandle(mutex_);
    mutex_ = nullptr;
}

int Application::Run() {
    for (;;) {
        RunIdle();
        MSG message;
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        // Here GetMessageW failed and message holds nothing to handle.
        if (got == -1) return -1;
        HandleMessage(message);
    }
}

bool Application::PreTranslateMessage(MSG& message) {
    return PreTranslateThroughParents(message);
}

bool Application::OnIdle(long) {
    return false;
}

}  // namespace kvr::fw
