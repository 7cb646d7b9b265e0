// The students' subject-selection check of the high-school edition, opened
// from the piece check screen: the students whose chosen subjects clash in
// an elective group, as the student list shows them.
#pragma once

#include <windows.h>

#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"
#include "master/painted_master_lists.h"

namespace kvr::ui {

class CStudentSelectionCheckDlg final : public fw::Dialog {
  public:
    CStudentSelectionCheckDlg();

    const CMasterListTable& List() const { return list_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override { EndDialog(IDOK); }

  private:
    CMasterListTable list_;
    controls::ListScrollBar bar_;
};

// Shows the selection check modally over owner.
void OpenStudentSelectionCheck(HWND owner);

}  // namespace kvr::ui
