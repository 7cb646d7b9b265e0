// Whether a font is still in some window's hands: the font a window of this
// thread (a top-level window or any window inside one) was given to draw
// its text with.
#pragma once

#include <windows.h>

namespace kvr::fw {

bool WindowsUseFont(HFONT font);

}  // namespace kvr::fw
