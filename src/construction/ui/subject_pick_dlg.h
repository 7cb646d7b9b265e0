// "科目一覧": the subject picker of the inter-subject conditions. Each pick
// is subject A of a new condition or subject B of the one begun; the
// picker stays open so that one condition follows another, and tells its
// parent after every pick.
#pragma once

#include <windows.h>

#include <functional>

#include "app_rules/code_list_table.h"
#include "construction/subject_pair_editing.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::ui {

class CSubjectPickDlg final : public fw::Dialog {
  public:
    // picked runs after every pick that began or completed a condition.
    explicit CSubjectPickDlg(std::function<void()> picked);

    const CCodeListTable& List() const { return list_; }
    bool WaitingForB() const { return picker_.WaitingForB(); }
    // Takes the subject of the list's row (from 0) as a double click does.
    void PickRow(int row);

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override { PickRow(list_.currentRow); }

  private:
    void LayOut();
    void PlaceButtons();

    std::function<void()> picked_;
    SubjectPairPicker picker_;
    CCodeListTable list_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::ui
