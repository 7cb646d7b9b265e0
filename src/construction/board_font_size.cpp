/*
 * Converts a measured font height to points and steps the size within the boards' limits.
 */
#include "construction/board_font_size.h"

namespace kvr {

int32_t MeasuredFontPoints(int32_t height, int32_t internalLeading, int32_t dpiY) {
    if (dpiY <= 0) return 0;
    // Height 17 with leading 3 at 96 dpi: 14 * 72 / 96 = 10.5, rounded to 11.
    return static_cast<int32_t>(static_cast<double>(height - internalLeading) * 72.0 / dpiY + 0.5);
}

int32_t StepBoardFontSize(int32_t points, bool enlarge) {
    if (enlarge) {
        if (points < kBoardFontSmallest) return kBoardFontSmallest;
        return points < kBoardFontLargest ? points + 1 : kBoardFontLargest;
    }
    if (points <= kBoardFontSmallest) return kBoardFontSmallest;
    return points <= kBoardFontLargest ? points - 1 : kBoardFontLargest;
}

}  // namespace kvr
