// The application object: one per program, reached through Current(). It
// guards the single instance, runs the message loop and the idle pass.
#pragma once

#include <windows.h>

namespace kvr::fw {

class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    // Creates the named mutex; false when another process already holds it
    // (the handle is then closed again).
    bool AcquireSingleInstance(const wchar_t* mutexName);
    void ReleaseSingleInstance();

    // The message loop; returns WM_QUIT's exit code.
    int Run();

    // First look at every message any of our loops takes; true swallows it.
    // The default walks from the message's window up its parents.
    virtual bool PreTranslateMessage(MSG& message);
    // The idle pass (command updates); count is 0 on the first call after a
    // message. Return true to be called again while the queue stays empty.
    virtual bool OnIdle(long count);

  private:
    HANDLE mutex_ = nullptr;
    Application* previous_ = nullptr;
};

}  // namespace kvr::fw
