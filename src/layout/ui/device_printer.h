// The application's printer behind the print-format arithmetic: each
// question opens a device context of the page's paper and orientation.
#pragma once

#include <windows.h>

#include "framework/printer.h"
#include "layout/printer_seam.h"

namespace kvr::layout_ui {

// The application printer's settings for a page's paper and orientation
// (user size in tenths of a millimetre).
fw::PaperChoice PaperChoiceOf(const PageSetupRec& page);

class DevicePrinter : public PrinterSeam {
  public:
    bool ReadPage(const PageSetupRec& page, PrinterPage* out) override;
    bool ReadFontCell(const PageSetupRec& page, int heightPx, PrintFontCell* out) override;
};

// The template's font created on a printer context at the height it holds
// (printer pixels); its grid cell, false when the context gives none.
bool FontCellOnDc(HDC dc, const PageSetupRec& page, PrintFontCell* out);

}  // namespace kvr::layout_ui
