// The numbers the boards' hit test needs, taken from the same layout the
// sheet is drawn with.
#pragma once

#include "base/sheet_layout_rec.h"
#include "construction/hit_test.h"

namespace kvr {

// With the current sheet grid (g_sheetCharWidth, g_sheetLineHeight).
SheetHitLayout MakeSheetHitLayout(const SheetLayoutRec& layout);

}  // namespace kvr
