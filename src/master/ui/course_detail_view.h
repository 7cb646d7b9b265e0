// Screen 806 "コース情報詳細表示": the name and member count of one course
// and every elective subject, ticked when the course holds it. A click on a
// row adds or removes the subject; 科目追加 picks subjects, コース名変更
// renames the course. Closing the screen brings the course list back.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "app_rules/list_table.h"
#include "base/painted_widgets.h"
#include "base/screen_types.h"
#include "master/ui/elective_subjects_screen.h"
#include "master/ui/master_list_printer.h"

namespace kvr::master_ui {

class CCourseDetailView : public CElectiveSubjectsScreen {
  public:
    CCourseDetailView();

    MasterListPrinter& Printer() override { return printer_; }
    CListTable& Table() override { return table_; }
    std::array<CPaintedButton, 2>& Values() { return values_; }
    // The texts of a table row as painted: mark, then the subject's columns.
    std::vector<std::string> RowTexts(int row) const;

    void OnAddSubjects();
    void OnRename();

  protected:
    std::string DocumentTitle() const override;
    bool OnPaint() override;

  private:
    // The member picker added a subject: the table shows it at once.
    void OnSubjectAdded();
    int Head() const;
    void LayoutLabels() override;
    void UpdateValues() override;
    void LayoutList() override;
    // Held by code: the subjects' rows are listed again in their order.
    void FollowRows(const RowMoves&) override {
        UpdateValues();
        LayoutList();
        Invalidate();
    }
    void ToggleSubject(int subject) override;
    std::string ShownHead() const override { return NamedRow(&RowMoves::courses, Head()); }

    CPaintedButton box_;
    std::array<CPaintedButton, 2> labels_;
    std::array<CPaintedButton, 2> values_;
    CListTable table_;
    MasterListPrinter printer_{SCREEN_COURSE_DETAIL};
};

// From the course list: the course headed at row is shown on screen 806,
// which takes the list's place. Nothing happens for a row that is no head.
void OpenCourseDetail(HWND listView, int row);

}  // namespace kvr::master_ui
