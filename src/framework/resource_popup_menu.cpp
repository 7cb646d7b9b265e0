/*
 * Loads the menu for a single showing and destroys it afterwards; TrackPopupMenu returns only once
 * the menu has closed, so the handle can go right away.
 */
#include "framework/resource_popup_menu.h"

#include "framework/resources.h"

namespace kvr::fw {

bool ShowResourcePopupMenu(HWND owner, HINSTANCE module, int menuId, POINT screen) {
    HMENU menu = LoadMenuResource(module, menuId);
    if (menu == nullptr) return false;
    ::TrackPopupMenu(::GetSubMenu(menu, 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0,
                     owner, nullptr);
    ::DestroyMenu(menu);
    return true;
}

}  // namespace kvr::fw
