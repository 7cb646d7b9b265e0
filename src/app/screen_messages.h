// Private window messages between the screens and the main frame.
#pragma once

#include <windows.h>

namespace kvr::app {

// A screen's view is going: word parameter its screen type.
inline constexpr UINT WM_USER_SCREEN_CLOSED = 1036;
// The navigation bar was hidden by its close box.
inline constexpr UINT WM_USER_NAVBAR_HIDDEN = 2135;
// A span bar was hidden: word parameter the new state of its button.
inline constexpr UINT WM_USER_SPANBAR_HIDDEN = 4124;

}  // namespace kvr::app
