// Program-wide drawing state that painting code of every screen reads.
#pragma once

#include "base/canvas.h"

namespace kvr {

// 1 while a sheet is laid out for a printed page, 0 when drawing on screen.
extern int g_printPageMode;
// The system's button-face colour, read by the main frame at start-up.
extern Colour g_btnFaceColour;

}  // namespace kvr
