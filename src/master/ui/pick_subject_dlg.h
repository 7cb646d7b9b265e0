// "追加（科目）", titled "特別科目設定" or "選択群情報設定": offers the subjects
// and adds the one of the current row (登録 or a double click) as a member of
// the special subject, course or elective group its opener shows. It stays
// open for the next subject; the opener hears of each added member.
#pragma once

#include <windows.h>

#include <functional>

#include "base/screen_types.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"
#include "framework/help_key.h"
#include "master/ui/subject_pick_list_table.h"

namespace kvr::master_ui {

class CPickSubjectDlg : public fw::Dialog, public fw::HelpTopicSource {
  public:
    // purpose: the opener's screen type (306, 806 or 808). target: the special
    // subject's or course's 1-based head row, or the elective group's 0-based
    // number. added runs after every added member.
    CPickSubjectDlg(HWND owner, int purpose, int target, std::function<void()> added);

    // Where the dialog opens: x, y in pixels; 0 or less for none.
    void SetOpeningPlace(int x, int y);
    INT_PTR Run() { return DoModal(owner_); }

    CSubjectPickListTable& Table() { return table_; }
    bool MarkedOnly() const { return purpose_ == SCREEN_ELECTIVE_GROUP_DETAIL; }

    int HelpTopic() const override;

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;

  private:
    void LayoutList();
    void Place();
    void AddCurrentSubject();

    HWND owner_;
    int purpose_;
    int target_;
    std::function<void()> added_;
    int x_ = 0;
    int y_ = 0;
    CSubjectPickListTable table_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::master_ui
