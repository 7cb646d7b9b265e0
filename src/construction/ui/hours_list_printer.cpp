#include "construction/ui/hours_list_printer.h"

#include "display/list_output.h"
#include "display/ui/hdc_list_device.h"
#include "framework/dc_ops.h"
#include "hours/hours_list.h"
#include "hours/hours_print.h"

namespace kvr::ui {

bool HoursListPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    // The pages are known once the printer's context gives the list font.
    info.maxPage = fw::kUnknownLastPage;
    return HoursPrintPageCount(list_) > 0;
}

void HoursListPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo& info) {
    font_.Make(dc);
    // The font is the printer's: its lines are printer pixels already, and
    // the page height is measured with the vertical density.
    const int dpi = fw::DcOps(dc).DeviceCaps(LOGPIXELSY);
    g_listLinesPerPage = g_listRowsPerPage = HoursPrintLinesPerPage(
        fw::DcOps(dc).DeviceCaps(PHYSICALHEIGHT), dpi, g_listLineHeight, dpi);
    info.maxPage = HoursPrintPageCount(list_);
}

void HoursListPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    HGDIOBJ previous = font_.Use(dc);
    fw::DcOps(dc).SetTransparent();
    display::HdcListDevice device(dc);
    PrintHoursListPage(device, list_, info.currentPage);
    // The list font selected itself and gave back the one it replaced.
    if (previous != nullptr) SelectObject(dc, previous);
}

void HoursListPrinter::OnEndPrinting(HDC, fw::PrintInfo&) {
    font_.Release();
}

}  // namespace kvr::ui
