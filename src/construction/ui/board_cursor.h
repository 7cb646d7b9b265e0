// The cursor the boards show while a piece is dragged.
#pragma once

#include <windows.h>

namespace kvr::ui {

// The program's drag cursor, or the arrow when the resource is missing.
HCURSOR BoardDragCursor();

}  // namespace kvr::ui
