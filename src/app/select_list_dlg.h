// "選択一覧": ticks the classes, teachers, rooms or students a sheet prints,
// with a list of groups whose double click ticks every member; in the
// Prinalto mode it reorders them by moving rows and by sorting, and the
// open sheet's edits follow their entities.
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
    // months; flagKind: the row-flag array the choice is written to.
    CSelectListDlg(int kind, int flagKind, int toggleAllowed = 0, int noGroupList = 0);

    const SelectListSession& Session() const { return session_; }
    const CCodeListTable& List() const { return list_; }
    const CSingleColumnListTable& Groups() const { return groups_; }
    bool HasGroupList() const { return groupMode_ > 0; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;
    // Enter chooses nothing; Esc ends as "終 了(&X)" does, so that a changed
    // order still rebuilds the sheet.
    void OnOK() override {}
    void OnCancel() override { Close(IDCANCEL); }

  private:
    void ResetList();
    void LayoutLists();
    void ShowButtons(bool fixed);
    void Redraw();
    void Sort();
    void Close(INT_PTR result);

    SelectListSession session_;
    int groupMode_ = 0;  // 1 grades, 2 subject areas, 3 classes; 0 none
    CCodeListTable list_;
    CSingleColumnListTable groups_;
    controls::ListScrollBar listBar_;
    controls::ListScrollBar groupBar_;
};

// The caption of a select list's kind.
const char* SelectListCaption(int kind);

}  // namespace kvr::app
