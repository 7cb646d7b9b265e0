#include "calendar/ui/teacher_combo.h"

#include "calendar/pair_choice.h"
#include "data/row_delete_watch.h"
#include "framework/combo_box.h"

namespace kvr {

void FillTeacherCombo(fw::ComboBox& combo, const PairChoice& choice) {
    combo.Clear();
    for (const TeacherChoice& teacher : choice.Teachers())
        combo.AddItem(teacher.name, teacher.record);
    if (choice.TeacherIndex() >= 0) combo.Select(choice.TeacherIndex());
}

bool FollowTeacherCombo(fw::ComboBox& combo, PairChoice& choice, const RowMoves& moves,
                        bool filled) {
    const bool chosen = choice.TeacherIndex() >= 0;
    choice.Follow(moves.teachers);
    if (filled) FillTeacherCombo(combo, choice);
    return chosen && choice.TeacherIndex() < 0;
}

}  // namespace kvr
