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

}  // namespace kvr
