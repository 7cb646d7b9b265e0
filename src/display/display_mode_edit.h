// What the display-mode dialog of the construction boards edits: the widths,
// name forms, number of lines and line items of a copy of the board's sheet
// layout. The dialog shows and forwards; the rules live here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/sheet_layout_rec.h"

namespace kvr {

class DisplayModeEdit {
  public:
    static constexpr int kHeadingMin = 2;
    static constexpr int kHeadingMax = 8;
    static constexpr int kContentMin = 2;
    static constexpr int kContentMax = 20;

    // Copies the caller's layout; mode 1 lets the headings be edited; the
    // skipped item is never offered by the item buttons.
    void SetLayout(const SheetLayoutRec& layout, int mode, int skippedItem);

    // The choices of the two name-form combos, in the order of the flag
    // values they stand for (0 name, 1 abbreviation, 2 abbreviation when
    // joint).
    static std::vector<std::string> HeadingFormChoices();
    static std::vector<std::string> ContentFormChoices();
    // The caption of an item button by item code 0-4.
    static std::string ItemCaption(int item);

    bool headingEnabled() const { return mode_ == 1; }
    int lines() const { return lines_; }
    void SetLines(int lines);
    int item(int line) const { return items_[line - 1]; }
    // The item of line 1-3 advances, past the skipped item, 4 wrapping to 0.
    void NextItem(int line);

    int headingWidth() const { return headingWidth_; }
    int contentWidth() const { return contentWidth_; }
    // A spin's delta: up (0 or less) widens by one, down narrows by one.
    void SpinHeading(int delta);
    void SpinContent(int delta);
    // Typed widths: an empty text when both are in range, else the message.
    std::string SetWidths(int heading, int content);

    // Combo selections, -1 where the layout's flag has no entry.
    int headingForm() const { return headingForm_; }
    int contentForm() const { return contentForm_; }
    void SetHeadingForm(int index) { headingForm_ = index; }
    void SetContentForm(int index) { contentForm_ = index; }

    // The layout with the edits, for the caller to copy back on OK.
    SheetLayoutRec Result() const;

  private:
    SheetLayoutRec layout_{};
    int mode_ = 0;
    int skipped_ = 0;
    int lines_ = 1;
    std::array<int, 3> items_{};
    int headingWidth_ = 8;
    int contentWidth_ = 8;
    int headingForm_ = -1;
    int contentForm_ = -1;
};

}  // namespace kvr
