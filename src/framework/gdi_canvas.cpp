#include "framework/gdi_canvas.h"

#include "framework/gdi.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

void GdiCanvas::Line(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) {
    Pen pen(CreatePen(style == LineStyle::kDotted ? PS_DOT : PS_SOLID, 1, colour));
    if (!pen) return;
    SelectGuard select(dc_, pen.get());
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
}

void GdiCanvas::FillRect(const CanvasRect& rect, Colour colour) {
    Brush brush(CreateSolidBrush(colour));
    if (!brush) return;
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::FillRect(dc_, &r, brush.get());
}

void GdiCanvas::Text(int x, int y, std::string_view sjis, Colour colour) {
    const std::wstring wide = ToWide(sjis);
    const COLORREF previousColour = SetTextColor(dc_, colour);
    const int previousMode = SetBkMode(dc_, TRANSPARENT);
    TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size()));
    SetBkMode(dc_, previousMode);
    SetTextColor(dc_, previousColour);
}

// --- sheet drawing ---
void GdiCanvas::OpaqueText(int x, int y, std::string_view sjis, Colour colour, Colour background) {
    const std::wstring wide = ToWide(sjis);
    const COLORREF previousColour = SetTextColor(dc_, colour);
    const COLORREF previousBackground = SetBkColor(dc_, background);
    const int previousMode = SetBkMode(dc_, OPAQUE);
    TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size()));
    SetBkMode(dc_, previousMode);
    SetBkColor(dc_, previousBackground);
    SetTextColor(dc_, previousColour);
}
// --- end of sheet drawing ---

FontMetrics GdiCanvas::Metrics() const {
    TEXTMETRICW tm{};
    if (!GetTextMetricsW(dc_, &tm)) return {};
    return {static_cast<int>(tm.tmHeight), static_cast<int>(tm.tmExternalLeading),
            static_cast<int>(tm.tmAveCharWidth)};
}

}  // namespace kvr::fw
