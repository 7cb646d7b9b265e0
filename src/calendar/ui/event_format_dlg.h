// "書式" of the events screen: the paper, grid, fonts and choices of the
// annual calendar or the monthly list, and 印 字 to print the form at once.
// It works on a copy: 終 了 hands over all of it, the close box all but the
// month range and the continuous choice.
#pragma once

#include <windows.h>

#include "calendar/event_print_format.h"
#include "framework/combo_box.h"
#include "framework/dialog.h"

namespace kvr::calendar_ui {

class CEventFormatDlg : public fw::Dialog {
  public:
    CEventFormatDlg(EventPrintFormatRec& format, bool annual, int listMonth);

    const EventFormatLimits& Limits() const { return limits_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    // The printer's numbers again after a paper or font change, then the limits.
    void Measure();
    void Recompute();
    void ShowFields();
    // Numbers typed into the edits go into the copy by the field's rules.
    void TakeTypedNumbers();
    void PickFont(bool heading);
    void PickGrades();
    void PrintNow();
    // Paper and orientation become the application printer's; false after
    // the message when there is no printer.
    bool KeepPaper();

    EventPrintFormatRec& format_;
    EventPrintFormatRec work_;
    bool annual_;
    int listMonth_;
    FormatPrinter printer_;
    bool measured_ = false;
    EventFormatLimits limits_;
    fw::ComboBox paper_;
    bool filling_ = false;
};

}  // namespace kvr::calendar_ui
