// The halftone bar a splitter or sizing edge shows while it is dragged: drawn
// straight onto the screen by inversion, so drawing it twice takes it away.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Inverts a halftone pattern over this rectangle in screen coordinates.
void InvertHalftoneBar(const RECT& screenArea);

}  // namespace kvr::fw
