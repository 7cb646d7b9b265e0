/*
 * Answers questions about the printed page from a printer context opened for the page's paper and
 * orientation. Both DevicePrinter methods need the printer's defaults first, open a context for
 * that one question, and return false with the output untouched when there is none. ReadFontCell
 * leaves the measuring to FontCellOnDc.
 */
#include "layout/ui/device_printer.h"

#include <cstdlib>

#include "display/printer_units.h"
#include "framework/dc_ops.h"
#include "framework/dc_text.h"
#include "framework/gdi_making.h"
#include "framework/owned_dc.h"
#include "framework/template_font.h"

namespace kvr::layout_ui {

fw::PaperChoice PaperChoiceOf(const PageSetupRec& page) {
    fw::PaperChoice choice;
    choice.orientation = static_cast<short>(page.ang == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    choice.paperSize =
        static_cast<short>(PaperCodeForKind(page.siz + 1));  // its kinds count from 1
    // Only siz 4 takes its measures from the page: a yln of 297 becomes a length of 2970.
    if (page.siz == 4) {
        choice.paperLength = static_cast<short>(page.yln * 10);
        choice.paperWidth = static_cast<short>(page.xln * 10);
    }
    return choice;
}

bool FontCellOnDc(HDC dc, const PageSetupRec& page, PrintFontCell* out) {
    LOGFONTW description = fw::TemplateLogFont(page);
    description.lfCharSet = SHIFTJIS_CHARSET;
    const fw::Font font = fw::FontFrom(description);
    const fw::DcOps ops(dc);
    const HGDIOBJ old = ops.Select(font.get());
    TEXTMETRICW metrics{};
    const bool read = fw::ReadTextMetrics(dc, metrics);
    // The old font goes back before the result is judged, so the new one is no longer selected
    // when it is destroyed, on failure too.
    ops.Select(old);
    if (!read) return false;
    out->lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    out->charWidth = metrics.tmAveCharWidth;
    return true;
}

bool DevicePrinter::ReadPage(const PageSetupRec& page, PrinterPage* out) {
    fw::Printer& printer = fw::ApplicationPrinter();
    const fw::OwnedDC dc(printer.EnsureDefaults() ? printer.CreateDc(PaperChoiceOf(page))
                                                  : nullptr);
    if (!dc) return false;
    const fw::DcOps ops(dc.get());
    out->dpiX = ops.DeviceCaps(LOGPIXELSX);
    out->dpiY = ops.DeviceCaps(LOGPIXELSY);
    // Offsets come in device pixels, the two sizes below in millimetres of printable area.
    out->offsetX = ops.DeviceCaps(PHYSICALOFFSETX);
    out->offsetY = ops.DeviceCaps(PHYSICALOFFSETY);
    out->horzSizeMm = ops.DeviceCaps(HORZSIZE);
    out->vertSizeMm = ops.DeviceCaps(VERTSIZE);
    return true;
}

bool DevicePrinter::ReadFontCell(const PageSetupRec& page, int heightPx, PrintFontCell* out) {
    fw::Printer& printer = fw::ApplicationPrinter();
    const fw::OwnedDC dc(printer.EnsureDefaults() ? printer.CreateDc(PaperChoiceOf(page))
                                                  : nullptr);
    if (!dc) return false;
    PageSetupRec sized = page;
    // Works on a copy of the page. The sign of the height is dropped, and a width of 0 in a
    // LOGFONT leaves the width to the font mapper.
    sized.lfHeight = std::abs(heightPx);
    sized.lfWidth = 0;
    return FontCellOnDc(dc.get(), sized, out);
}

}  // namespace kvr::layout_ui
