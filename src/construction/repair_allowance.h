// The repair work the optimisation loop may still do, counted in the target
// cells its chains try: each link of a chain tries every cell of the week
// for the piece it moves, so the count follows what a school's passes and
// swap rounds really cost, whatever its classes and cells.
#pragma once

#include <cstdint>

namespace kvr {

// Limits the repair work for its lifetime (unlimited outside one).
class HeldRepairAllowance {
  public:
    explicit HeldRepairAllowance(std::int64_t trials);
    ~HeldRepairAllowance();
    HeldRepairAllowance(const HeldRepairAllowance&) = delete;
    HeldRepairAllowance& operator=(const HeldRepairAllowance&) = delete;
};

// True once the work allowed is done: a pass stops before its next chain.
bool RepairAllowanceSpent();
// Counts the target cells a chain tried against the allowance.
void ChargeRepairWork(std::int64_t trials);

}  // namespace kvr
