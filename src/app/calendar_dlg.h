// "カレンダー": picks one week row of a month of the school year and keeps
// a running week number; the arrows step through April ... March.
#pragma once

#include <windows.h>

#include "app_rules/calendar_pickers.h"
#include "framework/dialog.h"

namespace kvr::app {

class CCalendarDlg : public fw::Dialog {
  public:
    explicit CCalendarDlg(HWND parent);

    // Preset before DoModal, read after it.
    int month = 4;
    int year = 0;
    int yearHalf = 99;
    int row = 1;
    int week = 1;

    const WeekCalendar& Calendar() const { return calendar_; }

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override {}
    void OnCancel() override { Restore(); }

  private:
    void TakeBack();
    void Restore();
    void Redraw();

    WeekCalendar calendar_;
    WeekCalendar opening_;
};

}  // namespace kvr::app
