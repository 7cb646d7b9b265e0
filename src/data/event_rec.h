#pragma once

#include <cstdint>

namespace kvr {

struct EventRec {
    char name[20];
    std::int32_t firstDay;  // day of the school year, 1 April = 0
    std::int32_t lastDay;
    std::int32_t periodMarks;     // bit p - 1 for period p
    std::uint32_t classMarks[2];  // classes 1-30 and 31-62
    std::int32_t gradeMarks;      // bit g for grade g; 1 alone: the whole school
    std::int32_t flag;
};

}  // namespace kvr
