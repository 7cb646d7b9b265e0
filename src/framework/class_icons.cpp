/*
 * Loads an icon at the system's small icon size and sets the icons of a window's class, which
 * affects all windows of that class. LR_SHARED leaves the loaded icon to the system, so callers
 * must not destroy it.
 */
#include "framework/class_icons.h"

namespace kvr::fw {

HICON LoadSmallIconResource(HINSTANCE module, int id) {
    return static_cast<HICON>(::LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON,
                                           ::GetSystemMetrics(SM_CXSMICON),
                                           ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
}

void SetClassIcons(HWND window, HICON large, HICON small) {
    ::SetClassLongPtrW(window, GCLP_HICON, reinterpret_cast<LONG_PTR>(large));
    ::SetClassLongPtrW(window, GCLP_HICONSM, reinterpret_cast<LONG_PTR>(small));
}

}  // namespace kvr::fw
