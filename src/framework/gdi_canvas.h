// The portable drawing interface on a device context. Pens and brushes are
// made per call and deleted at once, so a canvas never holds GDI objects.
#pragma once

#include <windows.h>

#include "base/canvas.h"

namespace kvr::fw {

class GdiCanvas final : public Canvas {
  public:
    explicit GdiCanvas(HDC dc) : dc_(dc) {}

    void Line(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) override;
    void FillRect(const CanvasRect& rect, Colour colour) override;
    void Text(int x, int y, std::string_view sjis, Colour colour) override;
    FontMetrics Metrics() const override;
    // --- sheet drawing ---
    void OpaqueText(int x, int y, std::string_view sjis, Colour colour, Colour background) override;
    // --- end of sheet drawing ---

    HDC dc() const { return dc_; }

  private:
    HDC dc_;
};

}  // namespace kvr::fw
