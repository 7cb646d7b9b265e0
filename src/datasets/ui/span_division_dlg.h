// The span division of a new data set: the spans of the year with their
// weeks and, per grade tab, each subject name's weekly hours in every span
// against its annual figure; 実行 writes the span folders.
#pragma once

#include <windows.h>

#include <string>

#include "controls/cell_grid_ctrl.h"
#include "datasets/span_division.h"
#include "datasets/span_division_grid.h"
#include "framework/dialog.h"
#include "framework/scroll_bar_control.h"
#include "framework/tab_control.h"

namespace kvr::datasets {

// The dates of one span of the division: IDOK with the dates, the delete
// button's id, or IDCANCEL.
class CSpanInputDlg : public fw::Dialog {
  public:
    CSpanInputDlg(std::string dates, bool deletable);
    std::string m_dates;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    void ShowDates();
    void Pick(bool end);
    bool deletable_;
};

class CSpanDivisionDlg : public fw::Dialog {
  public:
    CSpanDivisionDlg();
    const SpanDivision& Division() const { return division_; }
    const controls::CSelectGridCtrl& GridControl() const { return grid_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Enter and the arrows on the grid (or with nothing focused) edit and
    // move its current cell before the dialog's own keys take them.
    bool PreTranslateMessage(MSG& message) override;

  private:
    bool GridKey(UINT key);
    void Refresh();
    void Edit(const DivisionCursor& cell);
    void AddSpan();
    int Keypad(int column, int row, int maximum);
    static int Step(int code, int position, int now, int page, int limit);

    SpanDivision division_;
    controls::CSelectGridCtrl grid_;
    fw::TabControl tabs_;
    int group_ = 0;
    int v_ = 0;
    int h_ = 0;
};

// Asks whether to divide the year and runs the division over owner.
void OfferSpanDivision(HWND owner);

}  // namespace kvr::datasets
