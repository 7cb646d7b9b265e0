// "選択一覧": ticks the classes, teachers, rooms or students a sheet prints
// and, for the Prinalto sheets, reorders them by moving rows or by sorting;
// a sheet whose order changed is rebuilt so that its edits follow.
#pragma once

#include <windows.h>

#include "app_rules/code_list_table.h"
#include "app_rules/select_list_session.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::app {

class CSelectListDlg : public fw::Dialog {
  public:
    // kind: 0 classes, 1 teachers, 2 rooms, 3 students, 6 grades, 99
    // months; flagKind: the row-flag array of the choice.
    CSelectListDlg(int kind, int flagKind, HWND parent);

    int toggleAllowed = 0;
    int noGroupList = 0;

    SelectListSession& Session() { return session_; }
    const CCodeListTable& MainList() const { return main_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnOK() override {}
    void OnCancel() override { OnClose(); }

  private:
    bool HasGroupList() const;
    void ResetMainList();
    void Layout();
    void ShowButtons(bool fixed);
    void Redraw();
    void OnSort();
    void OnClose();

    int kind_;
    int flagKind_;
    CCodeListTable main_;
    CSingleColumnListTable group_;
    controls::ListScrollBar mainBar_;
    controls::ListScrollBar groupBar_;
    SelectListSession session_;
};

}  // namespace kvr::app
