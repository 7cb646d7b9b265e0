// The program's thread waiting a moment, ending its message loop, and the
// sound that tells the user a key or a start was refused.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Waits, letting queued asynchronous calls run meanwhile.
inline void PauseFor(unsigned int milliseconds) {
    ::SleepEx(milliseconds, TRUE);
}
// Asks the thread's message loop to end with this exit code.
inline void EndMessageLoop(int exitCode) {
    ::PostQuitMessage(exitCode);
}
inline void RefusalSound() {
    ::MessageBeep(MB_OK);
}

}  // namespace kvr::fw
