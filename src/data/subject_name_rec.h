#pragma once

#include <cstdint>

namespace kvr {

struct SubjectNameRec {
    std::int32_t teachers;  // teacher rows of a subject made from this name
    std::int32_t units;     // weekly hours of a subject made from this name
    char code[10];
    char name[20];
    char abbreviation[5];
};

}  // namespace kvr
