/*
 * Takes the field boxes through setting attributes, editing and drawing, without a real window.
 * BeginEdit hands place, byte limit, text and font to a fake edit; the test then overwrites the
 * fake's text as if the user had typed, and EndEdit reads it back, checks it and redraws. The
 * recording canvas keeps the drawing operations in order, so the checks by index depend on the
 * fill coming first and the text last.
 */
#include "base/field_box.h"

#include <gtest/gtest.h>

#include <string>

#include "base/dbcs.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"

namespace kvr {
namespace {

using Op = RecordingCanvas::Op;
constexpr Colour kFace = MakeColour(212, 208, 200);

// An edit that holds what the box gave it and what the user "typed".
class FakeEdit final : public FieldEdit {
  public:
    void Begin(const Place& r, int limit, std::string_view t, Font f) override {
        rect = r;
        limitBytes = limit;
        text = std::string(t);
        font = f;
        shown = true;
    }
    // The cut falls back to a whole character: 29 single bytes followed by a two-byte character,
    // read with a limit of 30, give 29 bytes.
    std::string Text(int maxBytes) const override {
        return text.substr(0, DbcsSafeLength(text, static_cast<std::size_t>(maxBytes)));
    }
    // Both ends are byte offsets into the text, not character counts.
    void Selection(int& s, int& e) const override { s = start, e = end; }
    // The text stays after hiding, which lets a test end an edit a second time without a new
    // Begin.
    void Hide() override { shown = false; }

    Place rect{};
    int limitBytes = 0;
    std::string text;
    Font font = Font::kDisplay;
    bool shown = false;
    int start = 0, end = 0;
};

// The flat frame is painted with a global colour, so it is set before each test rather than left
// to whichever ran earlier.
class FieldBoxes : public ::testing::Test {
  protected:
    void SetUp() override { g_btnFaceColour = kFace; }
};

// Attributes 1 to 4 are top, left, height and width. The box therefore covers 10 to 49 across (10
// + 40 - 1) and 20 to 35 down (20 + 16 - 1).
CFieldBox NumberBox() {
    CFieldBox box;
    box.SetAttr(1, 20);
    box.SetAttr(2, 10);
    box.SetAttr(3, 16);
    box.SetAttr(4, 40);
    box.SetAttr(FIELD_ATTR_NUMERIC, 1);
    box.SetAttr(FIELD_ATTR_MAX_CHARS, 3);
    box.SetAttr(FIELD_ATTR_MIN, 1);
    box.SetAttr(FIELD_ATTR_MAX, 99);
    box.SetAttr(FIELD_ATTR_VALUE, 5);
    return box;
}

// Input outside 1 to 99 is dropped, not clamped: 120 leaves 5. Leading blanks are skipped and
// reading stops at the first character that is no digit, so "7x" gives 7.
TEST_F(FieldBoxes, ANumberOutsideTheRangeKeepsTheOldValue) {
    struct Case {
        const char* typed;
        int value;
    } cases[] = {{"0", 5},  {"120", 5}, {"12", 12}, {"7x", 7}, {"99999999999999999999", 5},
                 {"-3", 5}, {" 42", 42}};
    for (const Case& c : cases) {
        CFieldBox box = NumberBox();
        FakeEdit edit;
        RecordingCanvas canvas;
        box.BeginEdit(edit, canvas);
        EXPECT_TRUE(edit.shown);
        // The edit sits one pixel inside the box on each side, 40 - 2 = 38 wide and 16 - 2 = 14
        // high, which leaves the frame visible around it.
        EXPECT_EQ(edit.rect, (FieldEdit::Place{11, 21, 38, 14}));
        EXPECT_EQ(edit.limitBytes, 3);
        EXPECT_EQ(box.frameState, 1);
        edit.text = c.typed;
        box.EndEdit(edit, canvas);
        EXPECT_FALSE(edit.shown);
        EXPECT_EQ(box.GetValue(FIELD_ATTR_VALUE), c.value) << c.typed;
        EXPECT_EQ(box.frameState, 0);
    }
}

TEST_F(FieldBoxes, NumbersShowRightAlignedAndFramesFollowTheState) {
    CFieldBox box = NumberBox();
    box.SetAttr(FIELD_ATTR_VALUE, 7);
    RecordingCanvas canvas;
    box.Draw(canvas);
    // One fill, four frame operations and one text. The number is padded to the three characters
    // of FIELD_ATTR_MAX_CHARS, and its 12 pixel line is centred in the height of 16, at 22.
    ASSERT_EQ(canvas.ops.size(), 6u);
    EXPECT_EQ(canvas.ops[0].rect, (CanvasRect{10, 20, 49, 35}));
    EXPECT_EQ(canvas.ops[1].colour, kWhite);
    EXPECT_EQ(canvas.ops[3].colour, kGrey);
    EXPECT_EQ(canvas.ops[5].text, "  7");
    EXPECT_EQ(canvas.ops[5].rect.left, 11);
    EXPECT_EQ(canvas.ops[5].rect.top, 20 + (16 - 12) / 2);

    box.SetAttr(FIELD_ATTR_FRAME, -1);
    RecordingCanvas none;
    box.Draw(none);
    ASSERT_EQ(none.ops.size(), 2u);  // the fill and the text
    EXPECT_EQ(none.ops[0].kind, Op::Kind::kFill);

    // State 1, which BeginEdit also sets, swaps the white and grey of the frame.
    box.SetAttr(FIELD_ATTR_FRAME, 1);
    RecordingCanvas sunken;
    box.Draw(sunken);
    EXPECT_EQ(sunken.ops[1].colour, kGrey);
    EXPECT_EQ(sunken.ops[3].colour, kWhite);
}

TEST_F(FieldBoxes, TextsStayWithinTheirFields) {
    CFieldBox box;
    box.SetAttr(FIELD_ATTR_MAX_CHARS, 200);  // more than the field holds
    FakeEdit edit;
    RecordingCanvas canvas;
    box.BeginEdit(edit, canvas);
    EXPECT_EQ(edit.limitBytes, 30);
    edit.text = std::string(29, 'a') + "あいう" + std::string(90, 'b');  // 128 bytes typed
    box.EndEdit(edit, canvas);
    EXPECT_EQ(box.GetText(), std::string(29, 'a'));
    EXPECT_EQ(box.textLength, 29);

    CWideFieldBox wide;
    wide.SetAttr(FIELD_ATTR_MAX_CHARS, 100);
    wide.SetText("時間割の内容");
    wide.BeginEditAltFont(edit, canvas);
    EXPECT_EQ(edit.font, FieldEdit::Font::kSmall);
    EXPECT_EQ(edit.text, "時間割の内容");
    // These are 103 bytes; the hundredth is the first half of a character.
    edit.text = std::string(99, 'c') + "字字";
    wide.EndEdit(edit, canvas);
    EXPECT_EQ(wide.GetText(), std::string(99, 'c'));  // 100 bytes read, half a character dropped

    wide.SetText(std::string(100, 'd'));
    wide.WriteTextAt(105, "漢字漢字");  // 5 bytes of room: two characters
    EXPECT_EQ(wide.selectedLength, 4);
    EXPECT_EQ(std::string(wide.wideText + 105, 4), "漢字");
    EXPECT_EQ(wide.wideText[109], '\0');
    // WriteTextAt reports what it wrote in selectedLength and leaves the length of the main text
    // alone. A negative position, as below, writes nothing and sets selectedLength to 0.
    EXPECT_EQ(wide.wideLength, 100);
    wide.WriteTextAt(-4, "x");
    EXPECT_EQ(wide.selectedLength, 0);
}

TEST_F(FieldBoxes, EndingAnEditCanKeepTheSelectedPart) {
    CWideFieldBox wide;
    wide.SetRect(0, 0, 99, 19);
    wide.SetAttr(FIELD_ATTR_MAX_CHARS, 100);
    FakeEdit edit;
    RecordingCanvas canvas;
    wide.BeginEdit(edit, canvas);
    edit.text = "学年組の名前";
    // The first two characters take bytes 0 to 3, so 4 to 6 selects the third one.
    edit.start = 4;
    edit.end = 6;
    wide.EndEditKeepSelection(edit, canvas);
    EXPECT_EQ(wide.GetSelectedText(), "組");
    EXPECT_EQ(wide.GetText(), "学年組の名前");
    edit.start = edit.end = 2;
    wide.EndEditKeepSelection(edit, canvas);
    EXPECT_EQ(wide.selectedLength, 0);
    EXPECT_EQ(canvas.ops.back().rect.top, (20 - 12) / 2);  // drawn at the fixed line

    // A frame state of 99 survives BeginEdit instead of turning into 1, and the frame is then
    // painted in the face colour.
    wide.SetAttr(FIELD_ATTR_FRAME, 99);
    wide.BeginEdit(edit, canvas);
    EXPECT_EQ(wide.frameState, 99);
    RecordingCanvas flat;
    wide.Draw(flat);
    EXPECT_EQ(flat.ops[0].rect, (CanvasRect{0, 0, 100, 20}));
    EXPECT_EQ(flat.ops[1].colour, kFace);
}

}  // namespace
}  // namespace kvr
