// The events screen's pages for the print run and the preview: the annual
// calendar and the monthly list by their formats, the event table of the
// month shown, each drawn on the printer's canvas.
#pragma once

#include <windows.h>

#include "app/display_fonts.h"
#include "calendar/event_pages.h"
#include "framework/print_protocol.h"
#include "framework/printer.h"

namespace kvr::calendar_ui {

// True with an application printer; false after "プリンタドライバが見つかり
// ませんでした。".
bool EventPrinterPresent();
// The row-flag arrays of the grades and the months both forms print by.
inline constexpr int kEventGradeFlags = 11;
inline constexpr int kEventMonthFlags = 12;
// Their flags now, one per grade and twelve from April (all set when the
// arrays are missing).
EventPrintChoice SharedEventChoice();
// The application printer's paper and orientation for a format.
fw::PaperChoice EventPaperChoice(const EventPrintFormatRec& format);

// The numbers a format's limits come from, measured with its body and
// heading fonts on the application's printer; false without a printer.
bool MeasureEventFormat(const EventPrintFormatRec& format, FormatPrinter* printer);

class EventPagesPrinter final : public fw::Printable {
  public:
    EventPagesPrinter(int kind, const EventPrintFormatRec& format, const EventPrintChoice& choice,
                      int listMonth);

    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, fw::PrintInfo& info) override;
    void OnPrint(HDC dc, fw::PrintInfo& info) override;

  private:
    int kind_;
    EventPrintFormatRec format_;
    EventPrintChoice choice_;
    int listMonth_;
    std::vector<std::string> tableLines_;
    EventPageGeometry geometry_;
    EventFormatFont headingFont_;  // printer units, the annual form's only
    int fontHeight_ = 0;
    app::PrinterFont tableFont_;
    int linesPerPage_ = 1;
};

}  // namespace kvr::calendar_ui
