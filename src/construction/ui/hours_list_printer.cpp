#include "construction/ui/hours_list_printer.h"

#include <string>

#include "construction/hours_list.h"
#include "construction/hours_print.h"
#include "display/list_output.h"
#include "display/ui/hdc_list_device.h"
#include "framework/sjis_text.h"

namespace kvr::ui {

namespace {

constexpr int kListFontPoints = 10;

}  // namespace

HoursListPrinter::~HoursListPrinter() {
    if (font_ != nullptr) DeleteObject(font_);
}

bool HoursListPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    // The pages are known once the printer's context gives the list font.
    info.maxPage = fw::kUnknownLastPage;
    return HoursPrintPageCount(list_) > 0;
}

HGDIOBJ HoursListPrinter::UseListFont(HDC dc) {
    HGDIOBJ previous = font_ != nullptr ? SelectObject(dc, font_) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    g_listLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    g_listCharWidth = metrics.tmAveCharWidth;
    return previous;
}

void HoursListPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo& info) {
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
    // The font is the printer's: its lines are printer pixels already, and
    // the page height is measured with the vertical density.
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    g_listLinesPerPage = g_listRowsPerPage =
        HoursPrintLinesPerPage(GetDeviceCaps(dc, PHYSICALHEIGHT), dpi, g_listLineHeight, dpi);
    info.maxPage = HoursPrintPageCount(list_);
}

void HoursListPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    HGDIOBJ previous = UseListFont(dc);
    SetBkMode(dc, TRANSPARENT);
    display::HdcListDevice device(dc);
    PrintHoursListPage(device, list_, info.currentPage);
    if (previous != nullptr) SelectObject(dc, previous);
}

void HoursListPrinter::OnEndPrinting(HDC, fw::PrintInfo&) {
    if (font_ != nullptr) DeleteObject(font_);
    font_ = nullptr;
}

}  // namespace kvr::ui
