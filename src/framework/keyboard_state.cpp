/*
 * Tests the sign of GetKeyState's result: its high bit means down.
 */
#include "framework/keyboard_state.h"

#include <windows.h>

namespace kvr::fw {

bool IsKeyDown(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

}  // namespace kvr::fw
