/*
 * Turns an event's bit masks into a list of named, flagged rows and back again. Fill sets the mode
 * and rebuilds names and flags side by side; Toggle and Masks work on that state, so Fill has to
 * run first. RowLimit is the bound all three check before a row is tied to a bit.
 */
#include "calendar/event_targets.h"

#include "data/event_file.h"
#include "data/grade_rec.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/tables.h"

namespace kvr {

namespace {

std::string NameOf(const char* code) {
    char name[24] = {};
    // The result is 10 bytes long whatever the name's length; bytes the lookup leaves unwritten
    // stay zero from the initialiser.
    GetNameByCode(code, name);
    return std::string(name, 10);
}

}  // namespace

int EventTargetRows::RowLimit() const {
    // Grade n is bit n of a signed mask whose bit 0 means the whole school.
    return mode == kTargetRowsGrades ? kEventGradeLimit : kEventClassLimit;
}

void EventTargetRows::Fill(int targetMode, std::int32_t gradeMask,
                           const std::uint32_t classMasks[2]) {
    mode = targetMode;
    names.clear();
    flags.clear();
    const int count = mode == kTargetRowsGrades ? g_gradeCount : g_classCount;
    for (int row = 0; row < count; ++row) {
        int flag = 0;
        // Rows at or past the limit are still listed, with flag 0, and Toggle refuses them.
        if (row < RowLimit()) {
            // Grade bits start at bit 1, so a mask of 6 flags rows 0 and 1. Class words hold 30
            // rows each: row 31 is bit 1 of the second word.
            if (mode == kTargetRowsGrades)
                flag = (gradeMask >> (row + 1)) & 1;
            else
                flag = row < 30 ? (classMasks[0] >> row) & 1u : (classMasks[1] >> (row - 30)) & 1u;
        }
        names.push_back(mode == kTargetRowsGrades ? NameOf(g_grades[row].code)
                                                  : NameOf(g_classes[row].code));
        flags.push_back(flag);
    }
}

bool EventTargetRows::Toggle(int row) {
    if (row < 0 || row >= static_cast<int>(flags.size())) return false;
    if (row >= RowLimit()) return false;
    flags[static_cast<std::size_t>(row)] ^= 1;
    return true;
}

void EventTargetRows::Masks(std::int32_t* gradeMask, std::uint32_t classMasks[2]) const {
    if (mode == kTargetRowsGrades) {
        // Built unsigned and converted at the end, so no shift touches a sign bit. Bit 0 comes
        // back clear, and classMasks is left untouched in this mode.
        std::uint32_t mask = 0;
        for (int row = 0; row < static_cast<int>(flags.size()) && row < RowLimit(); ++row)
            if (flags[static_cast<std::size_t>(row)] != 0) mask |= 1u << (row + 1);
        *gradeMask = static_cast<std::int32_t>(mask);
        return;
    }
    classMasks[0] = classMasks[1] = 0;
    for (int row = 0; row < static_cast<int>(flags.size()) && row < RowLimit(); ++row) {
        if (flags[static_cast<std::size_t>(row)] == 0) continue;
        if (row < 30)
            classMasks[0] |= 1u << row;
        else
            classMasks[1] |= 1u << (row - 30);
    }
}

}  // namespace kvr
