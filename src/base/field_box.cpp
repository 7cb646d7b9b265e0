/*
 * Keeps short typed values in fixed byte arrays, paints them as framed boxes and lends them to a
 * shared edit control. Starting an edit repaints the box and lays the control one pixel inside it;
 * ending one reads the control, hides it, stores the result and repaints. In a numeric box value
 * is the source and Draw rebuilds text from it, while other boxes show the text last stored. The
 * wide box reuses the position, frame state and DrawBox but reads and writes its own arrays and
 * lengths.
 */
#include "base/field_box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"

namespace kvr {
namespace {

// Up to length bytes of the field, and never past a NUL.
std::string_view Held(const char* field, int fieldBytes, int length) {
    // The lengths are public members, so a negative or oversized one is brought into the field
    // before any byte is read.
    const int n = std::clamp(length, 0, fieldBytes);
    return TerminatedFieldText(field, n);
}

}  // namespace

// Only stores; nothing is repainted until the next Draw. Unknown codes are ignored and also return
// 0.
int CFieldBox::SetAttr(int code, int v) {
    switch (code) {
        case 1:
            top = v;
            break;
        case 2:
            left = v;
            break;
        case 3:
            height = v;
            break;
        case 4:
            width = v;
            break;
        case FIELD_ATTR_FRAME:
            frameState = v;
            break;
        case FIELD_ATTR_NUMERIC:
            numeric = v;
            break;
        case FIELD_ATTR_MAX_CHARS:
            maxChars = v;
            break;
        case FIELD_ATTR_MAX:
            maximum = v;
            break;
        case FIELD_ATTR_MIN:
            minimum = v;
            break;
        case FIELD_ATTR_VALUE: {
            value = v;
            char digits[16];
            std::snprintf(digits, sizeof digits, "%d", v);
            StoreTerminatedText(text, kTextBytes, digits);
            // The length is the box's limit, not the count of digits; Held stops at the NUL, so 42
            // with maxChars 4 still reads "42". With maxChars 3, 12345 reads back as "123".
            // Outside numeric mode a later change of maxChars does not update this length.
            textLength = std::clamp(maxChars, 0, kTextBytes);
            break;
        }
        default:
            break;
    }
    return 0;
}

int CFieldBox::SetColour(int code, Colour colour) {
    if (code == 7) textColour = colour;
    return 0;
}

int CFieldBox::SetText(std::string_view newText) {
    textLength = StoreTerminatedText(text, kTextBytes, newText);
    return 0;
}

std::string CFieldBox::GetText() const {
    return std::string(Held(text, kTextBytes, textLength));
}

int CFieldBox::EditLimit(int fieldBytes) const {
    return std::clamp(maxChars, 0, fieldBytes);
}

void CFieldBox::DrawBox(Canvas& canvas, std::string_view shown, int textY, bool flat) {
    const int l = left;
    const int t = top;
    const int r = l + width - 1;
    // r and b are the last column and row of the box: left 10 and width 50 give r = 59.
    const int b = t + height - 1;
    constexpr auto S = LineStyle::kSolid;
    if (flat) {
        canvas.FillRect({l, t, l + width, t + height}, g_btnFaceColour);
        canvas.Line(l, t, r, t, g_btnFaceColour, S);
        canvas.Line(l, t, l, b, g_btnFaceColour, S);
        canvas.Line(l, b, r, b, g_btnFaceColour, S);
        canvas.Line(r, t, r, b, g_btnFaceColour, S);
    } else {
        canvas.FillRect({l, t, r, b}, g_btnFaceColour);
        // State 0 puts white on the top and left edges and grey on the others, which looks raised.
        // Any other state except -1 swaps the two, and -1 leaves the fill without edges.
        if (frameState != -1) {
            const Colour light = frameState == 0 ? kWhite : kGrey;
            const Colour dark = frameState == 0 ? kGrey : kWhite;
            canvas.Line(l, t, r, t, light, S);
            canvas.Line(l, t, l, b, light, S);
            canvas.Line(l, b, r, b, dark, S);
            canvas.Line(r, t, r, b, dark, S);
        }
    }
    if (!shown.empty()) canvas.Text(l + 1, textY, shown, textColour);
}

int CFieldBox::Draw(Canvas& canvas) {
    const FontMetrics m = canvas.Metrics();
    // A numeric box formats value afresh on each paint, so text set through SetText is replaced
    // here.
    if (numeric == 1) {
        // Right-aligned in as many places as the box takes digits.
        const int places = std::clamp(maxChars, 0, kTextBytes - 1);
        char digits[48];
        // The width pads with blanks on the left: 7 with maxChars 3 becomes "  7". The cap of 29
        // places leaves room for a NUL in the 30-byte text.
        std::snprintf(digits, sizeof digits, "%*d", places, value);
        StoreTerminatedText(text, kTextBytes, digits);
        textLength = places;
    }
    // The line height includes external leading: a box 20 high with a 12 + 2 font starts its text
    // 3 below top.
    DrawBox(canvas, Held(text, kTextBytes, textLength),
            top + (height - (m.height + m.externalLeading)) / 2, false);
    return 0;
}

int CFieldBox::BeginEdit(FieldEdit& edit, Canvas& canvas) {
    frameState = 1;
    // Draw must come before GetText below: in a numeric box it is what brings text up to date with
    // value. It also paints the sunken frame that stays visible around the edit.
    Draw(canvas);
    edit.Begin(FieldEdit::Place{left + 1, top + 1, width - 2, height - 2}, EditLimit(kTextBytes),
               GetText(), FieldEdit::Font::kDisplay);
    return 0;
}

int CFieldBox::EndEdit(FieldEdit& edit, Canvas& canvas) {
    frameState = 0;
    // The text is taken while the edit is still up, before Hide ends its use for this box.
    const std::string typed = edit.Text(kTextBytes);
    edit.Hide();
    if (numeric == 1) {
        // The padding blanks that Draw put in front are skipped by the parser, so an untouched
        // number reads back unchanged. With the range 0 to 999, typing 1000 leaves value alone and
        // the Draw below restores the old digits.
        const int number =
            ParseFixedInt(typed, static_cast<int>(std::min<std::size_t>(typed.size(), 19)));
        // Leading digits as the standard conversion reads them; a number
        // past int saturates and so falls outside the range.
        if (number >= minimum && number <= maximum) value = number;
    } else {
        SetText(typed);
    }
    Draw(canvas);
    return 0;
}

// --- CWideFieldBox ---

int CWideFieldBox::SetText(std::string_view newText) {
    // Only the wide array and its length change; the inherited text and textLength take no part in
    // what a wide box shows.
    wideLength = StoreTerminatedText(wideText, kWideBytes, newText);
    return 0;
}

std::string CWideFieldBox::GetText() const {
    return std::string(Shown());
}

std::string_view CWideFieldBox::Shown() const {
    // The view points into wideText, so it must be used before the next write to that array;
    // GetText copies it for callers who keep it.
    return Held(wideText, kWideBytes, wideLength);
}

int CWideFieldBox::Draw(Canvas& canvas) {
    const FontMetrics m = canvas.Metrics();
    // Unlike the base Draw, this one never looks at numeric or value. State 99 selects the flat
    // look, where the border has the same colour as the fill.
    DrawBox(canvas, Shown(), top + (height - (m.height + m.externalLeading)) / 2, frameState == 99);
    return 0;
}

int CWideFieldBox::DrawFixed(Canvas& canvas) {
    // Centres for a text 12 high whatever font the canvas has, so a box 20 high always starts its
    // text 4 below top.
    DrawBox(canvas, Shown(), top + (height - 12) / 2, frameState == 99);
    return 0;
}

int CWideFieldBox::Begin(FieldEdit& edit, Canvas& canvas, FieldEdit::Font font) {
    // 99 marks a flat box for good, so it must not be overwritten here or when the edit ends; the
    // other states become sunken and later raised.
    if (frameState != 99) frameState = 1;
    Draw(canvas);
    // The limit follows maxChars, which starts at 30, so a box meant to take more needs it raised
    // first; beyond 110 it has no effect.
    edit.Begin(FieldEdit::Place{left + 1, top + 1, width - 2, height - 2}, EditLimit(kWideBytes),
               GetText(), font);
    return 0;
}

int CWideFieldBox::BeginEdit(FieldEdit& edit, Canvas& canvas) {
    return Begin(edit, canvas, FieldEdit::Font::kDisplay);
}

int CWideFieldBox::BeginEditAltFont(FieldEdit& edit, Canvas& canvas) {
    return Begin(edit, canvas, FieldEdit::Font::kSmall);
}

int CWideFieldBox::EndEdit(FieldEdit& edit, Canvas& canvas) {
    if (frameState != 99) frameState = 0;
    // At most 100 bytes are asked for, so the text fits the 110-byte array without a further cut.
    const std::string typed = edit.Text(100);
    edit.Hide();
    SetText(typed);
    Draw(canvas);
    return 0;
}

int CWideFieldBox::EndEditKeepSelection(FieldEdit& edit, Canvas& canvas) {
    if (frameState != 99) frameState = 0;
    const std::string typed = edit.Text(100);
    int start = 0;
    int end = 0;
    // The selection is read before Hide and before SetText, while its offsets still belong to the
    // typed text.
    edit.Selection(start, end);
    const int size = static_cast<int>(typed.size());
    // Clamping end from start upwards keeps substr inside the text and its length from going
    // negative: with 5 bytes, a selection of 3 to 9 becomes 3 to 5, two bytes.
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    selectedLength =
        StoreTerminatedText(selected, kWideBytes,
                            std::string_view(typed).substr(static_cast<std::size_t>(start),
                                                           static_cast<std::size_t>(end - start)));
    edit.Hide();
    SetText(typed);
    DrawFixed(canvas);
    return 0;
}

std::string CWideFieldBox::GetSelectedText() const {
    return std::string(Held(selected, kWideBytes, selectedLength));
}

int CWideFieldBox::WriteTextAt(int offset, std::string_view newText) {
    if (offset < 0 || offset >= kWideBytes) {
        selectedLength = 0;
        return 0;
    }
    // Offset 108 leaves room for 2 bytes: two single-byte characters or one two-byte character.
    const std::size_t room = static_cast<std::size_t>(kWideBytes - offset);
    const std::size_t nul = newText.find('\0');
    if (nul != std::string_view::npos) newText = newText.substr(0, nul);
    const std::size_t count = DbcsSafeLength(newText, room);
    // No terminator is added and wideLength is not touched, so old bytes after the written part
    // remain, and bytes written beyond wideLength stay invisible to GetText.
    std::memcpy(wideText + offset, newText.data(), count);
    selectedLength = static_cast<int>(count);
    return 0;
}

}  // namespace kvr
