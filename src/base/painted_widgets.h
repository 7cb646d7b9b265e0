// Buttons, labels, headings, option marks and frames that screens paint
// themselves instead of creating window controls. Each is a plain value the
// owner keeps, sets up, draws from its paint handler and hit-tests; nothing
// here sends a message or keeps a platform object between calls.
#pragma once

#include <string>
#include <string_view>

#include "base/canvas.h"

namespace kvr {

// The rectangle every painted widget (and field box) starts with.
struct CPaintedWidget {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;

    // Inclusive corners.
    int SetRect(int l, int t, int r, int b);
    // Inclusive corners: right = left + width - 1, bottom = top + height - 1.
    CanvasRect GetRect() const;
    // 1 when (x, y) lies inside, else 0.
    int HitTest(int x, int y) const;
    // Attribute codes 1-4 (top, left, height, width), which every widget
    // numbers alike; false for any other code.
    bool SetPlaceAttr(int code, int value);
};

enum ButtonAttr {
    BUTTON_ATTR_TOP = 1,
    BUTTON_ATTR_LEFT = 2,
    BUTTON_ATTR_HEIGHT = 3,
    BUTTON_ATTR_WIDTH = 4,
    BUTTON_ATTR_BORDER = 5,
    BUTTON_ATTR_LOOK = 6,
    BUTTON_ATTR_EFFECT = 7,
    BUTTON_ATTR_TRANSPARENT = 8,
    BUTTON_ATTR_ALIGN = 9,
};
enum ButtonColour { BUTTON_COLOUR_TEXT = 7, BUTTON_COLOUR_BACK = 10 };
constexpr int RADIO_ATTR_CHECKED = 11;

constexpr Colour kGrey = 0x808080;
constexpr Colour kLightGrey = 0xC0C0C0;

// A cell with a 3-D border and up to three lines of text ('&' breaks lines).
class CPaintedButton : public CPaintedWidget {
  public:
    static constexpr int kTextBytes = 40;
    static constexpr int kMaxLines = 3;

    CPaintedButton();

    int SetAttr(int code, int value);
    int SetColour(int code, Colour colour);
    // Longer texts are cut at a character boundary to the 40-byte field.
    int SetText(std::string_view text);
    std::string GetText();
    int Draw(Canvas& canvas);
    // As Draw with a 12-pixel line and 6-pixel characters whatever the font.
    int DrawFixed(Canvas& canvas);
    // The interior and the whole text as one line; the border stays.
    int DrawTextOnly(Canvas& canvas);

    int border = 1;
    int look = 0;  // 0 raised, 9 flat, other sunken
    int transparent = 0;
    int align = 0;
    Colour backColour;
    Colour textColour = 0;
    int effect = 0;  // 1 shadow right-below, 3 left-above
    char text[kTextBytes] = {};
    int lineLengths[kMaxLines] = {};
    int lineBreaks = 0;
    int textLength = 0;

  private:
    int DrawWith(Canvas& canvas, int lineHeight, int charWidth);
};

// An option mark with its caption.
class CPaintedRadio : public CPaintedWidget {
  public:
    static constexpr int kCaptionBytes = 30;

    int SetAttr(int code, int value);
    int SetText(std::string_view caption);
    int Draw(Canvas& canvas);

    int transparent = 0;
    int checked = 0;
    Colour textColour = 0;
    int effect = 0;
    char caption[kCaptionBytes] = {};
    int captionLength = 0;
};

// An etched frame with its caption set into the top edge.
class CPaintedGroupFrame : public CPaintedWidget {
  public:
    static constexpr int kCaptionBytes = 30;

    int SetText(std::string_view caption);
    int Draw(Canvas& canvas);

    Colour textColour = 0;
    int effect = 1;
    char caption[kCaptionBytes] = {};
    int captionLength = 0;
};

// A heading cell of up to six lines, optionally slanted, optionally drawn in
// a font of its own.
class CFontButton : public CPaintedWidget {
  public:
    static constexpr int kTextBytes = 30;
    static constexpr int kMaxLines = 6;

    int SetAttr(int code, int value);
    // Exclusive corners: width = right - left, height = bottom - top.
    int SetRect(int l, int t, int r, int b);
    int SetText(std::string_view text);
    int Draw(Canvas& canvas);
    int DrawFramed(Canvas& canvas);
    int DrawWithFont(Canvas& canvas);
    // The height DrawWithFont asks its font for.
    int FontHeight() const;

    int border = 1;
    int look = 0;
    int transparent = 1;
    int align = 0;
    int slant = 0;
    int variant = 0;  // 0 button face, 1 white with grey frame, other no fill
    Colour textColour = 0;
    int effect = 0;
    char text[kTextBytes] = {};
    int lineLengths[kMaxLines] = {};
    int lineBreaks = 0;
    int textLength = 0;
    char faceName[80] = {};
    int pointSize = 12;

    CFontButton();

  private:
    void DrawLines(Canvas& canvas, bool framed);
};

}  // namespace kvr
