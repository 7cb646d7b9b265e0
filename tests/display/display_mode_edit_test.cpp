/*
 * Checks how one sheet layout is edited in memory through DisplayModeEdit. SetLayout loads a
 * layout together with a mode and the item to skip; the item buttons, spins, typed widths and form
 * choices then change it, and Result hands the edited layout back. Range limits are tested both
 * for spins, which stop at the end, and for typed widths, which are refused. The last test covers
 * what must survive an edit: headings outside mode 1 and the items of hidden lines.
 */
#include "display/display_mode_edit.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvr {
namespace {

SheetLayoutRec ClassSheet() {
    SheetLayoutRec layout;
    layout.pat = 11;
    layout.mm = 6;
    layout.mc = 5;
    layout.ksu = 2;
    layout.kno1 = 1;
    layout.kno2 = 3;
    layout.kno3 = 4;
    layout.flgc = 2;
    layout.flgr = 1;
    layout.flgl = 0;
    layout.flgt = 0;
    return layout;
}

TEST(DisplayModeEditTest, ItemButtonsNeverOfferTheSkippedItem) {
    DisplayModeEdit edit;
    SheetLayoutRec layout = ClassSheet();
    // Starting from the blank item 0, the presses run 1, 3, 4, 0, 1: item 2 is passed over and the
    // blank is a choice like the others.
    layout.kno1 = 0;
    edit.SetLayout(layout, 1, 2);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        edit.NextItem(1);
        seen.push_back(edit.item(1));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 0, 1}));
    // Skipping item 0 (the blank line) cycles through the four items.
    edit.SetLayout(layout, 1, 0);
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        edit.NextItem(1);
        seen.push_back(edit.item(1));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST(DisplayModeEditTest, SpinsStopAtTheirRanges) {
    DisplayModeEdit edit;
    edit.SetLayout(ClassSheet(), 1, 2);
    // Thirty steps exceed either whole range, so both widths must end at their limits. As the
    // direction argument, -1 and 0 widen and 1 narrows.
    for (int i = 0; i < 30; ++i) {
        edit.SpinHeading(-1);
        edit.SpinContent(0);
    }
    EXPECT_EQ(edit.headingWidth(), 8);
    EXPECT_EQ(edit.contentWidth(), 20);
    for (int i = 0; i < 30; ++i) {
        edit.SpinHeading(1);
        edit.SpinContent(1);
    }
    EXPECT_EQ(edit.headingWidth(), 2);
    EXPECT_EQ(edit.contentWidth(), 2);
}

TEST(DisplayModeEditTest, TypedWidthsOutsideTheirRangesAreRefused) {
    DisplayModeEdit edit;
    edit.SetLayout(ClassSheet(), 1, 2);
    struct Case {
        int heading, content;
        bool accepted;
    };
    // The two accepted pairs leave 8 and 20. Each later pair has one width out of range, and its
    // good half must not be taken either: {9, 8} keeps the content at 20.
    const Case cases[] = {{2, 2, true},  {8, 20, true}, {1, 8, false},
                          {9, 8, false}, {8, 1, false}, {8, 21, false}};
    for (const Case& c : cases) {
        const std::string message = edit.SetWidths(c.heading, c.content);
        EXPECT_EQ(message.empty(), c.accepted) << c.heading << "/" << c.content;
    }
    EXPECT_EQ(edit.headingWidth(), 8) << "a refused width changes nothing";
    EXPECT_EQ(edit.contentWidth(), 20);
}

TEST(DisplayModeEditTest, NameFormChoicesListTheFlagValuesInOrder) {
    // Flag 0 shows the name, 1 the abbreviation: the combo index is the flag.
    EXPECT_EQ(DisplayModeEdit::HeadingFormChoices(),
              (std::vector<std::string>{"しない", "する", "合のみ"}));
    EXPECT_EQ(DisplayModeEdit::ContentFormChoices(), (std::vector<std::string>{"しない", "する"}));
    DisplayModeEdit edit;
    edit.SetLayout(ClassSheet(), 1, 2);
    EXPECT_EQ(edit.headingForm(), 2);
    EXPECT_EQ(edit.contentForm(), 1);
    edit.SetHeadingForm(1);
    edit.SetContentForm(0);
    // For pat 11 the heading form lands in flgc, and choosing content form 0 clears the flgr that
    // ClassSheet set to 1.
    const SheetLayoutRec out = edit.Result();
    EXPECT_EQ(out.flgc, 1);
    EXPECT_EQ(out.flgl, 0);
    EXPECT_EQ(out.flgr, 0);
    EXPECT_EQ(out.flgt, 0);
}

TEST(DisplayModeEditTest, ResultKeepsTheHeadingsOutsideModeOneAndHiddenLineItems) {
    DisplayModeEdit edit;
    SheetLayoutRec layout = ClassSheet();
    layout.pat = 12;  // teachers: heading form is flgt
    layout.flgt = 1;
    edit.SetLayout(layout, 0, 3);
    EXPECT_FALSE(edit.headingEnabled());
    // Mode 0 disables the heading, so this choice must not reach flgt, which stays 1. The content
    // spin still works and takes mm from 6 to 7.
    edit.SetHeadingForm(0);
    edit.SpinContent(-1);
    edit.SetLines(1);
    const SheetLayoutRec out = edit.Result();
    EXPECT_EQ(out.mc, 5);
    EXPECT_EQ(out.flgt, 1);
    EXPECT_EQ(out.mm, 7);
    EXPECT_EQ(out.ksu, 1);
    EXPECT_EQ(out.kno3, 4) << "a hidden line keeps its item";
    EXPECT_EQ(DisplayModeEdit::ItemCaption(2), "クラス");
    EXPECT_EQ(DisplayModeEdit::ItemCaption(0), "        ");
}

}  // namespace
}  // namespace kvr
