/*
 * Draws the term results of the handed-over classes on screen and on paper through one routine,
 * DrawTermResultsSheet, which gets a geometry and a range of rows. The view copies the global
 * hand-over when it opens, and its printer refers to that copy. On screen the scroll bar sets the
 * first row; in print OnBeginPrinting must run first, as it measures the font, row pitch and rows
 * per page that OnPrint uses.
 */
#include "calendar/ui/term_results_view.h"

#include <algorithm>
#include <optional>

#include "app/display_fonts.h"
#include "app/print_outcome.h"
#include "app/view_canvas.h"
#include "app/win_host.h"
#include "app_rules/calendar_data.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "calendar/chart_pages.h"
#include "calendar/ui/actual_input_view.h"
#include "calendar_ids.h"
#include "framework/dc_ops.h"
#include "framework/gdi_canvas.h"
#include "framework/scroll_request.h"
#include "framework/top_level_window.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"

namespace kvr::calendar_ui {

// The page count depends on the printer's font and paper, so it stays unknown until
// OnBeginPrinting sets it. An empty hand-over is refused.
bool TermResultsPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    info.maxPage = fw::kUnknownLastPage;
    return !handOver_.classes.empty();
}

void TermResultsPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo& info) {
    const fw::DcOps ops(dc);
    const int dpiX = ops.DeviceCaps(LOGPIXELSX), dpiY = ops.DeviceCaps(LOGPIXELSY);
    // The shared print font, scaled from the screen to the printer.
    const app::PrinterFont font = app::PrintFontOf(dpiY);
    fontHeight_ = font.height;
    face_ = font.face;
    fw::GdiCanvas canvas(dc);
    // Selected only to be measured, then restored. OnPrint selects it again for each page from the
    // face and height kept here.
    const FontMetrics metrics = canvas.SelectOwnFont(face_, fontHeight_);
    canvas.RestoreFont();
    geometry_.w = metrics.averageCharWidth;
    geometry_.h = metrics.height + metrics.externalLeading;
    // The gap of 4 pixels used on screen, scaled from 96 dpi: at 600 dpi it is 4 * 600 / 96 = 25
    // dots.
    geometry_.pitch = static_cast<int>(geometry_.h) + 4 * dpiY / 96;
    geometry_.originX = geometry_.originY = 0;
    rowsPerPage_ = TermRowsPerPage(ops.DeviceCaps(PHYSICALHEIGHT), dpiX, geometry_.pitch);
    info.maxPage = PageCountOf(static_cast<int>(handOver_.classes.size()), rowsPerPage_);
}

void TermResultsPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    fw::DcOps(dc).SetTransparent();
    fw::GdiCanvas canvas(dc);
    canvas.SelectOwnFont(face_, fontHeight_);
    // Pages count from 1 and rows from 0. With 40 rows a page and 85 classes, page 3 starts at row
    // 80 and min(40, 5) leaves 5 rows to draw.
    const int first = rowsPerPage_ * (info.currentPage - 1);
    const int rows = std::min(rowsPerPage_, static_cast<int>(handOver_.classes.size()) - first);
    DrawTermResultsSheet(canvas, handOver_, g_termDates, geometry_, first, rows, false);
    canvas.RestoreFont();
}

CTermResultsView::CTermResultsView() : CScreenView(IDD_TERM_RESULTS, SCREEN_TERM_ACTUAL) {
    OnCommandId(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommandId(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

// The fallbacks of 8 and 16 keep the sizes above zero while the shared display measures are not
// set.
TermSheetGeometry CTermResultsView::Geometry() const {
    TermSheetGeometry geometry;
    geometry.w = app::g_charWidth > 0 ? app::g_charWidth : 8;
    geometry.h = app::g_rowHeight > 0 ? app::g_rowHeight : 16;
    geometry.pitch = static_cast<int>(geometry.h) + 4;
    return geometry;
}

void CTermResultsView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    // A copy of its own, so a later change of the global does not alter what this view shows or
    // prints.
    handOver_ = g_termResultsHandOver;
    bar_.Attach(Item(IDC_TERM_RESULTS_BAR));
    const TermSheetGeometry g = Geometry();
    // The bar stands 68 characters across and starts below two text lines and two row pitches.
    // With w 8, h 16 and pitch 20 that is x 544, y 72 and a height of 240 for the twelve rows.
    const int x = static_cast<int>(10 * g.w + 58 * g.w);
    const int y = static_cast<int>(2 * g.h) + 2 * g.pitch;
    bar_.Move(x, y, bar_.BarWidth(), g.pitch * kVisibleRows);
    const int listed = static_cast<int>(handOver_.classes.size());
    // The range ends at the last row that may stand first: 30 classes give 18, and twelve or fewer
    // give 0.
    bar_.SetRange(0, std::max(listed - kVisibleRows, 0));
    bar_.SetPosition(0);
    initialised_ = true;
}

bool CTermResultsView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        // Before OnInitialUpdate has copied the hand-over, and again after OnDestroy, nothing is
        // drawn.
        if (!initialised_) return;
        DrawTermResultsSheet(canvas, handOver_, g_termDates, Geometry(), first_, kVisibleRows,
                             true);
    });
    return true;
}

bool CTermResultsView::OnVScroll(int code, int position, HWND control) {
    // The test for null matters because the bar's own handle could be null as well, and the two
    // would then compare equal.
    if (control != bar_.hwnd() || control == nullptr) return false;
    const int last = std::max(static_cast<int>(handOver_.classes.size()) - kVisibleRows, 0);
    const std::optional<int> request = fw::ScrollRequestPosition(code, first_, 5, position);
    if (!request) return true;
    // The request may lie outside the list. With 30 classes, 21 becomes 18, and a bar already at
    // its end causes no redraw.
    const int next = std::clamp(*request, 0, last);
    if (next != first_) {
        first_ = next;
        bar_.SetPosition(first_);
        Invalidate();
    }
    return true;
}

void CTermResultsView::OnFilePrint() {
    app::WinHost host;
    if (!host.AskYesNo("印字してもよろしいですか。", "印字")) return;
    const fw::PrintResult result =
        fw::RunPrintJob(printer_, fw::TopLevelWindow(hwnd()), L"学期実績表示", true);
    app::TellUnprinted(result);
}

void CTermResultsView::OnFilePrintPreview() {
    if (preview_.IsOpen()) return;
    app::OpenPreview(preview_, fw::TopLevelWindow(hwnd()), printer_, L"学期実績表示");
}

void CTermResultsView::OnDestroy() {
    // The preview works through printer_, which refers to this view's data, so it is closed while
    // the view is still whole.
    if (preview_.IsOpen()) preview_.Close();
    initialised_ = false;
    CScreenView::OnDestroy();
}

}  // namespace kvr::calendar_ui
