// The pages of the hours list as the print run and the preview take them:
// the lines of a page follow from the list font made in the printer's
// context; each page is drawn by the list's page printer.
#pragma once

#include <windows.h>

#include "display/ui/printer_list_font.h"
#include "framework/print_protocol.h"

namespace kvr {
class HoursList;
}

namespace kvr::ui {

class HoursListPrinter final : public fw::Printable {
  public:
    explicit HoursListPrinter(const HoursList& list) : list_(list) {}
    HoursListPrinter(const HoursListPrinter&) = delete;
    HoursListPrinter& operator=(const HoursListPrinter&) = delete;

    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, fw::PrintInfo& info) override;
    void OnPrint(HDC dc, fw::PrintInfo& info) override;
    void OnEndPrinting(HDC dc, fw::PrintInfo& info) override;

  private:
    const HoursList& list_;
    display::PrinterListFont font_;
};

}  // namespace kvr::ui
