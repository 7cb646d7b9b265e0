// The arithmetic of the two progress windows: what part of the bar is filled,
// and the percentage text with its colour.
#pragma once

#include <string>

#include "base/canvas.h"

namespace kvr {

constexpr Colour kProgressBlue = 0xFF0000;  // RGB(0, 0, 255)

// The file progress window's self-drawn bar, in a client rectangle measured
// in the display font's character width and row height.
struct FileProgressGeometry {
    CanvasRect client;
    int charWidth = 0;
    int rowHeight = 0;
    int total = 1;  // at least 1: the scale divides by it

    // The empty bar: black border and white inside.
    CanvasRect BorderRect() const;
    CanvasRect EmptyRect() const;
    // Paints the bar with done of total steps: blue part, white rest, percentage.
    void DrawStep(Canvas& canvas, int done) const;
    // The empty bar with its border.
    void DrawEmpty(Canvas& canvas) const;

  private:
    double Scale() const;
    int SafeTotal() const { return total > 0 ? total : 1; }
};

// "%3d%" of done out of total, e.g. " 53%".
std::string FilePercentText(int done, int total);

// The general progress dialog's text: (position - lower) * 100 / (upper - lower)
// followed by '%'; 100 is written as 100, anything else modulo 100. An empty
// range reads 0%.
std::string RangePercentText(int position, int lower, int upper);

}  // namespace kvr
