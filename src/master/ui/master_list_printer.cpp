#include "master/ui/master_list_printer.h"

#include "display/list_output.h"
#include "display/ui/hdc_list_device.h"
#include "display/ui/printer_list_font.h"
#include "framework/dc_ops.h"
#include "framework/selection_restorer.h"
#include "master/master_print.h"

namespace kvr::master_ui {

bool MasterListPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    // The pages are known once the printer's context gives the rows of one.
    info.maxPage = fw::kUnknownLastPage;
    return true;
}

void MasterListPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo& info) {
    font_.Make(dc);
    // The font was made in the printer's context: its lines are printer
    // pixels already, so both densities are the printer's.
    const int dpi = fw::DcOps(dc).DeviceCaps(LOGPIXELSY);
    g_listRowsPerPage = ListRowsPerPage(screenType_, fw::DcOps(dc).DeviceCaps(PHYSICALHEIGHT), dpi,
                                        dpi, g_listLineHeight);
    if (rowsLimit > 0 && g_listRowsPerPage > rowsLimit) g_listRowsPerPage = rowsLimit;
    info.maxPage = MasterListPageCount(screenType_, g_listRowsPerPage);
}

void MasterListPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    const fw::SelectionRestorer restore(dc, font_.Use(dc));
    fw::DcOps(dc).SetTransparent();
    ResetListOutput();
    display::HdcListDevice device(dc);
    PrintMasterListPage(device, screenType_, info.currentPage);
}

void MasterListPrinter::OnEndPrinting(HDC, fw::PrintInfo&) {
    font_.Release();
}

}  // namespace kvr::master_ui
