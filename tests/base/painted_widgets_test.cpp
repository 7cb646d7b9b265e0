/*
 * Has painted buttons, radios, group frames and font buttons draw into a RecordingCanvas, then
 * compares the recorded operations by order, pixel corners, text and colour. A widget first gets
 * its place, text and attributes through setters, then one of its drawing methods runs, and OfKind
 * and Texts pick the operations of interest out of the record. Text lengths and widths count
 * bytes, so a double-byte character takes two columns. Expected positions rest on 12-pixel lines
 * and 6-pixel characters unless a test gives the canvas other metrics.
 */
#include "base/painted_widgets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/paint_globals.h"
#include "base/rule_line.h"

namespace kvr {
namespace {

using CanvasOp = RecordingCanvas::Op;
using Kind = CanvasOp::Kind;

constexpr Colour kButtonFace = MakeColour(212, 208, 200);

// Sets the global face colour anew before each test, because the raised button's fill and the
// light edge of look 9 are compared with kButtonFace.
class PaintedWidgets : public ::testing::Test {
  protected:
    void SetUp() override { g_btnFaceColour = kButtonFace; }
};

// Keeps the recorded order, so an index into the result tells which edge, arc or ellipse was drawn
// first.
std::vector<CanvasOp> OfKind(const RecordingCanvas& canvas, Kind kind) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : canvas.ops)
        if (op.kind == kind) out.push_back(op);
    return out;
}

struct Txt {
    int x, y;
    std::string text;
    Colour colour;
    friend bool operator==(const Txt&, const Txt&) = default;
};

// Reduces a text operation to its top-left corner, string and colour; the recorded right and
// bottom take no part in the comparison.
std::vector<Txt> Texts(const RecordingCanvas& canvas) {
    std::vector<Txt> out;
    for (const CanvasOp& op : OfKind(canvas, Kind::kText))
        out.push_back({op.rect.left, op.rect.top, op.text, op.colour});
    return out;
}

// A 60 x 36 button at (10, 20): its last column is 10 + 60 - 1 = 69 and its last row 20 + 36 - 1 =
// 55. The expected corners and text positions of the button tests are worked out from this box.
CPaintedButton Button(const char* text) {
    CPaintedButton b;
    b.SetAttr(BUTTON_ATTR_LEFT, 10);
    b.SetAttr(BUTTON_ATTR_TOP, 20);
    b.SetAttr(BUTTON_ATTR_WIDTH, 60);
    b.SetAttr(BUTTON_ATTR_HEIGHT, 36);
    b.SetText(text);
    return b;
}

TEST_F(PaintedWidgets, RaisedTwoLineButtonFillsEdgesAndCentresItsLines) {
    CPaintedButton b = Button("予定&時間数");
    RecordingCanvas canvas;
    b.Draw(canvas);
    ASSERT_EQ(OfKind(canvas, Kind::kFill).size(), 1u);
    // The fill has to be the first operation, or it would paint over the edges and the text.
    EXPECT_EQ(canvas.ops[0].rect, (CanvasRect{10, 20, 69, 55}));
    EXPECT_EQ(canvas.ops[0].colour, kButtonFace);
    const auto lines = OfKind(canvas, Kind::kLine);
    ASSERT_EQ(lines.size(), 4u);
    // Top and left in the light pen, then bottom and right in the dark one. Each edge is compared
    // by index, so the drawing order counts too.
    const std::pair<CanvasRect, Colour> expected[] = {{{10, 20, 69, 20}, kWhite},
                                                      {{10, 20, 10, 55}, kWhite},
                                                      {{10, 55, 69, 55}, kGrey},
                                                      {{69, 20, 69, 55}, kGrey}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].rect, expected[i].first) << i;
        EXPECT_EQ(lines[i].colour, expected[i].second) << i;
    }
    // Two 12-pixel lines in 36 pixels leave 6 above: y = 20 + 6 + 1 = 27, then 39. The first line
    // has 4 bytes, x = 10 + (60 - 24) / 2 = 28; the second has 6, x = 10 + (60 - 36) / 2 = 22.
    EXPECT_EQ(Texts(canvas), (std::vector<Txt>{{28, 27, "予定", 0}, {22, 39, "時間数", 0}}));
    EXPECT_EQ(b.lineBreaks, 1);
    EXPECT_EQ(b.lineLengths[0], 4);
    EXPECT_EQ(b.lineLengths[1], 6);

    // Alignment 1 starts both lines one pixel inside the left edge, 10 + 1 = 11, and leaves their
    // rows unchanged.
    b.SetAttr(BUTTON_ATTR_ALIGN, 1);
    RecordingCanvas left;
    b.Draw(left);
    EXPECT_EQ(Texts(left), (std::vector<Txt>{{11, 27, "予定", 0}, {11, 39, "時間数", 0}}));
}

TEST_F(PaintedWidgets, LooksBordersAndEffectsPickTheirPensAndShadows) {
    // Look 1 swaps the two pens of look 0. Border 2 draws two sets of four edges and border 0
    // none, in which case the row's colours are not compared.
    struct Case {
        int look, border;
        Colour light, dark;
        std::size_t lines;
    } cases[] = {{0, 1, kWhite, kGrey, 4},
                 {9, 1, kButtonFace, kLightGrey, 4},
                 {1, 1, kGrey, kWhite, 4},
                 {1, 2, kGrey, kWhite, 8},
                 {0, 0, kWhite, kGrey, 0}};
    for (const Case& c : cases) {
        CPaintedButton b = Button("");
        b.SetAttr(BUTTON_ATTR_LOOK, c.look);
        b.SetAttr(BUTTON_ATTR_BORDER, c.border);
        RecordingCanvas canvas;
        b.Draw(canvas);
        const auto lines = OfKind(canvas, Kind::kLine);
        ASSERT_EQ(lines.size(), c.lines) << c.look << "/" << c.border;
        EXPECT_TRUE(OfKind(canvas, Kind::kText).empty());  // empty text: fill and border only
        // Calling front() or back() on an empty vector is undefined, so the borderless case must
        // stop here.
        if (c.lines == 0) continue;
        EXPECT_EQ(lines.front().colour, c.light);
        EXPECT_EQ(lines.back().colour, c.dark);
    }
    for (int effect : {1, 3}) {
        CPaintedButton b = Button("AB");
        b.SetAttr(BUTTON_ATTR_EFFECT, effect);
        b.SetAttr(BUTTON_ATTR_TRANSPARENT, 1);
        b.SetColour(BUTTON_COLOUR_TEXT, 0x0000FF);
        RecordingCanvas canvas;
        b.Draw(canvas);
        EXPECT_TRUE(OfKind(canvas, Kind::kFill).empty());
        // Effect 1 shifts the white shadow one pixel right and down, effect 3 one pixel left and
        // up. The shadow is drawn first so that the text lies over it.
        const int d = effect == 1 ? 1 : -1;
        EXPECT_EQ(Texts(canvas),
                  (std::vector<Txt>{{34 + d, 33 + d, "AB", kWhite}, {34, 33, "AB", 0x0000FF}}));
    }
}

TEST_F(PaintedWidgets, TextsAreCutToTheirFieldsAndLines) {
    // A leading '&' leaves the first line empty.
    CPaintedButton b = Button("&AB");
    RecordingCanvas canvas;
    b.Draw(canvas);
    // The empty line records no text but still takes its 12 pixels: AB stands in the second row at
    // y = 39, not at 33 as a lone line would.
    EXPECT_EQ(Texts(canvas), (std::vector<Txt>{{34, 39, "AB", 0}}));

    // 41 bytes whose 40th is a lead byte: the half character is not kept.
    std::string long40(39, 'a');
    long40 += "あ";
    b.SetText(long40);
    EXPECT_EQ(b.textLength, 39);
    EXPECT_EQ(b.GetText(), std::string(39, 'a'));

    // A fourth line is never drawn, nor counted.
    b.SetText("A&B&C&D&E");
    RecordingCanvas four;
    b.Draw(four);
    ASSERT_EQ(Texts(four).size(), 3u);
    EXPECT_EQ(Texts(four)[2].text, "C");
    EXPECT_EQ(b.lineBreaks, 2);

    CPaintedRadio radio;
    radio.SetText(std::string(29, 'x') + "表");
    // The caption is 29 + 2 = 31 bytes long and its 30th is a lead byte, so the whole last
    // character goes and 29 bytes remain.
    EXPECT_EQ(radio.captionLength, 29);
    CFontButton font;
    font.SetText("1&2&3&4&5&6&7&8");
    RecordingCanvas six;
    font.Draw(six);
    // A font button holds six lines where the painted button holds three; five breaks separate
    // them.
    EXPECT_EQ(Texts(six).size(), 6u);
    EXPECT_EQ(font.lineBreaks, 5);
}

TEST_F(PaintedWidgets, RectanglesAndHitTests) {
    CPaintedWidget w;
    // Both corners belong to a CPaintedWidget: 19 - 10 + 1 = 10 pixels, and the hit test accepts
    // 19 but not 20. CFontButton takes the plain difference, 19 - 10 = 9, so the same call gives
    // it a smaller box.
    w.SetRect(10, 20, 19, 29);
    EXPECT_EQ(w.width, 10);
    EXPECT_EQ(w.height, 10);
    EXPECT_EQ(w.GetRect(), (CanvasRect{10, 20, 19, 29}));
    EXPECT_EQ(w.HitTest(10, 20), 1);
    EXPECT_EQ(w.HitTest(19, 29), 1);
    EXPECT_EQ(w.HitTest(20, 20), 0);
    EXPECT_EQ(w.HitTest(10, 30), 0);
    CFontButton f;
    f.SetRect(10, 20, 19, 29);
    EXPECT_EQ(f.width, 9);
    EXPECT_EQ(f.height, 9);
}

TEST_F(PaintedWidgets, TextOnlyRepaintsTheInteriorWithTheWholeText) {
    CPaintedButton b = Button("12&34");
    RecordingCanvas canvas;
    b.DrawTextOnly(canvas);
    ASSERT_EQ(canvas.ops.size(), 2u);
    // The repainted interior lies two pixels inside each edge, which leaves even a double border
    // standing.
    EXPECT_EQ(canvas.ops[0].rect, (CanvasRect{12, 22, 67, 53}));
    // The '&' is drawn as a character here instead of breaking the line: five characters, x = 10 +
    // (60 - 30) / 2 = 25, on the single centred row 33.
    EXPECT_EQ(Texts(canvas), (std::vector<Txt>{{25, 33, "12&34", 0}}));
    RecordingCanvas fixed;
    fixed.metrics = {20, 0, 10};
    b.DrawFixed(fixed);  // 12-pixel lines, 6-pixel characters whatever the font
    EXPECT_EQ(Texts(fixed), (std::vector<Txt>{{34, 27, "12", 0}, {34, 39, "34", 0}}));
}

TEST_F(PaintedWidgets, RadioDrawsASunkenMarkAndItsCaption) {
    CPaintedRadio r;
    r.SetRect(0, 0, 99, 19);  // 100 x 20
    r.SetText("ｸﾗｽ");
    r.SetAttr(RADIO_ATTR_CHECKED, 1);
    r.SetAttr(8, 1);  // not transparency for a radio
    RecordingCanvas canvas;
    r.Draw(canvas);
    // The 12-pixel mark is centred in the 20-pixel height: y = 5. The ellipses and arcs below are
    // placed relative to it, and the caption starts on the same row.
    const int y = (20 - 12) / 2 + 1;
    const auto ellipses = OfKind(canvas, Kind::kEllipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0].rect, (CanvasRect{2, y + 1, 12, y + 11}));
    EXPECT_EQ(ellipses[0].colour, kWhite);
    EXPECT_EQ(ellipses[1].rect, (CanvasRect{4, y + 3, 10, y + 9}));
    EXPECT_EQ(ellipses[1].colour, kBlack);
    const auto arcs = OfKind(canvas, Kind::kArc);
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].points, (CanvasRect{2, y + 11, 12, y + 1}));
    EXPECT_EQ(arcs[1].rect, (CanvasRect{1, y, 13, y + 12}));
    EXPECT_EQ(arcs[2].colour, kWhite);
    EXPECT_EQ(Texts(canvas), (std::vector<Txt>{{14, 1 + (20 - 12) / 2, "ｸﾗｽ", 0}}));
    EXPECT_EQ(OfKind(canvas, Kind::kFill).size(), 1u);
    r.SetAttr(RADIO_ATTR_CHECKED, 0);
    RecordingCanvas unchecked;
    r.Draw(unchecked);
    // Without the check only the white disc is left; the black dot inside it is the second
    // ellipse.
    EXPECT_EQ(OfKind(unchecked, Kind::kEllipse).size(), 1u);
}

TEST_F(PaintedWidgets, GroupFrameBreaksItsTopEdgeForTheCaption) {
    CPaintedGroupFrame f;
    f.SetRect(0, 0, 199, 99);
    f.SetText("印刷");
    RecordingCanvas canvas;
    f.Draw(canvas);
    const auto lines = OfKind(canvas, Kind::kLine);
    ASSERT_EQ(lines.size(), 10u);
    // Gap from c to (n + 2) c: 6 to 36.
    EXPECT_EQ(lines[0].rect, (CanvasRect{1, 8, 6, 8}));
    EXPECT_EQ(lines[4].rect, (CanvasRect{36, 8, 199, 8}));
    EXPECT_EQ(lines[9].colour, kGrey);
    // The white copy comes first, one pixel right of and below the black caption, so the caption
    // covers it where they overlap.
    EXPECT_EQ(Texts(canvas), (std::vector<Txt>{{8, 2, "印刷", kWhite}, {7, 1, "印刷", 0}}));
}

TEST_F(PaintedWidgets, SlantedFontButtonShiftsItsTopEdgeAndText) {
    CFontButton f;
    f.SetRect(0, 0, 40, 20);
    f.SetAttr(11, 1);
    f.SetText("AB");
    RecordingCanvas canvas;
    f.Draw(canvas);
    const auto lines = OfKind(canvas, Kind::kLine);
    ASSERT_EQ(lines.size(), 4u);
    // The box is 40 wide, so its edges run from 0 to 39; the slant moves both ends of the top edge
    // by 10 and leaves the bottom edge in place.
    EXPECT_EQ(lines[0].rect, (CanvasRect{10, 0, 49, 0}));  // top edge 10 right
    EXPECT_EQ(lines[2].rect, (CanvasRect{0, 19, 39, 19}));
    // Unslanted x = (40 - 12) / 2 = 14, shifted by 20 / 4.
    EXPECT_EQ(Texts(canvas), (std::vector<Txt>{{19, 5, "AB", 0}}));

    // A lead byte cut off by the 30-byte field shows as a blank.
    CFontButton cut;
    cut.SetRect(0, 0, 200, 20);
    cut.SetAttr(19, 2);
    std::string text(29, 'a');
    text += "漢字";
    // Copies the bytes straight into the field to end it on a lone lead byte, without going
    // through SetText. The source holds 29 + 4 = 33 bytes, enough for the 30 copied.
    std::memcpy(cut.text, text.data(), 30);
    cut.textLength = 30;
    RecordingCanvas c2;
    cut.Draw(c2);
    ASSERT_EQ(Texts(c2).size(), 1u);
    EXPECT_EQ(Texts(c2)[0].text, std::string(29, 'a') + " ");
    EXPECT_TRUE(OfKind(c2, Kind::kFill).empty());

    RecordingCanvas framed;
    f.SetAttr(7, 3);
    f.DrawFramed(framed);
    EXPECT_EQ(OfKind(framed, Kind::kLine).size(), 4u);
    EXPECT_EQ(Texts(framed), (std::vector<Txt>{{20, 6, "AB", kWhite}, {19, 5, "AB", 0}}));
}

TEST_F(PaintedWidgets, DrawWithFontMakesAndRestoresItsOwnFont) {
    // The font height is the point size at 96 dots per inch, 9 * 96 / 72 = 12, negated because GDI
    // reads a negative height as character height without internal leading.
    for (auto [points, height] : {std::pair{9, -12}, std::pair{12, -16}}) {
        CFontButton f;
        f.SetRect(0, 0, 100, 30);
        f.SetAttr(27, points);
        f.SetAttr(9, 0);
        f.SetText("見出し");
        RecordingCanvas canvas;
        canvas.ownFontMetrics = {16, 2, 8};
        f.DrawWithFont(canvas);
        ASSERT_GE(canvas.ops.size(), 4u);
        EXPECT_EQ(canvas.ops.front().kind, Kind::kSelectFont);
        EXPECT_EQ(canvas.ops.front().points.left, height);
        EXPECT_EQ(canvas.ops.front().text, "ＭＳ ゴシック");
        EXPECT_EQ(canvas.ops.back().kind, Kind::kRestoreFont);
        // A select without its restore would leave this count above zero.
        EXPECT_EQ(canvas.fontsSelected, 0);
        // The width of 100 ends at column 99, and two pixels in from there is 97; likewise 29 - 2
        // = 27 for the height.
        EXPECT_EQ(canvas.ops[1].rect, (CanvasRect{2, 2, 97, 27}));
        EXPECT_EQ(canvas.ops[1].colour, kLightGrey);
        // Placed with the own font's metrics: x = (100 - 6 * 8) / 2, y = 1 + (30 - 18) / 2.
        EXPECT_EQ(Texts(canvas), (std::vector<Txt>{{26, 7, "見出し", 0}}));
    }
}

}  // namespace
}  // namespace kvr
