/*
 * Turns paper size, printer measures and the number of entities into a template's grid (page.col
 * by page.lin), its tables per page (xsu across, ysu down) and its font. The results go straight
 * into the records passed in, and later steps read what earlier ones wrote: the automatic
 * calculation, the fitting if that failed, the cut to the printed page, the check, then the page
 * count. On all-entities sheets ty 2 puts entities across and days down; other values put days
 * across and entities down.
 */
#include "layout/template_pages.h"

#include <algorithm>
#include <cstdlib>

#include "display/printer_units.h"
#include "sheet/entity_table_geometry.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_geometry.h"

namespace kvr {

namespace {

// Rounds up: 31 entities at 10 a page give (31 + 9) / 10 = 4. A divisor of 0 gives 0 instead of a
// division by zero.
int CeilDiv(int a, int b) {
    return b > 0 && a > 0 ? (a + b - 1) / b : 0;
}

// Counts the day and period slots that take up space. Bit 0 of prn leaves closed ones out: 5 days
// of 6 periods with 2 closed count 28 with the bit and 30 without. A slot past the end of
// closedSlots counts as open.
int CountedSlots(const SheetLayoutRec& l, const ContentFitContext& c) {
    int slots = 0;
    for (int d = 0; d < c.days; ++d)
        for (int p = 0; p < c.periods; ++p) {
            const std::size_t slot = static_cast<std::size_t>(d * c.periods + p);
            const bool closed = slot < c.closedSlots.size() && c.closedSlots[slot] != 0;
            if (!(closed && (l.prn & 1))) ++slots;
        }
    return slots;
}

int OpenSlots(const ContentFitContext& c) {
    SheetLayoutRec hideClosed{};
    hideClosed.prn = 1;
    return CountedSlots(hideClosed, c);
}

// Sets the characters across (col), the lines down (lin) and the tables per page for n entities,
// all on one page for an all-entities sheet. mch is a number of lines for ty 2, where it is added
// to lin, but a column width in the other orientation.
void ComputeGrid(SheetLayoutRec& l, PageSetupRec& page, int n, const ContentFitContext& c) {
    const int days = c.days;
    const int periods = c.periods;
    const int titled = page.til == 2 ? 0 : 1;
    if (IsPerEntitySheetKind(c.sheetKind)) {
        l.mch = 4;
        l.xx = days;
        l.yy = periods;
        int rows = periods;
        if (EntityOfSheetKind(c.sheetKind) == SheetEntity::kRoom) rows = std::max(rows, c.roomRows);
        page.col = EntityColumnEdge(l, days) + 1;
        page.lin = l.ksu * rows + (titled ? 6 : 2);
        // A name box wider than the table costs one more line.
        const int nameBox = l.mc + TeacherExtrasWidth(l.mcf) + l.ml + 1;
        if (nameBox > page.col) ++page.lin;
        l.xsu = l.ysu = 1;
        return;
    }
    const int counted = CountedSlots(l, c);
    if (l.ty == 2) {
        l.mch = l.hou == 1 ? (l.mcf != 0 ? 2 : 1) : l.mc / 2;
        l.sy = 0;
        l.yy = days * periods;
        // One gap past the last entity column.
        page.col = SheetColumnEdge(l, n) + l.ml;
        // roomRows counts the open slots; a closed one still printed is a
        // row of its own.
        const int rows = EntityOfSheetKind(c.sheetKind) == SheetEntity::kRoom
                             ? std::max(counted, c.roomRows + counted - OpenSlots(c))
                             : counted;
        // For rooms with 30 counted slots, 28 of them open, and roomRows 35, rows is max(30, 35 +
        // 30 - 28) = 37.
        page.lin = rows * l.ksu + l.mch + SheetTitleLines(page);
        l.xsu = n;
        l.ysu = days;
        return;
    }
    l.mch = NameColumnWidth(l);
    l.xx = days * periods;
    l.sx = 0;
    page.col = SheetColumnEdge(l, counted) + 1;
    page.lin = l.ksu * n + 2 + SheetTitleLines(page);
    l.xsu = days;
    l.ysu = n;
}

}  // namespace

int ScreenToPrinterHeight(int heightPx, int printerDpi) {
    // 11 pixels on a 600 dpi printer are 11 * 600 / 96 = 68.75, so 69; the way back gives 69 * 96
    // / 600 = 11.04, so 11.
    return MulDivRounded(heightPx, printerDpi, kScreenDpi);
}

int PrinterToScreenHeight(int heightPx, int printerDpi) {
    return MulDivRounded(heightPx, kScreenDpi, printerDpi);
}

int AutoCalculateTemplate(SheetLayoutRec& l, PageSetupRec& page, int selected,
                          const ContentFitContext& c, PrinterSeam& printer) {
    if (page.type != TEMPLATE_TYPE_AUTO) return kNotAutomatic;
    // Runs at most twice: the retry sets mm to 5, which the test for mm below 6 then refuses. The
    // grid is computed anew each time because it depends on the layout the retry changed.
    for (;;) {
        ComputeGrid(l, page, selected, c);
        PrinterPage device;
        PrintFontCell cell;
        if (!printer.ReadPage(page, &device)) return kAutoFitted;
        // The printer's cell for an 11-pixel screen font is the smallest accepted; a grid that
        // leaves less room per character or line does not fit.
        const int startHeight = ScreenToPrinterHeight(11, device.dpiY);
        if (!printer.ReadFontCell(page, startHeight, &cell)) return kAutoFitted;
        if (page.col <= 0 || page.lin <= 0) return kAutoDidNotFit;
        // Paper and margins are in millimetres, with 10 more kept free; r is dots per millimetre.
        // Paper of 210 by 297 with margins of 10, 80 columns and 60 lines at 600 dpi gives cw =
        // 180 / 80 * 23.62 = 53.1 dots and lh of about 105.
        const double height = page.yln - page.dma - page.uma - 10;
        const double width = page.xln - page.rma - page.lma - 10;
        const double r = device.dpiY / 25.4;
        const double cw = width / page.col * (device.dpiX / 25.4);
        const double lh = ((height - r / page.lin) / page.lin) * r;
        if (cw >= cell.charWidth && lh >= cell.lineHeight) {
            // A character is taken as half as wide as it is high, so the tighter of width and
            // height sets the size. With cw 53.1 and lh 105 the height decides: 105 * 72 / 600 =
            // 12.6 points, cut to 12, stored as 12 * 96 / 72 = 16 pixels.
            const double e = static_cast<int>(cw) < static_cast<int>((lh + 1) / 2) ? 2 * cw : lh;
            const double points = e * 72 / device.dpiY;
            const int font = points > 8 ? static_cast<int>(points - 0.5) : 8;
            page.lfHeight = MulDivRounded(font, kScreenDpi, 72);
            page.lfWidth = 0;
            return kAutoFitted;
        }
        // Only the height is short here, and the retry below is meant for missing width, so it is
        // not tried.
        if (cw >= cell.charWidth) {
            page.lfWidth = 0;
            return kAutoDidNotFit;
        }
        if (l.mm < 6) return kAutoDidNotFit;
        // The one retry: smaller cells, and subject, teacher, class and room names switched to
        // form 1, the 略号 of the thumbnail captions. These changes stay in the layout even if the
        // second pass does not fit either.
        l.mm = 5;
        l.flgl = l.flgt = l.flgc = l.flgr = l.flgs = 1;
    }
}

int FitTablesToPage(SheetLayoutRec& l, PageSetupRec& page, const ContentFitContext& c,
                    PrinterSeam& printer) {
    PrinterPage device;
    PrintFontCell cell;
    if (!printer.ReadPage(page, &device)) return 0;
    if (!printer.ReadFontCell(page, ScreenToPrinterHeight(std::abs(page.lfHeight), device.dpiY),
                              &cell))
        return 0;
    // The caller's metrics are replaced by those of this printer and font, since the fit must be
    // measured with what will be printed.
    ContentFitContext onPrinter = c;
    onPrinter.metrics = {device.dpiX, device.dpiY, cell.lineHeight, cell.charWidth};
    GridRange range;
    ComputePrintableGrid(page, onPrinter.metrics, 0, range);
    // The grid is only lowered, not raised: 60 lines where 52 fit become 52, while 40 stay 40.
    page.lin = std::max(std::min(page.lin, range.maxLines), 0);
    page.col = std::max(std::min(page.col, range.maxCols), 0);
    const int across = l.xsu;
    const int down = l.ysu;
    CutTablesToFit(l, FitRowsColumns(l, page, onPrinter));
    return l.xsu == across && l.ysu == down ? 1 : 0;
}

void CutTablesToPrintedPage(SheetLayoutRec& l, const PageSetupRec& page,
                            const ContentFitContext& c) {
    if (IsPerEntitySheetKind(c.sheetKind)) return;
    // Measured on a copy, so that l changes in nothing but its two table counts.
    SheetLayoutRec measured = l;
    const TablesFit fit = FitRowsColumns(measured, page, c);
    // With 6 tables across and room for 4 this gives 4; with room for none it gives 1.
    if (l.xsu > fit.across) l.xsu = std::max(1, fit.across);
    if (l.ysu > fit.down) l.ysu = std::max(1, fit.down);
}

// Days before dx are not printed. For ty 2, 35 entities at 10 across, with 6 days, dx 1 and 5 days
// down, need 4 * 1 = 4 pages. A per-entity sheet ignores the days: 35 entities at 2 by 3 tables
// need 6.
int ComputePageCount(SheetLayoutRec& l, int sheetKind, int selected, int days) {
    l.sx = l.dx;
    if (IsPerEntitySheetKind(sheetKind)) return CeilDiv(selected, l.xsu * l.ysu);
    const int shownDays = days - l.sx;
    if (l.ty == 2) return CeilDiv(selected, l.xsu) * CeilDiv(shownDays, l.ysu);
    return CeilDiv(selected, l.ysu) * CeilDiv(shownDays, l.xsu);
}

std::string_view CheckPrintable(const SheetLayoutRec& l, int sheetKind, int registered) {
    const SheetEntity entity = EntityOfSheetKind(sheetKind);
    // Missing entities are reported before a table count of 0. A kind outside the four falls
    // through to the table check.
    if (registered <= 0) {
        switch (entity) {
            case SheetEntity::kClass:
                return "クラス情報が登録されていません。";
            case SheetEntity::kTeacher:
                return "先生情報が登録されていません。";
            case SheetEntity::kRoom:
                return "教室情報が登録されていません。";
            case SheetEntity::kStudent:
                return "生徒情報が登録されていません。";
            default:
                break;
        }
    }
    if (l.xsu != 0 && l.ysu != 0) return {};
    if (IsPerEntitySheetKind(sheetKind)) return "横、もしくは縦の表数の設定が0になっています。";
    switch (entity) {
        case SheetEntity::kClass:
            return "1ページに印刷するクラス数、もしくは曜日数の設定が0になっています。";
        case SheetEntity::kTeacher:
            return "1ページに印刷する先生数、もしくは曜日数の設定が0になっています。";
        case SheetEntity::kRoom:
            return "1ページに印刷する教室数、もしくは曜日数の設定が0になっています。";
        default:
            return "1ページに印刷する生徒数、もしくは曜日数の設定が0になっています。";
    }
}

}  // namespace kvr
