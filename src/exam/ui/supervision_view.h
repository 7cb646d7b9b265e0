// Screen 701, 自習監督検索: every teacher with lesson marks and self-study
// count; 属性 shows a teacher's timetable attributes, 授業 picks the lesson
// that needs a supervisor and lists the free teachers, 実績 sets the count.
#pragma once

#include <windows.h>

#include "app/painted_list_view.h"
#include "app/screen_view.h"
#include "data/row_delete_watch.h"
#include "master/painted_master_lists.h"

namespace kvr::exam_ui {

class CSupervisionView final : public app::PaintedListView<app::CScreenView> {
  public:
    CSupervisionView();

    void OnInitialUpdate() override;
    const CMasterListTable& List() const { return list_; }

  protected:
    bool OnPaint() override;

  private:
    CListTable& ShownList() override { return list_; }
    void LayoutList() override;
    // A press on a row answers the column it hit.
    ListActs RowActs() const override { return ListActs::kOnPress; }
    void OnListRow(int row) override;
    void OnColumn(int row, int code);
    // Where the dialogs a column opens stand: at the list's left edge, two
    // rows below its top.
    POINT PickerPosition() const;

    CMasterListTable list_;
    // A teacher deleted or moved on another screen: the list is laid out again over
    // the teachers left.
    void FollowRows(const RowMoves&) override {
        LayoutList();
        Invalidate();
    }
};

}  // namespace kvr::exam_ui
