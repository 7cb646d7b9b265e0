/*
 * Keeps the dialog's rows in one fixed table and a working copy of the nine styles, which Advance
 * changes and CopyTo writes back to a layout.
 */
#include "sheet/rule_style_rows.h"

namespace kvr {

namespace {

// Dialog order: the six table lines, then the three item lines.
constexpr RuleStyleRow kRows[] = {
    {"外枠", 1074, 0},           {"曜日見出し線", 1075, 1}, {"時限見出し線", 1076, 2},
    {"午前午後区切り", 1077, 3}, {"時限区切り線", 1081, 7}, {"曜日区切り線", 1082, 8},
    {"項目区切り線", 1078, 4},   {"項目見出し線", 1080, 6}, {"項目種別区切り線", 1079, 5},
};

}  // namespace

std::span<const RuleStyleRow> RuleStyleRows(int mode) {
    // The modes take the front of kRows, so its order decides which rows drop out.
    if (mode == 1) return std::span<const RuleStyleRow>(kRows, 6);
    if (mode == 2) return std::span<const RuleStyleRow>(kRows, 8);
    return kRows;
}

RuleLineStyles::RuleLineStyles(const SheetLayoutRec& layout) {
    for (int i = 0; i < 9; ++i) styles_[i] = layout.Kei(i);
}

void RuleLineStyles::Advance(int keiIndex) {
    if (keiIndex < 0 || keiIndex > 8) return;
    int& style = styles_[keiIndex];
    // 4 wraps to 1, and an undrawn 0 also becomes 1.
    style = style >= 1 && style < 4 ? style + 1 : 1;
    changed_ = true;
}

void RuleLineStyles::CopyTo(SheetLayoutRec& layout) const {
    for (int i = 0; i < 9; ++i) layout.Kei(i) = static_cast<std::int8_t>(styles_[i]);
}

}  // namespace kvr
