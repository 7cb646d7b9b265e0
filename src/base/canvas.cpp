#include "base/canvas.h"

namespace kvr {

void RecordingCanvas::Line(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) {
    ops.push_back({Op::Kind::kLine, {x1, y1, x2, y2}, colour, style, {}});
}

void RecordingCanvas::FillRect(const CanvasRect& rect, Colour colour) {
    ops.push_back({Op::Kind::kFill, rect, colour, LineStyle::kSolid, {}});
}

void RecordingCanvas::Text(int x, int y, std::string_view sjis, Colour colour) {
    ops.push_back({Op::Kind::kText, {x, y, x, y}, colour, LineStyle::kSolid, std::string(sjis)});
}

// --- ellipses, arcs, the context's pen, own fonts ---

void RecordingCanvas::Ellipse(const CanvasRect& box, Colour fill) {
    ops.push_back({Op::Kind::kEllipse, box, fill, LineStyle::kSolid, {}, {}});
}

void RecordingCanvas::Arc(const CanvasRect& box, int xStart, int yStart, int xEnd, int yEnd,
                          Colour colour) {
    ops.push_back(
        {Op::Kind::kArc, box, colour, LineStyle::kSolid, {}, {xStart, yStart, xEnd, yEnd}});
}

void RecordingCanvas::LineWithCurrentPen(int x1, int y1, int x2, int y2) {
    ops.push_back({Op::Kind::kPenLine, {x1, y1, x2, y2}, 0, LineStyle::kSolid, {}, {}});
}

FontMetrics RecordingCanvas::SelectOwnFont(std::string_view face, int height) {
    ops.push_back(
        {Op::Kind::kSelectFont, {}, 0, LineStyle::kSolid, std::string(face), {height, 0, 0, 0}});
    ++fontsSelected;
    return ownFontMetrics;
}

void RecordingCanvas::RestoreFont() {
    ops.push_back({Op::Kind::kRestoreFont, {}, 0, LineStyle::kSolid, {}, {}});
    --fontsSelected;
}

}  // namespace kvr
