#include "calendar/ui/teacher_combo.h"

#include "calendar/pair_choice.h"
#include "framework/combo_box.h"

namespace kvr {

void FillTeacherCombo(fw::ComboBox& combo, const PairChoice& choice) {
    combo.Clear();
    for (const TeacherChoice& teacher : choice.Teachers())
        combo.AddItem(teacher.name, teacher.record);
    if (choice.TeacherIndex() >= 0) combo.Select(choice.TeacherIndex());
}

}  // namespace kvr
