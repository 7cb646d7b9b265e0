/*
 * Passes straight to the system's cursor calls, a null instance selecting the predefined cursors.
 */
#include "framework/mouse_cursor.h"

namespace kvr::fw {

HCURSOR StandardCursor(LPCWSTR id) {
    return ::LoadCursorW(nullptr, id);
}

void ShowMouseCursor(HCURSOR cursor) {
    ::SetCursor(cursor);
}

}  // namespace kvr::fw
