/*
 * The teacher record: numbers first, then 10-byte code fields that refer to other records by code,
 * not by row.
 */
#pragma once

#include <cstdint>

namespace kvr {

// One bit of the flags field, set and tested by mask.
inline constexpr std::int32_t kPartTimeTeacher = 0x1000;

struct TeacherRec {
    std::int32_t number;
    std::int32_t consecutiveMax;
    std::int32_t dailyMax;
    std::int32_t weeklyLoad;
    std::int32_t availableCells;  // week 1 + 256 x week 2
    std::int32_t assignedHours;   // same packing
    std::int32_t flags;           // kPartTimeTeacher
    std::int32_t supervision[3];
    char code[10];
    char subjectAreaCode[10];
    char meetingCodes[5][10];
    char homeroomClassCode[10];
    char dutyCodes[2][10];
};

}  // namespace kvr
