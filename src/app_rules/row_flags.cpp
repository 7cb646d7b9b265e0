/*
 * Works out how many entries of a shared row-flag array are in use for a kind, and clears or fills
 * just those. Both writers take their loop bound from RowFlagCount, whose 0 for a bad kind or
 * absent array keeps them from touching a pointer.
 */
#include "app_rules/row_flags.h"

#include <algorithm>

#include "data/settings.h"
#include "data/work_areas.h"

namespace kvr {

int RowFlagCount(int kind) {
    if (kind < 0 || kind >= kRowFlagKinds || g_rowFlagArrays[kind] == nullptr) return 0;
    int entities = 0;
    switch (kind) {
        case 0:
            entities =
                std::max({g_maxClasses, g_maxRooms, g_maxTeachers, g_maxSpecialSubjects}) + 1;
            break;
        case 1:
            entities = g_maxSpecialSubjects;
            break;
        case 2:
        case 5:
        case 8:
            entities = g_maxClasses;
            break;
        case 3:
        case 6:
        case 9:
            entities = g_maxTeachers;
            break;
        case 4:
        case 7:
        case 10:
            entities = g_maxRooms;
            break;
        case 11:
            entities = g_maxGrades;
            break;
        case 12:
            entities = 12;
            break;
        default:
            entities = g_maxStudents;
            break;  // 13, 14
    }
    // Capacities and array lengths are set apart from each other, so the smaller wins: a capacity
    // of 50 with an array of 40 gives 40.
    return std::clamp(entities, 0, g_rowFlagLengths[kind]);
}

void ClearRowFlags(int kind) {
    const int n = RowFlagCount(kind);
    if (n > 0) std::fill_n(g_rowFlagArrays[kind], n, 0);
}

void FillRowFlags(int kind, int mode) {
    // Any other mode leaves the flags as they were.
    if (mode != 0 && mode != 1) return;
    const int n = RowFlagCount(kind);
    int* flags = n > 0 ? g_rowFlagArrays[kind] : nullptr;
    for (int i = 0; i < n; ++i) flags[i] = mode == 1 ? 10 * i + 1 : 1;
}

}  // namespace kvr
