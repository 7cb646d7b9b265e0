/*
 * Answers from the fake printer's own fields by plain arithmetic, leaving the output untouched
 * when none is present.
 */
#include "layout/printer_seam.h"

namespace kvr {

bool FakePrinter::ReadPage(const PageSetupRec& page, PrinterPage* out) {
    if (!present) return false;
    ++pagesRead;
    out->dpiX = out->dpiY = dpi;
    out->offsetX = out->offsetY = edgePx;
    // 100 pixels at 600 dpi are 4.23 mm, rounded to 4; an xln of 210 leaves 202.
    const int edgeMm = static_cast<int>(edgePx * 25.4 / dpi + 0.5);
    out->horzSizeMm = page.xln - 2 * edgeMm;
    out->vertSizeMm = page.yln - 2 * edgeMm;
    return true;
}

bool FakePrinter::ReadFontCell(const PageSetupRec&, int heightPx, PrintFontCell* out) {
    if (!present) return false;
    out->lineHeight = heightPx * lineFactorPercent / 100;
    out->charWidth = heightPx * widthFactorPercent / 100;
    return true;
}

}  // namespace kvr
