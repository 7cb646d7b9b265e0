/*
 * Sets a shared system cursor, which needs no destroying and lasts until the next SetCursor.
 */
#include "framework/system_cursor.h"

namespace kvr::fw {

void ShowSystemCursor(LPCWSTR id) {
    SetCursor(LoadCursorW(nullptr, id));
}

}  // namespace kvr::fw
