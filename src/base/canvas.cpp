#include "base/canvas.h"

#include <cstdio>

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

// --- sheet drawing: opaque text and cell tooltips ---

void RecordingCanvas::OpaqueText(int x, int y, std::string_view sjis, Colour colour,
                                 Colour background) {
    ops.push_back(
        {Op::Kind::kOpaqueText, {x, y, x, y}, colour, LineStyle::kSolid, std::string(sjis)});
    ops.back().background = background;
}

void RecordingCanvas::AddTooltip(const CanvasRect& rect, std::string_view sjis) {
    ops.push_back({Op::Kind::kTooltip, rect, 0, LineStyle::kSolid, std::string(sjis)});
}

std::vector<std::string> RecordingCanvas::DumpLines() const {
    std::vector<std::string> lines;
    char head[96];
    for (const Op& op : ops) {
        const CanvasRect& r = op.rect;
        std::string text;
        for (char c : op.text) {
            if (c == '\r')
                text += "\\r";
            else if (c == '\n')
                text += "\\n";
            else if (c == '\t')
                text += "\\t";
            else
                text += c;
        }
        switch (op.kind) {
            case Op::Kind::kLine:
                std::snprintf(head, sizeof head, "line %d %d %d %d %06X %s", r.left, r.top, r.right,
                              r.bottom, op.colour,
                              op.style == LineStyle::kSolid ? "solid" : "dotted");
                lines.emplace_back(head);
                break;
            case Op::Kind::kFill:
                std::snprintf(head, sizeof head, "fill %d %d %d %d %06X", r.left, r.top, r.right,
                              r.bottom, op.colour);
                lines.emplace_back(head);
                break;
            case Op::Kind::kText:
                std::snprintf(head, sizeof head, "text %d %d %06X |", r.left, r.top, op.colour);
                lines.push_back(head + text + "|");
                break;
            case Op::Kind::kOpaqueText:
                std::snprintf(head, sizeof head, "otext %d %d %06X %06X |", r.left, r.top,
                              op.colour, op.background);
                lines.push_back(head + text + "|");
                break;
            case Op::Kind::kTooltip:
                std::snprintf(head, sizeof head, "tip %d %d %d %d |", r.left, r.top, r.right,
                              r.bottom);
                lines.push_back(head + text + "|");
                break;
        }
    }
    return lines;
}

// --- end of sheet drawing ---

}  // namespace kvr
