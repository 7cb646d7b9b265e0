// The portable drawing interface on a device context. Pens and brushes are
// made per call and deleted at once, so a canvas never holds GDI objects.
#pragma once

#include <windows.h>

#include <vector>

#include "base/canvas.h"

namespace kvr::fw {

class AreaToolTips;

class GdiCanvas final : public Canvas {
  public:
    explicit GdiCanvas(HDC dc) : dc_(dc) {}
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void Line(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) override;
    void FillRect(const CanvasRect& rect, Colour colour) override;
    void Text(int x, int y, std::string_view sjis, Colour colour) override;
    FontMetrics Metrics() const override;
    int TextWidth(std::string_view sjis) const override;
    // --- sheet drawing ---
    void OpaqueText(int x, int y, std::string_view sjis, Colour colour, Colour background) override;
    // Cell tooltips go to tips once given; without, the canvas drops them.
    void SetToolTips(AreaToolTips* tips) { tips_ = tips; }
    void AddTooltip(const CanvasRect& rect, std::string_view sjis) override;
    // --- end of sheet drawing ---

    HDC dc() const { return dc_; }

    // --- ellipses, arcs, the context's pen, own fonts ---
    void Ellipse(const CanvasRect& box, Colour fill) override;
    void Arc(const CanvasRect& box, int xStart, int yStart, int xEnd, int yEnd,
             Colour colour) override;
    void LineWithCurrentPen(int x1, int y1, int x2, int y2) override;
    FontMetrics SelectOwnFont(std::string_view face, int height) override;
    void RestoreFont() override;
    // --- end ---

  private:
    HDC dc_;
    // Own fonts selected and not yet restored, with what they replaced.
    struct OwnFont {
        HFONT font;
        HGDIOBJ previous;
    };
    std::vector<OwnFont> ownFonts_;
    AreaToolTips* tips_ = nullptr;
};

}  // namespace kvr::fw
