/*
 * Draws on a device context it does not own, converting Shift-JIS text to UTF-16 for each call.
 * Line, fill and text calls put back the pen, brush, colours and modes they change, so calls do
 * not affect each other's look. Fonts are the exception: SelectOwnFont leaves its font in the
 * context for later text and measurements until RestoreFont, so the context must outlive the
 * canvas, whose destructor may still restore fonts.
 */
#include "framework/gdi_canvas.h"

#include "framework/area_tool_tips.h"
#include "framework/gdi.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

void GdiCanvas::Line(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) {
    // The dots need width 1: CreatePen draws a wider PS_DOT pen solid.
    Pen pen(CreatePen(style == LineStyle::kDotted ? PS_DOT : PS_SOLID, 1, colour));
    if (!pen) return;
    // Declared after the pen and so destroyed before it: the pen is out of the context by the time
    // it is deleted.
    SelectGuard select(dc_, pen.get());
    MoveToEx(dc_, x1, y1, nullptr);
    // LineTo leaves out the end point: a line from (0, 0) to (10, 0) paints x 0 to 9.
    LineTo(dc_, x2, y2);
}

void GdiCanvas::FillRect(const CanvasRect& rect, Colour colour) {
    Brush brush(CreateSolidBrush(colour));
    if (!brush) return;
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::FillRect(dc_, &r, brush.get());
}

void GdiCanvas::AddTooltip(const CanvasRect& rect, std::string_view sjis) {
    if (tips_ != nullptr) tips_->Add(RECT{rect.left, rect.top, rect.right, rect.bottom}, sjis);
}

void GdiCanvas::Text(int x, int y, std::string_view sjis, Colour colour) {
    const std::wstring wide = ToWide(sjis);
    const COLORREF previousColour = SetTextColor(dc_, colour);
    const int previousMode = SetBkMode(dc_, TRANSPARENT);
    TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size()));
    SetBkMode(dc_, previousMode);
    SetTextColor(dc_, previousColour);
}

int GdiCanvas::TextWidth(std::string_view sjis) const {
    const std::wstring wide = ToWide(sjis);
    SIZE size{};
    if (!GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size))
        return Canvas::TextWidth(sjis);
    return static_cast<int>(size.cx);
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
            static_cast<int>(tm.tmAveCharWidth), static_cast<int>(tm.tmInternalLeading)};
}

// --- ellipses, arcs, the context's pen, own fonts ---

GdiCanvas::~GdiCanvas() {
    // A caller that forgot a RestoreFont must not leave a font in the context.
    while (!ownFonts_.empty()) RestoreFont();
}

void GdiCanvas::Ellipse(const CanvasRect& box, Colour fill) {
    Brush brush(CreateSolidBrush(fill));
    if (!brush) return;
    // Only the brush is replaced; the outline is drawn with whatever pen the context holds.
    SelectGuard select(dc_, brush.get());
    ::Ellipse(dc_, box.left, box.top, box.right, box.bottom);
}

void GdiCanvas::Arc(const CanvasRect& box, int xStart, int yStart, int xEnd, int yEnd,
                    Colour colour) {
    Pen pen(CreatePen(PS_SOLID, 1, colour));
    if (!pen) return;
    SelectGuard select(dc_, pen.get());
    // The direction decides which of the two arcs between the start and end points is drawn. The
    // points need not lie on the ellipse; they only give the directions from its centre.
    const int previousDirection = SetArcDirection(dc_, AD_COUNTERCLOCKWISE);
    ::Arc(dc_, box.left, box.top, box.right, box.bottom, xStart, yStart, xEnd, yEnd);
    // Zero means that setting the direction failed, so there is nothing to put back.
    if (previousDirection != 0) SetArcDirection(dc_, previousDirection);
}

void GdiCanvas::LineWithCurrentPen(int x1, int y1, int x2, int y2) {
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
}

FontMetrics GdiCanvas::SelectOwnFont(std::string_view face, int height) {
    LOGFONTW logFont{};
    // A positive height is that of the whole character cell, internal leading included.
    logFont.lfHeight = height;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    const std::wstring wideFace = ToWide(face);
    wideFace.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&logFont);
    HGDIOBJ previous = font != nullptr ? SelectObject(dc_, font) : nullptr;
    // Pushed even when no font could be made, so that each call still pairs with one RestoreFont;
    // the null handles make that restore do nothing to the context.
    ownFonts_.push_back({font, previous});
    return Metrics();
}

void GdiCanvas::RestoreFont() {
    if (ownFonts_.empty()) return;
    const OwnFont own = ownFonts_.back();
    ownFonts_.pop_back();
    // The font must leave the context before it is deleted. Restoring the newest first matters
    // too, because its previous font may be an own font further down the stack.
    if (own.previous != nullptr) SelectObject(dc_, own.previous);
    if (own.font != nullptr) DeleteObject(own.font);
}

}  // namespace kvr::fw
