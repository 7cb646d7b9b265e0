// Screen 306 "特別科目設定（詳細）": one special subject's properties on a
// panel and its member subjects in a list. 新規 picks members, 削除 removes
// the member of the current row, 特別科目名変更 opens the change dialog.
// A special subject made from an elective group keeps its members here.
// Closing the screen brings the special-subject list back.
#pragma once

#include <windows.h>

#include <array>

#include "app/painted_list_view.h"
#include "app_rules/list_table.h"
#include "base/painted_widgets.h"
#include "base/screen_types.h"
#include "master/ui/master_list_printer.h"
#include "master/ui/printed_screen_view.h"

namespace kvr::master_ui {

class CSpecialSubjectDetailView : public app::PaintedListView<CPrintedScreenView> {
  public:
    CSpecialSubjectDetailView();

    void OnInitialUpdate() override;
    MasterListPrinter& Printer() override { return printer_; }
    CListTable& Members() { return members_; }
    int Head() const { return head_; }
    bool IsElective() const;
    ScreenRows ShownRows() const override {
        return ScreenRows::On(NamedRow(&RowMoves::specialSubjects, head_));
    }

    void OnAddMember();
    void OnDeleteMember();
    void OnRename();

  protected:
    std::string DocumentTitle() const override;
    bool OnPaint() override;

  private:
    // The member picker added a member: the list shows it at once.
    void OnMemberAdded();
    void LayoutPanel();
    void FillPanel();
    CListTable& ShownList() override { return members_; }
    void LayoutList() override;
    // The special subject followed in the core; none when it went.
    void FollowRows(const RowMoves&) override;

    int head_ = 0;
    CPaintedButton frame_;
    std::array<CPaintedButton, 7> labels_;
    std::array<CPaintedButton, 7> values_;
    CListTable members_;
    MasterListPrinter printer_{SCREEN_SPECIAL_SUBJECT_DETAIL};
};

// From the list screen: the special subject at head is shown on screen 306,
// which takes the list screen's place.
void OpenSpecialSubjectDetail(HWND listView, int head);

}  // namespace kvr::master_ui
