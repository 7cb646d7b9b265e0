// The column widths of a report-style list view: read, set, and fitted to
// the texts a column holds, its heading included.
#pragma once

#include <windows.h>

namespace kvr::fw {

int ListColumnWidth(HWND list, int column);
void SetListColumnWidth(HWND list, int column, int width);
// Each column as wide as its widest text or its heading, whichever is wider.
void FitListColumnsToTexts(HWND list);
// The width the columns may share without a sideways scroll bar, a
// vertical bar's room kept even while the rows fit without one.
int ListRoomForColumns(HWND list);

}  // namespace kvr::fw
