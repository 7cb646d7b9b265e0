/*
 * Keeps one pen cursor in a global, loads it at the first request, and sets it when the pointer is
 * over a client area; other hit codes are left to default handling.
 */
#include "app/set_cursor.h"

#include "framework/cursors.h"
#include "framework/program_module.h"
#include "framework/resources.h"
#include "kvr2014_ids.h"

namespace kvr::app {

HCURSOR g_penCursor = nullptr;

void LoadSharedCursors() {
    if (g_penCursor == nullptr)
        g_penCursor = fw::LoadCursorResource(fw::ProgramModule(), IDC_CURSOR_PEN);
}

bool OnSetCursor(HWND, UINT hitTest, UINT) {
    if (hitTest != HTCLIENT) return false;
    LoadSharedCursors();
    fw::ShowCursorShape(g_penCursor);
    return true;
}

}  // namespace kvr::app
