/*
 * Packs a list row and a strength into one value: row 3 gives 3 or, absolute, 23.
 */
#include "master/subject_attr_choice.h"

namespace kvr {

int SubjectAttrRow(int value) {
    return value % 20;
}

int SubjectAttrStrength(int value) {
    return SubjectAttrRow(value) == 0 || value >= 20 ? 2 : 1;
}

int SubjectAttrValue(int row, int strength) {
    if (strength == 2) return row == 0 ? 0 : row + 20;
    return row;
}

}  // namespace kvr
