// "生徒情報設定" (the name-record dialog): the name and abbreviation of one
// name-dictionary entry, typed into two painted boxes over one shared edit
// with the input method on. 登 録 stores them; a name of blanks is refused
// with the dialog kept on its name box.
#pragma once

#include <windows.h>

#include "base/field_box.h"
#include "base/painted_widgets.h"
#include "base/screen_types.h"
#include "controls/shared_edit.h"
#include "framework/dialog.h"

namespace kvr::master_ui {

class CNameRecordDlg : public fw::Dialog {
  public:
    CNameRecordDlg();

    // Set before DoModal: the screen that opens it (605, students), the mode
    // (0, change an entry), the entry's 0-based place in the dictionary and
    // the box editing starts in (1 the abbreviation, any other the name).
    int screenType = SCREEN_STUDENT_INFO;
    int mode = 0;
    int position = -1;
    int startBox = 0;

    const CFieldBox& Box(int i) const { return boxes_[i == 1 ? 1 : 0]; }
    int CurrentBox() const { return current_; }
    bool Editing() const { return editing_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;
    // Enter takes what is typed into the box; the dialog stays.
    void OnOK() override;

  private:
    void BeginEdit();
    void EndEdit();
    void OnEditKillFocus();
    void OnRegister();

    CPaintedButton labels_[2];
    CFieldBox boxes_[2];
    controls::SharedEdit edit_;
    int current_ = 0;
    bool editing_ = false;
    bool ending_ = false;
    bool firstPaint_ = true;
};

}  // namespace kvr::master_ui
