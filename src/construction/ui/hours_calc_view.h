// The hours calculation screen (406, "時数計算"): for a grade or a teacher
// and a date range of the school year, the lesson hours of every subject
// its pieces use in each of its classes, counted over the spans of the
// year with their own timetables; printed and previewed page by page.
#pragma once

#include <windows.h>

#include <string>

#include "app/screen_view.h"
#include "construction/hours_list.h"
#include "construction/ui/hours_list_printer.h"
#include "controls/list_scroll_bar.h"
#include "framework/combo_box.h"
#include "framework/print_preview.h"
#include "framework/report_list.h"

namespace kvr::ui {

class CKvw3X0v final : public app::CScreenView {
  public:
    CKvw3X0v();
    ~CKvw3X0v() override;

    void OnInitialUpdate() override;

    const HoursList& List() const { return list_; }
    fw::ReportList& Table() { return table_; }
    fw::PrintPreview& Preview() { return preview_; }
    // The class columns shown and the first of them (bar 526 scrolls them).
    int ShownColumns() const { return shown_; }
    int FirstShownColumn() const { return first_; }
    // The texts of the four date boxes: start month, start day, end month,
    // end day.
    std::string DateText(int box) const;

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

  protected:
    bool OnSize(UINT type, int width, int height) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnDestroy() override;

  private:
    void FillCombo();
    void ShowDates();
    void FillTable();
    void StepDate(int spin, int delta);
    // The columns that fit, the bar's range, and the list refilled.
    void LayOut();

    HoursList list_;
    fw::ComboBox combo_;
    controls::ListScrollBar columnBar_;
    int first_ = 0;
    int shown_ = 0;
    fw::ReportList table_;
    HoursListPrinter printer_;
    fw::PrintPreview preview_;
    bool initialised_ = false;
};

// Makes the screen the view of its type.
void RegisterHoursCalcScreen();

}  // namespace kvr::ui
