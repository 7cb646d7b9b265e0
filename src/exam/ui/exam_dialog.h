// What the exam screens' small dialogs share: centred on the screen when
// they open, their confirming button (or Enter) ends with OK once the
// dialog has taken its values, 取消 (or Esc) with cancel.
#pragma once

#include <windows.h>

#include "framework/dialog.h"

namespace kvr::exam_ui {

class CExamDialog : public fw::Dialog {
  protected:
    CExamDialog(int templateId, int confirmId) : fw::Dialog(templateId), confirmId_(confirmId) {}

    bool OnInitDialog() override;
    // The dialog's own start; what OnInitDialog returns.
    virtual bool Init() { return true; }
    // Takes the controls' values; false keeps the dialog open.
    virtual bool Confirm() { return true; }
    bool OnCommand(int id, int code, HWND control) override;

  private:
    int confirmId_;
};

}  // namespace kvr::exam_ui
