/*
 * Picks the page rectangle to preview; zoomed, a 300-wide page shows 100 units, and across 5
 * starts them at 200 * 5 / 10 = 100.
 */
#include "layout/preview_zoom.h"

#include <algorithm>

namespace kvr {

CanvasRect PreviewSource(int width, int height, bool zoomed, int across, int down) {
    if (!zoomed) return {0, 0, width, height};
    const int w = width / 3, h = height / 3;
    const int left = (width - w) * std::clamp(across, 0, kZoomSteps) / kZoomSteps;
    const int top = (height - h) * std::clamp(down, 0, kZoomSteps) / kZoomSteps;
    return {left, top, left + w, top + h};
}

}  // namespace kvr
