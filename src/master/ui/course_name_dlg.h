// "コース情報設定": the name of the course shown on the course detail screen,
// typed into a painted field through the shared edit. 登 録 stores it as
// typed, blanks too; 終 了 leaves it.
#pragma once

#include <windows.h>

#include <string>

#include "base/field_box.h"
#include "base/painted_widgets.h"
#include "controls/shared_edit.h"
#include "framework/dialog.h"

namespace kvr::master_ui {

class CCourseNameDlg : public fw::Dialog {
  public:
    // name: the course's current name (20 bytes).
    explicit CCourseNameDlg(std::string name);

    CFieldBox& Field() { return field_; }
    controls::SharedEdit& Edit() { return edit_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override;

  private:
    void BeginField();
    void EndField();
    void OnRegister();

    std::string name_;
    bool editing_ = false;
    CPaintedButton label_;
    CFieldBox field_;
    controls::SharedEdit edit_;
};

}  // namespace kvr::master_ui
