// The teacher drop-down of the unit, results and curriculum screens: the
// teachers the choice offers, each keeping its record, the chosen one
// selected. Filled as the screen opens and again after a delete of teacher
// rows elsewhere.
#pragma once

namespace kvr {
class PairChoice;
namespace fw {
class ComboBox;
}

void FillTeacherCombo(fw::ComboBox& combo, const PairChoice& choice);

}  // namespace kvr
