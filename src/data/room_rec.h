#pragma once

#include <cstdint>

namespace kvr {

struct RoomRec {
    std::int32_t capacity;       // pieces in the same cell
    std::int32_t gradeCapacity;  // pieces of one grade in the same cell
    std::int32_t availableCells;
    std::int32_t assignedHours;
    char code[10];  // codes beginning "R9999" are not rooms
};

}  // namespace kvr
