/*
 * Draws buttons, option marks, group frames and heading cells straight onto a Canvas from plain
 * fields. Setters store places, codes and texts; a draw call then fills the background if wanted,
 * draws the edges, splits the text at '&' where the widget has several lines, and places each line
 * by byte count and font metrics. The helpers at the top hold the splitting, centring, shadow and
 * edge rules that the widgets share. Button-face fills read g_btnFaceColour when drawing, but
 * CPaintedButton copies it into backColour when constructed, so a later change does not reach that
 * field.
 */
#include "base/painted_widgets.h"

#include <algorithm>
#include <cstring>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"

namespace kvr {
namespace {

struct SplitText {
    std::string_view lines[CFontButton::kMaxLines];
    int count = 1;
    int breaks = 0;
};

// Splits at '&' up to maxLines lines. With pairLeadBytes a lead byte takes
// its trail byte along, and a lead byte whose trail would fall outside the
// text is dropped. A '&' past the last line ends the text: nothing is drawn
// outside the lines the widget has.
SplitText Split(std::string_view text, int maxLines, bool pairLeadBytes) {
    // With maxLines 3, "A&B&C&D" gives the lines A, B and C with 2 breaks; the third '&' stops the
    // scan and D is lost. Empty text still gives one empty line, so count is at least 1.
    SplitText out;
    std::size_t start = 0;
    std::size_t i = 0;
    int line = 0;
    while (i < text.size()) {
        if (text[i] == '&') {
            if (line + 1 >= maxLines) break;
            out.lines[line++] = text.substr(start, i - start);
            ++out.breaks;
            // Stepping past the '&' keeps it out of both lines. Two in a row leave an empty line
            // between them, which still counts when the lines are centred vertically.
            start = ++i;
        } else if (pairLeadBytes && IsDbcsLeadByte(text[i])) {
            // Stopping before i moves leaves the lone lead byte out of the last line, which is cut
            // at i below.
            if (i + 1 >= text.size()) break;
            i += 2;
        } else {
            ++i;
        }
    }
    out.lines[line] = text.substr(start, i - start);
    out.count = line + 1;
    return out;
}

void ShadowedText(Canvas& canvas, int x, int y, std::string_view line, Colour colour, int effect) {
    // The shadow goes down first so that the text covers it. Effects other than 1 and 3 draw the
    // text alone.
    if (line.empty()) return;
    if (effect == 1) canvas.Text(x + 1, y + 1, line, kWhite);
    if (effect == 3) canvas.Text(x - 1, y - 1, line, kWhite);
    canvas.Text(x, y, line, colour);
}

// The line as a heading cell shows it: a lead byte left without its trail at
// the end becomes a blank.
std::string DbcsSafeLine(std::string_view line) {
    const std::size_t safe = DbcsSafeLength(line, line.size());
    std::string out(line.substr(0, safe));
    if (safe < line.size()) out += ' ';
    return out;
}

// Bytes count as character cells, so a two-byte character takes two. Width 100 with 10 bytes of 8
// pixels starts at left + 10; a text wider than the widget gives a negative offset and starts left
// of it.
int LineX(int left, int width, int align, int bytes, int charWidth) {
    return align == 1 ? left + 1 : left + (width - bytes * charWidth) / 2;
}

// The lines are centred as one block, then lowered by a pixel. Height 50 with two lines of 16
// leaves 18 over, so they start at top + 10 and top + 26.
int LineY(int top, int height, int lines, int lineHeight, int k) {
    return top + 1 + (height - lines * lineHeight) / 2 + k * lineHeight;
}

// Light lines run along the top and left, dark ones along the bottom and right. Dark is drawn last
// and so wins where the two meet. Border 2 adds a second line inside the first; other non-zero
// values draw one.
void Edges(Canvas& canvas, int l, int t, int w, int h, int border, Colour light, Colour dark) {
    if (border == 0) return;
    canvas.Line(l, t, l + w - 1, t, light, LineStyle::kSolid);
    canvas.Line(l, t, l, t + h - 1, light, LineStyle::kSolid);
    if (border == 2) {
        canvas.Line(l, t + 1, l + w - 1, t + 1, light, LineStyle::kSolid);
        canvas.Line(l + 1, t, l + 1, t + h - 2, light, LineStyle::kSolid);
    }
    canvas.Line(l, t + h - 1, l + w - 1, t + h - 1, dark, LineStyle::kSolid);
    canvas.Line(l + w - 1, t, l + w - 1, t + h - 1, dark, LineStyle::kSolid);
    if (border == 2) {
        canvas.Line(l + 1, t + h - 2, l + w - 1, t + h - 2, dark, LineStyle::kSolid);
        canvas.Line(l + w - 2, t + 1, l + w - 2, t + h - 1, dark, LineStyle::kSolid);
    }
}

// The first colour is for the top and left edges, the second for the bottom and right. Swapping
// white and grey between them turns a raised look into a sunken one.
void LookPens(int look, Colour& light, Colour& dark) {
    if (look == 0) {
        light = kWhite;
        dark = kGrey;
    } else if (look == 9) {
        light = g_btnFaceColour;
        dark = kLightGrey;
    } else {
        light = kGrey;
        dark = kWhite;
    }
}

}  // namespace

// --- CPaintedWidget ---

int CPaintedWidget::SetRect(int l, int t, int r, int b) {
    left = l;
    top = t;
    // Both corners belong to the widget, hence the + 1: l = 10 and r = 19 give width 10, and
    // GetRect returns 19 again.
    width = r - l + 1;
    height = b - t + 1;
    return 0;
}

CanvasRect CPaintedWidget::GetRect() const {
    return {left, top, left + width - 1, top + height - 1};
}

// The result tells a widget's SetAttr whether the code is used up; on false it goes on to the
// codes of its own, whose numbers differ between widgets.
bool CPaintedWidget::SetPlaceAttr(int code, int value) {
    switch (code) {
        case BUTTON_ATTR_TOP:
            top = value;
            break;
        case BUTTON_ATTR_LEFT:
            left = value;
            break;
        case BUTTON_ATTR_HEIGHT:
            height = value;
            break;
        case BUTTON_ATTR_WIDTH:
            width = value;
            break;
        default:
            return false;
    }
    return true;
}

int CPaintedWidget::HitTest(int x, int y) const {
    // The right and bottom limits are exclusive, which matches GetRect: left 10 and width 10 hit
    // from 10 to 19. A width or height of 0 is never hit.
    return x >= left && x < left + width && y >= top && y < top + height ? 1 : 0;
}

// --- CPaintedButton ---

CPaintedButton::CPaintedButton() : backColour(g_btnFaceColour) {}

// Unknown codes are ignored and the result is 0 either way, so a caller cannot tell whether a code
// was taken.
int CPaintedButton::SetAttr(int code, int value) {
    if (SetPlaceAttr(code, value)) return 0;
    switch (code) {
        case BUTTON_ATTR_BORDER:
            border = value;
            break;
        case BUTTON_ATTR_LOOK:
            look = value;
            break;
        case BUTTON_ATTR_EFFECT:
            effect = value;
            break;
        case BUTTON_ATTR_TRANSPARENT:
            transparent = value;
            break;
        case BUTTON_ATTR_ALIGN:
            align = value;
            break;
        default:
            break;
    }
    return 0;
}

int CPaintedButton::SetColour(int code, Colour colour) {
    // Colour codes are numbered apart from attribute codes: 7 is the text colour here but the
    // effect in SetAttr.
    if (code == BUTTON_COLOUR_TEXT) textColour = colour;
    if (code == BUTTON_COLOUR_BACK) backColour = colour;
    return 0;
}

int CPaintedButton::SetText(std::string_view newText) {
    textLength = StoreTerminatedText(text, kTextBytes, newText);
    return 0;
}

std::string CPaintedButton::GetText() {
    const std::string_view stored = TerminatedFieldText(text, kTextBytes);
    // Measuring again brings textLength back in step with the field if text was written directly;
    // DrawTextOnly relies on that length.
    textLength = static_cast<int>(stored.size());
    return std::string(stored);
}

int CPaintedButton::Draw(Canvas& canvas) {
    const FontMetrics m = canvas.Metrics();
    return DrawWith(canvas, m.height + m.externalLeading, m.averageCharWidth);
}

int CPaintedButton::DrawFixed(Canvas& canvas) {
    // Only the placing uses 12 and 6. The canvas keeps its selected font, so the glyphs do not
    // change size.
    return DrawWith(canvas, 12, 6);
}

int CPaintedButton::DrawWith(Canvas& canvas, int lineHeight, int charWidth) {
    if (transparent == 0)
        canvas.FillRect({left, top, left + width - 1, top + height - 1}, backColour);
    Colour light = 0;
    Colour dark = 0;
    LookPens(look, light, dark);
    Edges(canvas, left, top, width, height, border, light, dark);

    const SplitText split = Split(TerminatedFieldText(text, kTextBytes), kMaxLines, true);
    // Cleared first so that lengths from an earlier text with more lines do not stay behind.
    std::fill(std::begin(lineLengths), std::end(lineLengths), 0);
    lineBreaks = split.breaks;
    for (int k = 0; k < split.count; ++k) {
        const std::string_view line = split.lines[k];
        lineLengths[k] = static_cast<int>(line.size());
        const int x = LineX(left, width, align, lineLengths[k], charWidth);
        const int y = LineY(top, height, split.count, lineHeight, k);
        ShadowedText(canvas, x, y, line, textColour, effect);
    }
    return 0;
}

int CPaintedButton::DrawTextOnly(Canvas& canvas) {
    const FontMetrics m = canvas.Metrics();
    // The inset of 2 spares a border of either thickness: with left 0 and width 40 the fill covers
    // 2 to 37, leaving 0, 1, 38 and 39. The fill is the button-face colour, not backColour.
    if (transparent == 0)
        canvas.FillRect({left + 2, top + 2, left + width - 3, top + height - 3}, g_btnFaceColour);
    // The length comes from textLength instead of a search for the terminator, and the clamp keeps
    // it inside the field. Any '&' is drawn as a character, since nothing is split here.
    const std::string_view whole(text,
                                 static_cast<std::size_t>(std::clamp(textLength, 0, kTextBytes)));
    const int x = LineX(left, width, align, static_cast<int>(whole.size()), m.averageCharWidth);
    const int y = LineY(top, height, 1, m.height + m.externalLeading, 0);
    ShadowedText(canvas, x, y, whole, textColour, effect);
    return 0;
}

// --- CPaintedRadio ---

int CPaintedRadio::SetAttr(int code, int value) {
    // The codes differ from CPaintedButton's: transparent is 9 here but 8 there, where 9 is the
    // alignment.
    if (SetPlaceAttr(code, value)) return 0;
    switch (code) {
        case 7:
            effect = value;
            break;
        case 9:
            transparent = value;
            break;
        case RADIO_ATTR_CHECKED:
            checked = value;
            break;
        default:
            break;  // 5, 6 and 10 are accepted and mean nothing here
    }
    return 0;
}

int CPaintedRadio::SetText(std::string_view text) {
    captionLength = StoreTerminatedText(caption, kCaptionBytes, text);
    return 0;
}

int CPaintedRadio::Draw(Canvas& canvas) {
    const FontMetrics m = canvas.Metrics();
    const int h = m.height + m.externalLeading;
    const int l = left;
    if (transparent == 0)
        canvas.FillRect({l, top, l + width - 1, top + height - 1}, g_btnFaceColour);
    // Centres the 12-pixel mark in the height, one pixel lower. With top 0 and height 20, y is 5
    // and the outer circle spans 5 to 17.
    const int y = top + (height - 12) / 2 + 1;
    const CanvasRect inner{l + 2, y + 1, l + 12, y + 11};
    const CanvasRect outer{l + 1, y, l + 13, y + 12};
    // The white disc comes first, as the rim and the black dot are drawn over it.
    canvas.Ellipse(inner, kWhite);
    // Grey upper-left halves and a white lower-right one: a sunken rim.
    canvas.Arc(inner, l + 2, y + 11, l + 12, y + 1, kGrey);
    canvas.Arc(outer, l + 13, y, l + 1, y + 12, kGrey);
    canvas.Arc(outer, l + 1, y + 12, l + 13, y, kWhite);
    if (checked != 0) canvas.Ellipse({l + 4, y + 3, l + 10, y + 9}, kBlack);
    // The caption starts one pixel past the outer circle's right edge at l + 13, and is centred by
    // the font's line height, not by the mark.
    ShadowedText(canvas, l + 14, top + 1 + (height - h) / 2,
                 TerminatedFieldText(caption, kCaptionBytes), textColour, effect);
    return 0;
}

// --- CPaintedGroupFrame ---

int CPaintedGroupFrame::SetText(std::string_view text) {
    captionLength = StoreTerminatedText(caption, kCaptionBytes, text);
    return 0;
}

int CPaintedGroupFrame::Draw(Canvas& canvas) {
    const FontMetrics m = canvas.Metrics();
    const int c = m.averageCharWidth;
    // Half a text line down, so that the top edge runs level with the middle of the caption.
    const int mid = (m.height + m.externalLeading) / 2;
    const int l = left;
    const int t = top;
    const int r = l + width;
    const int b = t + height;
    // The gap in the top edge starts one character in and leaves a character after the caption.
    // With 6 bytes of 8 pixels it runs from l + 8 to l + 64, while the text starts at l + 9. It
    // follows captionLength, so change the caption through SetText.
    const int gapEnd = l + (captionLength + 2) * c;
    constexpr auto S = LineStyle::kSolid;

    // White lines come first, then grey ones shifted by a pixel; each pair side by side reads as
    // an etched groove.
    const int y1 = t + mid + 2;
    canvas.Line(l + 1, y1, l + c, y1, kWhite, S);
    canvas.Line(l + 1, y1, l + 1, b - 2, kWhite, S);
    canvas.Line(l + 1, b - 2, r - 1, b - 2, kWhite, S);
    canvas.Line(r - 1, b - 2, r - 1, y1, kWhite, S);
    canvas.Line(gapEnd, y1, r - 1, y1, kWhite, S);

    const int y2 = t + mid + 1;
    canvas.Line(l, y2, l + c, y2, kGrey, S);
    canvas.Line(l, y2, l, b - 2, kGrey, S);
    canvas.Line(l + 2, b - 3, r - 2, b - 3, kGrey, S);
    canvas.Line(r - 2, b - 3, r - 2, y2 + 2, kGrey, S);
    canvas.Line(gapEnd, y2, r - 1, y2, kGrey, S);

    const std::string_view text = TerminatedFieldText(caption, kCaptionBytes);
    if (text.empty()) return 0;
    const int x = l + c + 1;
    if (effect == 1) canvas.Text(x + 1, t + 2, text, kWhite);
    if (effect == 3) canvas.Text(x - 1, t, text, kWhite);
    canvas.Text(x, t + 1, text, textColour);
    return 0;
}

// --- CFontButton ---

CFontButton::CFontButton() {
    static constexpr char kDefaultFace[] = "ＭＳ ゴシック";
    // The copy leaves out the terminator; the zero-filled faceName supplies it.
    std::memcpy(faceName, kDefaultFace, sizeof kDefaultFace - 1);
}

// The numbers again differ from ButtonAttr: transparent is 9 and align is 10, and code 8 does
// nothing.
int CFontButton::SetAttr(int code, int value) {
    if (SetPlaceAttr(code, value)) return 0;
    switch (code) {
        case 5:
            border = value;
            break;
        case 6:
            look = value;
            break;
        case 7:
            effect = value;
            break;
        case 9:
            transparent = value;
            break;
        case 10:
            align = value;
            break;
        case 11:
            slant = value;
            break;
        case 19:
            variant = value;
            break;
        case 27:
            pointSize = value;
            break;
        default:
            break;
    }
    return 0;
}

// Hides the inclusive version of CPaintedWidget: l = 10 and r = 20 give width 10 here, 11 there.
// The function is not virtual, so a call through the base type gets the inclusive one.
int CFontButton::SetRect(int l, int t, int r, int b) {
    left = l;
    top = t;
    width = r - l;
    height = b - t;
    return 0;
}

int CFontButton::SetText(std::string_view newText) {
    textLength = StoreTerminatedText(text, kTextBytes, newText);
    return 0;
}

void CFontButton::DrawLines(Canvas& canvas, bool framed) {
    const FontMetrics m = canvas.Metrics();
    const int lineHeight = m.height + m.externalLeading;
    const SplitText split = Split(TerminatedFieldText(text, kTextBytes), kMaxLines, false);
    std::fill(std::begin(lineLengths), std::end(lineLengths), 0);
    lineBreaks = split.breaks;
    // Half the distance by which Draw moves the top edge, which puts the text midway along the
    // slope. Slant 1 and height 40 move the top by 20 and the text by 10.
    const int shift = slant * height / 4;
    for (int k = 0; k < split.count; ++k) {
        // Split leaves a stray lead byte in place for this cell, and it becomes a blank here. The
        // length below is taken from the uncut line, so centring still counts that byte.
        const std::string line = DbcsSafeLine(split.lines[k]);
        lineLengths[k] = static_cast<int>(split.lines[k].size());
        const int x = LineX(left, width, align, lineLengths[k], m.averageCharWidth) + shift;
        const int y = LineY(top, height, split.count, lineHeight, k);
        if (framed) {
            if (line.empty()) continue;
            // Framed cells get the lower-right white shadow whatever effect says.
            canvas.Text(x + 1, y + 1, line, kWhite);
            canvas.Text(x, y, line, textColour);
        } else {
            ShadowedText(canvas, x, y, line, textColour, effect);
        }
    }
}

int CFontButton::Draw(Canvas& canvas) {
    const int l = left;
    const int t = top;
    const int w = width;
    const int h = height;
    // The top edge is moved sideways by s while the bottom stays at l, so both side edges slope
    // when slant is not 0.
    const int s = slant * h / 2;
    if (variant == 0) canvas.FillRect({l + 1, t + 1, l + w + 2, t + h}, g_btnFaceColour);
    if (variant == 1) canvas.FillRect({l + 1, t + 1, l + w, t + h}, kWhite);
    Colour light = kLightGrey;
    Colour dark = kLightGrey;
    if (variant != 1) LookPens(look, light, dark);
    // With look 9 this makes both pens the same light grey, giving a flat outline. Variant 1 has
    // that colour pair already.
    if (variant != 1 && look == 9) light = kLightGrey;
    constexpr auto S = LineStyle::kSolid;
    if (border != 0) {
        canvas.Line(l + s, t, l + s + w - 1, t, light, S);
        canvas.Line(l + s, t, l, t + h - 1, light, S);
        if (border == 2) {
            canvas.Line(l + s + 1, t + 1, l + s + w - 2, t + 1, light, S);
            canvas.Line(l + s + 1, t, l + 1, t + h - 2, light, S);
        }
        canvas.Line(l, t + h - 1, l + w - 1, t + h - 1, dark, S);
        canvas.Line(l + s + w - 1, t, l + w - 1, t + h, dark, S);
        if (border == 2) {
            canvas.Line(l + 1, t + h - 2, l + w - 2, t + h - 2, dark, S);
            canvas.Line(l + s + w - 2, t + 1, l + w - 2, t + h - 2, dark, S);
        }
    }
    DrawLines(canvas, false);
    return 0;
}

int CFontButton::DrawFramed(Canvas& canvas) {
    // The far lines lie at left + width and top + height, one pixel past the cell, so neighbours
    // share a line: a cell at 0 of width 20 ends on the line where the next one at 20 begins.
    const int r = left + width;
    const int b = top + height;
    constexpr auto S = LineStyle::kSolid;
    canvas.Line(left, top, r, top, kBlack, S);
    canvas.Line(left, top, left, b, kBlack, S);
    canvas.Line(r, top, r, b, kBlack, S);
    canvas.Line(left, b, r, b, kBlack, S);
    DrawLines(canvas, true);
    return 0;
}

int CFontButton::FontHeight() const {
    // Points become pixels at 96 per inch, rounded to the nearest: 12 gives -16 and 10 gives -13.
    // In Windows a negative font height asks for the character height without the internal
    // leading.
    return -static_cast<int>(pointSize * 4.0 / 3.0 + 0.5);
}

int CFontButton::DrawWithFont(Canvas& canvas) {
    // The metrics returned here are those of the cell's own font, so the text is placed by that
    // font and not by the one the canvas had before.
    const FontMetrics m =
        canvas.SelectOwnFont(TerminatedFieldText(faceName, sizeof faceName), FontHeight());
    if (transparent == 0)
        canvas.FillRect({left + 2, top + 2, left + width - 3, top + height - 3}, kLightGrey);
    const std::string_view whole(text,
                                 static_cast<std::size_t>(std::clamp(textLength, 0, kTextBytes)));
    const int x = LineX(left, width, align, static_cast<int>(whole.size()), m.averageCharWidth);
    const int y = LineY(top, height, 1, m.height + m.externalLeading, 0);
    ShadowedText(canvas, x, y, whole, textColour, effect);
    // Pairs with SelectOwnFont; an early return added above would leave the cell's font selected
    // for later drawing.
    canvas.RestoreFont();
    return 0;
}

}  // namespace kvr
