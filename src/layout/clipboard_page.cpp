/*
 * Turns the first printed page of a sheet into a clipboard picture: it sizes the picture, refuses
 * table counts that do not fit, and draws. The size and message functions only compute from the
 * records passed in. The drawing goes to the print routines with page number 1, so the copy
 * follows the same path as printing.
 */
#include "layout/clipboard_page.h"

#include "display/display_sheet.h"
#include "display/entity_pages.h"
#include "display/entity_sheet_kinds.h"
#include "layout/page_grid.h"

namespace kvr {

// The record's own xln and yln count only for the user paper. A4 with ang 1 is 297 mm wide and 210
// mm high, so 891 x 630 pixels.
ClipboardPage ClipboardPageSize(const PageSetupRec& page) {
    int width = page.xln, height = page.yln;
    if (page.siz != kUserPaper) {
        const PaperSize paper = StandardPaperSize(page.siz, page.ang);
        width = paper.xln;
        height = paper.yln;
    }
    return {width * kClipboardPixelsPerMm, height * kClipboardPixelsPerMm};
}

std::string ClipboardFitMessage(const SheetLayoutRec& layout, const TablesFit& fit) {
    if (layout.xsu <= 0) return "横の表数が０になっています。";
    // No table down draws nothing either.
    if (layout.ysu <= 0) return "縦の表数が０になっています。";
    // The zero tests must come first: 0 across is never greater than fit.across and would pass
    // here as fitting.
    if (layout.xsu > fit.across) return "横の表数が制限値を越えています。";
    if (layout.ysu > fit.down) return "縦の表数が制限値を越えています。";
    return {};
}

bool IsClipboardSheetKind(int sheetKind) {
    return FindDisplaySheetKind(sheetKind) != nullptr || FindEntitySheetKind(sheetKind) != nullptr;
}

bool DrawClipboardPage(const SheetLayoutRec& layout, const PageSetupRec& page, int sheetKind,
                       int week, const PageDevice& device, Canvas& canvas,
                       std::string_view companyName) {
    if (!IsClipboardSheetKind(sheetKind)) return false;
    // The clipboard takes the first printed page, its title block whole as
    // filing writes it.
    const PageTitleBlock title{true, std::string(companyName)};
    // Found here means an all-entities sheet; otherwise the check above has already shown it to be
    // a one-entity kind.
    const DisplaySheetKind* all = FindDisplaySheetKind(sheetKind);
    return all != nullptr
               ? PrintAllSheetPage(layout, page, week, 1, sheetKind, all->entityKind, device,
                                   canvas, nullptr, title)
               : PrintEntitySheetPage(layout, page, week, 1, sheetKind, device, canvas, title);
}

}  // namespace kvr
