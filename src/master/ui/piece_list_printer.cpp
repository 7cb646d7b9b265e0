/*
 * Prints piece lists for both kinds of screen: a counts screen prints its entities one after
 * another, a detail screen just the entity it shows. The page count depends on the printer's
 * resolution and font, so it is settled in OnBeginPrinting, which also fixes the rows per page
 * that OnPrint uses. Pages are drawn from the shared g_pieceLists[0], filled again before a page
 * is printed.
 */
#include "master/ui/piece_list_printer.h"

#include "base/screen_types.h"
#include "construction/piece_lists.h"
#include "display/list_output.h"
#include "display/list_page_tables.h"
#include "display/piece_list_pages.h"
#include "display/ui/hdc_list_device.h"
#include "display/ui/printer_list_font.h"
#include "framework/dc_ops.h"
#include "framework/selection_restorer.h"
#include "master/piece_count_pages.h"
#include "master/piece_detail.h"

namespace kvr::master_ui {

namespace {

// Teacher 0, class 1, room 2, of either screen's type.
int KindOf(int screenType) {
    // A counts screen and its detail screen give the same kind, so both print alike in this
    // respect.
    switch (screenType) {
        case SCREEN_PIECES_BY_CLASS:
        case SCREEN_PIECES_BY_CLASS_DETAIL:
            return kPieceListClass;
        case SCREEN_PIECES_BY_ROOM:
        case SCREEN_PIECES_BY_ROOM_DETAIL:
            return kPieceListRoom;
        default:
            return kPieceListTeacher;
    }
}

int ListedLines() {
    int lines = 0;
    // Negative counts add nothing: 3, 0, -1 and 2 make 5 lines.
    for (int n : g_pieceLists[0].rowCounts) lines += n > 0 ? n : 0;
    return lines;
}

}  // namespace

bool PieceListPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    // There is no printer context to measure yet; OnBeginPrinting puts in the real number.
    info.maxPage = fw::kUnknownLastPage;
    return true;
}

void PieceListPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo& info) {
    font_.Make(dc);
    // The font was made in the printer's context, so its lines are printer
    // pixels already.
    const int dpiY = fw::DcOps(dc).DeviceCaps(LOGPIXELSY);
    g_listRowsPerPage =
        PieceListRowsPerPage(fw::DcOps(dc).DeviceCaps(PHYSICALHEIGHT),
                             fw::DcOps(dc).DeviceCaps(LOGPIXELSX), dpiY, dpiY, g_listLineHeight);
    if (IsCountsScreen()) {
        // The table has one entry per page, so its size is the last page number.
        pageTable_ = BuildPieceCountPageTable(screenType_, g_listRowsPerPage);
        info.maxPage = static_cast<int>(pageTable_.size());
    } else {
        // Collected first, because ListedLines adds up the row counts this leaves behind.
        CollectDetailPieces(screenType_);
        info.maxPage = PieceDetailPageCount(ListedLines(), g_listRowsPerPage);
    }
}

void PieceListPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    // Selects the list font and puts the former one back on leaving, so the font is no longer in
    // use when OnEndPrinting releases it.
    const fw::SelectionRestorer restore(dc, font_.Use(dc));
    fw::DcOps(dc).SetTransparent();
    ResetListOutput();
    display::HdcListDevice device(dc);
    // A reference, so it shows the pieces collected further down, not those present at this point.
    const PieceList& list = g_pieceLists[0];
    const int page = info.currentPage;
    if (IsCountsScreen()) {
        const int entity = PageEntity(pageTable_, page);
        // A page that belongs to no entity is left blank.
        if (entity > 0) {
            CollectCountsEntityPieces(screenType_, entity);
            PrintPieceListPage(device, ListedPieces{list.pieces, list.rowCounts}, entity,
                               KindOf(screenType_), page, g_listRowsPerPage,
                               PageWithinEntity(pageTable_, page));
        }
    } else {
        CollectDetailPieces(screenType_);
        PrintPieceListPageAlt(device, ListedPieces{list.pieces, list.rowCounts}, g_pieceDetailRow,
                              KindOf(screenType_), page, g_listRowsPerPage);
    }
}

void PieceListPrinter::OnEndPrinting(HDC, fw::PrintInfo&) {
    font_.Release();
}

}  // namespace kvr::master_ui
