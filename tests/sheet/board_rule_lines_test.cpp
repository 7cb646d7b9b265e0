/*
 * Checks which template belongs to each board mode and how LoadBoardRuleLines fills the nine rule
 * line styles. A readable template gives its own styles; a missing or damaged one gives built-in
 * styles, of which there are two sets, chosen by the flag after the name.
 */
#include "sheet/board_rule_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/model_fixture.h"
#include "sheet/print_template_file.h"

namespace kvr {
namespace {

// Copies the styles out in index order as ints, so that one comparison covers all nine.
std::vector<int> Styles(const SheetLayoutRec& layout) {
    std::vector<int> styles;
    for (int i = 0; i < 9; ++i) styles.push_back(layout.Kei(i));
    return styles;
}

class BoardRuleLinesTest : public ::testing::Test {
  protected:
    void SetUp() override { test::ResetModelSettings(); }
};

TEST_F(BoardRuleLinesTest, EachBoardModeHasItsTemplate) {
    EXPECT_EQ(ManualBoardTemplateName(0), "KVRPRN1-000");
    EXPECT_EQ(ManualBoardTemplateName(1), "KVRPRN2-000");
    EXPECT_EQ(ManualBoardTemplateName(2), "KVRPRN4-000");
    EXPECT_EQ(SwapBoardTemplateName(1), "KVRPRN1-000");
    EXPECT_EQ(SwapBoardTemplateName(2), "KVRPRN3-000");
}

TEST_F(BoardRuleLinesTest, MissingOrDamagedTemplatesGiveTheBuiltInLines) {
    test::TempFolder folder;
    SheetLayoutRec layout, copy;
    PageSetupRec page;
    for (int i = 0; i < 9; ++i) layout.Kei(i) = 2;
    EXPECT_EQ(LoadBoardRuleLines(folder.path(), "KVRPRN1-000", false, layout, copy, page),
              kTemplateMissing);
    EXPECT_EQ(Styles(layout), (std::vector<int>{3, 1, 4, 1, 2, 1, 4, 2, 1}));

    // The first load wrote over the fill, so it is set again. Kei counts from 0: the 2s expected
    // at indices 4 to 6 are this fill showing through.
    for (int i = 0; i < 9; ++i) layout.Kei(i) = 2;
    // A lone 0x81 before a line end is a broken character in both Shift_JIS and UTF-8.
    test::WriteBytes(folder.File("KVRPRN2-000.DAT"), "not a template\r\n\x81\r\n");
    LoadBoardRuleLines(folder.path(), "KVRPRN2-000", true, layout, copy, page);
    // The per-entity built-ins leave kei5-kei7 as they were.
    EXPECT_EQ(Styles(layout), (std::vector<int>{3, 4, 4, 3, 2, 2, 2, 1, 2}));
}

TEST_F(BoardRuleLinesTest, AWrittenTemplateGivesItsStyles) {
    test::TempFolder folder;
    SheetLayoutRec written, layout, copy;
    PageSetupRec page;
    // Gives 1, 2, 3, 4, 1, 2, 3, 4, 1, which differs from both built-in lists above, so a match
    // cannot come from the fallback.
    for (int i = 0; i < 9; ++i) written.Kei(i) = static_cast<std::int8_t>(i % 4 + 1);
    ASSERT_EQ(WritePrintTemplate(folder.path(), "KVRPRN3-000", written, page), 0);
    layout.mm = 7;
    EXPECT_EQ(LoadBoardRuleLines(folder.path(), "KVRPRN3-000", false, layout, copy, page),
              kTemplateRead);
    EXPECT_EQ(Styles(layout), Styles(written));
    EXPECT_EQ(layout.mm, 7) << "only the rule lines are taken";
}

}  // namespace
}  // namespace kvr
