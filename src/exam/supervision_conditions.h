// The four conditions a supervisor choice is checked against, and the
// question that names the ones a choice breaks.
#pragma once

#include <string>

#include "exam/exam_cells.h"

namespace kvr::exam {

struct SupervisionConditions {
    int sameClassLimit = 2;  // N1
    int homeroomSlot = 3;    // N2, 1-based
    bool sameClass = true;
    bool homeroom = true;
    bool annualCount = true;
    bool ownClassesOnly = true;
};

inline constexpr int kBreaksSameClass = 1;
inline constexpr int kBreaksHomeroom = 2;
inline constexpr int kBreaksAnnualCount = 4;
inline constexpr int kBreaksOwnClasses = 8;

// The conditions (switched on) that the supervisor of the row's cell in the
// slot breaks, as kBreaks* bits; 0 for a cell without class or supervisor.
int EvaluateConditions(ExamRows rows, const SupervisionConditions& conditions, int slot, int row);
// The question for the broken conditions; pickedName the 10-byte dictionary
// name of what was picked. Empty when nothing is broken.
std::string FormatConditionMessage(int broken, const SupervisionConditions& conditions,
                                   const std::string& pickedName);

}  // namespace kvr::exam
