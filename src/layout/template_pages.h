// What a template makes of the selected entities: an automatic template's
// computed grid and font, the tables a page can take, the page count and
// whether the sheet can be printed at all.
#pragma once

#include <string_view>

#include "base/sheet_layout_rec.h"
#include "layout/content_fit.h"
#include "layout/printer_seam.h"

namespace kvr {

// The pixels per inch a template's font height is stored in.
inline constexpr int kScreenDpi = 96;

enum AutoCalculationResult { kAutoFitted = 0, kAutoDidNotFit = 1, kNotAutomatic = 2 };

// Only for type 1: lines, characters, tables and font computed from the
// paper for `selected` entities. Without a printer: kAutoFitted, nothing
// changed beyond the grid (the caller shows "プリンタが利用できません。").
int AutoCalculateTemplate(SheetLayoutRec& layout, PageSetupRec& page, int selected,
                          const ContentFitContext& context, PrinterSeam& printer);

// The grid cut to what the template's font leaves on the paper, then the
// tables cut to what fits. 1 when the tables could stay, 0 when one was
// lowered or there is no printer.
int FitTablesToPage(SheetLayoutRec& layout, PageSetupRec& page, const ContentFitContext& context,
                    PrinterSeam& printer);

// An all-entities sheet printed as stored could take more days or entities
// a page than its lines and characters hold (a template keeps what it was
// given, and only the format dialog cuts it): the printed pages take no
// more than fit, and never fewer than one. Nothing else changes; a count
// of 0 stays 0 for CheckPrintable to refuse.
void CutTablesToPrintedPage(SheetLayoutRec& layout, const PageSetupRec& page,
                            const ContentFitContext& context);

// Pages of `selected` entities over `days` days; sets sx to dx. 0 where a
// count of tables is 0.
int ComputePageCount(SheetLayoutRec& layout, int sheetKind, int selected, int days);

// The message that keeps a sheet from printing ("" when it prints):
// registered is the number of entities of the sheet's kind.
std::string_view CheckPrintable(const SheetLayoutRec& layout, int sheetKind, int registered);

// The font height of a template on a printer of dpi pixels per inch and
// back, rounded as the platform does.
int ScreenToPrinterHeight(int heightPx, int printerDpi);
int PrinterToScreenHeight(int heightPx, int printerDpi);

}  // namespace kvr
