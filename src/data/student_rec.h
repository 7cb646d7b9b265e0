#pragma once

#include <cstdint>

namespace kvr {

// A head with an 'E' code, then one "ECONT" row per chosen subject.
struct StudentRec {
    std::int32_t sex;  // 0 male, 1 female
    std::int32_t chosenCount;
    std::int32_t thirdNumber;
    std::int32_t totalUnits;
    char code[10];
    char classCode[10];
    char courseCode[10];
    char chosenSubjectCode[10];
};

}  // namespace kvr
