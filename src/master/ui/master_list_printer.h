// The pages of a master list as the print run and the preview take them:
// the rows of a page follow from the list font made in the printer's
// context, and each page goes to the screen's page printer.
#pragma once

#include <windows.h>

#include "display/ui/printer_list_font.h"
#include "framework/print_protocol.h"

namespace kvr::master_ui {

class MasterListPrinter final : public fw::Printable {
  public:
    explicit MasterListPrinter(int screenType) : screenType_(screenType) {}
    MasterListPrinter(const MasterListPrinter&) = delete;
    MasterListPrinter& operator=(const MasterListPrinter&) = delete;

    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, fw::PrintInfo& info) override;
    void OnPrint(HDC dc, fw::PrintInfo& info) override;
    void OnEndPrinting(HDC dc, fw::PrintInfo& info) override;

    // At most this many rows a page when above 0, however many the page
    // takes: a run can then show its page breaks on a few rows.
    int rowsLimit = 0;

  private:
    int screenType_;
    display::PrinterListFont font_;
};

}  // namespace kvr::master_ui
