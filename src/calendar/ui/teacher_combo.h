// The teacher drop-down of the unit, results and curriculum screens: the
// teachers the choice offers, each keeping its record, the chosen one
// selected. Filled as the screen opens and again after a delete of teacher
// rows elsewhere.
#pragma once

#include "data/row_delete_watch.h"

namespace kvr {
class PairChoice;
namespace fw {
class ComboBox;
}

void FillTeacherCombo(fw::ComboBox& combo, const PairChoice& choice);

// Moves the choice with a delete of teacher rows and, once the screen has
// filled it, the drop-down too; true when the chosen teacher was deleted, so
// that the screen empties what it showed of that teacher.
bool FollowTeacherCombo(fw::ComboBox& combo, PairChoice& choice, const RowMoves& moves,
                        bool filled);

// What the screen shows of teachers, each named by what it is: the one
// chosen, the one its drop-down stands on, and every one it offers.
ScreenRows ShownTeachers(const fw::ComboBox& combo, const PairChoice& choice);

}  // namespace kvr
