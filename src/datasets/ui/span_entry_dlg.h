// The span entry dialog (a span's dates and week cycle) and the span edit
// dialog (the whole year's cycle), with the cycle radios they share.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "datasets/span_list_edit.h"
#include "framework/buttons.h"
#include "framework/dialog.h"
#include "framework/up_down.h"

namespace kvr::datasets {

// The six cycle radios and the days of a weekly cycle.
class CycleRadios {
  public:
    void Attach(HWND dialog);
    void Preset(int radio, int days);
    int Radio() const;
    int Days() const { return days_; }
    // Handles the spin's step: the weekly radio is chosen and the days move.
    bool OnNotify(const NMHDR& header, LRESULT& result);

  private:
    void ShowDays();
    HWND dialog_ = nullptr;
    std::array<fw::CheckBox, kCycleRadios> radios_;
    fw::UpDown spin_;
    int days_ = 5;
};

class CSpanEntryDlg : public fw::Dialog {
  public:
    // dates: 8 characters, start and end MMDD; blanks for new dates.
    explicit CSpanEntryDlg(std::string dates);

    std::string m_dates;
    SpanCycle m_result;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    void ShowDates();
    void Pick(bool end);
    void Run();
    CycleRadios cycle_;
};

class CSpanEditDlg : public fw::Dialog {
  public:
    CSpanEditDlg();
    SpanCycle m_result;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    CycleRadios cycle_;
};

}  // namespace kvr::datasets
