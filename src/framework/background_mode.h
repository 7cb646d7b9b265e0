// Drawing that leaves the background alone: text cells and the gaps of dotted
// lines show what was painted under them.
#pragma once

#include <windows.h>

namespace kvr::fw {

// For the rest of the context's life, or until someone sets it back.
void SetTransparentBackground(HDC dc);

}  // namespace kvr::fw
