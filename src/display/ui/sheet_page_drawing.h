// One printed page of a timetable sheet on a device context: the screen's
// printing, the preview and the template manager's pages all draw it the
// same way.
#pragma once

#include <windows.h>

#include <functional>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "display/sheet_pages.h"

namespace kvr::display {

// The page's font, the mapping of screen pixels onto the context and the
// stretched grid's character extra set on the context for paint.
using PagePaint = std::function<void(Canvas& canvas, const PageDevice& device)>;
void PaintPageOnDc(HDC dc, const PageSetupRec& page, const PagePaint& paint);

// The page's font and stretched grid are set on the context for the page:
// the layout's positions are in screen pixels, the context's may be a
// printer's.
void DrawSheetPageOnDc(HDC dc, const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                       int pageNumber, int sheetKind, int entityKind,
                       SheetTableDrawer drawTable = nullptr);

// A one-entity sheet's pages on the context: how many, and one of them.
int CountEntitySheetPagesOnDc(HDC dc, const SheetLayoutRec& layout, const PageSetupRec& page,
                              int week, int sheetKind);
void DrawEntitySheetPageOnDc(HDC dc, const SheetLayoutRec& layout, const PageSetupRec& page,
                             int week, int pageNumber, int sheetKind);

}  // namespace kvr::display
