// 対象ｸﾗｽ選択: the classes of a curriculum chart, flagged in a painted
// list, and in month mode the start and end months.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app_rules/list_table.h"
#include "base/field_box.h"
#include "base/painted_widgets.h"
#include "calendar/target_classes.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::calendar_ui {

class CTargetClassDlg : public fw::Dialog {
  public:
    // names: the classes in class-list order, as many as the chart has.
    CTargetClassDlg(std::vector<std::string> names, bool monthMode);

    // 1 after 実 行, 2 after 取 消; the choice keeps its flags and months
    // from run to run.
    int Run(HWND owner);
    TargetClassChoice& Choice() { return choice_; }
    const CListTable& Table() const { return table_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override {}
    void OnCancel() override;

  private:
    // The months as painted label cells and field boxes, the other dialogs'
    // look; the boxes show the months the up-down controls change.
    void PlaceMonths(int cw, int lh);
    void DrawMonths(Canvas& canvas);

    std::vector<std::string> names_;
    bool monthMode_;
    TargetClassChoice choice_;
    CListTable table_;
    controls::ListScrollBar bar_;
    CFontButton monthLabels_[2];
    CFieldBox monthBoxes_[2];
};

}  // namespace kvr::calendar_ui
