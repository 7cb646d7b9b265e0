// The part of a template's page preview shown: the whole page, or zoomed a
// third of it in each direction, moved by the two zoom bars (0-10) in steps
// of a tenth of the other two thirds.
#pragma once

#include "base/canvas.h"

namespace kvr {

inline constexpr int kZoomSteps = 10;

CanvasRect PreviewSource(int width, int height, bool zoomed, int across, int down);

}  // namespace kvr
