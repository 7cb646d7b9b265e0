// ｸﾘｯﾌﾟﾎﾞｰﾄﾞ of the print-format dialog: the first page of the sheet, as it
// would print, drawn into a bitmap of three pixels per millimetre of paper
// and put on the clipboard once the user agrees.
#pragma once

#include <windows.h>

#include "base/sheet_layout_rec.h"

namespace kvr::layout_ui {

// fontDpi: the resolution the page setup's font height is given in. Tells
// the user how it went; false when nothing was put on the clipboard.
bool CopySheetPageToClipboard(HWND owner, const SheetLayoutRec& layout, const PageSetupRec& page,
                              int sheetKind, int week, int fontDpi);

}  // namespace kvr::layout_ui
