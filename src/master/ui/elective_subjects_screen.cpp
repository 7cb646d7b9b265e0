#include "master/ui/elective_subjects_screen.h"

#include "base/host.h"
#include "controls/list_scroll_message.h"
#include "kvr2014_ids.h"
#include "master/elective_subject_cells.h"

namespace kvr::master_ui {

CElectiveSubjectsScreen::CElectiveSubjectsScreen(int templateId, int screenType,
                                                 const char* sortCaption)
    : CPrintedScreenView(templateId, screenType), sortCaption_(sortCaption) {
    OnCommandId(ID_SORT_BY_ELECTIVE_GROUP, [this] { OnSortByElectiveGroup(); });
}

void CElectiveSubjectsScreen::OnInitialUpdate() {
    CPrintedScreenView::OnInitialUpdate();
    bar_.Attach(Item(IDC_SUBJECT_TABLE_BAR));
    LayoutLabels();
    UpdateValues();
    LayoutTable();
    laidOut_ = true;
}

bool CElectiveSubjectsScreen::OnSize(UINT, int, int) {
    if (laidOut_) {
        LayoutTable();
        Invalidate();
    }
    return false;
}

bool CElectiveSubjectsScreen::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const int row = Table().HitTest(x, y);
    if (row < 0 || row >= static_cast<int>(subjects_.size())) return true;
    ToggleSubject(subjects_[static_cast<std::size_t>(row)]);
    UpdateValues();
    Invalidate(false);
    return true;
}

bool CElectiveSubjectsScreen::OnVScroll(int code, int position, HWND control) {
    if (controls::ScrollByHook(Table(), bar_, code, position, control)) Invalidate(false);
    return true;
}

void CElectiveSubjectsScreen::OnSortByElectiveGroup() {
    if (!CurrentHost().AskYesNo("選択群でソートしてもよろしいですか。", sortCaption_)) return;
    SortSubjectsByElectiveGroup();
    LayoutTable();
    Invalidate();
}

}  // namespace kvr::master_ui
