// Ticks the classes, teachers, rooms or students to print: the flags of a
// row-flag array mirror the left list's multiple selection as the user
// works, and a double click on a group (grade, subject area, class) ticks
// all its members.
#pragma once

#include <windows.h>

#include "framework/dialog.h"
#include "framework/mark_list.h"

namespace kvr::app {

class CPickListDlg : public fw::Dialog {
  public:
    // kind: 0 classes, 1 teachers, 2 rooms, 10 students; flagKind: the
    // row-flag array (5-14) the choice is written to.
    CPickListDlg(int kind, int flagKind, HWND parent);

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnCancel() override { EndDialog(IDCANCEL); }

  private:
    int* Flags() const;
    int FlagCount() const;
    void OnClickList1();
    void OnClickList2();
    void OnDblClkList2();
    void MarkAll(bool on);
    void ShowFlags();

    int kind_;
    int flagKind_;
    int itemCount_ = 0;
    fw::MarkList items_;
    fw::MarkList groups_;
};

}  // namespace kvr::app
