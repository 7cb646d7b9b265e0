/*
 * Pairs one elective group with one class, by code.
 */
#pragma once

#include <cstdint>

namespace kvr {

struct ElectiveGroupClassRec {
    std::int32_t number;
    std::int32_t spareNumber;
    char groupCode[10];
    char classCode[10];
};

}  // namespace kvr
