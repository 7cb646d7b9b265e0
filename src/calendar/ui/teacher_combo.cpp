/*
 * Fills a teacher drop-down from a PairChoice, keeps the two in step after rows are deleted, and
 * lists the teacher rows a screen is showing. Each item carries its teacher's record as item data,
 * which ShownTeachers later reads back.
 */
#include "calendar/ui/teacher_combo.h"

#include "calendar/pair_choice.h"
#include "data/row_delete_watch.h"
#include "framework/combo_box.h"

namespace kvr {

void FillTeacherCombo(fw::ComboBox& combo, const PairChoice& choice) {
    combo.Clear();
    for (const TeacherChoice& teacher : choice.Teachers())
        combo.AddItem(teacher.name, teacher.record);
    // The choice's index serves directly as the item position, so the items must stand in the
    // order of Teachers().
    if (choice.TeacherIndex() >= 0) combo.Select(choice.TeacherIndex());
}

bool FollowTeacherCombo(fw::ComboBox& combo, PairChoice& choice, const RowMoves& moves,
                        bool filled) {
    // Taken before Follow, which can clear the choice: the result is true only when a teacher was
    // chosen before and none is afterwards.
    const bool chosen = choice.TeacherIndex() >= 0;
    choice.Follow(moves.teachers);
    if (filled) FillTeacherCombo(combo, choice);
    return chosen && choice.TeacherIndex() < 0;
}

ScreenRows ShownTeachers(const fw::ComboBox& combo, const PairChoice& choice) {
    const int chosen = choice.TeacherIndex();
    const std::vector<TeacherChoice>& offered = choice.Teachers();
    ScreenRows shown;
    // Record 0 stands for no teacher. The first two entries are present even then, and a chosen
    // teacher appears again among the items added below.
    shown.beside = {
        NamedRow(&RowMoves::teachers, chosen >= 0 && chosen < static_cast<int>(offered.size())
                                          ? offered[static_cast<std::size_t>(chosen)].record
                                          : 0),
        NamedRow(&RowMoves::teachers,
                 combo.Selected() >= 0 ? static_cast<int>(combo.ItemData(combo.Selected())) : 0)};
    for (int item = 0; item < combo.Count(); ++item)
        shown.beside.push_back(
            NamedRow(&RowMoves::teachers, static_cast<int>(combo.ItemData(item))));
    return shown;
}

}  // namespace kvr
