/*
 * Runs a print job from start to end: RunPrintJob gets a context, through AskForPrinter or from
 * the printer's defaults, and drives the view through prepare, begin, pages and end. The PrintInfo
 * handed to each step carries the range between them, and the view may narrow it on the way. Once
 * OnBeginPrinting was called, every way out calls OnEndPrinting and then deletes the context.
 */
#include "framework/print_protocol.h"

#include <commdlg.h>

#include "framework/printer.h"

namespace kvr::fw {

namespace {

// The print dialog over the application's printer: the context and range
// the user chose; null when cancelled.
HDC AskForPrinter(HWND owner, PrintInfo& info) {
    Printer& printer = ApplicationPrinter();
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevNames = printer.Names();
    dialog.hDevMode = printer.Mode();
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION;
    dialog.nMinPage = static_cast<WORD>(info.minPage);
    // kUnknownLastPage, 0xFFFF, is the largest WORD, so an unknown range passes this cast
    // unchanged.
    dialog.nMaxPage = static_cast<WORD>(info.maxPage);
    dialog.nFromPage = static_cast<WORD>(info.minPage);
    dialog.nToPage = static_cast<WORD>(info.maxPage);
    dialog.nCopies = 1;
    const bool ok = PrintDlgW(&dialog) != 0;
    // The dialog may have replaced either handle.
    printer.Use(dialog.hDevNames, dialog.hDevMode);
    if (!ok) return nullptr;
    // The flag is set only when the user picked a page range; the from and to fields count only
    // then.
    if ((dialog.Flags & PD_PAGENUMS) != 0) {
        info.fromPage = dialog.nFromPage;
        info.toPage = dialog.nToPage;
    } else {
        info.fromPage = info.minPage;
        info.toPage = info.maxPage;
    }
    return dialog.hDC;
}

}  // namespace

RECT PrintableArea(HDC dc) {
    RECT area{0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
    return area;
}

PrintResult RunPrintJob(Printable& view, HWND owner, const wchar_t* documentName, bool withDialog) {
    Printer& printer = ApplicationPrinter();
    if (!printer.EnsureDefaults()) return PrintResult::kNoPrinter;
    PrintInfo info;
    if (!view.OnPreparePrinting(info)) return PrintResult::kCancelled;
    if (info.maxPage < info.minPage) return PrintResult::kNothingToPrint;

    HDC dc = nullptr;
    if (withDialog) {
        dc = AskForPrinter(owner, info);
        if (dc == nullptr) return PrintResult::kCancelled;
    } else {
        dc = printer.CreateDc({});
        if (dc == nullptr) return PrintResult::kNoPrinter;
        info.fromPage = info.minPage;
        info.toPage = info.maxPage;
    }
    info.drawArea = PrintableArea(dc);

    view.OnBeginPrinting(dc, info);
    // A view whose begin left the range unknown would print pages without
    // end: the run ends at once through its end step.
    if (info.maxPage == kUnknownLastPage || info.maxPage < info.minPage) {
        view.OnEndPrinting(dc, info);
        DeleteDC(dc);
        return PrintResult::kNothingToPrint;
    }

    DOCINFOW doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = documentName;
    if (StartDocW(dc, &doc) <= 0) {
        view.OnEndPrinting(dc, info);
        DeleteDC(dc);
        return PrintResult::kNoPrinter;
    }
    // An owner that was already disabled stays so after the run.
    const bool wasEnabled = owner != nullptr && IsWindowEnabled(owner);
    if (wasEnabled) EnableWindow(owner, FALSE);
    bool ok = true;
    // Read after OnBeginPrinting, which may have found the real end: pages 2 to 9 chosen with
    // maxPage now 6 print 2 to 6.
    const int last = info.toPage < info.maxPage ? info.toPage : info.maxPage;
    for (int page = info.fromPage; ok && page <= last; ++page) {
        info.currentPage = page;
        view.OnPrepareDC(dc, info);
        // Leaves ok true, so the pages already made are printed by EndDoc.
        if (!info.continuePrinting) break;
        // Saved after the prepare step, so what OnPrint changes is undone but the prepared state
        // stays.
        const int saved = SaveDC(dc);
        ok = StartPage(dc) > 0;
        if (ok) {
            view.OnPrint(dc, info);
            ok = EndPage(dc) > 0;
        }
        RestoreDC(dc, saved);
    }
    if (ok) {
        ok = EndDoc(dc) > 0;
    } else {
        AbortDoc(dc);
    }
    view.OnEndPrinting(dc, info);
    if (wasEnabled) EnableWindow(owner, TRUE);
    DeleteDC(dc);
    return ok ? PrintResult::kPrinted : PrintResult::kFailed;
}

}  // namespace kvr::fw
