// "コマ数変更": the capacity of the piece table the data model is next made
// with. The spin never goes below the pieces already in the table.
#pragma once

#include <windows.h>

#include "base/field_box.h"
#include "base/painted_widgets.h"
#include "controls/shared_edit.h"
#include "framework/dialog.h"

namespace kvr::master_ui {

class CPieceCountDlg : public fw::Dialog {
  public:
    CPieceCountDlg();

    const CFieldBox& Field() const { return box_; }
    const CPaintedButton& RangeLabel() const { return range_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    // Enter takes what is typed; the dialog stays.
    void OnOK() override;

  private:
    void EndEdit();
    void OnExecute();

    CFieldBox box_;
    CPaintedButton label_;
    CPaintedButton range_;
    controls::SharedEdit edit_;
    bool editing_ = false;
};

}  // namespace kvr::master_ui
