// The printing protocol of a printable view: one page-drawing path for the
// printer and the preview. A print run asks for the printer and the page
// range (the print dialog), begins, prepares the context and prints page by
// page, and ends; a preview takes the printer's defaults and records each
// page it shows (print_preview.h).
#pragma once

#include <windows.h>

namespace kvr::fw {

inline constexpr int kUnknownLastPage = 0xFFFF;

struct PrintInfo {
    int minPage = 1;
    int maxPage = kUnknownLastPage;
    int fromPage = 1;
    int toPage = kUnknownLastPage;
    int currentPage = 1;
    bool preview = false;
    // A view's prepare step clears it to end the run before this page.
    bool continuePrinting = true;
    // Pages side by side in the preview: 1, or 2 when the document has more.
    int previewPages = 1;
    // The page's printable area in device units.
    RECT drawArea{};
};

class Printable {
  public:
    virtual ~Printable() = default;
    // Sets the page range; false stops the run before anything started.
    virtual bool OnPreparePrinting(PrintInfo& info) = 0;
    virtual void OnBeginPrinting(HDC, PrintInfo&) {}
    // Past the last page of a known range the run ends.
    virtual void OnPrepareDC(HDC, PrintInfo& info) {
        if (info.maxPage != kUnknownLastPage && info.currentPage > info.maxPage) {
            info.continuePrinting = false;
        }
    }
    virtual void OnPrint(HDC dc, PrintInfo& info) = 0;
    virtual void OnEndPrinting(HDC, PrintInfo&) {}
    virtual void OnEndPrintPreview() {}
};

enum class PrintResult { kPrinted, kNothingToPrint, kCancelled, kNoPrinter, kFailed };

// A print run on the application's printer. withDialog shows the print
// dialog with the page range; without it every page is printed. The
// document is named documentName.
PrintResult RunPrintJob(Printable& view, HWND owner, const wchar_t* documentName, bool withDialog);

// The printable area of a printer context, in its device units.
RECT PrintableArea(HDC dc);

}  // namespace kvr::fw
