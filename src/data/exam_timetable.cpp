/*
 * Maps exam slots to the 'D' entries of g_nameDict and back, and empties the timetable. A slot
 * number is a rank among those entries, counted from 0, so removing one renumbers the slots after
 * it.
 */
#include "data/exam_timetable.h"

#include <cstring>

#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"

namespace kvr {

int g_examSlotCount = 0;
int g_examModified = 0;

const char* ExamSlotCode(int slot) {
    if (slot < 0) return nullptr;
    const int at = GetNthNameDictEntryOfKind('D', slot + 1, nullptr);
    return at >= 0 ? g_nameDict[at].code : nullptr;
}

int FindExamSlot(const char* code) {
    for (int s = 0; s < g_examSlotCount; ++s) {
        const char* slotCode = ExamSlotCode(s);
        if (slotCode == nullptr) break;
        // Compares all ten bytes, blanks included, without looking for a terminator, so code must
        // point to ten readable bytes.
        if (std::memcmp(slotCode, code, 10) == 0) return s;
    }
    return -1;
}

void ClearExamTimetable() {
    const std::size_t cells = static_cast<std::size_t>(g_maxClasses) * (kExamSlotsPerRow + 1);
    if (g_examSubjects != nullptr) std::memset(g_examSubjects, 0, cells * sizeof(int));
    if (g_examSupervisors != nullptr) std::memset(g_examSupervisors, 0, cells * sizeof(int));
    const int modified = g_nameDictModified;
    // Counting down means a deletion can shift only entries that were already tested.
    for (int n = g_nameDictCount; n >= 1; --n) {
        if (g_nameDict[n - 1].code[0] == 'D') DeleteNameDictEntry(n);
    }
    g_nameDictModified = modified;
    g_examSlotCount = 0;
}

}  // namespace kvr
