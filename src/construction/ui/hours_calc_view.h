// Screen 406, 時数計算: the hours calculation, for a grade or a teacher
// and a date range of the school year, the lesson hours of every subject
// its pieces use in each of its classes, counted over the spans of the
// year with their own timetables; printed and previewed page by page.
// The list, its row labels and the dates are painted on the form; only the
// choice, the up-down arrows and the two scroll bars are window controls.
#pragma once

#include <windows.h>

#include <string>

#include "app/screen_view.h"
#include "app_rules/list_table.h"
#include "base/canvas.h"
#include "base/field_box.h"
#include "base/painted_widgets.h"
#include "construction/ui/hours_list_printer.h"
#include "controls/list_scroll_bar.h"
#include "framework/combo_box.h"
#include "framework/print_preview.h"
#include "hours/hours_list.h"

namespace kvr::ui {

class HoursCalcView final : public app::CScreenView, private fw::PrintQuestion {
  public:
    static constexpr int kRowLabels = 40;
    static constexpr int kDateLabels = 5;
    static constexpr int kDateBoxes = 4;

    HoursCalcView();
    ~HoursCalcView() override;

    void OnInitialUpdate() override;

    const HoursList& List() const { return list_; }
    // The painted hours list: its columns, rows, headings and placement.
    const CListTable& ListTable() const { return table_; }
    fw::PrintPreview& Preview() { return preview_; }
    // The class columns shown and the first of them (bar 526 scrolls them).
    int ShownColumns() const { return shown_; }
    int FirstShownColumn() const { return first_; }
    // The texts the four date boxes show: start month, start day, end
    // month, end day.
    std::string DateText(int box) const;
    const CFieldBox& DateBox(int box) const { return dateBoxes_[box]; }
    const CPaintedButton& DateLabel(int index) const { return dateLabels_[index]; }
    // The label cell beside the index-th shown row ("" past the rows).
    const CPaintedButton& RowLabel(int index) const { return rowLabels_[index]; }
    std::string RowLabelText(int index) const;

    // Everything the screen paints: the date labels and boxes, the list's
    // heading, row labels and cells.
    void DrawList(Canvas& canvas);

    // 学年 (1) or 先生 (2).
    void SetKind(int kind);
    // The grade or teacher at 0-based position index of the combo.
    void Choose(int index);
    // 計算: the dates checked, the work file written, the hours counted.
    void Calculate();
    // 表示: the display settings dialog; the list laid out again.
    void ShowDisplaySettings();
    void OnFilePrint();
    void OnFilePrintPreview();
    // The question of 印刷, from the menu and from the preview alike.
    bool AskToPrint() override;

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnHScroll(int code, int position, HWND control) override;
    void OnDestroy() override;

  private:
    void FillCombo();
    void PlaceChoice();
    void LayOutDateFields();
    // The date values into their boxes, and the boxes drawn at once.
    void ShowDates();
    void StepDate(int spin, int delta);
    // The columns that fit, the bar's range, the list, its labels and bar.
    void LayOut();
    void LabelRows();
    void Repaint();

    HoursList list_;
    fw::ComboBox combo_;
    controls::ListScrollBar columnBar_;
    controls::ListScrollBar rowBar_;
    int first_ = 0;
    int shown_ = 0;
    CPlainListTable table_;
    CPaintedButton rowLabels_[kRowLabels];
    CPaintedButton dateLabels_[kDateLabels];
    CFieldBox dateBoxes_[kDateBoxes];
    HoursListPrinter printer_;
    fw::PrintPreview preview_;
    bool initialised_ = false;
};

}  // namespace kvr::ui
