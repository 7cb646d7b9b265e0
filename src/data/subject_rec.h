// One row of the subject table: a head with an 'L' code, then one "LCONT"
// row per further teacher (and room) of the subject.
#pragma once

#include <cstdint>

namespace kvr {

struct SubjectRec {
    std::int32_t rowCount;      // head: rows of the block including the head
    std::int32_t teacherIndex;  // 0 none teacher, -1 not in the teacher table
    std::int32_t roomIndex;     // -2 for "R9999" codes, -1 not in the room table
    std::int32_t classCount;
    std::int32_t consecutiveLength;
    std::int32_t units;
    std::int32_t attribute;
    std::int32_t linkFlags;
    std::int32_t extraWeek2Hours;
    std::int32_t mark;
    char code[10];             // "L" + 9 digits or "LCONT" padded
    char subjectNameCode[10];  // blank in continuation rows
    char subjectAreaCode[10];  // blank in continuation rows
    char teacherCode[10];
    char roomCode[10];
};

// The master-data grid collects candidate teachers in rows of the subject
// layout (teacher code used); they are never saved.
using TeacherPickRec = SubjectRec;

}  // namespace kvr
