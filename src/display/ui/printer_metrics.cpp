/*
 * Measures the printer by creating a device context for one paper and copying its resolution and
 * font metrics into four shared globals. The two public readers differ only in the function that
 * turns the paper's kind into a paper code, and both then go through ReadMetrics.
 */
#include "display/ui/printer_metrics.h"

#include "app/app_message_box.h"
#include "app/show_message.h"
#include "display/printer_units.h"
#include "display/ui/list_job.h"
#include "framework/dc_ops.h"
#include "framework/dc_text.h"
#include "framework/owned_dc.h"
#include "framework/printer.h"

namespace kvr::display {

int g_printerDpiX = 0;
int g_printerDpiY = 0;
int g_printerLineHeight = 0;
int g_printerCharWidth = 0;

namespace {

int ReadMetrics(const PaperRecord& paper, int paperSize) {
    fw::Printer& printer = fw::ApplicationPrinter();
    fw::PaperChoice choice;
    choice.orientation =
        static_cast<short>(paper.landscape != 0 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    choice.paperSize = static_cast<short>(paperSize);
    choice.paperWidth = static_cast<short>(g_customPaperWidth);
    choice.paperLength = static_cast<short>(g_customPaperLength);
    // CreateDc runs only once EnsureDefaults has succeeded. Either failure leaves dc empty, so one
    // test below covers both and returns before any global is written.
    const fw::OwnedDC dc(printer.EnsureDefaults() ? printer.CreateDc(choice) : nullptr);
    if (!dc) {
        app::ShowMessage(app::kMsgPrinterUnavailable);
        return 0;
    }
    TEXTMETRICW metrics{};
    fw::ReadTextMetrics(dc.get(), metrics);
    g_printerDpiX = fw::DcOps(dc.get()).DeviceCaps(LOGPIXELSX);
    g_printerDpiY = fw::DcOps(dc.get()).DeviceCaps(LOGPIXELSY);
    g_printerCharWidth = metrics.tmAveCharWidth;
    // tmHeight does not include the external leading, so it is added to get the distance between
    // lines: 50 and 5 give 55.
    g_printerLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    return 1;
}

}  // namespace

int ReadPrinterMetricsForPaper(HWND, const PaperRecord& paper) {
    return ReadMetrics(paper, PaperCodeForKind(paper.paperCode));
}

int ReadPrinterMetricsForEventPaper(HWND, const PaperRecord& paper) {
    return ReadMetrics(paper, EventPaperCodeForKind(paper.paperCode));
}

int HasDefaultPrinter(int showMessage) {
    if (fw::ApplicationPrinter().EnsureDefaults()) return 1;
    // Exactly 1 shows the message; any other value makes this a silent test.
    if (showMessage == 1) {
        app::AppMessageBox("プリンタドライバが見つかりませんでした。", MB_OK | MB_ICONINFORMATION);
    }
    return 0;
}

}  // namespace kvr::display
