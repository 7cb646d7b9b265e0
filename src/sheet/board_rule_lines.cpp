/*
 * Picks the print template of a construction board and merges its nine rule-line styles into a
 * layout. Loading starts from the built-in styles, reads the template over them, replaces unusable
 * values and copies the result out. A table of member pointers lets the copies and checks loop
 * over the nine fields.
 */
#include "sheet/board_rule_lines.h"

#include <cstdint>

#include "sheet/print_template_file.h"

namespace kvr {

namespace {

// The order matters: SetBuiltInRuleLines pairs its value table with these entries by index.
constexpr std::int8_t SheetLayoutRec::*kStyles[9] = {
    &SheetLayoutRec::kei1, &SheetLayoutRec::kei2, &SheetLayoutRec::kei3,
    &SheetLayoutRec::kei4, &SheetLayoutRec::kei5, &SheetLayoutRec::kei6,
    &SheetLayoutRec::kei7, &SheetLayoutRec::kei8, &SheetLayoutRec::kei9};

void CopyStyles(const SheetLayoutRec& from, SheetLayoutRec& to) {
    for (auto style : kStyles) to.*style = from.*style;
}

}  // namespace

std::string_view ManualBoardTemplateName(int mode) {
    switch (mode) {
        case 0:
            return "KVRPRN1-000";
        case 2:
            return "KVRPRN4-000";
        default:
            return "KVRPRN2-000";
    }
}

std::string_view SwapBoardTemplateName(int mode) {
    return mode == 2 ? "KVRPRN3-000" : "KVRPRN1-000";
}

void SetBuiltInRuleLines(bool perEntity, SheetLayoutRec& layout) {
    if (perEntity) {
        layout.kei1 = 3;
        layout.kei2 = 4;
        layout.kei3 = 4;
        layout.kei4 = 3;
        layout.kei8 = 1;
        layout.kei9 = 2;
        return;
    }
    static constexpr std::int8_t kAllEntities[9] = {3, 1, 4, 1, 2, 1, 4, 2, 1};
    for (int i = 0; i < 9; ++i) layout.*kStyles[i] = kAllEntities[i];
}

int LoadBoardRuleLines(std::string_view folder, std::string_view templateName, bool perEntity,
                       SheetLayoutRec& layout, SheetLayoutRec& templateCopy, PageSetupRec& page) {
    // The built-in styles, over the layout's own for those they leave open.
    SheetLayoutRec builtIn = layout;
    SetBuiltInRuleLines(perEntity, builtIn);
    CopyStyles(builtIn, templateCopy);
    const int result = ReadPrintTemplate(folder, templateName, templateCopy, page);
    // A failed read may have changed some styles already, so all nine are reset; an empty template
    // counts as read.
    if (result != kTemplateRead && result != kTemplateEmpty) CopyStyles(builtIn, templateCopy);
    for (auto style : kStyles) {
        // A style outside 1-4 draws nothing sensible: the built-in one then.
        if (templateCopy.*style < 1 || templateCopy.*style > 4)
            templateCopy.*style = builtIn.*style;
        layout.*style = templateCopy.*style;
    }
    return result;
}

}  // namespace kvr
