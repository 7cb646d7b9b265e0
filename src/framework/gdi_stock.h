// Colours, brushes, pens and fonts the system owns: shared, never deleted.
#pragma once

#include <windows.h>

namespace kvr::fw {

// A system colour (COLOR_ index) and its brush.
inline COLORREF SystemColour(int index) {
    return ::GetSysColor(index);
}
inline HBRUSH SystemBrush(int index) {
    return ::GetSysColorBrush(index);
}
// A stock object (WHITE_BRUSH, BLACK_PEN, DEFAULT_GUI_FONT ...).
inline HGDIOBJ StockObject(int index) {
    return ::GetStockObject(index);
}
inline HBRUSH StockBrush(int index) {
    return static_cast<HBRUSH>(::GetStockObject(index));
}

}  // namespace kvr::fw
