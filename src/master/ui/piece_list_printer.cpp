#include "master/ui/piece_list_printer.h"

#include <string>

#include "construction/piece_lists.h"
#include "display/list_output.h"
#include "display/list_page_tables.h"
#include "display/piece_list_pages.h"
#include "display/ui/hdc_list_device.h"
#include "framework/sjis_text.h"
#include "master/piece_count_pages.h"
#include "master/piece_detail.h"

namespace kvr::master_ui {

namespace {

constexpr int kListFontPoints = 10;

// Teacher 0, class 1, room 2, of either screen's type.
int KindOf(int screenType) {
    switch (screenType) {
        case 303:
        case 309:
            return kPieceListClass;
        case 304:
        case 310:
            return kPieceListRoom;
        default:
            return kPieceListTeacher;
    }
}

int ListedLines() {
    int lines = 0;
    for (int n : g_pieceLists[0].rowCounts) lines += n > 0 ? n : 0;
    return lines;
}

}  // namespace

PieceListPrinter::~PieceListPrinter() {
    if (font_ != nullptr) DeleteObject(font_);
}

bool PieceListPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    info.maxPage = fw::kUnknownLastPage;
    return true;
}

HGDIOBJ PieceListPrinter::UseListFont(HDC dc) {
    HGDIOBJ previous = font_ != nullptr ? SelectObject(dc, font_) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    g_listLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    g_listCharWidth = metrics.tmAveCharWidth;
    return previous;
}

void PieceListPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo& info) {
    if (font_ != nullptr) DeleteObject(font_);
    LOGFONTW logFont{};
    logFont.lfHeight = -MulDiv(kListFontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72);
    logFont.lfCharSet = SHIFTJIS_CHARSET;
    logFont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    const std::wstring face = fw::ToWide("ＭＳ ゴシック");
    face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    font_ = CreateFontIndirectW(&logFont);
    HGDIOBJ previous = UseListFont(dc);
    if (previous != nullptr) SelectObject(dc, previous);
    // The font was made in the printer's context, so its lines are printer
    // pixels already.
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    g_listRowsPerPage =
        PieceListRowsPerPage(GetDeviceCaps(dc, PHYSICALHEIGHT), GetDeviceCaps(dc, LOGPIXELSX), dpiY,
                             dpiY, g_listLineHeight);
    if (IsCountsScreen()) {
        pageTable_ = BuildPieceCountPageTable(screenType_, g_listRowsPerPage);
        info.maxPage = static_cast<int>(pageTable_.size());
    } else {
        CollectDetailPieces(screenType_);
        info.maxPage = PieceDetailPageCount(ListedLines(), g_listRowsPerPage);
    }
}

void PieceListPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    HGDIOBJ previous = UseListFont(dc);
    SetBkMode(dc, TRANSPARENT);
    ResetListOutput();
    display::HdcListDevice device(dc);
    const PieceList& list = g_pieceLists[0];
    const int page = info.currentPage;
    if (IsCountsScreen()) {
        const int entity = PageEntity(pageTable_, page);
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
    if (previous != nullptr) SelectObject(dc, previous);
}

void PieceListPrinter::OnEndPrinting(HDC, fw::PrintInfo&) {
    if (font_ != nullptr) DeleteObject(font_);
    font_ = nullptr;
}

}  // namespace kvr::master_ui
