// What the course and student screens share: every elective subject as a
// table row under a boxed panel of the shown course or student. A click on
// a row ticks or unticks the subject for it; 選択群でソート sorts the
// subjects by elective group.
#pragma once

#include <windows.h>

#include <vector>

#include "app/painted_list_view.h"
#include "app_rules/list_table.h"
#include "master/ui/printed_screen_view.h"

namespace kvr::master_ui {

class CElectiveSubjectsScreen : public app::PaintedListView<CPrintedScreenView> {
  public:
    // sortCaption heads the question before sorting.
    CElectiveSubjectsScreen(int templateId, int screenType, const char* sortCaption);

    void OnInitialUpdate() override;
    virtual CListTable& Table() = 0;
    void OnSortByElectiveGroup();
    // The course or student shown and the subjects listed.
    ScreenRows ShownRows() const override;

  protected:
    virtual void LayoutLabels() = 0;
    virtual void UpdateValues() = 0;
    // Ticks or unticks the subject (its row in the subject table).
    virtual void ToggleSubject(int subject) = 0;
    // The course or student shown, named.
    virtual std::string ShownHead() const = 0;

    // The subject-table rows of the table's rows, as last laid out.
    std::vector<int> subjects_;

  private:
    CListTable& ShownList() override { return Table(); }
    // A press on a row ticks or unticks its subject.
    ListActs RowActs() const override { return ListActs::kOnPress; }
    void OnListRow(int row) override;

    const char* sortCaption_;
};

}  // namespace kvr::master_ui
