#include "base/paint_globals.h"

namespace kvr {

int g_printPageMode = 0;
Colour g_btnFaceColour = MakeColour(192, 192, 192);

}  // namespace kvr
