#pragma once

#include <cstdint>

namespace kvr {

struct SchoolClassRec {
    std::int32_t availableCells;  // week 1 + 256 x week 2
    std::int32_t assignedHours;   // same packing
    char code[10];
    char gradeCode[10];  // "G999999999" when none
};

}  // namespace kvr
