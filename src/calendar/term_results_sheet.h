// 学期実績表示: per class the lessons held in each term and the year, each
// beside its difference from the plan, drawn the same on the screen and on
// paper (w and h: the font's character width and line height).
#pragma once

#include <array>

#include "base/canvas.h"
#include "calendar/result_input.h"

namespace kvr {

// 実績, 差異 of terms 1-3 and of the year.
std::array<int, 8> TermResultValues(const TermResultsHandOver& handOver, int n,
                                    const char* termDates24);

struct TermSheetGeometry {
    double w = 8;
    double h = 16;
    int pitch = 20;  // row height
    int originX = 0;
    int originY = 0;
};

// Rows first .. first + rows - 1 of the listed classes on a grid of
// gridRows rows (the screen's 12, a page's rows).
void DrawTermResultsSheet(Canvas& canvas, const TermResultsHandOver& handOver,
                          const char* termDates24, const TermSheetGeometry& geometry, int first,
                          int gridRows, bool background);

}  // namespace kvr
