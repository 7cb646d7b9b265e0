// The keyboard as it stood when the message being handled was sent.
#pragma once

#include <windows.h>

namespace kvr::fw {

inline bool IsKeyHeld(int virtualKey) {
    return (::GetKeyState(virtualKey) & 0x8000) != 0;
}

// A lock key (VK_NUMLOCK, VK_CAPITAL) that is on.
inline bool IsKeyToggled(int virtualKey) {
    return (::GetKeyState(virtualKey) & 1) != 0;
}

}  // namespace kvr::fw
