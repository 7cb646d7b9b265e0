/*
 * Records drawing calls as Op entries in ops, in call order, and turns them into text lines on
 * request. Each drawing method appends one entry and paints nothing; DumpLines reads the entries
 * without changing them, so it can be called repeatedly. Selecting and restoring fonts also moves
 * fontsSelected, which decides the metrics that Metrics() reports to the drawing code.
 */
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
    // Text is not measured, so the rectangle holds the start point twice and the dump prints only
    // left and top. The bytes are copied because the view may not outlive the call.
    ops.push_back({Op::Kind::kText, {x, y, x, y}, colour, LineStyle::kSolid, std::string(sjis)});
}

// --- sheet drawing: opaque text and cell tooltips ---

void RecordingCanvas::OpaqueText(int x, int y, std::string_view sjis, Colour colour,
                                 Colour background) {
    ops.push_back(
        {Op::Kind::kOpaqueText, {x, y, x, y}, colour, LineStyle::kSolid, std::string(sjis)});
    // background is the last member of Op, after points, so it is set on the new entry instead of
    // being listed in the initialiser.
    ops.back().background = background;
}

void RecordingCanvas::AddTooltip(const CanvasRect& rect, std::string_view sjis) {
    ops.push_back({Op::Kind::kTooltip, rect, 0, LineStyle::kSolid, std::string(sjis)});
}

std::vector<std::string> RecordingCanvas::DumpLines() const {
    std::vector<std::string> lines;
    // Holds only the numeric part of a line. Drawn text is joined on afterwards as a std::string,
    // so its length is not bound by this size.
    char head[96];
    for (const Op& op : ops) {
        const CanvasRect& r = op.rect;
        std::string text;
        // Escaping byte by byte cannot damage Shift-JIS text: trail bytes start at 0x40, above CR,
        // LF and tab. It keeps each operation on a single output line.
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
                // Colours print in their stored order, so MakeColour(255, 0, 0) appears as 0000FF.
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
                // The closing bar makes trailing blanks in the text visible in a comparison.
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
            case Op::Kind::kEllipse:
                std::snprintf(head, sizeof head, "ellipse %d %d %d %d %06X", r.left, r.top, r.right,
                              r.bottom, op.colour);
                lines.emplace_back(head);
                break;
            case Op::Kind::kArc:
                std::snprintf(head, sizeof head, "arc %d %d %d %d %06X %d %d %d %d", r.left, r.top,
                              r.right, r.bottom, op.colour, op.points.left, op.points.top,
                              op.points.right, op.points.bottom);
                lines.emplace_back(head);
                break;
            case Op::Kind::kPenLine:
                // No colour is printed, since the pen belongs to the context and the recorded 0 is
                // only a filler.
                std::snprintf(head, sizeof head, "penline %d %d %d %d", r.left, r.top, r.right,
                              r.bottom);
                lines.emplace_back(head);
                break;
            case Op::Kind::kSelectFont:
                std::snprintf(head, sizeof head, "font %d |", op.points.left);
                lines.push_back(head + text + "|");
                break;
            case Op::Kind::kRestoreFont:
                lines.emplace_back("restorefont");
                break;
        }
    }
    return lines;
}

// --- end of sheet drawing ---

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

// The requested height is recorded in points.left but does not influence the returned metrics,
// which are whatever ownFontMetrics holds.
FontMetrics RecordingCanvas::SelectOwnFont(std::string_view face, int height) {
    ops.push_back(
        {Op::Kind::kSelectFont, {}, 0, LineStyle::kSolid, std::string(face), {height, 0, 0, 0}});
    // From here Metrics() answers with ownFontMetrics. Selections may nest: after two of them, it
    // takes two RestoreFont calls before metrics applies again.
    ++fontsSelected;
    return ownFontMetrics;
}

// Must follow a SelectOwnFont. An extra call would take the count to -1, and the next selected
// font would then not show in Metrics().
void RecordingCanvas::RestoreFont() {
    ops.push_back({Op::Kind::kRestoreFont, {}, 0, LineStyle::kSolid, {}, {}});
    --fontsSelected;
}

}  // namespace kvr
