// The cells a repair pass starts its chains from. A swap round that mends
// what an optimisation pass broke need not chain again from every red cell
// of the week: those that were red before the pass are ones the rounds
// before it could not mend, and on a large school chaining from them all
// costs more than the pass itself.
#pragma once

#include <vector>

namespace kvr {

// The class cells holding a red piece now, one flag a cell in grid order.
std::vector<char> RedClassCells();

// For its lifetime, repair passes start chains only from the cells red now
// that were not red in `before` (from RedClassCells); everywhere outside
// one. Not nested.
class HeldRepairFocus {
  public:
    explicit HeldRepairFocus(const std::vector<char>& before);
    ~HeldRepairFocus();
    HeldRepairFocus(const HeldRepairFocus&) = delete;
    HeldRepairFocus& operator=(const HeldRepairFocus&) = delete;
};

bool InRepairFocus(int cls, int day, int period);

}  // namespace kvr
