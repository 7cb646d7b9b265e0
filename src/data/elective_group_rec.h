#pragma once

#include <cstdint>

namespace kvr {

// A head with an 'X' code, then one "XCONT" row per member subject.
struct ElectiveGroupRec {
    std::int32_t frames;
    std::int32_t memberCount;
    std::int32_t frameMask;
    std::int32_t expanded;
    char code[10];
    char name[20];
    char memberSubjectCode[10];
};

}  // namespace kvr
