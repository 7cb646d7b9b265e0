// The display font's character width and row height a screen lays itself
// out by, with 8 by 16 until the font has been measured, so a screen laid
// out before the frame's first paint still gets rows of a sane size.
#pragma once

#include "app/display_fonts.h"

namespace kvr::ui {

inline int CharWidth() {
    return app::g_charWidth > 0 ? app::g_charWidth : 8;
}

inline int RowHeight() {
    return app::g_rowHeight > 0 ? app::g_rowHeight : 16;
}

}  // namespace kvr::ui
