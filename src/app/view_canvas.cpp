/*
 * Prepares a device context with a font and transparent text and lends it to a callback as a
 * canvas. The canvas must not be kept after the callback returns, as its context is released then.
 */
#include "app/view_canvas.h"

#include "app/display_fonts.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/window_ops.h"

namespace kvr::app {

HGDIOBJ DisplayFont(HWND view) {
    if (app::g_displayFont != nullptr) return app::g_displayFont;
    return fw::WindowRef(view).CurrentFont();
}

void WithClientCanvas(HWND window, HGDIOBJ font, const std::function<void(Canvas&)>& draw) {
    fw::ClientDC dc(window);
    // Declared after the context, so the old font is selected back before the context is released.
    fw::SelectGuard selected(dc.get(), font);
    fw::DcOps(dc.get()).SetTransparent();
    fw::GdiCanvas canvas(dc.get());
    draw(canvas);
}

void PaintCanvas(HWND window, HGDIOBJ font, const std::function<void(fw::GdiCanvas&)>& draw) {
    fw::PaintDC paint(window);
    fw::SelectGuard selected(paint.get(), font);
    fw::DcOps(paint.get()).SetTransparent();
    fw::GdiCanvas canvas(paint.get());
    draw(canvas);
}

}  // namespace kvr::app
