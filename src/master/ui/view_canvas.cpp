/*
 * Lends drawing code a canvas with the font selected and a transparent text background, either at
 * any time or for a paint message. The canvas lives only during the callback, so it must not be
 * kept.
 */
#include "master/ui/view_canvas.h"

#include "app/display_fonts.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"

namespace kvr::master_ui {

HGDIOBJ DisplayFont(HWND view) {
    if (app::g_displayFont != nullptr) return app::g_displayFont;
    return reinterpret_cast<HGDIOBJ>(SendMessageW(view, WM_GETFONT, 0, 0));
}

void WithClientCanvas(HWND window, HGDIOBJ font, const std::function<void(Canvas&)>& draw) {
    fw::ClientDC dc(window);
    // Declared after the device context, so the guard is destroyed before it.
    fw::SelectGuard selected(dc.get(), font);
    SetBkMode(dc.get(), TRANSPARENT);
    fw::GdiCanvas canvas(dc.get());
    draw(canvas);
}

void PaintCanvas(HWND window, HGDIOBJ font, const std::function<void(Canvas&)>& draw) {
    fw::PaintDC paint(window);
    fw::SelectGuard selected(paint.get(), font);
    SetBkMode(paint.get(), TRANSPARENT);
    fw::GdiCanvas canvas(paint.get());
    draw(canvas);
}

}  // namespace kvr::master_ui
