/*
 * Wraps GDI calls on a borrowed device context. The solid, system and stock fills and frames pass
 * their brush to the call and leave the selected one alone, while Line, Lines and Pattern draw
 * with the pen or brush the caller selected. Text is converted from Shift-JIS first, so the
 * lengths given to GDI count wide characters, not source bytes. Colours, background mode, clipping
 * and selections stay changed until the caller puts them back, for example with Save and Restore.
 */
#include "framework/dc_ops.h"

#include <algorithm>
#include <string>

#include "framework/gdi.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

void DcOps::FillSolid(const RECT& area, COLORREF colour) const {
    // The brush object is a local owner, so the GDI brush lasts just for this call.
    Brush brush(CreateSolidBrush(colour));
    ::FillRect(dc_, &area, brush.get());
}

// The system owns this brush, so it is not wrapped in an owner that would delete it.
void DcOps::FillSystem(const RECT& area, int colourIndex) const {
    ::FillRect(dc_, &area, GetSysColorBrush(colourIndex));
}

void DcOps::FillStock(const RECT& area, int stockBrush) const {
    ::FillRect(dc_, &area, static_cast<HBRUSH>(GetStockObject(stockBrush)));
}

void DcOps::FrameSolid(const RECT& area, COLORREF colour) const {
    Brush brush(CreateSolidBrush(colour));
    ::FrameRect(dc_, &area, brush.get());
}

void DcOps::FrameStock(const RECT& area, int stockBrush) const {
    ::FrameRect(dc_, &area, static_cast<HBRUSH>(GetStockObject(stockBrush)));
}

void DcOps::Edge(const RECT& area, UINT edge, UINT sides) const {
    // DrawEdge may shrink the rectangle it is given (BF_ADJUST); the copy keeps the caller's area
    // unchanged.
    RECT box = area;
    ::DrawEdge(dc_, &box, edge, sides);
}

void DcOps::FrameControl(const RECT& area, UINT kind, UINT state) const {
    RECT box = area;
    ::DrawFrameControl(dc_, &box, kind, state);
}

void DcOps::Pattern(const RECT& area, DWORD rop) const {
    ::PatBlt(dc_, area.left, area.top, area.right - area.left, area.bottom - area.top, rop);
}

void DcOps::Line(int x1, int y1, int x2, int y2) const {
    ::MoveToEx(dc_, x1, y1, nullptr);
    ::LineTo(dc_, x2, y2);
}

// The first point only moves the pen position; each later one draws from where the last line
// ended. A single point therefore draws nothing.
void DcOps::Lines(std::initializer_list<POINT> points) const {
    bool first = true;
    for (const POINT& point : points) {
        if (first)
            ::MoveToEx(dc_, point.x, point.y, nullptr);
        else
            ::LineTo(dc_, point.x, point.y);
        first = false;
    }
}

// Clipping can only shrink this way; to widen it again, call Save before and Restore after.
void DcOps::ClipTo(const RECT& area) const {
    ::IntersectClipRect(dc_, area.left, area.top, area.right, area.bottom);
}

int DcOps::Save() const {
    return ::SaveDC(dc_);
}

void DcOps::Restore(int saved) const {
    ::RestoreDC(dc_, saved);
}

void DcOps::SetTransparent(bool on) const {
    ::SetBkMode(dc_, on ? TRANSPARENT : OPAQUE);
}

COLORREF DcOps::SetTextColour(COLORREF colour) const {
    return ::SetTextColor(dc_, colour);
}

COLORREF DcOps::SetBackColour(COLORREF colour) const {
    return ::SetBkColor(dc_, colour);
}

RECT DcOps::DrawTextIn(std::string_view sjis, RECT box, UINT format) const {
    const std::wstring wide = ToWide(sjis);
    ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &box, format);
    return box;
}

void DcOps::TextAt(int x, int y, std::string_view sjis) const {
    const std::wstring wide = ToWide(sjis);
    ::TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

SIZE DcOps::TextExtent(std::string_view sjis) const {
    const std::wstring wide = ToWide(sjis);
    SIZE size{};
    ::GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size;
}

TEXTMETRICW DcOps::TextMetrics() const {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc_, &metrics);
    return metrics;
}

// If the extent cannot be measured it stays 0, half becomes 31 / 32 = 0, and the average width
// decides.
int DcOps::CellCharWidth() const {
    // Measured over many characters: a scaled context rounds each extent,
    // which must not hide the fraction every character adds.
    constexpr int kSample = 16;
    std::string line;
    for (int i = 0; i < kSample; ++i) line += "\x81\x40";  // the double-byte blank
    const int wide = TextExtent(line).cx;
    // Rounds up over 32 half cells: an extent of 200 gives (200 + 31) / 32 = 7, where plain
    // division would give 6 and a full line would overrun its cells.
    const int half = (wide + 2 * kSample - 1) / (2 * kSample);
    return std::max(static_cast<int>(TextMetrics().tmAveCharWidth), half);
}

int DcOps::DeviceCaps(int index) const {
    return ::GetDeviceCaps(dc_, index);
}

void DcOps::CopyFrom(int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                     DWORD rop) const {
    ::BitBlt(dc_, x, y, width, height, source, sourceX, sourceY, rop);
}

}  // namespace kvr::fw
