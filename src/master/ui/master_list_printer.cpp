#include "master/ui/master_list_printer.h"

#include <string>

#include "display/list_output.h"
#include "display/ui/hdc_list_device.h"
#include "framework/sjis_text.h"
#include "master/master_print.h"

namespace kvr::master_ui {

namespace {

// The list's characters: a fixed-pitch Japanese face, 10 points.
constexpr int kListFontPoints = 10;

}  // namespace

MasterListPrinter::~MasterListPrinter() {
    if (font_ != nullptr) DeleteObject(font_);
}

bool MasterListPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    // The pages are known once the printer's context gives the rows of one.
    info.maxPage = fw::kUnknownLastPage;
    return true;
}

HGDIOBJ MasterListPrinter::UseListFont(HDC dc) {
    HGDIOBJ previous = font_ != nullptr ? SelectObject(dc, font_) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    g_listLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    g_listCharWidth = metrics.tmAveCharWidth;
    return previous;
}

void MasterListPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo& info) {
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
    // The font was made in the printer's context: its lines are printer
    // pixels already, so both densities are the printer's.
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    g_listRowsPerPage =
        ListRowsPerPage(GetDeviceCaps(dc, PHYSICALHEIGHT), dpi, dpi, g_listLineHeight);
    if (rowsLimit > 0 && g_listRowsPerPage > rowsLimit) g_listRowsPerPage = rowsLimit;
    info.maxPage = MasterListPageCount(screenType_, g_listRowsPerPage);
}

void MasterListPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    HGDIOBJ previous = UseListFont(dc);
    SetBkMode(dc, TRANSPARENT);
    ResetListOutput();
    display::HdcListDevice device(dc);
    PrintMasterListPage(device, screenType_, info.currentPage);
    if (previous != nullptr) SelectObject(dc, previous);
}

void MasterListPrinter::OnEndPrinting(HDC, fw::PrintInfo&) {
    if (font_ != nullptr) DeleteObject(font_);
    font_ = nullptr;
}

}  // namespace kvr::master_ui
