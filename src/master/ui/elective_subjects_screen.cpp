/*
 * Carries what the elective subject screens have in common: opening, row clicks and sorting, while
 * the derived class supplies labels, values and the ticking itself. subjects_ turns a table row
 * into a subject row, so it has to match the latest layout.
 */
#include "master/ui/elective_subjects_screen.h"

#include "base/host.h"
#include "kvr2014_ids.h"
#include "master/elective_subject_cells.h"

namespace kvr::master_ui {

CElectiveSubjectsScreen::CElectiveSubjectsScreen(int templateId, int screenType,
                                                 const char* sortCaption)
    : PaintedListView(templateId, screenType), sortCaption_(sortCaption) {
    OnCommandId(ID_SORT_BY_ELECTIVE_GROUP, [this] { OnSortByElectiveGroup(); });
}

void CElectiveSubjectsScreen::OnInitialUpdate() {
    CPrintedScreenView::OnInitialUpdate();
    bar_.Attach(Item(IDC_SUBJECT_TABLE_BAR));
    LayoutLabels();
    UpdateValues();
    LayoutList();
}

ScreenRows CElectiveSubjectsScreen::ShownRows() const {
    ScreenRows shown;
    shown.on = ShownHead();
    // The subjects listed are every marked subject, whatever is shown.
    for (int subject : subjects_) shown.beside.push_back(NamedRow(&RowMoves::subjects, subject));
    return shown;
}

void CElectiveSubjectsScreen::OnListRow(int row) {
    // Lines below the last subject have nothing to tick.
    if (row >= static_cast<int>(subjects_.size())) return;
    ToggleSubject(subjects_[static_cast<std::size_t>(row)]);
    UpdateValues();
}

void CElectiveSubjectsScreen::OnSortByElectiveGroup() {
    if (!CurrentHost().AskYesNo("選択群でソートしてもよろしいですか。", sortCaption_)) return;
    SortSubjectsByElectiveGroup();
    // Sorting moves the subjects to other rows, so the table is laid out again before the next
    // click looks up subjects_.
    LayoutList();
    Invalidate();
}

}  // namespace kvr::master_ui
