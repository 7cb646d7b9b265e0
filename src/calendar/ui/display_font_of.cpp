/*
 * Checks the shared display font afresh on each call, asking the window only while that is null.
 */
#include "calendar/ui/display_font_of.h"

#include "app/display_fonts.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

HGDIOBJ DisplayFontOf(HWND window) {
    if (app::g_displayFont != nullptr) return app::g_displayFont;
    return fw::WindowRef(window).CurrentFont();
}

}  // namespace kvr::calendar_ui
