/*
 * Runs the tabbed format sheet of a curriculum chart and carries its paper and print font over to
 * the printer. RunCurriculumFormat makes sure of a printer, builds the sheet data, measures the
 * print font and only then shows the dialog. The four pages share that one CurriculumFormatSheet
 * by reference, so it must outlive the dialog. OK gives the paper to the printer and accepts the
 * sheet; any other end cancels it.
 */
#include "calendar/ui/curriculum_format_dlg.h"

#include "app/display_fonts.h"
#include "app/win_host.h"
#include "base/host.h"
#include "calendar_ids.h"
#include "data/data_paths.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_making.h"
#include "framework/narrow_font_record.h"
#include "framework/owned_dc.h"
#include "framework/printer.h"
#include "framework/printer_font_dialog.h"
#include "framework/printer_paper.h"
#include "framework/top_level_window.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

namespace {

constexpr char kNoPrinterDriver[] = "プリンタドライバが見つかりませんでした。";

fw::PaperChoice ChoiceOf(const CurriculumPrintFormatRec& format) {
    const FormatPaper paper = PaperOfFormat(format);
    fw::PaperChoice choice;
    choice.orientation =
        static_cast<short>(paper.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    choice.paperSize = static_cast<short>(paper.code);
    choice.paperLength = static_cast<short>(paper.lengthTenths);
    choice.paperWidth = static_cast<short>(paper.widthTenths);
    return choice;
}

// The print font on the default printer; nothing known without its device
// context.
PrinterMetrics MeasureOnPrinter(const CurriculumPrintFormatRec& format) {
    const fw::OwnedDC dc(fw::ApplicationPrinter().CreateDc(ChoiceOf(format)));
    PrinterMetrics metrics;
    if (!dc) return metrics;
    const fw::DcOps ops(dc.get());
    metrics.dpiX = ops.DeviceCaps(LOGPIXELSX);
    metrics.dpiY = ops.DeviceCaps(LOGPIXELSY);
    const fw::Font font = PrintFontOnPrinter(format, metrics.dpiX, metrics.dpiY);
    // A font must not be deleted while it is selected. The guard is declared last, so it is
    // destroyed before the font and the device context.
    const fw::SelectGuard selected(dc.get(), font.get());
    const TEXTMETRICW text = ops.TextMetrics();
    metrics.lineHeight = text.tmHeight + text.tmExternalLeading;
    metrics.charWidth = text.tmAveCharWidth;
    return metrics;
}

}  // namespace

CCurriculumFormatDlg::CCurriculumFormatDlg(CurriculumFormatSheet& sheet)
    : TabbedSheet(IDD_CURRICULUM_FORMAT, IDC_CFMT_TABS),
      paper_(sheet),
      margins_(sheet),
      title_(sheet),
      items_(sheet) {
    AddPage(paper_, "用紙設定");
    AddPage(margins_, "余白設定");
    AddPage(title_, "タイトル設定");
    AddPage(items_, "項目設定");
    PassKeyDownsToFocus();
}

bool CCurriculumFormatDlg::OnInitDialog() {
    TabbedSheet::OnInitDialog();
    // At the top left of the main window's client area.
    const fw::WindowRef owner(fw::WindowRef(hwnd()).ParentHandle());
    const int inset = fw::SystemMetric(SM_CXBORDER) + 2;
    const POINT at = owner.ToScreen({inset, inset});
    // SWP_NOSIZE makes the two zeros after the position count for nothing; the dialog keeps its
    // size.
    fw::WindowRef(hwnd()).SetPosition(nullptr, at.x, at.y, 0, 0,
                                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

bool CCurriculumFormatDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (!TabbedSheet::OnNotify(header, result)) return false;
    // A page shows what the others changed (the week length bounds the months).
    CFormatPage* pages[] = {&paper_, &margins_, &title_, &items_};
    // ShownPage() indexes pages[], so the array must keep the order of the AddPage calls. The test
    // keeps out a negative index while no page is shown.
    if (ShownPage() >= 0) pages[ShownPage()]->ShowValues();
    return true;
}

int ChartScreenDpi() {
    // 96 stands in until the screen's value is known, which also keeps the divisions by this
    // result from dividing by zero.
    return app::g_screenDpiY > 0 ? app::g_screenDpiY : 96;
}

// Multiplies before dividing, to lose no more than the last fraction: a height of -16 at 96 dpi
// becomes -16 * 600 / 96 = -100 at 600 dpi. The sign survives, and so does a width of 0, which
// leaves the width to the font mapper.
fw::Font PrintFontOnPrinter(const CurriculumPrintFormatRec& format, int dpiX, int dpiY) {
    LOGFONTW description = fw::WideFontOf(format.printFont);
    description.lfHeight = description.lfHeight * dpiY / ChartScreenDpi();
    description.lfWidth = description.lfWidth * dpiX / ChartScreenDpi();
    return fw::FontFrom(description);
}

bool ApplyFormatPaper(const CurriculumPrintFormatRec& format, std::string_view caption) {
    // Only a failure shows the message, under the caller's caption.
    if (fw::KeepPaperChoice(fw::ApplicationPrinter(), ChoiceOf(format))) return true;
    app::WinHost().ShowText(kNoPrinterDriver, caption, MessageIcon::kInformation);
    return false;
}

bool ChooseFormatFont(HWND page, CurriculumFormatSheet& sheet) {
    fw::Printer& printer = fw::ApplicationPrinter();
    // No default printer and no device context for this paper end alike, in a null handle and one
    // message.
    const fw::OwnedDC dc(printer.EnsureDefaults() ? printer.CreateDc(ChoiceOf(sheet.Format()))
                                                  : nullptr);
    if (!dc) {
        app::WinHost().ShowText(kNoPrinterDriver, "書式設定", MessageIcon::kInformation);
        return false;
    }
    // The dialog lists the printer's fonts and keeps sizes in the screen's
    // pixels, as the format does.
    LOGFONTW font = fw::WideFontOf(sheet.Format().printFont);
    if (!fw::ChooseFontOnPrinter(page, dc.get(), font, nullptr)) return false;
    // A cancelled dialog and a font the sheet refuses both end in false, with the old measurements
    // still in force.
    if (!sheet.ChoosePrintFont(fw::NarrowFontOf(font))) return false;
    // Must follow ChoosePrintFont, because it measures the font the format holds now.
    sheet.Measure(MeasureOnPrinter(sheet.Format()));
    return true;
}

bool RunCurriculumFormat(HWND owner, bool results) {
    app::WinHost host;
    fw::Printer& printer = fw::ApplicationPrinter();
    if (!printer.EnsureDefaults()) {
        host.ShowText(kNoPrinterDriver, "書式設定", MessageIcon::kInformation);
        return false;
    }
    CurriculumFormatSheet sheet(g_baseDir, results, app::g_displayFontName, ChartScreenDpi());
    // Measured before the dialog opens, so the pages have the printer's figures when they first
    // show their values.
    sheet.Measure(MeasureOnPrinter(sheet.Format()));
    CCurriculumFormatDlg dialog(sheet);
    if (dialog.DoModal(fw::TopLevelWindow(owner)) != IDOK) {
        // Cancel leaves the printer's paper too as it was.
        sheet.Cancel();
        return false;
    }
    // The result is not consulted: the sheet is accepted even when the printer did not take the
    // paper and the message was shown.
    ApplyFormatPaper(sheet.Format(), "書式設定");
    sheet.Accept();
    return true;
}

}  // namespace kvr::calendar_ui
