// One row of the special-subject table: a head with a 'J' code, then its
// "JCONT" member rows.
#pragma once

#include <cstdint>

namespace kvr {

struct SpecialSubjectRec {
    std::int32_t classCount;
    std::int32_t memberCount;    // head: "JCONT" rows below it
    std::int32_t memberSubject;  // member row: 1-based subject row, -1 missing
    std::int32_t consecutiveLength;
    std::int32_t hours;
    std::int32_t extraWeek2Hours;
    std::int32_t attribute;
    char code[10];
    char name[8];  // member row: blank
    char abbreviation[5];
    char memberSubjectCode[10];
};

}  // namespace kvr
