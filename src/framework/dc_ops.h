// What self-drawn windows do with a device context they hold for a moment:
// fills, frames, edges, lines, text and copies. It owns nothing; the context
// comes from a paint, client or memory context of gdi.h.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

namespace kvr::fw {

class DcOps {
  public:
    explicit DcOps(HDC dc) : dc_(dc) {}
    HDC get() const { return dc_; }

    void FillSolid(const RECT& area, COLORREF colour) const;
    // Fills with one of the system's colours (COLOR_ index).
    void FillSystem(const RECT& area, int colourIndex) const;
    void FillStock(const RECT& area, int stockBrush) const;
    // A one-pixel border just inside the area.
    void FrameSolid(const RECT& area, COLORREF colour) const;
    void FrameStock(const RECT& area, int stockBrush) const;
    // A three-dimensional edge (EDGE_ and BF_ flags).
    void Edge(const RECT& area, UINT edge, UINT sides) const;
    // A system-drawn control part (DFC_ kind, DFCS_ state).
    void FrameControl(const RECT& area, UINT kind, UINT state) const;
    // Fills with a raster operation of the context's brush (PatBlt).
    void Pattern(const RECT& area, DWORD rop) const;

    // A line with the context's pen, the last point left out as the platform does.
    void Line(int x1, int y1, int x2, int y2) const;
    // Lines joining the points in turn with the context's pen.
    void Lines(std::initializer_list<POINT> points) const;
    // Restricts drawing to the area within the current clipping.
    void ClipTo(const RECT& area) const;
    // Saves the context's state for Restore.
    int Save() const;
    void Restore(int saved) const;

    // Selects an object and leaves it there; the previous one.
    HGDIOBJ Select(HGDIOBJ object) const { return ::SelectObject(dc_, object); }

    // Text: transparent or opaque background, colours; each returns the previous.
    void SetTransparent(bool on = true) const;
    COLORREF SetTextColour(COLORREF colour) const;
    COLORREF SetBackColour(COLORREF colour) const;
    // Shift-JIS text in a box (DT_ format flags); the box as the platform
    // leaves it (with DT_CALCRECT the text's measured box).
    RECT DrawTextIn(std::string_view sjis, RECT box, UINT format) const;
    void TextAt(int x, int y, std::string_view sjis) const;
    SIZE TextExtent(std::string_view sjis) const;
    TEXTMETRICW TextMetrics() const;
    // The width of one single-byte cell of a character grid in the selected
    // font: its average width, or half the real advance of a double-byte
    // character when that is wider, rounded up, so that a text of n cells
    // stays within n widths in this context's units.
    int CellCharWidth() const;
    int DeviceCaps(int index) const;

    // Copies a block from another context (a raster operation, SRCCOPY by default).
    void CopyFrom(int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                  DWORD rop = SRCCOPY) const;

  private:
    HDC dc_;
};

}  // namespace kvr::fw
