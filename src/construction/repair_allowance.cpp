/*
 * Two file-wide counters hold the allowance, so holders must not overlap: the end of one lifts the
 * limit for all.
 */
#include "construction/repair_allowance.h"

namespace kvr {

namespace {

std::int64_t g_limit = -1;  // negative: unlimited
std::int64_t g_done = 0;

}  // namespace

HeldRepairAllowance::HeldRepairAllowance(std::int64_t trials) {
    g_limit = trials;
    g_done = 0;
}

HeldRepairAllowance::~HeldRepairAllowance() {
    g_limit = -1;
    g_done = 0;
}

bool RepairAllowanceSpent() {
    // A limit of 0 is spent at once.
    return g_limit >= 0 && g_done >= g_limit;
}

void ChargeRepairWork(std::int64_t trials) {
    g_done += trials;
}

}  // namespace kvr
