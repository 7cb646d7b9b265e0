// Dialog 192 "選択情報群設定": the name, total units and target classes of
// the current elective group. The two fields are painted and typed into
// through the shared edit; the units also step by the spin, faster the
// longer it is held; the classes are flagged by a click.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "app_rules/list_table.h"
#include "base/field_box.h"
#include "base/painted_widgets.h"
#include "controls/list_scroll_bar.h"
#include "controls/shared_edit.h"
#include "framework/dialog.h"

namespace kvr::master_ui {

class CElectiveGroupDlg : public fw::Dialog {
  public:
    explicit CElectiveGroupDlg(int group);

    CFieldBox& Field(int k) { return fields_[static_cast<std::size_t>(k)]; }
    CListTable& Classes() { return classes_; }
    controls::SharedEdit& Edit() { return edit_; }
    int Editing() const { return editing_; }
    int Units() const { return units_; }
    bool ClassChosen(int row) const {
        return row >= 0 && row < static_cast<int>(chosen_.size()) &&
               chosen_[static_cast<std::size_t>(row)] != 0;
    }
    bool BeginField(int k);
    // One spin step as UDN_DELTAPOS brings it (a negative delta goes up).
    void Spin(int delta);

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override;

  private:
    void EndField();
    void OnRegister();

    int group_;
    int editing_ = -1;
    int units_ = 0;
    std::vector<int> chosen_;
    std::array<CFieldBox, 2> fields_;
    std::array<CPaintedButton, 2> labels_;
    CPlainListTable classes_;
    controls::ListScrollBar bar_;
    controls::SharedEdit edit_;
};

}  // namespace kvr::master_ui
