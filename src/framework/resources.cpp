/*
 * Turns integer ids into typed handles through the Win32 loaders. Who frees the handle depends on
 * its kind: a bitmap comes wrapped in a Bitmap, cursors and icons belong to the system, and a menu
 * must be destroyed by its caller unless a window takes it.
 */
#include "framework/resources.h"

namespace kvr::fw {

Bitmap LoadBitmapResource(HINSTANCE module, int id) {
    return Bitmap(static_cast<HBITMAP>(
        LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
}

HCURSOR LoadCursorResource(HINSTANCE module, int id) {
    return static_cast<HCURSOR>(
        LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

HICON LoadIconResource(HINSTANCE module, int id) {
    return static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

HMENU LoadMenuResource(HINSTANCE module, int id) {
    return LoadMenuW(module, MAKEINTRESOURCEW(id));
}

HACCEL LoadAcceleratorResource(HINSTANCE module, int id) {
    return LoadAcceleratorsW(module, MAKEINTRESOURCEW(id));
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    // GetObjectW returns 0 for a handle that is no bitmap, so that case also gives {0, 0}.
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0) return {0, 0};
    return {info.bmWidth, info.bmHeight};
}

}  // namespace kvr::fw
