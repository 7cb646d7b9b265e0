// A job that runs inside a message loop of its own (a print job asking its
// abort procedure): the thread's other windows are disabled, their input is
// dropped, and their closes and commands wait until the job ends, while the
// job's own dialog keeps working.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace kvr::fw {

class JobMessageGate {
  public:
    // Disables every enabled window of the thread but open and its children.
    void Block(HWND open);
    // Enables them again and posts what was held, in the order it came.
    void Unblock();
    bool IsBlocking() const { return blocking_; }

    // Dispatches the thread's waiting messages while keepGoing() holds: those
    // for open through its dialog handling; while blocking, input for other
    // windows is dropped and their closes and commands are held.
    void PumpWaiting(HWND open, const std::function<bool()>& keepGoing);

  private:
    std::vector<HWND> blocked_;
    std::vector<MSG> held_;
    bool blocking_ = false;
};

}  // namespace kvr::fw
