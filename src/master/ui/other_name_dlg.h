// "その他名称設定": one reserved name and its abbreviation typed into two
// painted boxes; 登 録 stores both and tells the screen.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "base/field_box.h"
#include "base/painted_widgets.h"
#include "controls/shared_edit.h"
#include "framework/dialog.h"

namespace kvr::master_ui {

class COtherNameDlg : public fw::Dialog {
  public:
    COtherNameDlg();

    int m_entryIndex = -1;  // 0-based dictionary position
    std::string m_name;
    std::string m_abbreviation;
    // Runs once the changed name is stored.
    std::function<void()> m_changed;

    const CFieldBox& Field(int n) const { return fields_[n]; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override;
    void OnDestroy() override;

  private:
    void BeginEdit(int field);
    void EndEdit();
    void OnRegister();

    CPaintedButton labels_[2];
    CFieldBox fields_[2];
    controls::SharedEdit edit_;
    int current_ = -1;
};

}  // namespace kvr::master_ui
