#pragma once

#include <cstdint>

namespace kvr {

// A condition between two subject names for the placement engine.
struct SubjectPairConditionRec {
    std::int32_t level;  // 0 off, 1 to be considered, 2 absolute
    char subjectNameCodeA[10];
    char subjectNameCodeB[10];  // blanks while only A is chosen
};

}  // namespace kvr
