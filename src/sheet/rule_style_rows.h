// What the ruled-line style dialog edits: nine styles, one per kei byte of
// a layout, the rows it shows in each mode, and whether anything changed.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "base/sheet_layout_rec.h"

namespace kvr {

struct RuleStyleRow {
    std::string_view label;
    int buttonId;
    int keiIndex;  // 0-8 for kei1-kei9
};

// The rows shown in a dialog mode: 0 all nine, 1 without the item lines
// (per-entity sheets), 2 without the item-kind line (all-rooms sheets).
std::span<const RuleStyleRow> RuleStyleRows(int mode);

class RuleLineStyles {
  public:
    explicit RuleLineStyles(const SheetLayoutRec& layout);
    // 1 solid, 2 dotted, 3 thick, 4 double, then solid again.
    void Advance(int keiIndex);
    int Style(int keiIndex) const { return styles_[keiIndex]; }
    bool Changed() const { return changed_; }
    // Copies the nine styles back into a layout, one byte each.
    void CopyTo(SheetLayoutRec& layout) const;

  private:
    std::array<int, 9> styles_{};
    bool changed_ = false;
};

}  // namespace kvr
