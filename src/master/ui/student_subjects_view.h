// Screen 807 "生徒選択科目表示": one student's name, sex, class, course,
// choice count and units, and every elective subject ticked when the student
// chose it (red when it clashes inside an elective group) with the number of
// students who chose it. A click toggles a choice; ｺｰｽによる設定 copies the
// course's subjects; 生徒名変更 renames the student. Closing the screen
// brings the student list back.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "base/painted_widgets.h"
#include "base/screen_types.h"
#include "master/elective_subject_list_table.h"
#include "master/ui/elective_subjects_screen.h"
#include "master/ui/master_list_printer.h"

namespace kvr::master_ui {

class CStudentSubjectsView : public CElectiveSubjectsScreen {
  public:
    CStudentSubjectsView();

    MasterListPrinter& Printer() override { return printer_; }
    CElectiveSubjectListTable& Table() override { return table_; }
    std::array<CPaintedButton, 6>& Values() { return values_; }
    // The texts of a table row as painted, and whether its mark is red.
    std::vector<std::string> RowTexts(int row, bool* clash = nullptr) const;

    void OnRename();
    void OnSetFromCourse();

  protected:
    std::string DocumentTitle() const override;
    bool OnPaint() override;

  private:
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
    std::string ShownHead() const override;

    CPaintedButton box_;
    std::array<CPaintedButton, 6> labels_;
    std::array<CPaintedButton, 6> values_;
    CElectiveSubjectListTable table_;
    MasterListPrinter printer_{SCREEN_STUDENT_SUBJECTS};
};

// From the student list: the student headed at row is shown on screen 807,
// which takes the list's place. Nothing happens for a row that is no head.
void OpenStudentSubjects(HWND listView, int row);

}  // namespace kvr::master_ui
