/*
 * Hands out the system's predefined cursors and sets the current one.
 */
#include "framework/cursors.h"

namespace kvr::fw {

HCURSOR SystemCursor(const wchar_t* id) {
    return ::LoadCursorW(nullptr, id);
}

void ShowCursorShape(HCURSOR cursor) {
    ::SetCursor(cursor);
}

}  // namespace kvr::fw
