// The drawing surface the portable code paints on. The screens hand it a
// device context, tests a recording; both follow the platform's line rule (a
// line's end point is not painted) and fill rectangles whose right and bottom
// edges are excluded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// 0x00BBGGRR, as the screens store colours.
using Colour = std::uint32_t;

constexpr Colour MakeColour(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline constexpr Colour kBlack = MakeColour(0, 0, 0);
inline constexpr Colour kWhite = MakeColour(255, 255, 255);

enum class LineStyle { kSolid, kDotted };

struct CanvasRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

struct FontMetrics {
    int height = 0;
    int externalLeading = 0;
    int averageCharWidth = 0;
    // The blank rows at the top of the height that no glyph reaches.
    int internalLeading = 0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    // A one-pixel line from (x1, y1) up to, not including, (x2, y2).
    virtual void Line(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) = 0;
    virtual void FillRect(const CanvasRect& rect, Colour colour) = 0;
    // Shift-JIS text with its top-left corner at (x, y), background untouched.
    virtual void Text(int x, int y, std::string_view sjis, Colour colour) = 0;
    // The metrics of the font the text is drawn in.
    virtual FontMetrics Metrics() const = 0;
    // How wide the text draws in that font: its bytes at the average
    // character width where nothing measures glyphs.
    virtual int TextWidth(std::string_view sjis) const {
        return static_cast<int>(sjis.size()) * Metrics().averageCharWidth;
    }

    // --- sheet drawing: opaque text and cell tooltips ---
    // Text on a filled background of its own extent (inverse headings).
    virtual void OpaqueText(int x, int y, std::string_view sjis, Colour colour, Colour background) {
        (void)background;
        Text(x, y, sjis, colour);
    }
    // A tooltip over rect with its Shift-JIS text; surfaces without tooltips
    // (paper, preview, files) ignore it.
    virtual void AddTooltip(const CanvasRect& rect, std::string_view sjis) {
        (void)rect;
        (void)sjis;
    }
    // --- end of sheet drawing ---
    // --- Ellipses, arcs, the context's own pen, a widget's own font ---------
    // Painted option marks and layout rule bytes draw with these. Nothing
    // made here outlives the call that made it.

    // The ellipse inside box (right and bottom excluded), outlined with the
    // pen the context holds and filled with fill.
    virtual void Ellipse(const CanvasRect& box, Colour fill) {
        (void)box;
        (void)fill;
    }
    // The arc of the ellipse inside box, counter-clockwise from the ray
    // towards (xStart, yStart) to the ray towards (xEnd, yEnd), in colour.
    virtual void Arc(const CanvasRect& box, int xStart, int yStart, int xEnd, int yEnd,
                     Colour colour) {
        (void)box, (void)xStart, (void)yStart, (void)xEnd, (void)yEnd, (void)colour;
    }
    // A line with whatever pen the context holds.
    virtual void LineWithCurrentPen(int x1, int y1, int x2, int y2) {
        Line(x1, y1, x2, y2, 0, LineStyle::kSolid);
    }
    // Selects a font made for the caller (height in logical units, negative
    // for a character height) and gives its metrics; RestoreFont puts the
    // previous font back and deletes the one made. Calls pair up.
    virtual FontMetrics SelectOwnFont(std::string_view face, int height) {
        (void)face;
        (void)height;
        return Metrics();
    }
    virtual void RestoreFont() {}
    // --- end of ellipses, arcs, pen and own font ----------------------------
};

// Keeps every call, in order, for tests of what a routine draws.
class RecordingCanvas final : public Canvas {
  public:
    struct Op {
        enum class Kind {
            kLine,
            kFill,
            kText,
            // sheet drawing
            kOpaqueText,
            kTooltip,
            // ellipses, arcs, the context's pen, own fonts
            kEllipse,
            kArc,
            kPenLine,
            kSelectFont,
            kRestoreFont,
        } kind;
        CanvasRect rect;  // a line's two points as (left, top) and (right, bottom)
        Colour colour = 0;
        LineStyle style = LineStyle::kSolid;
        std::string text;  // drawn text; a selected font's face
        // An arc's start and end points; a selected font's height in x.
        CanvasRect points{};
        Colour background = 0;  // opaque text
    };

    void Line(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) override;
    void FillRect(const CanvasRect& rect, Colour colour) override;
    void Text(int x, int y, std::string_view sjis, Colour colour) override;
    FontMetrics Metrics() const override { return fontsSelected > 0 ? ownFontMetrics : metrics; }
    void OpaqueText(int x, int y, std::string_view sjis, Colour colour, Colour background) override;
    void AddTooltip(const CanvasRect& rect, std::string_view sjis) override;

    // One text line per call, for golden files: "line x1 y1 x2 y2 colour
    // style", "fill l t r b colour", "text x y colour |text|", "otext x y
    // colour background |text|", "tip l t r b |text|" (colours as 6 hex
    // digits BBGGRR, text as its Shift-JIS bytes with CR LF as "\r\n").
    std::vector<std::string> DumpLines() const;

    // --- ellipses, arcs, the context's pen, own fonts ---
    void Ellipse(const CanvasRect& box, Colour fill) override;
    void Arc(const CanvasRect& box, int xStart, int yStart, int xEnd, int yEnd,
             Colour colour) override;
    void LineWithCurrentPen(int x1, int y1, int x2, int y2) override;
    FontMetrics SelectOwnFont(std::string_view face, int height) override;
    void RestoreFont() override;
    // Metrics while an own font is selected; the fonts still selected.
    FontMetrics ownFontMetrics{16, 0, 8};
    int fontsSelected = 0;
    // --- end ---

    std::vector<Op> ops;
    FontMetrics metrics{12, 0, 6};
};

}  // namespace kvr
