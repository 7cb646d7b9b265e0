/*
 * Prints the exam grid over as many pages as the paper calls for. Preparation plans the pages on a
 * temporary printer context, the start of printing plans them again on the real one, and OnPrint
 * draws one block per page. The steps share the font, the screen resolution, the geometry and the
 * plan, so they must run in that order.
 */
#include "exam/ui/exam_pages_printer.h"

#include <algorithm>

#include "app/display_fonts.h"
#include "app/show_message.h"
#include "base/date_stamp.h"
#include "base/host.h"
#include "data/exam_timetable.h"
#include "display/list_output.h"
#include "framework/dc_ops.h"
#include "framework/gdi_canvas.h"
#include "framework/owned_dc.h"
#include "framework/page_mapping.h"
#include "framework/printer.h"

namespace kvr::exam_ui {

bool ExamPagesPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    fw::Printer& printer = fw::ApplicationPrinter();
    const fw::OwnedDC dc(printer.EnsureDefaults() ? printer.CreateDc({}) : nullptr);
    if (!dc) {
        app::ShowMessage(app::kMsgPrinterUnavailable);
        return false;
    }
    // These values are divisors in PlanPages, so an unset resolution must not stay 0.
    screenDpiX_ = app::g_screenDpiX > 0 ? app::g_screenDpiX : 96;
    screenDpiY_ = app::g_screenDpiY > 0 ? app::g_screenDpiY : 96;
    font_ = app::PrintFontOf(screenDpiY_);
    PlanPages(dc.get());
    if (!plan_.Fits()) {
        CurrentHost().ShowText(exam::kPaperTooSmall, exam::kExamCaption, MessageIcon::kInformation);
        return false;
    }
    info.minPage = 1;
    info.maxPage = plan_.Pages();
    return true;
}

void ExamPagesPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo& info) {
    // The grid is measured again in the context it prints in.
    PlanPages(dc);
    // If the second plan does not fit, the page count from the preparation stays.
    if (plan_.Fits()) info.maxPage = plan_.Pages();
}

void ExamPagesPrinter::PlanPages(HDC dc) {
    const fw::DcOps ops(dc);
    int charWidth = 0;
    FontMetrics metrics;
    {
        fw::GdiCanvas canvas(dc);
        fw::PageMapping mapping(dc, screenDpiX_, screenDpiY_);
        // The program's print font in screen units: the mapping scales it.
        metrics = canvas.SelectOwnFont(font_.face, font_.height);
        // The columns hold their texts in the font they print in.
        charWidth = exam::PrintedColumnCharWidth(ops.CellCharWidth(), metrics);
        canvas.RestoreFont();
    }
    // The client size is 0 by 0 because PageBlock, not a visible area, decides what a page shows.
    geometry_ = exam::ComputeExamGeometry(board_, charWidth,
                                          metrics.height + metrics.externalLeading, 0, 0);
    // Keeps three row heights free above the grid for the stamp line, which OnPrint draws at one
    // row height.
    geometry_.originY = 3 * geometry_.rowHeight;
    // Sizes on screen units, fitted into the paper's printer dots.
    const int ratioX = ops.DeviceCaps(LOGPIXELSX) / screenDpiX_;
    // Whole-number division: 600 dpi over a 96 dpi screen gives 6.
    const int ratioY = ops.DeviceCaps(LOGPIXELSY) / screenDpiY_;
    // Printer dots over screen units, not yet scaled, which is why the ratios go to PlanExamPages
    // too. The max avoids a division by zero.
    const int fitColumns = ops.DeviceCaps(PHYSICALWIDTH) / std::max(geometry_.ColumnWidth(), 1);
    const int fitRows = ops.DeviceCaps(PHYSICALHEIGHT) / std::max(geometry_.RowPitch(), 1);
    plan_ = exam::PlanExamPages(g_examSlotCount, board_.RowCount(), fitColumns, fitRows, ratioX,
                                ratioY);
}

void ExamPagesPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    // Mapping and font must match those in PlanPages, or the measured columns no longer hold their
    // texts.
    fw::PageMapping mapping(dc, screenDpiX_, screenDpiY_);
    fw::DcOps(dc).SetTransparent();
    fw::GdiCanvas canvas(dc);
    canvas.SelectOwnFont(font_.face, font_.height);
    char date[10];
    char time[5];
    if (g_listStampTime != nullptr) {
        FormatDateTime(*g_listStampTime, date, time);
    } else {
        FormatNowDateTime(date, time);
    }
    ComposeListStampLine(g_printText, date, time, info.currentPage);
    canvas.Text(geometry_.charWidth, geometry_.rowHeight, g_printText, 0);
    const exam::ExamBlock block =
        exam::PageBlock(plan_, g_examSlotCount, board_.RowCount(), info.currentPage);
    exam::PaintExamGrid(canvas, geometry_, board_, block);
    canvas.RestoreFont();
}

}  // namespace kvr::exam_ui
