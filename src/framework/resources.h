// Resources of a module: pictures, cursors, icons, menus and accelerators.
// Strings come as Shift-JIS through LoadStringSjis (window_text.h). A missing
// resource gives nullptr.
#pragma once

#include <windows.h>

#include "framework/gdi.h"

namespace kvr::fw {

Bitmap LoadBitmapResource(HINSTANCE module, int id);
// Cursors and icons from resources are shared and never destroyed.
HCURSOR LoadCursorResource(HINSTANCE module, int id);
HICON LoadIconResource(HINSTANCE module, int id);
HMENU LoadMenuResource(HINSTANCE module, int id);
HACCEL LoadAcceleratorResource(HINSTANCE module, int id);
// The size of a bitmap in pixels; {0, 0} for none.
SIZE BitmapSize(HBITMAP bitmap);

}  // namespace kvr::fw
