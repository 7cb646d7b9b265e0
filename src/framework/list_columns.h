// The column widths of a report-style list view: read and set, and the
// room the columns may share.
#pragma once

#include <windows.h>

namespace kvr::fw {

int ListColumnWidth(HWND list, int column);
void SetListColumnWidth(HWND list, int column, int width);
// The width the columns may share without a sideways scroll bar, a
// vertical bar's room kept even while the rows fit without one.
int ListRoomForColumns(HWND list);

}  // namespace kvr::fw
