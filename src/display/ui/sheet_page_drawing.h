// One printed page of an all-entities sheet on a device context: the
// screen's printing, the preview and the template manager's pages all draw
// it the same way.
#pragma once

#include <windows.h>

#include "base/sheet_layout_rec.h"
#include "display/sheet_pages.h"

namespace kvr::display {

// The page's font and stretched grid are set on the context for the page:
// the layout's positions are in screen pixels, the context's may be a
// printer's.
void DrawSheetPageOnDc(HDC dc, const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                       int pageNumber, int sheetKind, int entityKind,
                       SheetTableDrawer drawTable = nullptr);

}  // namespace kvr::display
