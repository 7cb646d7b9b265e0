// Which classes of a curriculum chart show and which print, and the months
// that print: what 表示クラス設定 and the choice before printing decide. The
// chart keeps them until it closes; a new teacher or subject starts over.
#pragma once

#include <vector>

#include "calendar/target_classes.h"

namespace kvr {

class ChartClassChoice {
  public:
    // Every class of the new list shows and prints; the months stay.
    void Reset(int classCount);
    // The dialog's run: the shown flags and the months of its last 実 行.
    TargetClassChoice ForDialog() const;
    // 実 行 of 表示クラス設定: what shows and what prints become its flags.
    void AcceptShown(const TargetClassChoice& choice);
    // 実 行 before printing: the flags as above, and the months printed.
    void AcceptPrint(const TargetClassChoice& choice);

    // Positions in the class list, in list order.
    std::vector<int> Shown() const { return Flagged(shown_); }
    std::vector<int> Printed() const { return Flagged(printed_); }
    int FirstMonth() const { return firstMonth_; }
    int LastMonth() const { return lastMonth_; }

  private:
    static std::vector<int> Flagged(const std::vector<int>& flags);
    std::vector<int> shown_, printed_;
    int firstMonth_ = 4, lastMonth_ = 3;
};

}  // namespace kvr
