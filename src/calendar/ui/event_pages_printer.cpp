/*
 * Draws the events screen's three forms on a printer: kind 0 is the annual calendar, kind 1 the
 * monthly list and kind 2 the event table. OnPreparePrinting settles whether there is anything to
 * print, OnBeginPrinting measures fonts and pitches on the device, and OnPrint draws one page from
 * the members the two earlier calls filled, so the three must run in that order. The free
 * functions serve the steps before a job: they look for a printer, turn a format into paper
 * settings and measure the fonts that its limits are computed from.
 */
#include "calendar/ui/event_pages_printer.h"

#include <algorithm>

#include "app/app_message_box.h"
#include "app/display_fonts.h"
#include "app_rules/row_flags.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "display/list_output.h"
#include "display/printer_units.h"
#include "display/ui/hdc_list_device.h"
#include "framework/dc_ops.h"
#include "framework/gdi_canvas.h"
#include "framework/owned_dc.h"
#include "framework/printer.h"

namespace kvr::calendar_ui {

namespace {

// Scales a font height from screen to printer resolution and keeps its sign. A height of 0 counts
// as -16, so with a 96 dpi screen and a 600 dpi printer it gives -16 * 600 / 96 = -100.
int PrinterHeight(int displayHeight, int dpiY) {
    const int screenDpi = app::g_screenDpiY > 0 ? app::g_screenDpiY : 96;
    return (displayHeight != 0 ? displayHeight : -16) * dpiY / screenDpi;
}

// The font of the annual form's title and month heads; a format without one
// heads in its body font.
const EventFormatFont& HeadingFontOf(const EventPrintFormatRec& format) {
    return format.heading.face.empty() ? format.body : format.heading;
}

}  // namespace

namespace {

// Every row starts as chosen and only the stored rows overwrite that, as 0 or 1. With count 12 and
// 10 stored flags the last two stay 1; with none stored the array is not touched at all. A
// negative count gives an empty vector.
std::vector<int> FlagsOf(int kind, int count) {
    std::vector<int> flags(static_cast<std::size_t>(count > 0 ? count : 0), 1);
    const int stored = RowFlagCount(kind);
    for (int i = 0; i < count && i < stored; ++i)
        flags[static_cast<std::size_t>(i)] = g_rowFlagArrays[kind][i] != 0 ? 1 : 0;
    return flags;
}

}  // namespace

EventPrintChoice SharedEventChoice() {
    EventPrintChoice choice;
    choice.gradeFlags = FlagsOf(kEventGradeFlags, g_gradeCount);
    choice.monthFlags = FlagsOf(kEventMonthFlags, 12);
    return choice;
}

bool EventPrinterPresent() {
    if (fw::ApplicationPrinter().EnsureDefaults()) return true;
    app::AppMessageBox("プリンタドライバが見つかりませんでした。", MB_OK | MB_ICONINFORMATION);
    return false;
}

// The format keeps its paper size in millimetres while the Windows printer settings take tenths,
// so a width of 210 becomes 2100. The results are shorts, which limits a side to 3276 mm.
fw::PaperChoice EventPaperChoice(const EventPrintFormatRec& format) {
    fw::PaperChoice choice;
    choice.orientation = static_cast<short>(
        format.values[kFormatOrientation] == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    choice.paperSize = static_cast<short>(EventPaperCodeForKind(format.values[kFormatPaper]));
    choice.paperWidth = static_cast<short>(format.values[kFormatWidth] * 10);
    choice.paperLength = static_cast<short>(format.values[kFormatHeight] * 10);
    return choice;
}

// Without a printer or a device context it returns before writing to printer, so the caller's
// numbers stay as they were. The resolution is read first because both font heights are scaled by
// it.
bool MeasureEventFormat(const EventPrintFormatRec& format, FormatPrinter* printer) {
    fw::Printer& application = fw::ApplicationPrinter();
    // EnsureDefaults runs before CreateDc, and the context is made for the format's own paper. dc
    // is declared before the canvas, so the canvas is destroyed first, while its context still
    // exists.
    const fw::OwnedDC dc(
        application.EnsureDefaults() ? application.CreateDc(EventPaperChoice(format)) : nullptr);
    if (!dc) return false;
    const fw::DcOps ops(dc.get());
    printer->dpiX = ops.DeviceCaps(LOGPIXELSX);
    printer->dpiY = ops.DeviceCaps(LOGPIXELSY);
    fw::GdiCanvas canvas(dc.get());
    FontMetrics body =
        canvas.SelectOwnFont(format.body.face, PrinterHeight(format.body.height, printer->dpiY));
    canvas.RestoreFont();
    printer->lineHeight = body.height + body.externalLeading;
    printer->charWidth = body.averageCharWidth;
    const EventFormatFont& heading = HeadingFontOf(format);
    FontMetrics head =
        canvas.SelectOwnFont(heading.face, PrinterHeight(heading.height, printer->dpiY));
    canvas.RestoreFont();
    printer->headingLineHeight = head.height + head.externalLeading;
    return true;
}

EventPagesPrinter::EventPagesPrinter(int kind, const EventPrintFormatRec& format,
                                     const EventPrintChoice& choice, int listMonth)
    : kind_(kind), format_(format), choice_(choice), listMonth_(listMonth) {}

bool EventPagesPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    // The calendar and the list get their page count from the format alone; a count of 0 stops the
    // job through the last return. The table's lines are collected here once, and a month without
    // lines prints nothing.
    if (kind_ == 0) {
        info.maxPage = AnnualPageCount(format_);
    } else if (kind_ == 1) {
        info.maxPage = MonthlyPageCount(format_, choice_);
    } else {
        tableLines_ = EventTableLines(listMonth_);
        if (tableLines_.empty()) return false;
        // The lines a page holds follow from the printer's font.
        info.maxPage = fw::kUnknownLastPage;
        return true;
    }
    return info.maxPage > 0;
}

// Works out everything in device dots for the job's real printer, once before the pages. Each font
// is selected just long enough to be measured; OnPrint selects it again from the stored face and
// height.
void EventPagesPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo& info) {
    const fw::DcOps ops(dc);
    const int dpiX = ops.DeviceCaps(LOGPIXELSX), dpiY = ops.DeviceCaps(LOGPIXELSY);
    fontHeight_ = PrinterHeight(format_.body.height, dpiY);
    fw::GdiCanvas canvas(dc);
    const FontMetrics metrics = canvas.SelectOwnFont(format_.body.face, fontHeight_);
    canvas.RestoreFont();
    const int lineHeight = metrics.height + metrics.externalLeading;
    const std::int32_t* v = format_.values;
    // The origin at the margins, from the edge of the paper.
    geometry_.originX = MmToDots(v[kFormatLeft], dpiX) - ops.DeviceCaps(PHYSICALOFFSETX);
    // Device coordinates start at the printable area, not at the paper's edge, so the unprintable
    // offset comes off the margin. A 10 mm margin at 600 dpi is 236 dots; with an offset of 100
    // the origin is 136. A margin smaller than the offset gives a negative origin.
    geometry_.originY = MmToDots(v[kFormatTop], dpiY) - ops.DeviceCaps(PHYSICALOFFSETY);
    const int width = MmToDots(v[kFormatWidth] - v[kFormatLeft] - v[kFormatRight], dpiX);
    const int high = MmToDots(v[kFormatHeight] - v[kFormatTop] - v[kFormatBottom], dpiY);
    // A count of zero or less becomes 1, as both are divisors below.
    const int chars = v[kFormatChars] > 0 ? v[kFormatChars] : 1;
    const int lines = v[kFormatLines] > 0 ? v[kFormatLines] : 1;
    // The pitch never falls below the font's average character width, even if the line then grows
    // wider than the margins allow.
    geometry_.charPitch = std::max(width / chars + (kind_ == 0 ? 1 : 0), metrics.averageCharWidth);
    // The annual form rounds down and adds 2, the others round to nearest and add nothing in the
    // end. With 6000 dots and 50 lines that is 6000 / 50 + 2 = 122 against 6025 / 50 - 1 + 1 =
    // 120. A taller font wins over either and gives its line height plus 1.
    geometry_.linePitch = kind_ == 0 ? std::max(high / lines + 1, lineHeight) + 1
                                     : std::max((high + lines / 2) / lines - 1, lineHeight) + 1;
    geometry_.headingLineHeight = lineHeight;
    if (kind_ == 0) {
        // Only the annual form heads in a font of its own.
        const EventFormatFont& heading = HeadingFontOf(format_);
        headingFont_ = {heading.face, PrinterHeight(heading.height, dpiY)};
        const FontMetrics head = canvas.SelectOwnFont(headingFont_.face, headingFont_.height);
        canvas.RestoreFont();
        geometry_.headingLineHeight = head.height + head.externalLeading;
    }
    if (kind_ == 2) {
        // The table is a text list: the program's print font and the list
        // printer's line height.
        tableFont_ = app::PrintFontOf(dpiY);
        const FontMetrics list = canvas.SelectOwnFont(tableFont_.face, tableFont_.height);
        canvas.RestoreFont();
        linesPerPage_ = EventTableLinesPerPage(ops.DeviceCaps(PHYSICALHEIGHT), dpiY,
                                               list.height + list.externalLeading);
        const int count = static_cast<int>(tableLines_.size());
        // Replaces the unknown last page set in OnPreparePrinting, rounding up: 61 lines at 30 a
        // page give 90 / 30 = 3 pages.
        info.maxPage = (count + linesPerPage_ - 1) / linesPerPage_;
    }
}

void EventPagesPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    fw::DcOps(dc).SetTransparent();
    fw::GdiCanvas canvas(dc);
    if (kind_ == 2) {
        const FontMetrics list = canvas.SelectOwnFont(tableFont_.face, tableFont_.height);
        // These two are program-wide globals rather than members. They take the list font's size
        // in printer dots before the output is reset and the page is drawn.
        g_listLineHeight = list.height + list.externalLeading;
        g_listCharWidth = list.averageCharWidth;
        ResetListOutput();
        display::HdcListDevice device(dc);
        PrintEventTablePage(device, listMonth_, tableLines_, info.currentPage, linesPerPage_);
        canvas.RestoreFont();
        return;
    }
    // The body font is the selected one when either form starts drawing. The annual page also
    // receives its heading font, which the monthly page does not have.
    canvas.SelectOwnFont(format_.body.face, fontHeight_);
    if (kind_ == 0) {
        DrawAnnualPage(canvas, format_, info.currentPage, geometry_, choice_, headingFont_);
    } else {
        DrawMonthlyPage(canvas, format_, info.currentPage, geometry_, choice_);
    }
    canvas.RestoreFont();
}

}  // namespace kvr::calendar_ui
