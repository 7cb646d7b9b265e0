// Screen 808 "選択群詳細設定": one elective group's name, member count and
// units in a box, and its member subjects with their frames below. A click
// on a frame cell or a heading boundary flips it; 追加 picks members, 削除
// removes the current one; 選択状況一覧 leaves for the selection list.
// Closing the screen brings the group list back.
#pragma once

#include <windows.h>

#include <array>

#include "app/painted_list_view.h"
#include "base/painted_widgets.h"
#include "base/screen_types.h"
#include "controls/band_scroll_bar.h"
#include "master/elective_subject_list_table.h"
#include "master/shown_detail_rows.h"
#include "master/ui/master_list_printer.h"
#include "master/ui/printed_screen_view.h"

namespace kvr::master_ui {

class CElectiveGroupDetailView : public app::PaintedListView<CPrintedScreenView> {
  public:
    CElectiveGroupDetailView();

    void OnInitialUpdate() override;
    MasterListPrinter& Printer() override { return printer_; }
    CElectiveSubjectListTable& Subjects() { return subjects_; }
    CPaintedButton& Value(int k) { return values_[static_cast<std::size_t>(k)]; }
    int Group() const { return group_; }
    ScreenRows ShownRows() const override { return ScreenRows::On(NamedElectiveGroup(group_)); }

    void OnAddSubject();
    void OnDeleteSubject();
    void OnShowSelectionList();
    void OnEditGroup();

  protected:
    std::string DocumentTitle() const override;
    bool OnPaint() override;
    // A press flips a frame cell or a heading boundary rather than picking a row.
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnHScroll(int code, int position, HWND control) override;

  private:
    // The member picker added a subject: the table shows it at once.
    void OnSubjectAdded();
    void LayoutLabels();
    void UpdateGroupValues();
    CListTable& ShownList() override { return subjects_; }
    void LayoutList() override;
    // The group followed in the core; none when it went.
    void FollowRows(const RowMoves&) override;
    void DrawMemberRows(Canvas& canvas);

    int group_ = -1;
    CPaintedButton box_;
    std::array<CPaintedButton, 3> labels_;
    std::array<CPaintedButton, 3> values_;
    CElectiveSubjectListTable subjects_;
    controls::BandScrollBar framesBar_;
    MasterListPrinter printer_{SCREEN_ELECTIVE_GROUP_DETAIL};
};

// From the list screen: group (0-based) is shown on screen 808, which takes
// the list screen's place.
void OpenElectiveGroupDetail(HWND listView, int group);

}  // namespace kvr::master_ui
