// Small input values drawn as painted boxes; one shared edit control of the
// owner is laid over a box only while that box is being edited.
#pragma once

#include <string>
#include <string_view>

#include "base/canvas.h"
#include "base/painted_widgets.h"

namespace kvr {

// The owner's shared edit, as the boxes drive it. Texts are Shift-JIS and
// limits and selections count bytes.
class FieldEdit {
  public:
    enum class Font { kDisplay, kSmall };
    virtual ~FieldEdit() = default;
    struct Place {
        int x, y, width, height;
        friend bool operator==(const Place&, const Place&) = default;
    };
    // Shows the edit at place, limited to limitBytes, holding text in font,
    // focused, with all its text selected.
    virtual void Begin(const Place& place, int limitBytes, std::string_view text, Font font) = 0;
    // The edit's text, at most maxBytes and never ending in half a character.
    virtual std::string Text(int maxBytes) const = 0;
    // The selection as byte offsets into Text.
    virtual void Selection(int& start, int& end) const = 0;
    virtual void Hide() = 0;
};

enum FieldAttr {
    FIELD_ATTR_FRAME = 6,
    FIELD_ATTR_NUMERIC = 8,
    FIELD_ATTR_MAX_CHARS = 9,
    FIELD_ATTR_MAX = 10,
    FIELD_ATTR_MIN = 11,
    FIELD_ATTR_VALUE = 12,
};

class CFieldBox : public CPaintedWidget {
  public:
    static constexpr int kTextBytes = 30;

    int SetAttr(int code, int value);
    int GetValue(int code) const { return code == FIELD_ATTR_VALUE ? value : 0; }
    int SetColour(int code, Colour colour);
    // Cut at a character boundary to the 30-byte text.
    int SetText(std::string_view text);
    std::string GetText() const;
    int Draw(Canvas& canvas);
    int BeginEdit(FieldEdit& edit, Canvas& canvas);
    // A number outside minimum..maximum (or none at all) keeps the old value.
    int EndEdit(FieldEdit& edit, Canvas& canvas);

    int numeric = 0;
    int textLength = 0;
    int frameState = 0;  // 0 raised, 1 sunken, -1 none, 99 flat (wide boxes)
    Colour textColour = 0;
    char text[kTextBytes] = {};
    int value = 0;
    int maxChars = 30;
    int maximum = 999;
    int minimum = 0;

  protected:
    // The edit's limit: the maximum characters, never more than the field.
    int EditLimit(int fieldBytes) const;
    void DrawBox(Canvas& canvas, std::string_view shown, int textY, bool flat);
};

// A text box of up to 110 bytes that can keep the part selected when its
// edit ended.
class CWideFieldBox : public CFieldBox {
  public:
    static constexpr int kWideBytes = 110;

    int SetText(std::string_view text);
    std::string GetText() const;
    int Draw(Canvas& canvas);
    int DrawFixed(Canvas& canvas);
    int BeginEdit(FieldEdit& edit, Canvas& canvas);
    int BeginEditAltFont(FieldEdit& edit, Canvas& canvas);
    int EndEdit(FieldEdit& edit, Canvas& canvas);
    int EndEditKeepSelection(FieldEdit& edit, Canvas& canvas);
    std::string GetSelectedText() const;
    // Writes text over the box's text from byte offset on, never past the
    // field nor through half a character; the text length stays.
    int WriteTextAt(int offset, std::string_view text);

    char wideText[kWideBytes] = {};
    char selected[kWideBytes] = {};
    int wideLength = 0;
    int selectedLength = 0;

  private:
    int Begin(FieldEdit& edit, Canvas& canvas, FieldEdit::Font font);
    std::string_view Shown() const;
};

}  // namespace kvr
