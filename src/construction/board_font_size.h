// The boards' 拡大 and 縮小 steps of their font size in points.
#pragma once

#include <cstdint>

namespace kvr {

constexpr int32_t kBoardFontSmallest = 4;
constexpr int32_t kBoardFontLargest = 16;

// The point size of a font measured on screen: its cell height less the
// internal leading, at the screen's vertical resolution, rounded.
int32_t MeasuredFontPoints(int32_t height, int32_t internalLeading, int32_t dpiY);
// One point larger (enlarge) or smaller, kept within 4-16.
int32_t StepBoardFontSize(int32_t points, bool enlarge);

}  // namespace kvr
