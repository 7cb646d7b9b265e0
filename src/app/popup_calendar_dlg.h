// A caption-less month calendar that pops up under a date field and gives
// back the day picked with a double click, inside the school year. It holds
// the mouse while it is open, so a click anywhere else closes it.
#pragma once

#include <windows.h>

#include "app_rules/calendar_pickers.h"
#include "framework/dialog.h"
#include "framework/gdi.h"

namespace kvr::app {

class CPopupCalendarDlg : public fw::Dialog {
  public:
    // x, y: screen position of the top-left corner.
    CPopupCalendarDlg(int x, int y, int month, int day, HWND parent);

    int Month() const { return calendar_.month; }
    int Day() const { return calendar_.day; }
    // Whether a day was picked: a click outside, or another window taking
    // over, picks none, so a field left empty stays empty.
    bool Picked() const { return calendar_.confirmed != 0; }
    const PopupCalendar& Calendar() const { return calendar_; }
    int CharWidth() const { return charWidth_; }
    int LineHeight() const { return lineHeight_; }

    // Keys do not reach the dialog manager: Enter, Esc and Tab do nothing.
    bool PreTranslateMessage(MSG& message) override;

  protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void Cancel(INT_PTR result);
    void Finish(INT_PTR result);
    bool Inside(int x, int y) const;

    int x_, y_;
    PopupCalendar calendar_;
    fw::Font font_;
    int charWidth_ = 6;
    int lineHeight_ = 12;
    bool ending_ = false;
};

}  // namespace kvr::app
