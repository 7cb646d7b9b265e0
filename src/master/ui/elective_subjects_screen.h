// What the course and student screens share: every elective subject as a
// table row under a boxed panel of the shown course or student. A click on
// a row ticks or unticks the subject for it; 選択群でソート sorts the
// subjects by elective group.
#pragma once

#include <windows.h>

#include <vector>

#include "app_rules/list_table.h"
#include "controls/list_scroll_bar.h"
#include "master/ui/printed_screen_view.h"

namespace kvr::master_ui {

class CElectiveSubjectsScreen : public CPrintedScreenView {
  public:
    // sortCaption heads the question before sorting.
    CElectiveSubjectsScreen(int templateId, int screenType, const char* sortCaption);

    void OnInitialUpdate() override;
    virtual CListTable& Table() = 0;
    void OnSortByElectiveGroup();

  protected:
    virtual void LayoutLabels() = 0;
    virtual void UpdateValues() = 0;
    virtual void LayoutTable() = 0;
    // Ticks or unticks the subject (its row in the subject table).
    virtual void ToggleSubject(int subject) = 0;

    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;

    // The subject-table rows of the table's rows, as last laid out.
    std::vector<int> subjects_;
    controls::ListScrollBar bar_;

  private:
    const char* sortCaption_;
    bool laidOut_ = false;
};

}  // namespace kvr::master_ui
