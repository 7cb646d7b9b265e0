// "追加（普通科目）", "追加（特別科目）", "追加（分割授業科目）": the user picks a
// subject and, where it is taught to several classes together or the
// screen is a teacher's, its classes; 登録 appends the pieces and tells the
// owner screen, and the dialog stays open for the next subject.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "app_rules/code_list_table.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"
#include "master/ui/subject_pick_list_table.h"

namespace kvr::master_ui {

class CAddPieceSubjectDlg : public fw::Dialog {
  public:
    // owner: the detail screen's view; screenType 308 or 309; mode an
    // AddPieceMode; added runs after each registration that added pieces.
    CAddPieceSubjectDlg(HWND owner, int screenType, int mode, std::function<void()> added);

    const CSubjectPickListTable& Subjects() const { return subjects_; }
    const CCodeListTable& Classes() const { return classes_; }
    bool IsClassListShown() const { return classesShown_; }
    bool IsChosen() const { return chosen_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override {}
    void OnCancel() override { EndDialog(IDCANCEL); }

  private:
    void LayoutLists();
    void ShowPickState();
    void ShowChosenState(bool needsClasses);
    void OnRegister();
    void OnCancelChoice();
    std::vector<int> FlaggedClasses() const;
    void Redraw();

    HWND owner_;
    int screenType_;
    int mode_;
    std::function<void()> added_;
    CSubjectPickListTable subjects_;
    CCodeListTable classes_;
    controls::ListScrollBar subjectBar_;
    controls::ListScrollBar classBar_;
    bool classesShown_ = false;
    bool chosen_ = false;
};

// The title of a dialog mode.
const char* AddPieceDialogTitle(int mode);

}  // namespace kvr::master_ui
