/*
 * Loads the drag cursor once, on the first call, and answers later calls from the kept handle,
 * null included.
 */
#include "construction/ui/board_cursor.h"

#include "construction_ids.h"
#include "framework/cursors.h"
#include "framework/program_module.h"
#include "framework/resources.h"

namespace kvr::ui {

HCURSOR BoardDragCursor() {
    static HCURSOR cursor = fw::LoadCursorResource(fw::ProgramModule(), IDC_CURSOR_DRAG);
    return cursor != nullptr ? cursor : fw::SystemCursor(IDC_ARROW);
}

}  // namespace kvr::ui
