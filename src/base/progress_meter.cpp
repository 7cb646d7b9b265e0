/*
 * Turns a count of finished steps into pixels and percentage text. One pixels-per-step scale sizes
 * both the empty bar and each step, so their right edges agree. DrawEmpty comes first, because
 * DrawStep repaints only the inside and never the border.
 */
#include "base/progress_meter.h"

#include <cmath>
#include <cstdio>

#include "base/rule_line.h"

namespace kvr {

double FileProgressGeometry::Scale() const {
    // Four character widths stay free on each side: a client 480 wide with charWidth 8 leaves 416
    // pixels, so 104 steps get 4 pixels each.
    return static_cast<double>(client.right - 8 * charWidth - client.left) / SafeTotal();
}

CanvasRect FileProgressGeometry::EmptyRect() const {
    const int left = client.left + 4 * charWidth;
    const int width = static_cast<int>(std::floor(SafeTotal() * Scale()));
    return {left, client.bottom - 2 * rowHeight, left + width, client.bottom - rowHeight};
}

CanvasRect FileProgressGeometry::BorderRect() const {
    const CanvasRect inner = EmptyRect();
    return {inner.left - 1, inner.top - 1, inner.right + 1, inner.bottom + 1};
}

void FileProgressGeometry::DrawEmpty(Canvas& canvas) const {
    canvas.FillRect(BorderRect(), kBlack);
    canvas.FillRect(EmptyRect(), kWhite);
}

void FileProgressGeometry::DrawStep(Canvas& canvas, int done) const {
    const double scale = Scale();
    const int left = client.left + 4 * charWidth;
    const int top = client.bottom - 2 * rowHeight;
    const int bottom = client.bottom - rowHeight;
    const int filled = static_cast<int>(std::floor(done * scale));
    const int full = static_cast<int>(std::floor(SafeTotal() * scale));
    canvas.FillRect({left, top, left + filled, bottom}, kProgressBlue);
    if (filled < full) canvas.FillRect({left + filled + 1, top, left + full, bottom}, kWhite);
    // The text is placed at the bar's middle, so it turns white once blue has passed half: of 10
    // steps, 6 gives white, 5 still blue.
    const Colour text = done > SafeTotal() / 2 ? kWhite : kProgressBlue;
    canvas.Text(left + full / 2, top, FilePercentText(done, SafeTotal()), text);
}

std::string FilePercentText(int done, int total) {
    if (total <= 0) total = 1;
    char text[16];
    std::snprintf(text, sizeof text, "%3d%%", static_cast<int>(done * 100LL / total));
    return text;
}

std::string RangePercentText(int position, int lower, int upper) {
    if (upper == lower) return "0%";
    int percent = static_cast<int>((static_cast<long long>(position) - lower) * 100 /
                                   (static_cast<long long>(upper) - lower));
    // With limits 0 and 4, position 5 gives 125 and reads 25%, and position 8 gives 200 and reads
    // 0%.
    if (percent != 100) percent %= 100;
    return std::to_string(percent) + "%";
}

}  // namespace kvr
