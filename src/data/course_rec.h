#pragma once

#include <cstdint>

namespace kvr {

// A head with a 'Q' code, then one "QCONT" row per subject of the course.
struct CourseRec {
    std::int32_t memberCount;
    std::int32_t subjectRow;  // "QCONT" row
    char code[10];
    char name[20];
    char memberSubjectCode[10];
};

}  // namespace kvr
