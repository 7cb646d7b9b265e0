// One row of the piece table: a head with a 'P' code, or a "CONT" row that
// names one further class of the piece above it.
#pragma once

#include <cstdint>

namespace kvr {

struct PieceRec {
    std::int32_t orderNumber;   // place in the automatic-creation order
    std::int32_t kind;          // head: piece kind; "CONT" rows 0
    std::int32_t work1;         // scratch
    std::int32_t subjectIndex;  // head: 1-based subject or special-subject row, -1 missing
    std::int32_t classRows;     // head: class rows including the head
    std::int32_t classIndex;    // 1-based class of this row, -1 missing
    std::int32_t teacherCount;  // head
    std::int32_t errorWord;     // link error bits
    std::int32_t work2;
    std::int32_t work3;
    char code[10];         // "P" + 9 digits, or "CONT" padded
    char subjectCode[10];  // head: 'L' or 'J' code
    char classCode[10];
};

}  // namespace kvr
